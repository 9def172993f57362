// Pixel arithmetic and signed distances for the content generator's pictures.
#include "canvas.hpp"

#include <algorithm>
#include <cmath>

namespace contentgen {

namespace {

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
uint8_t byte(float v) { return uint8_t(std::clamp(v, 0.0f, 255.0f) + 0.5f); }
float length(float x, float y) { return std::sqrt(x * x + y * y); }

}  // namespace

Rgba mix(Rgba from, Rgba to, float t) {
    // Fixed point in 1/256 steps: this runs for most pixels of most pictures.
    const int w = int(clamp01(t) * 256.0f + 0.5f);
    // The weight runs from 0 to 256, not 255, so both ends are exact: w = 0 returns a and w = 256
    // returns b. From 200 to 100 at t = 0.5, w is 128 and the step is -12672 >> 8 = -50, which
    // gives 150.
    auto lerp = [w](uint8_t a, uint8_t b) { return uint8_t(int(a) + (((int(b) - int(a)) * w + 128) >> 8)); };
    return {lerp(from.r, to.r), lerp(from.g, to.g), lerp(from.b, to.b), lerp(from.a, to.a)};
}

Rgba shade(Rgba colour, float amount) {
    // The target keeps the colour's own alpha, so the mix moves only red, green and blue.
    Rgba target = amount >= 0 ? Rgba{255, 255, 255, colour.a} : Rgba{0, 0, 0, colour.a};
    return mix(colour, target, std::fabs(amount));
}

DistanceField circleShape(Point c, float radius) {
    return [=](float x, float y) { return length(x - c.x, y - c.y) - radius; };
}

DistanceField roundedRectShape(float left, float top, float width, float height, float radius) {
    const float hw = width / 2, hh = height / 2, cx = left + hw, cy = top + hh;
    return [=](float x, float y) {
        // qx and qy measure how far the point lies beyond an inner box, smaller by the radius on
        // each side. Outside that box the first term gives the distance to it, inside the second
        // does, and subtracting the radius rounds the corners. For a 20 by 10 box with radius 2,
        // the centre has qx = -8 and qy = -3, so the result is -3 - 2 = -5, the distance to the
        // nearest long side.
        float qx = std::fabs(x - cx) - (hw - radius), qy = std::fabs(y - cy) - (hh - radius);
        return length(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
    };
}

DistanceField polygonShape(std::vector<Point> v) {
    return [v = std::move(v)](float x, float y) {
        float best = INFINITY;
        bool inside = false;
        // j trails i by one and starts at the last corner, so the outline closes itself and the
        // first corner must not be repeated at the end. With no corners the loop is skipped and
        // the distance stays infinite, which fills nothing.
        for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
            float ex = v[j].x - v[i].x, ey = v[j].y - v[i].y;
            float wx = x - v[i].x, wy = y - v[i].y;
            float t = clamp01((wx * ex + wy * ey) / (ex * ex + ey * ey));
            // The distance to the nearest point on this edge; t is clamped so that it cannot slide
            // past either corner.
            best = std::min(best, length(wx - ex * t, wy - ey * t));
            // Crossings of a ray to the right decide inside or out.
            if ((v[i].y > y) != (v[j].y > y) && x < v[i].x + (y - v[i].y) * ex / ey) inside = !inside;
        }
        return inside ? -best : best;
    };
}

DistanceField lineShape(Point a, Point b, float width) {
    return [=](float x, float y) {
        float ex = b.x - a.x, ey = b.y - a.y, wx = x - a.x, wy = y - a.y;
        // The lower bound on the squared length avoids dividing by zero when both ends coincide;
        // the line then becomes a disc of diameter `width`. Clamping t is also what gives the line
        // round ends.
        float t = clamp01((wx * ex + wy * ey) / std::max(ex * ex + ey * ey, 1e-6f));
        return length(wx - ex * t, wy - ey * t) - width / 2;
    };
}

DistanceField ringShape(Point c, float radius, float width) {
    // The band straddles the radius: radius 10 and width 4 cover distances 8 to 12 from the
    // centre.
    return [=](float x, float y) { return std::fabs(length(x - c.x, y - c.y) - radius) - width / 2; };
}

DistanceField outlineOf(DistanceField shape, float width) {
    return [shape = std::move(shape), width](float x, float y) { return std::fabs(shape(x, y)) - width / 2; };
}

DistanceField grown(DistanceField shape, float amount) {
    return [shape = std::move(shape), amount](float x, float y) { return shape(x, y) - amount; };
}

DistanceField sectorShape(Point c, float radius, float turns) {
    // A full turn as a wedge would have two straight sides lying on each other, and the zero
    // distance along them would show as a seam.
    if (turns >= 1) return circleShape(c, radius);
    // A polygon along the arc, a little outside it, cut by the circle: exact distances, which
    // the tiled fill relies on.
    std::vector<Point> wedge = {c};
    const int steps = std::max(2, int(turns * 64));
    for (int i = 0; i <= steps; ++i) {
        // y grows downwards, so sin for x and -cos for y start straight up and go clockwise.
        const float a = 6.2831853f * turns * float(i) / float(steps);
        wedge.push_back({c.x + radius * 1.1f * std::sin(a), c.y - radius * 1.1f * std::cos(a)});
    }
    return [slice = polygonShape(std::move(wedge)), disc = circleShape(c, radius)](float x, float y) {
        // The larger distance is the intersection of both shapes. It may understate how far away
        // the edge is but does not overstate it, as fillWith requires.
        return std::max(slice(x, y), disc(x, y));
    };
}

std::vector<Point> regularPolygon(Point c, float radius, int corners, float turn) {
    std::vector<Point> v;
    for (int i = 0; i < corners; ++i) {
        const float a = turn + 6.2831853f * float(i) / float(corners) - 1.5707963f;
        v.push_back({c.x + radius * std::cos(a), c.y + radius * std::sin(a)});
    }
    return v;
}

std::vector<Point> starPolygon(Point c, float outer, float inner, int points) {
    std::vector<Point> v;
    for (int i = 0; i < points * 2; ++i) {
        // Corners are half a point's angle apart and alternate between outer and inner: five
        // points give ten corners, 36 degrees apart.
        const float a = 3.1415927f * float(i) / float(points) - 1.5707963f;
        const float r = i % 2 ? inner : outer;
        v.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return v;
}

float hashNoise(int x, int y, uint32_t seed) {
    // Unsigned arithmetic wraps by definition, so negative coordinates and overflowing products
    // still give repeatable values.
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // 24 bits are kept because a float holds whole numbers of that size exactly; both 0 and 1 can
    // occur.
    return float(h & 0xffffff) / float(0xffffff);
}

float smoothNoise(float x, float y, float cell, uint32_t seed) {
    const float gx = x / cell, gy = y / cell;
    // Floor, not truncation, keeps negative positions in the right cell: -0.25 belongs to cell -1
    // with fraction 0.75.
    const int ix = int(std::floor(gx)), iy = int(std::floor(gy));
    // The curve is flat at 0 and 1, so neighbouring cells meet without a visible crease.
    auto ease = [](float t) { return t * t * (3 - 2 * t); };
    const float tx = ease(gx - float(ix)), ty = ease(gy - float(iy));
    const float top = hashNoise(ix, iy, seed) * (1 - tx) + hashNoise(ix + 1, iy, seed) * tx;
    const float bottom = hashNoise(ix, iy + 1, seed) * (1 - tx) + hashNoise(ix + 1, iy + 1, seed) * tx;
    return top * (1 - ty) + bottom * ty;
}

Canvas::Canvas(int width, int height, Rgba fill)
    : m_width(width), m_height(height), m_pixels(size_t(width) * size_t(height), fill) {}

void Canvas::blendPixel(int x, int y, Rgba c, float coverage) {
    // Pixels off the canvas are ignored, so callers may let pictures hang over the edge.
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    const float a = clamp01(coverage) * float(c.a) / 255.0f;
    if (a <= 0) return;
    Rgba& d = m_pixels[size_t(y) * size_t(m_width) + size_t(x)];
    if (a >= 1) {
        d = {c.r, c.g, c.b, 255};
        return;
    }
    if (d.a == 255) {  // onto an opaque picture: a plain mix
        auto onto = [a](uint8_t s, uint8_t t) { return byte(float(t) + (float(s) - float(t)) * a); };
        d = {onto(c.r, d.r), onto(c.g, d.g), onto(c.b, d.b), 255};
        return;
    }
    const float da = float(d.a) / 255.0f;
    const float outA = a + da * (1 - a);
    // Stored colours are not multiplied by their alpha, hence the division by outA. A value of 200
    // at a = 0.5 onto a fully transparent pixel stays 200, with alpha 128. outA cannot be zero
    // here because a is above zero.
    auto over = [&](uint8_t s, uint8_t t) { return byte((float(s) * a + float(t) * da * (1 - a)) / outA); };
    d = {over(c.r, d.r), over(c.g, d.g), over(c.b, d.b), byte(outA * 255.0f)};
}

void Canvas::fillRect(int x, int y, int width, int height, Rgba colour) {
    for (int py = std::max(y, 0); py < std::min(y + height, m_height); ++py)
        for (int px = std::max(x, 0); px < std::min(x + width, m_width); ++px) blendPixel(px, py, colour, 1);
}

void Canvas::fill(const DistanceField& shape, Rgba colour, float x, float y, float width, float height) {
    fillWith(
        shape, [colour](int, int) { return colour; }, x, y, width, height);
}

void Canvas::fillWith(const DistanceField& shape, const Paint& paint, float x, float y, float width, float height) {
    // The extra pixel on each side leaves room for the soft edge, which reaches half a pixel
    // beyond the shape.
    const int left = std::max(0, int(std::floor(x)) - 1), top = std::max(0, int(std::floor(y)) - 1);
    const int right = std::min(m_width, int(std::ceil(x + width)) + 1);
    const int bottom = std::min(m_height, int(std::ceil(y + height)) + 1);
    // Tiles whose centre lies farther from the edge than the tile's own half diagonal are
    // wholly outside (skipped) or wholly inside (painted without asking the shape again):
    // the shapes' distances never overstate how far the edge is.
    constexpr int kTile = 16;
    // Half a tile's diagonal is about 11.3 pixels; the added 1 covers the soft edge, giving about
    // 12.3. A centre distance of 20 skips the tile, -20 paints it whole and 5 tests each pixel.
    // Raising kTile is fine, but lowering this factor would cut off edges.
    const float reach = float(kTile) * 0.7072f + 1;
    for (int ty = top; ty < bottom; ty += kTile)
        for (int tx = left; tx < right; tx += kTile) {
            const int tr = std::min(tx + kTile, right), tb = std::min(ty + kTile, bottom);
            const float d = shape(float(tx + tr) / 2, float(ty + tb) / 2);
            if (d > reach) continue;
            const bool inside = d < -reach;
            for (int py = ty; py < tb; ++py)
                for (int px = tx; px < tr; ++px) {
                    // Sampled at the pixel's centre: a distance of 0 gives half coverage, 0.2
                    // gives 0.3, and 0.5 or more gives none. Values above 1 are clamped in
                    // blendPixel.
                    const float coverage = inside ? 1.0f : 0.5f - shape(float(px) + 0.5f, float(py) + 0.5f);
                    if (coverage > 0) blendPixel(px, py, paint(px, py), coverage);
                }
        }
}

void Canvas::fill(const DistanceField& shape, Rgba colour) {
    fill(shape, colour, 0, 0, float(m_width), float(m_height));
}

void Canvas::fillWith(const DistanceField& shape, const Paint& paint) {
    fillWith(shape, paint, 0, 0, float(m_width), float(m_height));
}

void Canvas::draw(const Canvas& other, int x, int y) {
    for (int py = 0; py < other.height(); ++py)
        for (int px = 0; px < other.width(); ++px) {
            Rgba c = other.pixel(px, py);
            // The alpha travels as coverage alone. Passing c unchanged would apply it twice,
            // turning one half into one quarter.
            blendPixel(x + px, y + py, {c.r, c.g, c.b, 255}, float(c.a) / 255.0f);
        }
}

void Canvas::drawTinted(const Canvas& mask, int x, int y, Rgba colour) {
    for (int py = 0; py < mask.height(); ++py)
        for (int px = 0; px < mask.width(); ++px)
            if (uint8_t a = mask.pixel(px, py).a) blendPixel(x + px, y + py, colour, float(a) / 255.0f);
}

void Canvas::place(const Canvas& other, int x, int y) {
    for (int py = 0; py < other.height(); ++py)
        for (int px = 0; px < other.width(); ++px) {
            const int tx = x + px, ty = y + py;
            // setPixel does not check its position, so the bounds test has to happen here.
            if (tx >= 0 && ty >= 0 && tx < m_width && ty < m_height) setPixel(tx, ty, other.pixel(px, py));
        }
}

Canvas Canvas::cropped(int x, int y, int width, int height) const {
    Canvas c(width, height);
    for (int py = 0; py < height; ++py)
        for (int px = 0; px < width; ++px) {
            const int sx = x + px, sy = y + py;
            if (sx >= 0 && sy >= 0 && sx < m_width && sy < m_height) c.setPixel(px, py, pixel(sx, sy));
        }
    return c;
}

Canvas Canvas::scaled(int width, int height) const {
    Canvas c(width, height);
    const float fx = float(m_width) / float(width), fy = float(m_height) / float(height);
    for (int py = 0; py < height; ++py) {
        const int y0 = int(float(py) * fy), y1 = std::max(y0 + 1, int(float(py + 1) * fy));
        for (int px = 0; px < width; ++px) {
            // Each new pixel takes at least one source column, so enlarging repeats pixels.
            // Shrinking 10 columns to 4 takes columns 0-1, 2-4, 5-6 and 7-9.
            const int x0 = int(float(px) * fx), x1 = std::max(x0 + 1, int(float(px + 1) * fx));
            float r = 0, g = 0, b = 0, a = 0;
            int n = 0;
            for (int sy = y0; sy < std::min(y1, m_height); ++sy)
                for (int sx = x0; sx < std::min(x1, m_width); ++sx, ++n) {
                    const Rgba p = pixel(sx, sy);
                    const float pa = float(p.a);
                    // Colours are weighted by alpha so that the hidden colour of transparent
                    // pixels does not bleed in. Opaque red beside transparent white averages to
                    // pure red at alpha 128.
                    r += float(p.r) * pa, g += float(p.g) * pa, b += float(p.b) * pa, a += pa;
                }
            // The pixel keeps the canvas's transparent fill, and the divisions below never see
            // zero.
            if (n == 0 || a <= 0) continue;
            c.setPixel(px, py, {byte(r / a), byte(g / a), byte(b / a), byte(a / float(n))});
        }
    }
    return c;
}

Canvas Canvas::turned() const {
    Canvas c(m_height, m_width);
    // Width and height swap, and the top right corner lands at the top left: in a 48 by 32
    // picture, (47, 0) moves to (0, 0).
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x) c.setPixel(y, m_width - 1 - x, pixel(x, y));
    return c;
}

}  // namespace contentgen
