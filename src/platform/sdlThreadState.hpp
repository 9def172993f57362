// SDL keeps a buffer per thread for its error text and frees it only for threads it started
// itself; our own workers (the picture decoder, the music decoder) ask for its release here.
#pragma once

namespace platform {

// Frees SDL's per-thread state when the calling thread ends; safe to call any number of times.
void releaseSdlStateAtThreadEnd();

}  // namespace platform
