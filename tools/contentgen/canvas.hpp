// The generator's drawing helper: an RGBA picture in memory with a few anti-aliased shape
// fills. Shapes are given as signed distance functions (negative inside, in pixels), so
// that every kind of shape gets the same smooth one-pixel edge from one fill routine.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace contentgen {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 255;
};

// Mixes two colours: t = 0 gives `from`, t = 1 gives `to`.
Rgba mix(Rgba from, Rgba to, float t);
// The same colour made lighter (amount > 0) or darker (amount < 0), amount in -1..1.
Rgba shade(Rgba colour, float amount);

struct Point {
    float x = 0, y = 0;
};

using DistanceField = std::function<float(float x, float y)>;
using Paint = std::function<Rgba(int x, int y)>;  // a colour for each pixel

// Signed distances of the usual shapes.
DistanceField circleShape(Point centre, float radius);
DistanceField roundedRectShape(float x, float y, float width, float height, float radius);
DistanceField polygonShape(std::vector<Point> corners);  // any simple polygon
DistanceField lineShape(Point from, Point to, float width);
DistanceField ringShape(Point centre, float radius, float width);
// The band of `width` along the edge of a shape (an outline), and a shape grown by `amount`.
DistanceField outlineOf(DistanceField shape, float width);
DistanceField grown(DistanceField shape, float amount);
// The pie slice of a circle from straight up clockwise over `turns` (0..1) of a turn.
DistanceField sectorShape(Point centre, float radius, float turns);
// Corners of a regular polygon and of a star, the first corner straight up.
std::vector<Point> regularPolygon(Point centre, float radius, int corners, float turn = 0);
std::vector<Point> starPolygon(Point centre, float outer, float inner, int points);

// A repeatable pseudo-random value in 0..1 for a pixel and a seed: textures without state.
float hashNoise(int x, int y, uint32_t seed);
// The same, smooth: hashNoise on a lattice of `cell` pixels, blended between lattice points.
float smoothNoise(float x, float y, float cell, uint32_t seed);

class Canvas {
public:
    Canvas(int width, int height, Rgba fill = {0, 0, 0, 0});

    int width() const { return m_width; }
    int height() const { return m_height; }
    Rgba pixel(int x, int y) const { return m_pixels[size_t(y) * size_t(m_width) + size_t(x)]; }
    void setPixel(int x, int y, Rgba colour) { m_pixels[size_t(y) * size_t(m_width) + size_t(x)] = colour; }
    const uint8_t* bytes() const { return reinterpret_cast<const uint8_t*>(m_pixels.data()); }

    // Source-over blending of `colour` at `coverage` (0..1) onto one pixel.
    void blendPixel(int x, int y, Rgba colour, float coverage);
    // Every pixel from a function of its position (backgrounds, gradients, textures); a
    // template, since it runs for every pixel of the large pictures.
    template <class ColourAt>
    void paint(ColourAt&& colourAt) {
        for (int y = 0; y < m_height; ++y)
            for (int x = 0; x < m_width; ++x) setPixel(x, y, colourAt(x, y));
    }
    void fillRect(int x, int y, int width, int height, Rgba colour);  // hard edges, clipped
    // Fills the inside of `shape` within the box (x, y, width, height) that bounds it.
    void fill(const DistanceField& shape, Rgba colour, float x, float y, float width, float height);
    void fill(const DistanceField& shape, Rgba colour);  // anywhere on the canvas
    // The same, with a colour for each pixel (a gradient or texture inside the shape).
    void fillWith(const DistanceField& shape, const Paint& paint, float x, float y, float width, float height);
    void fillWith(const DistanceField& shape, const Paint& paint);  // anywhere on the canvas
    // Copies `other` with its top left corner at (x, y), blending by its alpha.
    void draw(const Canvas& other, int x, int y);
    // The same, every pixel in `colour` with the other picture's alpha times the colour's.
    void drawTinted(const Canvas& mask, int x, int y, Rgba colour);
    // Copies `other` with its top left corner at (x, y), replacing what lies there.
    void place(const Canvas& other, int x, int y);
    // A copy of the rectangle (x, y, width, height); parts outside the canvas are transparent.
    Canvas cropped(int x, int y, int width, int height) const;
    // The picture scaled to width by height, each new pixel the mean of the pixels it covers.
    Canvas scaled(int width, int height) const;
    // The picture turned a quarter turn anticlockwise (for labels that run upwards).
    Canvas turned() const;

private:
    int m_width;
    int m_height;
    std::vector<Rgba> m_pixels;
};

}  // namespace contentgen
