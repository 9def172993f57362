// The stretch weighs each output pixel's nearest source pixels 3:1 (the centres of a doubled
// pixel lie a quarter of a source pixel off its own centre), first down the rows and then
// along them, cutting each step to whole values as SDL's linear stretch does, in loops over
// bytes that the compiler turns into vector code.
#include "platform/lightPass.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace platform {

namespace {

// Where the channel of `mask` lies among a pixel's bytes in memory, or -1 when it is no byte.
int byteOf(Uint32 mask) {
    for (int byte = 0; byte < 4; ++byte) {
        const Uint32 shift = SDL_BYTEORDER == SDL_LIL_ENDIAN ? 8 * byte : 8 * (3 - byte);
        if (mask == Uint32(0xff) << shift) return byte;
    }
    return -1;
}

// Truncating products as SDL's blitters have them.
Uint8 scaled(int value, int by) { return Uint8(value * by / 255); }

}  // namespace

bool channelOrderOf(const SDL_PixelFormat& format, ChannelOrder& order) {
    if (format.BytesPerPixel != 4) return false;
    order = {byteOf(format.Rmask), byteOf(format.Gmask), byteOf(format.Bmask)};
    return order.red >= 0 && order.green >= 0 && order.blue >= 0;
}

void addDoubled(const uint8_t* src, int srcPitch, int width, int height, const PixelSpan& cover, uint8_t* dst,
                int dstPitch, int dstWidth, int dstHeight) {
    // Only what the cover doubles, sampled within it, as SDL stretches a piece of a texture:
    // light does not spread past the quads' bounds.
    const int left = 2 * cover.left, right = std::min({dstWidth, 2 * width, 2 * cover.right});
    const int top = 2 * cover.top, bottom = std::min({dstHeight, 2 * height, 2 * cover.bottom});
    if (cover.isEmpty() || right <= left || bottom <= top) return;
    const int first = cover.left, columns = (right + 1) / 2 - first;
    const int lastRow = std::min(cover.bottom, height) - 1;
    std::vector<uint16_t> blended(size_t(4 * (columns + 2)));
    std::vector<uint8_t> doubled(size_t(8 * columns));
    for (int y = top; y < bottom; ++y) {
        const int near = std::min(y / 2, lastRow);
        const int far = std::clamp(y % 2 == 0 ? near - 1 : near + 1, cover.top, lastRow);
        const uint8_t* __restrict nearRow = src + near * srcPitch + 4 * first;
        const uint8_t* __restrict farRow = src + far * srcPitch + 4 * first;
        uint16_t* __restrict down = blended.data() + 4;
        for (int i = 0; i < 4 * columns; ++i) down[i] = uint16_t((3 * nearRow[i] + farRow[i]) >> 2);
        for (int c = 0; c < 4; ++c) {
            down[c - 4] = down[c];
            down[4 * columns + c] = down[4 * (columns - 1) + c];
        }
        uint8_t* __restrict out = doubled.data();
        for (int x = 0; x < columns; ++x)
            for (int c = 0; c < 4; ++c) {
                const int here = 3 * down[4 * x + c];
                out[8 * x + c] = uint8_t((here + down[4 * x - 4 + c]) >> 2);
                out[8 * x + 4 + c] = uint8_t((here + down[4 * x + 4 + c]) >> 2);
            }
        const uint8_t* __restrict light = doubled.data();
        uint8_t* __restrict frame = dst + y * dstPitch + 4 * left;
        for (int i = 0; i < 4 * (right - left); ++i) frame[i] = uint8_t(std::min(255, frame[i] + light[i]));
    }
}

void LightPass::begin(int width, int height, ChannelOrder order) {
    if (width != m_width || height != m_height) {
        m_width = width;
        m_height = height;
        m_pixels.assign(size_t(4) * size_t(width) * size_t(height), 0);
    } else if (!m_cover.isEmpty()) {
        for (int y = m_cover.top; y < m_cover.bottom; ++y)
            std::memset(m_pixels.data() + y * pitch() + 4 * m_cover.left, 0,
                        size_t(4 * (m_cover.right - m_cover.left)));
    }
    m_order = order;
    m_cover = {};
}

