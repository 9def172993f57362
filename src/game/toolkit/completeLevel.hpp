// The one road out of a solved level of the chapter. Doors, level 14's placed ruby, the
// levels' own endings and the hidden-object scene's last find all end their level here, so
// the level reached is saved, the chapter is marked finished and the chain's road is taken
// the same way whichever level it is and whichever event ended it.
#pragma once

namespace game {

struct RunParts;

// Makes the level after `solvedLevel` the current one, writes it to the progress file,
// marks the chapter finished (and saves the settings) when that level is the finished
// chapter, then changes to the chain's road into it with the fade of the solved level's end.
// Does nothing, and answers false, once the back-to-menu signal is set or the level is no
// longer the current one.
bool completeLevel(const RunParts& run, int solvedLevel);

}  // namespace game
