// What a picture file says about itself before its pixels: the format and the size it
// declares. The renderer checks these bytes before it lets a decoder near them, so that a
// damaged or hostile picture (a header claiming 100000x100000 pixels) is refused rather
// than allowed to take all memory. No SDL here, so that the check can be fuzzed on its own.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct PictureHeader {
    enum class Format { png, jpeg };
    Format format = Format::png;
    uint32_t width = 0;
    uint32_t height = 0;
};

// The format and size of a PNG (its IHDR) or a baseline or progressive JPEG (its first frame
// header); empty for other bytes, a cut header, or a zero width or height.
std::optional<PictureHeader> readPictureHeader(std::string_view bytes);

// Why the picture of these bytes may not be decoded, as the end of a console line naming it
// ("is not a PNG or JPEG picture"); empty when it may: neither side exceeds maxSide, and a
// PNG's image data inflates to no more than its declared pixels hold (a small picture whose
// data inflates to gigabytes would keep the decoder busy for as long).
std::optional<std::string> pictureRefusal(std::string_view bytes, uint32_t maxSide);

}  // namespace platform
