// Frames and textured quads on SDL's 2D renderer. Quads are drawn in order with SDL's
// render batching on; each carries its own colour, opacity and blend mode.
#include "platform/sdlRenderer.hpp"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <span>

#include "platform/pngFile.hpp"

namespace platform {

namespace {

Uint8 channel8(float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// src * (1 - dst) + dst: lightens like light through two slides. The destination's
// alpha is kept as it is.
SDL_BlendMode screenBlendMode() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
}

// Texture pixels are whole; rounding both edges keeps neighbouring frames of a sheet apart.
SDL_Rect wholePixels(const engine::Rect& r) {
    int left = int(std::lround(r.x)), top = int(std::lround(r.y));
    return {left, top, int(std::lround(r.right())) - left, int(std::lround(r.bottom())) - top};
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* offscreen, const std::string& contentDir,
                         engine::Log& log)
    : m_renderer(renderer),
      m_offscreen(offscreen),
      m_log(log),
      m_pictures(renderer, m_textures, contentDir, log),
      m_fonts(contentDir, log),
      m_texts(renderer, m_textures, m_fonts),
      m_screenBlend(screenBlendMode()) {
    makeWhiteTexture();
}

void SdlRenderer::makeWhiteTexture() {
    SDL_Texture* white = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
    if (!white) {
        m_log.line(std::string("renderer: cannot make the white texture: ") + SDL_GetError());
        return;
    }
    const Uint32 pixel = 0xffffffff;
    SDL_UpdateTexture(white, nullptr, &pixel, sizeof pixel);
    m_hasScreenBlend = SDL_SetTextureBlendMode(white, SDL_BlendMode(m_screenBlend)) == 0;
    SDL_SetTextureBlendMode(white, SDL_BLENDMODE_BLEND);
    m_white = m_textures.add(white);
}

engine::Vec2 SdlRenderer::outputSize() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_renderer, &w, &h);
    return {float(w), float(h)};
}

void SdlRenderer::setContentScale(float pixelsPerUnit) { m_pictures.setPreferDouble(pixelsPerUnit >= 2); }

engine::Vec2 SdlRenderer::measureText(const std::string& text, const engine::TextStyle& style) {
    if (text.empty()) {
        TTF_Font* font = m_fonts.font(style.font, textPixelSize(style));
        return {0, font ? float(TTF_FontHeight(font)) : 0};
    }
    engine::TextureInfo info = m_texts.texture(text, style, m_frame);
    return {float(info.width), float(info.height)};
}

void SdlRenderer::beginFrame(engine::Color colour) {
    m_lastClear = colour;
    m_lastFrame.clear();
    clear(colour);
}

void SdlRenderer::clear(engine::Color c) {
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_renderer, channel8(c.r), channel8(c.g), channel8(c.b), channel8(c.a));
    SDL_RenderClear(m_renderer);
}

void SdlRenderer::draw(const engine::DrawQuad* quads, size_t count) {
    if (!m_offscreen) m_lastFrame.insert(m_lastFrame.end(), quads, quads + count);
    drawQuads(quads, count);
}

SdlRenderer::QuadSettings SdlRenderer::quadSettings(const engine::DrawQuad& q) {
    const bool screen = q.blend == engine::BlendMode::screen && m_hasScreenBlend;
    SDL_Texture* texture = m_textures.use(screen ? m_pictures.premultiplied(q.texture) : q.texture, m_frame);
    const Uint8 alpha = channel8(q.tint.a);
    if (!texture || alpha == 0) return {};

    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    float colourScale = 1;
    if (q.blend == engine::BlendMode::add) {
        mode = SDL_BLENDMODE_ADD;
    } else if (q.blend == engine::BlendMode::screen) {
        // The screen factors leave out the source alpha: the picture's own alpha is in its
        // premultiplied colours, the quad's opacity goes into the colour here.
        mode = screen ? SDL_BlendMode(m_screenBlend) : SDL_BLENDMODE_ADD;
        if (screen) colourScale = std::clamp(q.tint.a, 0.0f, 1.0f);
    }
    return {texture,
            channel8(q.tint.r * colourScale),
            channel8(q.tint.g * colourScale),
            channel8(q.tint.b * colourScale),
            alpha,
            int(mode)};
}

void SdlRenderer::drawQuads(const engine::DrawQuad* quads, size_t count) {
    for (const engine::DrawQuad& q : std::span(quads, count)) {
        const QuadSettings set = quadSettings(q);
        if (!set.texture) continue;
        SDL_SetTextureColorMod(set.texture, set.red, set.green, set.blue);
        SDL_SetTextureAlphaMod(set.texture, set.alpha);
        SDL_SetTextureBlendMode(set.texture, SDL_BlendMode(set.blendMode));

        SDL_Rect src;
        const SDL_Rect* srcPart = nullptr;
        if (!q.src.isEmpty()) {
            src = wholePixels(q.src);
            srcPart = &src;
        }
        const SDL_FRect dst{q.dst.x, q.dst.y, q.dst.width, q.dst.height};
        if (q.angleDeg == 0 && !q.flipX && !q.flipY) {
            SDL_RenderCopyF(m_renderer, set.texture, srcPart, &dst);
        } else {
            int flip = (q.flipX ? SDL_FLIP_HORIZONTAL : 0) | (q.flipY ? SDL_FLIP_VERTICAL : 0);
            SDL_RenderCopyExF(m_renderer, set.texture, srcPart, &dst, q.angleDeg, nullptr, SDL_RendererFlip(flip));
        }
    }
}

void SdlRenderer::endFrame() {
    SDL_RenderPresent(m_renderer);
    ++m_frame;
    if (m_frame % kEvictionPeriodFrames == 0) m_texts.evictIdle(m_frame);
}

bool SdlRenderer::saveFrame(const std::string& pngPath) {
    if (!m_offscreen) return writeWindowFrame(pngPath);
    SDL_RenderFlush(m_renderer);
    return writePng(m_offscreen, pngPath);
}

// The next beginFrame() clears what this leaves in the back buffer.
bool SdlRenderer::writeWindowFrame(const std::string& pngPath) {
    clear(m_lastClear);
    drawQuads(m_lastFrame.data(), m_lastFrame.size());
    engine::Vec2 size = outputSize();
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, int(size.x), int(size.y), 32, SDL_PIXELFORMAT_RGBA32);
    if (!frame) return false;
    bool ok = SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, frame->pixels, frame->pitch) == 0
              && writePng(frame, pngPath);
    SDL_FreeSurface(frame);
    return ok;
}

}  // namespace platform
