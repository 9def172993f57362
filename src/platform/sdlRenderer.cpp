// Frames and textured quads on SDL's 2D renderer. Quads are drawn in order with SDL's
// render batching on; each carries its own colour, opacity and blend mode, which become the
// colour and alpha mods of a copy or the corners' colour of a run of triangles alike.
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

bool isSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// On a graphics card the white of fills and fades shares a page with the pictures, so that
// it does not break their runs.
SDL_Surface* makeWhiteSurface() {
    SDL_Surface* white = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
    if (white) SDL_FillRect(white, nullptr, SDL_MapRGBA(white->format, 255, 255, 255, 255));
    return white;
}

// Covers nothing: what a pass covers grows from it by unite().
constexpr SDL_FRect kNothing{0, 0, -1, -1};

// The smallest rectangle holding both (a point is a rectangle of no size).
SDL_FRect unite(const SDL_FRect& a, const SDL_FRect& b) {
    if (b.w < 0) return a;
    if (a.w < 0) return b;
    const float left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    return {left, top, std::max(a.x + a.w, b.x + b.w) - left, std::max(a.y + a.h, b.y + b.h) - top};
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* offscreen, const std::string& contentDir,
                         engine::Log& log)
    : m_renderer(renderer),
      m_offscreen(offscreen),
      m_log(log),
      m_atlas(isSoftware(renderer) ? std::nullopt : std::make_optional<Atlas>(renderer, m_textures)),
      m_pictures(renderer, m_textures, m_atlas ? &*m_atlas : nullptr, contentDir, log),
      m_fonts(contentDir, log),
      m_texts(renderer, m_textures, m_fonts),
      m_scaled(isSoftware(renderer) ? std::make_optional<ScaledCopies>(renderer) : std::nullopt),
      m_screenBlend(screenBlendMode()) {
    makeWhiteTexture();
}

SdlRenderer::~SdlRenderer() {
    if (m_halfPass) SDL_DestroyTexture(m_halfPass);
    if (m_quarterPass) SDL_DestroyTexture(m_quarterPass);
}

void SdlRenderer::makeWhiteTexture() {
    if (m_atlas) {
        SDL_Surface* white = makeWhiteSurface();
        m_white = m_atlas->add(white);
        if (white) SDL_FreeSurface(white);
    }
    if (!m_white) {
        SDL_Texture* white = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
        if (!white) {
            m_log.line(std::string("renderer: cannot make the white texture: ") + SDL_GetError());
            return;
        }
        const Uint32 pixel = 0xffffffff;
        SDL_UpdateTexture(white, nullptr, &pixel, sizeof pixel);
        SDL_SetTextureBlendMode(white, SDL_BLENDMODE_BLEND);
        m_white = m_textures.add(white);
    }
    SDL_Texture* texture = m_textures.find(m_white);
    m_hasScreenBlend = texture && SDL_SetTextureBlendMode(texture, SDL_BlendMode(m_screenBlend)) == 0;
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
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
    const TextureRegion* region = m_textures.use(screen ? m_pictures.premultiplied(q.texture) : q.texture, m_frame);
    const Uint8 alpha = channel8(q.tint.a);
    if (!region || alpha == 0) return {};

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
    return {*region,
            channel8(q.tint.r * colourScale),
            channel8(q.tint.g * colourScale),
            channel8(q.tint.b * colourScale),
            alpha,
            int(mode)};
}

SdlRenderer::QuadSettings SdlRenderer::plainQuadSettings(const engine::DrawQuad& q) {
    QuadSettings set = quadSettings(q);
    if (!set.region.texture || (q.blend == engine::BlendMode::screen && m_hasScreenBlend)) return set;
    if (const TextureRegion* alone = m_textures.use(m_pictures.alone(q.texture), m_frame)) set.region = *alone;
    return set;
}

void SdlRenderer::drawQuads(const engine::DrawQuad* quads, size_t count) {
    for (const engine::DrawQuad& q : std::span(quads, count)) drawQuad(q);
    drawGatheredLight();
    m_batch.flush(m_renderer);
}

