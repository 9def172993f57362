// Small value types shared by the whole engine: points, rectangles, colours and the
// 2D affine transform that places a display object in content coordinates.
#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;
};

struct Rect {
    float x = 0;  // left
    float y = 0;  // top
    float width = 0;
    float height = 0;

    float right() const { return x + width; }
    float bottom() const { return y + height; }
    bool contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    // Smallest rectangle holding both; an empty side is ignored.
    Rect united(const Rect& other) const;

    bool operator==(const Rect&) const = default;
};

struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    bool operator==(const Color&) const = default;
};

// Column-major 2x3 affine transform: (x, y) -> (a*x + c*y + tx, b*x + d*y + ty).
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine fromParts(float x, float y, float xScale, float yScale, float rotationDeg);
    Affine then(const Affine& outer) const;  // this transform followed by `outer`
    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Affine inverse() const;
    float determinant() const { return a * d - b * c; }
};

}  // namespace engine
