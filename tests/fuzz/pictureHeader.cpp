// A picture file's first bytes as the renderer checks them before decoding: whatever they
// hold, a picture let through declares a size within the bound, and nothing is read past
// the bytes given.
#include "platform/pictureHeader.hpp"
#include "fuzzSupport.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr uint32_t kMaxSide = 8192;
    std::string bytes = fuzz::textOf(data, size);
    std::optional<platform::PictureHeader> header = platform::readPictureHeader(bytes);
    if (header) fuzz::require(header->width > 0 && header->height > 0, "a picture read has pixels");
    std::optional<std::string> refusal = platform::pictureRefusal(bytes, kMaxSide);
    if (refusal) {
        fuzz::require(!refusal->empty(), "a refusal says why");
        return 0;
    }
    fuzz::require(header && header->width <= kMaxSide && header->height <= kMaxSide,
                  "a picture let through fits the bound");
    return 0;
}
