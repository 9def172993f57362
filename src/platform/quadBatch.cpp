// Corners are worked out in float as SDL's own copy does: relative to the quad's centre,
// turned by the angle, moved back. The texture's colour and alpha mods are set to neutral for
// each run, since the corners carry the colour and a mod left on a shared page by a plain
// copy would otherwise tint the run.
#include "platform/quadBatch.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>
#include <utility>

namespace platform {

SDL_Rect sourcePixels(const engine::DrawQuad& q, const TextureRegion& region) {
    if (q.src.isEmpty()) return region.area;
    const int left = int(std::lround(q.src.x)), top = int(std::lround(q.src.y));
    return {region.area.x + left, region.area.y + top, int(std::lround(q.src.right())) - left,
            int(std::lround(q.src.bottom())) - top};
}

void quadCorners(const engine::DrawQuad& q, const SDL_Rect& src, const TextureRegion& region, SDL_Color colour,
                 SDL_Vertex corners[4]) {
    float u0 = float(src.x) / float(region.textureWidth), u1 = float(src.x + src.w) / float(region.textureWidth);
    float v0 = float(src.y) / float(region.textureHeight), v1 = float(src.y + src.h) / float(region.textureHeight);
    if (q.flipX) std::swap(u0, u1);
    if (q.flipY) std::swap(v0, v1);

    const float halfW = q.dst.width / 2, halfH = q.dst.height / 2;
    const float centreX = q.dst.x + halfW, centreY = q.dst.y + halfH;
    const double radians = double(q.angleDeg) * std::numbers::pi / 180.0;
    const float c = q.angleDeg == 0 ? 1.0f : float(std::cos(radians));
    const float s = q.angleDeg == 0 ? 0.0f : float(std::sin(radians));
    const float offsets[4][2] = {{-halfW, -halfH}, {halfW, -halfH}, {halfW, halfH}, {-halfW, halfH}};
    const float uvs[4][2] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    for (int i = 0; i < 4; ++i) {
        const float dx = offsets[i][0], dy = offsets[i][1];
        corners[i].position = {centreX + c * dx - s * dy, centreY + s * dx + c * dy};
        corners[i].color = colour;
        corners[i].tex_coord = {uvs[i][0], uvs[i][1]};
    }
}

namespace {

SDL_FPoint lerp(SDL_FPoint a, SDL_FPoint b, float t) { return {a.x * (1 - t) + b.x * t, a.y * (1 - t) + b.y * t}; }

}  // namespace

// The quad's sides are its texture's edges, mirrored or not: a fraction across the texture
// part is the same fraction across the quad, from its other side when mirrored. Lerping
// from the corners keeps a side that is not cut exactly where it was.
void trimCorners(SDL_Vertex corners[4], const SDL_Rect& src, const SDL_Rect& kept, const TextureRegion& region,
                 bool flipX, bool flipY) {
    if (src.w <= 0 || src.h <= 0) return;
    float left = float(kept.x - src.x) / float(src.w), right = float(kept.x + kept.w - src.x) / float(src.w);
    float top = float(kept.y - src.y) / float(src.h), bottom = float(kept.y + kept.h - src.y) / float(src.h);
    if (flipX) std::tie(left, right) = std::pair(1 - right, 1 - left);
    if (flipY) std::tie(top, bottom) = std::pair(1 - bottom, 1 - top);
    const SDL_FPoint topLeft = corners[0].position, topRight = corners[1].position;
    const SDL_FPoint bottomRight = corners[2].position, bottomLeft = corners[3].position;
    auto at = [&](float across, float down) {
        return lerp(lerp(topLeft, topRight, across), lerp(bottomLeft, bottomRight, across), down);
    };
    corners[0].position = at(left, top);
    corners[1].position = at(right, top);
    corners[2].position = at(right, bottom);
    corners[3].position = at(left, bottom);

    float u0 = float(kept.x) / float(region.textureWidth), u1 = float(kept.x + kept.w) / float(region.textureWidth);
    float v0 = float(kept.y) / float(region.textureHeight), v1 = float(kept.y + kept.h) / float(region.textureHeight);
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(v0, v1);
    corners[0].tex_coord = {u0, v0};
    corners[1].tex_coord = {u1, v0};
    corners[2].tex_coord = {u1, v1};
    corners[3].tex_coord = {u0, v1};
}

int reducedPassDivisor(const engine::DrawQuad& q, const SDL_Rect& src, bool addsLight) {
    if (!addsLight || src.w <= 0 || src.h <= 0) return 1;
    const float magnification = std::min(q.dst.width / float(src.w), q.dst.height / float(src.h));
    if (magnification >= kQuarterPassMagnification) return 4;
    return magnification >= kHalfPassMagnification ? 2 : 1;
}

void QuadBatch::add(SDL_Renderer* renderer, SDL_Texture* texture, int blendMode, const SDL_Vertex corners[4],
                    bool hides) {
    if (texture != m_texture || blendMode != m_blendMode) {
        flush(renderer);
        m_texture = texture;
        m_blendMode = blendMode;
    }
    m_hides = m_hides && hides;
    const int first = int(m_vertices.size());
    m_vertices.insert(m_vertices.end(), corners, corners + 4);
    for (int corner : {0, 1, 2, 0, 2, 3}) m_indices.push_back(first + corner);
}

void QuadBatch::flush(SDL_Renderer* renderer) {
    if (!m_vertices.empty()) {
        SDL_SetTextureColorMod(m_texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(m_texture, 255);
        const bool unblended = m_hides && m_blendMode == SDL_BLENDMODE_BLEND;
        SDL_SetTextureBlendMode(m_texture, unblended ? SDL_BLENDMODE_NONE : SDL_BlendMode(m_blendMode));
        SDL_RenderGeometry(renderer, m_texture, m_vertices.data(), int(m_vertices.size()), m_indices.data(),
                           int(m_indices.size()));
    }
    m_vertices.clear();
    m_indices.clear();
    m_texture = nullptr;
    m_hides = true;
}

}  // namespace platform