// The colour and alpha scales of one quad, looked up by texel value.
struct LightPass::Tint {
    std::array<Uint8, 256> red, green, blue, alpha;
    explicit Tint(SDL_Color colour) {
        for (int v = 0; v < 256; ++v) {
            red[v] = scaled(v, colour.r);
            green[v] = scaled(v, colour.g);
            blue[v] = scaled(v, colour.b);
            alpha[v] = scaled(v, colour.a);
        }
    }
};

void LightPass::add(uint8_t* pixel, const uint8_t* texel, const Tint& tint) const {
    const int a = tint.alpha[texel[3]];
    if (a == 0) return;
    pixel[m_order.red] = uint8_t(std::min(255, pixel[m_order.red] + scaled(tint.red[texel[0]], a)));
    pixel[m_order.green] = uint8_t(std::min(255, pixel[m_order.green] + scaled(tint.green[texel[1]], a)));
    pixel[m_order.blue] = uint8_t(std::min(255, pixel[m_order.blue] + scaled(tint.blue[texel[2]], a)));
}

// The cover is the quad's bounds in whole pixels, not only what it lit: stretched, light then
// fades out over the pixels around it as it did with SDL's own passes.
void LightPass::fill(const SDL_Vertex corners[4], const RgbaPicture& picture) {
    if (picture.width <= 0 || picture.height <= 0) return;
    float minX = corners[0].position.x, maxX = minX, minY = corners[0].position.y, maxY = minY;
    for (int i = 1; i < 4; ++i) {
        minX = std::min(minX, corners[i].position.x);
        maxX = std::max(maxX, corners[i].position.x);
        minY = std::min(minY, corners[i].position.y);
        maxY = std::max(maxY, corners[i].position.y);
    }
    // Corners this far out (or not numbers) would overflow the whole-number sums below; no
    // quad of the game comes near.
    constexpr float kFarthest = 1 << 20;
    if (!(minX >= -kFarthest && minY >= -kFarthest && maxX <= kFarthest && maxY <= kFarthest)) return;
    const PixelSpan bounds{std::max(0, int(std::floor(minX))), std::max(0, int(std::floor(minY))),
                           std::min(m_width, int(std::ceil(maxX))), std::min(m_height, int(std::ceil(maxY)))};
    if (bounds.isEmpty()) return;
    m_cover = m_cover.isEmpty()
                  ? bounds
                  : PixelSpan{std::min(m_cover.left, bounds.left), std::min(m_cover.top, bounds.top),
                              std::max(m_cover.right, bounds.right), std::max(m_cover.bottom, bounds.bottom)};
    const Tint tint(corners[0].color);
    if (corners[0].position.y == corners[1].position.y && corners[0].position.x == corners[3].position.x)
        fillRectangle(corners, picture, tint);
    else
        fillTriangles(corners, picture, tint);
}

namespace {

// Where SDL's linear stretch of `from` pixels over `to` samples its first pixel, and its step,
// both in texels in 16.16 fixed point: pixel centres onto pixel centres.
void stretchSteps(int from, int to, int64_t& start, int64_t& step) {
    step = (int64_t(from) << 16) / to;
    start = (int64_t(1) << 15) * from / to - (int64_t(1) << 15);
}

// The texel `position` (16.16) falls at among `count`, clamped, and its weight towards the
// next one in 0..128.
void sampleAt(int64_t position, int count, int& index, int& weight) {
    if (position < 0) {
        index = 0;
        weight = 0;
        return;
    }
    index = int(position >> 16);
    weight = int((position & 0xffff) >> 9);
    if (index > count - 2) {
        index = count - 1;
        weight = 0;
    }
}

}  // namespace

