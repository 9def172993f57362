// The light passes' workload for the benchmarks: 300 soft particles of a 64x64 picture drawn
// at 128 pixels, filled into a half pass of a 1600x1000 frame, upright or turned.
#include "platform/lightPassWorkload.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/lightPass.hpp"

namespace platform {

namespace {

constexpr int kFrameWidth = 1600, kFrameHeight = 1000;
constexpr int kParticles = 300;
constexpr int kPictureSide = 64;
constexpr float kSide = 64;  // half of the 128 pixels drawn, in the half pass's pixels

// A soft round spot, white, its alpha falling off from the centre.
RgbaPicture softSpot() {
    RgbaPicture spot{kPictureSide, kPictureSide, std::vector<uint8_t>(4 * kPictureSide * kPictureSide)};
    for (int y = 0; y < kPictureSide; ++y)
        for (int x = 0; x < kPictureSide; ++x) {
            const float dx = float(x) - 31.5f, dy = float(y) - 31.5f;
            const float fall = std::max(0.0f, 1.0f - std::sqrt(dx * dx + dy * dy) / 32.0f);
            uint8_t* p = &spot.pixels[size_t(4 * (y * kPictureSide + x))];
            p[0] = p[1] = p[2] = 255;
            p[3] = uint8_t(255 * fall);
        }
    return spot;
}

// Particle i's corners in the half pass, turned by `angleDeg` about its centre.
void cornersOf(int i, float angleDeg, SDL_Vertex corners[4]) {
    const float cx = float(40 + (i * 37) % 720), cy = float(40 + (i * 53) % 420);
    const float c = std::cos(angleDeg * std::numbers::pi_v<float> / 180),
                s = std::sin(angleDeg * std::numbers::pi_v<float> / 180);
    const float offsets[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    const float uvs[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int k = 0; k < 4; ++k) {
        const float dx = offsets[k][0] * kSide / 2, dy = offsets[k][1] * kSide / 2;
        corners[k].position = {cx + c * dx - s * dy, cy + s * dx + c * dy};
        corners[k].color = {255, 160, 60, 64};
        corners[k].tex_coord = {uvs[k][0], uvs[k][1]};
    }
}

}  // namespace

struct LightPassWorkload::Parts {
    RgbaPicture spot = softSpot();
    std::vector<SDL_Vertex> corners = std::vector<SDL_Vertex>(4 * kParticles);
    LightPass pass;
    std::vector<uint8_t> frame = std::vector<uint8_t>(size_t(4 * kFrameWidth * kFrameHeight), 40);
};

LightPassWorkload::LightPassWorkload(bool turned) : m_parts(std::make_unique<Parts>()) {
    for (int i = 0; i < kParticles; ++i)
        cornersOf(i, turned ? float(15 + i % 60) : 0, &m_parts->corners[size_t(4 * i)]);
    fill();
}

LightPassWorkload::~LightPassWorkload() = default;

void LightPassWorkload::fill() {
    m_parts->pass.begin(kFrameWidth / 2, kFrameHeight / 2, {});
    for (int i = 0; i < kParticles; ++i) m_parts->pass.fill(&m_parts->corners[size_t(4 * i)], m_parts->spot);
}

void LightPassWorkload::addOnto() {
    m_parts->pass.addOnto(m_parts->frame.data(), 4 * kFrameWidth, kFrameWidth, kFrameHeight);
}

const uint8_t* LightPassWorkload::frame() const { return m_parts->frame.data(); }

}  // namespace platform
