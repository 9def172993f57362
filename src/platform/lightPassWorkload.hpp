// A fixed scene of soft particles for timing the software renderer's light passes without
// SDL in the caller: filling the half pass, and adding it onto a 1600x1000 frame.
#pragma once

#include <cstdint>
#include <memory>

namespace platform {

class LightPassWorkload {
public:
    // Upright particles (stretched rectangles) or turned ones (triangles); filled once.
    explicit LightPassWorkload(bool turned);
    ~LightPassWorkload();
    LightPassWorkload(const LightPassWorkload&) = delete;
    LightPassWorkload& operator=(const LightPassWorkload&) = delete;

    void fill();     // clears the pass and fills every particle into it
    void addOnto();  // adds the pass onto the frame, stretched twice
    const uint8_t* frame() const;

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

}  // namespace platform