// SDL copies an upright quad as a rectangle: its place and size each cut to whole pixels,
// the picture stretched over it with linear filtering (pictures are made to scale so), then
// tinted and added.
void LightPass::fillRectangle(const SDL_Vertex corners[4], const RgbaPicture& picture, const Tint& tint) {
    const SDL_Vertex& a = corners[0];
    const SDL_Vertex& b = corners[1];
    const SDL_Vertex& d = corners[3];
    const int left = int(std::min(a.position.x, b.position.x)), top = int(std::min(a.position.y, d.position.y));
    const int width = int(std::fabs(b.position.x - a.position.x)), height = int(std::fabs(d.position.y - a.position.y));
    // The texels shown, and whether the quad shows them mirrored.
    const int u0 = int(a.tex_coord.x * float(picture.width)), u1 = int(b.tex_coord.x * float(picture.width));
    const int v0 = int(a.tex_coord.y * float(picture.height)), v1 = int(d.tex_coord.y * float(picture.height));
    const bool mirrorX = (u1 < u0) != (b.position.x < a.position.x);
    const bool mirrorY = (v1 < v0) != (d.position.y < a.position.y);
    const int texLeft = std::min(u0, u1), texTop = std::min(v0, v1);
    const int texWidth = std::abs(u1 - u0), texHeight = std::abs(v1 - v0);
    if (width <= 0 || height <= 0 || texWidth <= 0 || texHeight <= 0) return;
    int64_t startX = 0, stepX = 0, startY = 0, stepY = 0;
    stretchSteps(texWidth, width, startX, stepX);
    stretchSteps(texHeight, height, startY, stepY);
    // The picture's byte offsets of a texel column and row, mirrored and clamped.
    auto columnAt = [&](int column) {
        return 4 * std::clamp(texLeft + (mirrorX ? texWidth - 1 - column : column), 0, picture.width - 1);
    };
    auto rowAt = [&](int row) {
        return 4 * picture.width * std::clamp(texTop + (mirrorY ? texHeight - 1 - row : row), 0, picture.height - 1);
    };
    const int first = std::max(0, left), last = std::min(m_width, left + width);
    if (first >= last) return;
    // Every row samples the same columns: worked out once for the quad.
    m_columns.resize(size_t(last - first));
    for (int x = first; x < last; ++x) {
        int column = 0, along = 0;
        sampleAt(startX + (x - left) * stepX, texWidth, column, along);
        m_columns[size_t(x - first)] = {columnAt(column), columnAt(std::min(column + 1, texWidth - 1)), along};
    }
    for (int y = std::max(0, top); y < std::min(m_height, top + height); ++y) {
        int row = 0, down = 0;
        sampleAt(startY + (y - top) * stepY, texHeight, row, down);
        const uint8_t* thisRow = picture.pixels.data() + rowAt(row);
        const uint8_t* nextRow = picture.pixels.data() + rowAt(std::min(row + 1, texHeight - 1));
        uint8_t* pixel = m_pixels.data() + y * pitch() + 4 * first;
        for (const SampledColumn& sampled : m_columns) {
            const int along = sampled.along;
            const uint8_t* t00 = thisRow + sampled.here;
            const uint8_t* t01 = thisRow + sampled.next;
            const uint8_t* t10 = nextRow + sampled.here;
            const uint8_t* t11 = nextRow + sampled.next;
            uint8_t texel[4];
            // Down the rows first, then along, each cut to whole values as SDL's stretch does.
            for (int c = 0; c < 4; ++c) {
                const int here = (t00[c] * (128 - down) + t10[c] * down) >> 7;
                const int next = (t01[c] * (128 - down) + t11[c] * down) >> 7;
                texel[c] = uint8_t((here * (128 - along) + next * along) >> 7);
            }
            add(pixel, texel, tint);
            pixel += 4;
        }
    }
}