// Light adds up in any order, so the quads of a run of light are gathered by the resolution
// they are filled at and drawn when the run ends: one pass of each, however they interleave.
void SdlRenderer::drawQuad(const engine::DrawQuad& q) {
    const QuadSettings set = quadSettings(q);
    if (!set.region.texture) return;
    const SDL_Rect src = sourcePixels(q, set.region);
    const bool addsLight = set.blendMode == SDL_BLENDMODE_ADD;
    // Upright fills and fades of the white texture have hard edges, which a pass would soften.
    const bool hardEdged = q.texture == m_white && q.angleDeg == 0;
    const int divisor = m_atlas || hardEdged ? 1 : reducedPassDivisor(q, src, addsLight);
    const bool gathering = !m_halfLight.empty() || !m_quarterLight.empty();
    if (divisor == 2 || divisor == 4 || (addsLight && gathering)) {
        (divisor == 4 ? m_quarterLight : divisor == 2 ? m_halfLight : m_fineLight).push_back(q);
        return;
    }
    if (gathering) drawGatheredLight();
    drawAtFullResolution(q, set, src);
}

void SdlRenderer::drawAtFullResolution(const engine::DrawQuad& q, const QuadSettings& set, const SDL_Rect& src) {
    SDL_Texture* texture = set.region.texture;
    // Every quad joins a run on a graphics card. SDL's software renderer turns a copy by
    // rotating a scaled copy of the picture first, smoothly but many times slower than
    // filling the turned quad's two triangles, which it samples without filtering: fine
    // for the soft particles that add light, not for a turned sign with words on it.
    const bool turnedLight = q.angleDeg != 0 && set.blendMode == SDL_BLENDMODE_ADD;
    if (m_atlas || turnedLight) {
        // On a page a quad fills only the part of its picture with anything to show: the
        // rest would blend in nothing but transparent pixels, and a card's fill rate goes
        // on every pixel filled.
        const std::optional<Atlas::Shown> shown = m_atlas ? m_atlas->shown(texture, src) : std::nullopt;
        if (shown && (shown->kept.w <= 0 || shown->kept.h <= 0)) return;
        SDL_Vertex corners[4];
        quadCorners(q, src, set.region, {set.red, set.green, set.blue, set.alpha}, corners);
        if (shown) trimCorners(corners, src, shown->kept, set.region, q.flipX, q.flipY);
        m_batch.add(m_renderer, texture, set.blendMode, corners, shown && shown->hides && set.alpha == 255);
        return;
    }
    m_batch.flush(m_renderer);
    const bool upright = q.angleDeg == 0 && !q.flipX && !q.flipY;
    SDL_FRect dst{q.dst.x, q.dst.y, q.dst.width, q.dst.height};
    SDL_Rect part = src;
    if (SDL_Texture* stretched = upright ? scaledCopy(q.texture, texture, src, dst) : nullptr) {
        texture = stretched;
        part = {0, 0, int(dst.w), int(dst.h)};
    }
    SDL_SetTextureColorMod(texture, set.red, set.green, set.blue);
    SDL_SetTextureAlphaMod(texture, set.alpha);
    SDL_SetTextureBlendMode(texture, SDL_BlendMode(set.blendMode));
    if (upright) {
        SDL_RenderCopyF(m_renderer, texture, &part, &dst);
    } else {
        int flip = (q.flipX ? SDL_FLIP_HORIZONTAL : 0) | (q.flipY ? SDL_FLIP_VERTICAL : 0);
        SDL_RenderCopyExF(m_renderer, texture, &part, &dst, q.angleDeg, nullptr, SDL_RendererFlip(flip));
    }
}

// The quarter pass is added onto the half pass, a quarter of the frame's pixels, and the two
// then onto the frame at once: each addition onto the frame stretches all it covers.
void SdlRenderer::drawGatheredLight() {
    m_batch.flush(m_renderer);
    SDL_FRect quarterCover = kNothing;
    const bool quarter = !m_quarterLight.empty() && beginReducedPass(m_quarterPass, 4);
    if (quarter) {
        quarterCover = fillReducedPass(4, m_quarterLight);
        SDL_SetRenderTarget(m_renderer, nullptr);
    } else {
        drawAtFullResolution(m_quarterLight);
    }
    if (!m_halfLight.empty() || quarter) {
        if (beginReducedPass(m_halfPass, 2)) {
            SDL_FRect cover = fillReducedPass(2, m_halfLight);
            if (quarter) {
                addReducedPass(m_quarterPass, quarterCover, 2);
                if (quarterCover.w >= 0)
                    cover = unite(cover,
                                  {2 * quarterCover.x, 2 * quarterCover.y, 2 * quarterCover.w, 2 * quarterCover.h});
            }
            SDL_SetRenderTarget(m_renderer, nullptr);
            addReducedPass(m_halfPass, cover, 2);
        } else {
            drawAtFullResolution(m_halfLight);
            if (quarter) addReducedPass(m_quarterPass, quarterCover, 4);
        }
    }
    drawAtFullResolution(m_fineLight);
    m_halfLight.clear();
    m_quarterLight.clear();
    m_fineLight.clear();
}

