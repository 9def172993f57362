// Arithmetic of the engine's value types.
#include "engine/geometry.hpp"

#include <algorithm>
#include <numbers>

namespace engine {

Rect Rect::united(const Rect& other) const {
    // Empty sides leave before the minimum is taken; otherwise a default rectangle would stretch
    // the union to the origin.
    if (isEmpty()) return other;
    if (other.isEmpty()) return *this;
    float left = std::min(x, other.x);
    float top = std::min(y, other.y);
    float r = std::max(right(), other.right());
    float btm = std::max(bottom(), other.bottom());
    return {left, top, r - left, btm - top};
}

Affine Affine::fromParts(float x, float y, float xScale, float yScale, float rotationDeg) {
    float rad = rotationDeg * std::numbers::pi_v<float> / 180.0f;
    float cs = std::cos(rad);
    float sn = std::sin(rad);
    // Scale first, then rotate (clockwise on screen, y grows downwards), then translate.
    return {cs * xScale, sn * xScale, -sn * yScale, cs * yScale, x, y};
}

// Multiplies outer by inner, so applying the result equals o.apply(apply(p)); the inner
// translation is therefore scaled and turned by `o` too.
Affine Affine::then(const Affine& o) const {
    return {o.a * a + o.c * b, o.b * a + o.d * b,          o.a * c + o.c * d,
            o.b * c + o.d * d, o.a * tx + o.c * ty + o.tx, o.b * tx + o.d * ty + o.ty};
}

Affine Affine::inverse() const {
    float det = determinant();
    // A zero scale cannot be undone; the all-zero result sends each point to the origin instead of
    // dividing by zero.
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The translation is the old one, negated and passed through the inverted linear part.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

}  // namespace engine
