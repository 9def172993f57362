// The plain SDL loop that the engine's drawing is measured against.
#include "platform/rawDrawBaseline.hpp"

#include <SDL.h>
#include <cmath>

#include "platform/sdlPlatform.hpp"
#include "platform/sdlRenderer.hpp"

namespace platform {

struct RawDrawBaseline::Impl {
    struct Item {
        SDL_Texture* texture;
        SDL_Rect src;
        bool wholeTexture;
        SDL_FRect dst;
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
        SDL_Texture* texture = renderer.sdlTexture(q.texture);
        if (!texture) continue;
        SDL_Rect src{int(std::lround(q.src.x)), int(std::lround(q.src.y)), int(std::lround(q.src.width)),
                     int(std::lround(q.src.height))};
        m_impl->items.push_back({texture, src, q.src.isEmpty(), {q.dst.x, q.dst.y, q.dst.width, q.dst.height}});
    }
}

RawDrawBaseline::~RawDrawBaseline() = default;

void RawDrawBaseline::draw() {
    for (const Impl::Item& item : m_impl->items)
        SDL_RenderCopyF(m_impl->renderer, item.texture, item.wholeTexture ? nullptr : &item.src, &item.dst);
    SDL_RenderFlush(m_impl->renderer);
}

size_t RawDrawBaseline::size() const { return m_impl->items.size(); }

void flushDrawing(SdlPlatform& platform) { SDL_RenderFlush(platform.sdlRenderer().sdlRenderer()); }

}  // namespace platform