// SDL fills any other quad as two triangles on whole pixels: the corners cut to whole pixels,
// a pixel lit when its centre lies inside by the top-left rule, its texel interpolated
// between the corners' texels, which are cut to whole texels and moved in by one on the far
// edges. The sums are SDL's own, in half pixels and whole numbers, so that particles land
// and look as they always did.
void LightPass::fillTriangles(const SDL_Vertex corners[4], const RgbaPicture& picture, const Tint& tint) {
    Corner at[4];
    for (int i = 0; i < 4; ++i) {
        at[i].x = 2 * int(corners[i].position.x);
        at[i].y = 2 * int(corners[i].position.y);
        at[i].u = int(corners[i].tex_coord.x * float(picture.width));
        at[i].v = int(corners[i].tex_coord.y * float(picture.height));
    }
    const auto [minU, maxU] = std::minmax({at[0].u, at[1].u, at[2].u, at[3].u});
    const auto [minV, maxV] = std::minmax({at[0].v, at[1].v, at[2].v, at[3].v});
    for (Corner& corner : at) {
        if (corner.u == maxU && maxU > minU) --corner.u;
        if (corner.v == maxV && maxV > minV) --corner.v;
    }
    fillTriangle(at[0], at[1], at[2], picture, tint);
    fillTriangle(at[0], at[2], at[3], picture, tint);
}

namespace {

// Twice the signed area of a, b, p: which side of a -> b the point p lies on.
int64_t cross(int ax, int ay, int bx, int by, int px, int py) {
    return int64_t(bx - ax) * (py - ay) - int64_t(by - ay) * (px - ax);
}

// Whether the edge a -> b is a top or a left edge, whose pixel centres the triangle takes.
bool isTopLeft(int ax, int ay, int bx, int by, bool clockwise) {
    if (clockwise) return (ay == by && ax < bx) || by < ay;
    return (ay == by && bx < ax) || ay < by;
}

// Narrows [first, last) to the pixels x of a row where weight + step * (x - left) >= 0.
void insideEdge(int64_t weight, int64_t step, int left, int& first, int& last) {
    if (step == 0) {
        if (weight < 0) last = first;
        return;
    }
    // x - left >= -weight / step, rounded up, when the weight grows along the row; <= when
    // it falls, rounded down.
    if (step > 0) {
        const int64_t from = weight >= 0 ? -(weight / step) : (-weight + step - 1) / step;
        first = int(std::max<int64_t>(first, left + from));
    } else {
        const int64_t to = weight >= 0 ? weight / -step : -((-weight - step - 1) / -step);
        last = int(std::min<int64_t>(last, left + to + 1));
    }
}

// A whole-number quotient that follows a numerator stepping by a fixed amount: the texel
// along a row without a division per pixel.
struct Stepper {
    int64_t quotient, remainder, stepQuotient, stepRemainder, divisor;
    Stepper(int64_t numerator, int64_t step, int64_t by)
        : quotient(numerator / by),
          remainder(numerator % by),
          stepQuotient(step / by),
          stepRemainder(step % by),
          divisor(by) {
        normalise();
    }
    void next() {
        quotient += stepQuotient;
        remainder += stepRemainder;
        normalise();
    }
    // Keeps 0 <= remainder < divisor, the quotient rounded down.
    void normalise() {
        if (remainder < 0) {
            remainder += divisor;
            --quotient;
        } else if (remainder >= divisor) {
            remainder -= divisor;
            ++quotient;
        }
    }
};

}  // namespace

