// The plain SDL loop that the engine's drawing is measured against: per quad, the colour,
// alpha and blend settings of the renderer and one copy (turned and mirrored or not) of the
// quad's part of its picture, each picture a texture of its own as in a program without
// atlases, with every lookup done before the loop.
#include "platform/rawDrawBaseline.hpp"

#include <SDL.h>
#include <algorithm>
#include <cmath>

#include "platform/sdlPlatform.hpp"
#include "platform/sdlRenderer.hpp"

namespace platform {

struct RawDrawBaseline::Impl {
    struct Item {
        SdlRenderer::QuadSettings set;
        SDL_Rect src;  // in the texture, which may be a page of many pictures
        SDL_FRect dst;
        double angle;
        SDL_RendererFlip flip;
    };
    SDL_Renderer* renderer = nullptr;
    std::vector<Item> items;
};

RawDrawBaseline::RawDrawBaseline(SdlPlatform& platform, const std::vector<engine::DrawQuad>& quads)
    : m_impl(std::make_unique<Impl>()) {
    SdlRenderer& renderer = platform.sdlRenderer();
    m_impl->renderer = renderer.sdlRenderer();
    m_impl->items.reserve(quads.size());
    for (const engine::DrawQuad& q : quads) {
        SdlRenderer::QuadSettings set = renderer.plainQuadSettings(q);
        if (!set.region.texture) continue;
        const int flip = (q.flipX ? SDL_FLIP_HORIZONTAL : 0) | (q.flipY ? SDL_FLIP_VERTICAL : 0);
        m_impl->items.push_back({set,
                                 sourcePixels(q, set.region),
                                 {q.dst.x, q.dst.y, q.dst.width, q.dst.height},
                                 double(q.angleDeg),
                                 SDL_RendererFlip(flip)});
    }
}

RawDrawBaseline::~RawDrawBaseline() = default;

void RawDrawBaseline::drawFrame(engine::Color clear) {
    auto channel = [](float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    SDL_SetRenderDrawBlendMode(m_impl->renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_impl->renderer, channel(clear.r), channel(clear.g), channel(clear.b), channel(clear.a));
    SDL_RenderClear(m_impl->renderer);
    for (const Impl::Item& item : m_impl->items) {
        SDL_Texture* texture = item.set.region.texture;
        SDL_SetTextureColorMod(texture, item.set.red, item.set.green, item.set.blue);
        SDL_SetTextureAlphaMod(texture, item.set.alpha);
        SDL_SetTextureBlendMode(texture, SDL_BlendMode(item.set.blendMode));
        if (item.angle == 0 && item.flip == SDL_FLIP_NONE)
            SDL_RenderCopyF(m_impl->renderer, texture, &item.src, &item.dst);
        else
            SDL_RenderCopyExF(m_impl->renderer, texture, &item.src, &item.dst, item.angle, nullptr, item.flip);
    }
    SDL_RenderPresent(m_impl->renderer);
}

size_t RawDrawBaseline::size() const { return m_impl->items.size(); }

}  // namespace platform
