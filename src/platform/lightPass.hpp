// The light of soft particles filled on the CPU, for SDL's software renderer: a buffer at a
// fraction of the frame's resolution that quads add their light into, and that is then added
// onto a finer buffer or onto the frame itself, stretched twice with linear filtering. The
// buffer keeps the frame's own channel order, its fourth byte zero, so that adding it onto the
// frame is a saturating add of bytes that leaves the frame's alpha as it is.
//
// A quad lights the pixels SDL's software renderer would, each with the texel SDL would take
// there: an upright quad as SDL copies a rectangle of a picture made to scale smoothly, a
// turned one as it fills two triangles.
// The texel's colour and alpha are scaled by the quad's colour (with SDL's truncating
// arithmetic) and added, the colour weighed by the alpha.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/rgbaPicture.hpp"

namespace platform {

// Where red, green and blue lie among a 32-bit pixel's four bytes; the fourth byte is alpha
// or unused.
struct ChannelOrder {
    int red = 0, green = 1, blue = 2;
};

// The order of a surface's pixels, or none (false) when they are not 32-bit with 8-bit
// channels.
bool channelOrderOf(const SDL_PixelFormat& format, ChannelOrder& order);

// A rectangle of a buffer in its pixels, the right and bottom edges excluded.
struct PixelSpan {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool isEmpty() const { return right <= left || bottom <= top; }
};

// Adds `src` (width x height, 4 bytes a pixel, `srcPitch` bytes a row), stretched twice each
// way with linear filtering, onto `dst` (dstWidth x dstHeight) with saturation: only the
// doubled `cover`, clipped to `dst`, its edges repeated outwards.
void addDoubled(const uint8_t* src, int srcPitch, int width, int height, const PixelSpan& cover, uint8_t* dst,
                int dstPitch, int dstWidth, int dstHeight);

class LightPass {
public:
    // Makes the buffer black at `width` x `height` pixels, the quads' colours in `order`.
    void begin(int width, int height, ChannelOrder order);
    // Adds the light of a quad: its corners top-left, top-right, bottom-right, bottom-left
    // in the buffer's pixels (a rectangle, turned or not), their texture coordinates in 0..1
    // of `picture`, their (equal) colour the quad's colour and opacity.
    void fill(const SDL_Vertex corners[4], const RgbaPicture& picture);
    // Adds the buffer onto `dst`, stretched twice (see addDoubled()).
    void addOnto(uint8_t* dst, int dstPitch, int dstWidth, int dstHeight) const;
    // Adds the buffer onto `finer`, which is twice its size, stretched twice.
    void addOnto(LightPass& finer) const;

    int width() const { return m_width; }
    int height() const { return m_height; }
    // The bounds of the quads since begin(), in whole pixels of the buffer.
    const PixelSpan& cover() const { return m_cover; }
    const uint8_t* pixels() const { return m_pixels.data(); }
    int pitch() const { return 4 * m_width; }

private:
    struct Tint;
    // A triangle's corner in half pixels and its texel.
    struct Corner {
        int x, y, u, v;
    };
    void fillRectangle(const SDL_Vertex corners[4], const RgbaPicture& picture, const Tint& tint);
    void fillTriangles(const SDL_Vertex corners[4], const RgbaPicture& picture, const Tint& tint);
    void fillTriangle(const Corner& a, const Corner& b, const Corner& c, const RgbaPicture& picture, const Tint& tint);
    // Adds one texel's light onto one pixel.
    void add(uint8_t* pixel, const uint8_t* texel, const Tint& tint) const;

    int m_width = 0;
    int m_height = 0;
    ChannelOrder m_order;
    PixelSpan m_cover;
    std::vector<uint8_t> m_pixels;
    // For an upright quad, each pixel column's two texel columns (byte offsets in a row of the
    // picture) and its weight towards the second in 0..128.
    struct SampledColumn {
        int here, next, along;
    };
    std::vector<SampledColumn> m_columns;
};

}  // namespace platform