void LightPass::fillTriangle(const Corner& a, const Corner& b, const Corner& c, const RgbaPicture& picture,
                             const Tint& tint) {
    int64_t area = cross(a.x, a.y, b.x, b.y, c.x, c.y);
    if (area == 0) return;
    const bool clockwise = area > 0;
    const int sign = clockwise ? 1 : -1;
    area *= sign;
    const int64_t biasA = isTopLeft(b.x, b.y, c.x, c.y, clockwise) ? 0 : -1;
    const int64_t biasB = isTopLeft(c.x, c.y, a.x, a.y, clockwise) ? 0 : -1;
    const int64_t biasC = isTopLeft(a.x, a.y, b.x, b.y, clockwise) ? 0 : -1;
    const auto [minX, maxX] = std::minmax({a.x, b.x, c.x});
    const auto [minY, maxY] = std::minmax({a.y, b.y, c.y});
    // The pixels SDL scans: from the corners' least half-pixel, as many as the corners span.
    const int left = std::max(0, minX >> 1), right = std::min(m_width, (minX >> 1) + ((maxX - minX) >> 1));
    const int top = std::max(0, minY >> 1), bottom = std::min(m_height, (minY >> 1) + ((maxY - minY) >> 1));
    if (left >= right || top >= bottom) return;
    // Each corner's weight at a pixel centre, and its steps one pixel along and down.
    const int px = 2 * left + 1, py = 2 * top + 1;
    int64_t rowA = sign * cross(b.x, b.y, c.x, c.y, px, py);
    int64_t rowB = sign * cross(c.x, c.y, a.x, a.y, px, py);
    int64_t rowC = sign * cross(a.x, a.y, b.x, b.y, px, py);
    const int64_t alongA = sign * 2 * int64_t(b.y - c.y), downA = sign * 2 * int64_t(c.x - b.x);
    const int64_t alongB = sign * 2 * int64_t(c.y - a.y), downB = sign * 2 * int64_t(a.x - c.x);
    const int64_t alongC = sign * 2 * int64_t(a.y - b.y), downC = sign * 2 * int64_t(b.x - a.x);
    const int maxTu = picture.width - 1, maxTv = picture.height - 1;
    for (int y = top; y < bottom; ++y, rowA += downA, rowB += downB, rowC += downC) {
        // The row's run of pixels inside all three edges, rather than a test at each pixel.
        int first = left, last = right;
        insideEdge(rowA + biasA, alongA, left, first, last);
        insideEdge(rowB + biasB, alongB, left, first, last);
        insideEdge(rowC + biasC, alongC, left, first, last);
        if (first >= last) continue;
        const int64_t skip = first - left;
        const int64_t wa = rowA + alongA * skip, wb = rowB + alongB * skip, wc = rowC + alongC * skip;
        Stepper u(wa * a.u + wb * b.u + wc * c.u, alongA * a.u + alongB * b.u + alongC * c.u, area);
        Stepper v(wa * a.v + wb * b.v + wc * c.v, alongA * a.v + alongB * b.v + alongC * c.v, area);
        uint8_t* pixel = m_pixels.data() + y * pitch() + 4 * first;
        for (int x = first; x < last; ++x, pixel += 4, u.next(), v.next()) {
            const int tu = std::clamp(int(u.quotient), 0, maxTu), tv = std::clamp(int(v.quotient), 0, maxTv);
            add(pixel, picture.pixels.data() + 4 * (tv * picture.width + tu), tint);
        }
    }
}

void LightPass::addOnto(uint8_t* dst, int dstPitch, int dstWidth, int dstHeight) const {
    addDoubled(m_pixels.data(), pitch(), m_width, m_height, m_cover, dst, dstPitch, dstWidth, dstHeight);
}

void LightPass::addOnto(LightPass& finer) const {
    if (m_cover.isEmpty()) return;
    addOnto(finer.m_pixels.data(), finer.pitch(), finer.m_width, finer.m_height);
    const PixelSpan doubled{2 * m_cover.left, 2 * m_cover.top, std::min(finer.m_width, 2 * m_cover.right),
                            std::min(finer.m_height, 2 * m_cover.bottom)};
    const PixelSpan& had = finer.m_cover;
    finer.m_cover = had.isEmpty() ? doubled
                                  : PixelSpan{std::min(had.left, doubled.left), std::min(had.top, doubled.top),
                                              std::max(had.right, doubled.right), std::max(had.bottom, doubled.bottom)};
}

}  // namespace platform
