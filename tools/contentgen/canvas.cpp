// Pixel arithmetic and signed distances for the content generator's pictures.
#include "canvas.hpp"

#include <algorithm>
#include <cmath>

namespace contentgen {

namespace {

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
uint8_t byte(float v) { return uint8_t(std::lround(std::clamp(v, 0.0f, 255.0f))); }
float length(float x, float y) { return std::sqrt(x * x + y * y); }

}  // namespace

Rgba mix(Rgba from, Rgba to, float t) {
    t = clamp01(t);
    auto lerp = [t](uint8_t a, uint8_t b) { return byte(float(a) + (float(b) - float(a)) * t); };
    return {lerp(from.r, to.r), lerp(from.g, to.g), lerp(from.b, to.b), lerp(from.a, to.a)};
}

Rgba shade(Rgba colour, float amount) {
    Rgba target = amount >= 0 ? Rgba{255, 255, 255, colour.a} : Rgba{0, 0, 0, colour.a};
    return mix(colour, target, std::fabs(amount));
}

DistanceField circleShape(Point c, float radius) {
    return [=](float x, float y) { return length(x - c.x, y - c.y) - radius; };
}

DistanceField roundedRectShape(float left, float top, float width, float height, float radius) {
    const float hw = width / 2, hh = height / 2, cx = left + hw, cy = top + hh;
    return [=](float x, float y) {
        float qx = std::fabs(x - cx) - (hw - radius), qy = std::fabs(y - cy) - (hh - radius);
        return length(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
    };
}

DistanceField polygonShape(std::vector<Point> v) {
    return [v = std::move(v)](float x, float y) {
        float best = INFINITY;
        bool inside = false;
        for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
            float ex = v[j].x - v[i].x, ey = v[j].y - v[i].y;
            float wx = x - v[i].x, wy = y - v[i].y;
            float t = clamp01((wx * ex + wy * ey) / (ex * ex + ey * ey));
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
        float t = clamp01((wx * ex + wy * ey) / std::max(ex * ex + ey * ey, 1e-6f));
        return length(wx - ex * t, wy - ey * t) - width / 2;
    };
}

DistanceField ringShape(Point c, float radius, float width) {
    return [=](float x, float y) { return std::fabs(length(x - c.x, y - c.y) - radius) - width / 2; };
}

float hashNoise(int x, int y, uint32_t seed) {
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return float(h & 0xffffff) / float(0xffffff);
}

Canvas::Canvas(int width, int height, Rgba fill)
    : m_width(width), m_height(height), m_pixels(size_t(width) * size_t(height), fill) {}

void Canvas::blendPixel(int x, int y, Rgba c, float coverage) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    const float a = clamp01(coverage) * float(c.a) / 255.0f;
    if (a <= 0) return;
    Rgba& d = m_pixels[size_t(y) * size_t(m_width) + size_t(x)];
    const float da = float(d.a) / 255.0f;
    const float outA = a + da * (1 - a);
    auto over = [&](uint8_t s, uint8_t t) { return byte((float(s) * a + float(t) * da * (1 - a)) / outA); };
    d = {over(c.r, d.r), over(c.g, d.g), over(c.b, d.b), byte(outA * 255.0f)};
}

void Canvas::paint(const Paint& colourAt) {
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x) setPixel(x, y, colourAt(x, y));
}

void Canvas::fillRect(int x, int y, int width, int height, Rgba colour) {
    for (int py = std::max(y, 0); py < std::min(y + height, m_height); ++py)
        for (int px = std::max(x, 0); px < std::min(x + width, m_width); ++px) blendPixel(px, py, colour, 1);
}

void Canvas::fill(const DistanceField& shape, Rgba colour, float x, float y, float width, float height) {
    fillWith(shape, [colour](int, int) { return colour; }, x, y, width, height);
}

void Canvas::fillWith(const DistanceField& shape, const Paint& paint, float x, float y, float width, float height) {
    const int left = std::max(0, int(std::floor(x)) - 1), top = std::max(0, int(std::floor(y)) - 1);
    const int right = std::min(m_width, int(std::ceil(x + width)) + 1);
    const int bottom = std::min(m_height, int(std::ceil(y + height)) + 1);
    for (int py = top; py < bottom; ++py)
        for (int px = left; px < right; ++px)
            if (float coverage = 0.5f - shape(float(px) + 0.5f, float(py) + 0.5f); coverage > 0)
                blendPixel(px, py, paint(px, py), coverage);
}

void Canvas::fill(const DistanceField& shape, Rgba colour) {
    fill(shape, colour, 0, 0, float(m_width), float(m_height));
}

void Canvas::draw(const Canvas& other, int x, int y) {
    for (int py = 0; py < other.height(); ++py)
        for (int px = 0; px < other.width(); ++px) {
            Rgba c = other.pixel(px, py);
            blendPixel(x + px, y + py, {c.r, c.g, c.b, 255}, float(c.a) / 255.0f);
        }
}

}  // namespace contentgen