void SdlRenderer::drawAtFullResolution(const std::vector<engine::DrawQuad>& quads) {
    for (const engine::DrawQuad& q : quads) {
        const QuadSettings set = quadSettings(q);
        if (set.region.texture) drawAtFullResolution(q, set, sourcePixels(q, set.region));
    }
    m_batch.flush(m_renderer);
}

// The target starts black and opaque: adding light leaves its alpha as it is, and adding
// the target onto the frame then adds its colours alone, as each quad would have.
bool SdlRenderer::beginReducedPass(SDL_Texture*& target, int divisor) {
    const engine::Vec2 frame = outputSize();
    const int w = (int(frame.x) + divisor - 1) / divisor, h = (int(frame.y) + divisor - 1) / divisor;
    int haveW = 0, haveH = 0;
    if (target) SDL_QueryTexture(target, nullptr, nullptr, &haveW, &haveH);
    if (target && (haveW != w || haveH != h)) {
        SDL_DestroyTexture(target);
        target = nullptr;
    }
    if (!target) {
        target = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!target) return false;
        SDL_SetTextureScaleMode(target, SDL_ScaleModeLinear);
    }
    if (SDL_SetRenderTarget(m_renderer, target) != 0) return false;
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
    SDL_RenderClear(m_renderer);
    return true;
}

SDL_FRect SdlRenderer::fillReducedPass(int divisor, const std::vector<engine::DrawQuad>& quads) {
    SDL_FRect cover = kNothing;
    const float scale = 1.0f / float(divisor);
    for (const engine::DrawQuad& q : quads) {
        const QuadSettings set = quadSettings(q);
        if (!set.region.texture) continue;
        SDL_Vertex corners[4];
        quadCorners(q, sourcePixels(q, set.region), set.region, {set.red, set.green, set.blue, set.alpha}, corners);
        for (SDL_Vertex& corner : corners) {
            corner.position = {corner.position.x * scale, corner.position.y * scale};
            cover = unite(cover, {corner.position.x, corner.position.y, 0, 0});
        }
        m_batch.add(m_renderer, set.region.texture, set.blendMode, corners);
    }
    m_batch.flush(m_renderer);
    return cover;
}

void SdlRenderer::addReducedPass(SDL_Texture* pass, const SDL_FRect& cover, int scale) {
    int w = 0, h = 0;
    SDL_QueryTexture(pass, nullptr, nullptr, &w, &h);
    const int left = std::max(0, int(std::floor(cover.x))), top = std::max(0, int(std::floor(cover.y)));
    const int right = std::min(w, int(std::ceil(cover.x + cover.w)));
    const int bottom = std::min(h, int(std::ceil(cover.y + cover.h)));
    if (right <= left || bottom <= top) return;
    const SDL_Rect part{left, top, right - left, bottom - top};
    const float s = float(scale);
    const SDL_FRect dst{s * float(left), s * float(top), s * float(part.w), s * float(part.h)};
    SDL_SetTextureColorMod(pass, 255, 255, 255);
    SDL_SetTextureAlphaMod(pass, 255);
    SDL_SetTextureBlendMode(pass, SDL_BLENDMODE_ADD);
    SDL_RenderCopyF(m_renderer, pass, &part, &dst);
}

// A copy of the size SDL would stretch to (it cuts the size to whole pixels), for a stretch
// no larger than twice the frame: `dst` then gets that size, so that SDL copies it 1:1.
SDL_Texture* SdlRenderer::scaledCopy(engine::TextureId id, SDL_Texture* texture, const SDL_Rect& src, SDL_FRect& dst) {
    const SDL_Point size{int(dst.w), int(dst.h)};
    if (!m_scaled || size.x <= 0 || size.y <= 0 || (size.x == src.w && size.y == src.h)) return nullptr;
    const engine::Vec2 frame = outputSize();
    if (double(size.x) * size.y > 2.0 * frame.x * frame.y) return nullptr;
    SDL_Texture* copy = m_scaled->find(id, texture, src, size, m_frame);
    if (copy) {
        dst.w = float(size.x);
        dst.h = float(size.y);
    }
    return copy;
}

void SdlRenderer::endFrame() {
    SDL_RenderPresent(m_renderer);
    ++m_frame;
    if (m_frame % kEvictionPeriodFrames == 0) {
        m_texts.evictIdle(m_frame);
        if (m_scaled) m_scaled->evictIdle(m_frame);
    }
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
