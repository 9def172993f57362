// Particle pictures: soft, mostly white or grey shapes that the particle effects tint and
// blend. Flames are teardrops (four slightly different ones), smoke and clouds are lumpy
// puffs with soft edges, the star clouds and sparkles are small bright stars, and the snow of
// the flying cutscene is a scatter of small soft flakes.
#include <cmath>

#include "drawings.hpp"
#include "generators.hpp"

namespace contentgen {

namespace {

using game::content::ContentFile;

// A puff: overlapping soft blobs whose alpha falls off towards the picture's edge.
Canvas puff(const ContentFile& f, uint32_t seed, int blobs, Rgba colour) {
    const float w = float(f.width), h = float(f.height);
    Canvas c(f.width, f.height);
    c.paint([&](int x, int y) {
        float a = 0;
        for (int i = 0; i < blobs; ++i) {
            const float bx = w * (0.3f + 0.4f * hashNoise(i, 1, seed)), by = h * (0.3f + 0.4f * hashNoise(i, 2, seed));
            const float r = std::min(w, h) * (0.18f + 0.14f * hashNoise(i, 3, seed));
            const float d = std::hypot(float(x) - bx, float(y) - by) / r;
            a = std::max(a, std::max(0.0f, 1 - d * d));
        }
        a *= 0.7f + 0.3f * smoothNoise(float(x), float(y), 12, seed);
        return Rgba{colour.r, colour.g, colour.b, uint8_t(std::min(1.0f, a) * float(colour.a))};
    });
    return c;
}

Canvas flame(const ContentFile& f, const Lettering&) {
    const float w = float(f.width), h = float(f.height);
    const uint32_t seed = stableHash(f.path);
    const float lean = (hashNoise(1, 1, seed) - 0.5f) * w * 0.2f;
    Canvas c(f.width, f.height);
    c.paint([&](int x, int y) {
        const float t = float(y) / h;  // 0 at the tip, 1 at the base
        const float half = w * 0.32f * std::sqrt(std::max(0.0f, t)) * (1.2f - t * 0.5f);
        const float cx = w / 2 + lean * (1 - t);
        const float d = std::fabs(float(x) - cx) / std::max(half, 1.0f);
        const float a = std::max(0.0f, 1 - d) * std::min(1.0f, (1 - t) * 4) * std::min(1.0f, t * 3);
        return mix(Rgba{255, 150, 40, uint8_t(a * 255)}, Rgba{255, 250, 200, uint8_t(a * 255)}, 1 - d);
    });
    return c;
}

Canvas smoke(const ContentFile& f, const Lettering&) { return puff(f, stableHash(f.path), 7, {200, 200, 200, 200}); }
Canvas cloud(const ContentFile& f, const Lettering&) { return puff(f, stableHash(f.path), 9, {255, 255, 255, 220}); }

Canvas stars(const ContentFile& f, const Lettering&) {
    const float w = float(f.width), h = float(f.height);
    const uint32_t seed = stableHash(f.path);
    Canvas c(f.width, f.height);
    const int count = f.width > 150 ? 9 : 1;
    for (int i = 0; i < count; ++i) {
        const float size = std::min(w, h) * (count == 1 ? 0.45f : 0.06f + 0.08f * hashNoise(i, 1, seed));
        const Point p = count == 1 ? Point{w / 2, h / 2}
                                   : Point{w * (0.2f + 0.6f * hashNoise(i, 2, seed)),
                                           h * (0.2f + 0.6f * hashNoise(i, 3, seed))};
        c.fill(circleShape(p, size * 0.9f), {255, 255, 255, 50});
        c.fill(polygonShape(starPolygon(p, size, size * 0.3f, 4)), {255, 255, 255, 240});
    }
    return c;
}

// A field of small soft flakes on transparency: the snow effect shows the whole picture
// as one particle, so a single large glow would wash the screen out.
Canvas snowflakes(const ContentFile& f, const Lettering&) {
    const float w = float(f.width), h = float(f.height);
    const uint32_t seed = stableHash(f.path);
    constexpr int kFlakes = 36;
    Canvas c(f.width, f.height);
    c.paint([&](int x, int y) {
        float a = 0;
        for (int i = 0; i < kFlakes; ++i) {
            const float fx = w * hashNoise(i, 1, seed), fy = h * hashNoise(i, 2, seed);
            const float r = 1.5f + 2.5f * hashNoise(i, 3, seed);
            const float d = std::hypot(float(x) - fx, float(y) - fy) / r;
            a = std::max(a, std::max(0.0f, 1 - d * d));
        }
        return Rgba{255, 255, 255, uint8_t(a * 255)};
    });
    return c;
}

}  // namespace

Painters particlePainters() {
    using namespace game::content;
    Painters painters = {
        {kLevel6Smoke, smoke}, {kCutsceneSmoke, smoke},    {kLevel8Clouds1, cloud},     {kLevel8Clouds2, cloud},
        {kLevel8Stars, stars}, {kLevel23FairyDust, stars}, {kLevel15Stars, snowflakes},
    };
    const Painters flames = allOf(kLevel6Flames, flame);
    painters.insert(painters.end(), flames.begin(), flames.end());
    return painters;
}

}  // namespace contentgen
