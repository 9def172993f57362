// Frames and textured quads on SDL's 2D renderer. Quads are drawn in order with SDL's
// render batching on; each carries its own colour, opacity and blend mode, which become the
// colour and alpha mods of a copy or the corners' colour of a run of triangles alike.
#include "platform/sdlRenderer.hpp"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <span>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/pngFile.hpp"

namespace platform {

namespace {

// What a frame may spend making textures of pictures decoded ahead: a background takes a
// few milliseconds, so at most about one of those more than this.
constexpr double kMakeDecodedMs = 2;

Uint8 channel8(float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// src * (1 - dst) + dst: lightens like light through two slides. The destination's
// alpha is kept as it is.
SDL_BlendMode screenBlendMode() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
}

void giveBackFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

// A block of kOwnMappingBytes or more (a decoded picture, a texture's pixels in a driver that
// keeps them, a decoded sound) gets pages of its own, which go back to the system the moment it
// is freed. Left to itself the C library raises that threshold to the largest block freed so far
// (a background's 4 MiB) and from then on carves such blocks out of its heaps, where the holes
// they leave stay resident between scenes. Set once, it stays put.
constexpr int kOwnMappingBytes = 256 << 10;

void giveLargeBlocksOwnPages() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
#endif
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

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* offscreen, const std::string& contentDir,
                         engine::Log& log)
    : m_renderer(renderer),
      m_offscreen(offscreen),
      m_log(log),
      m_atlas(isSoftware(renderer) ? std::nullopt : std::make_optional<Atlas>(renderer, m_textures)),
      m_pictures(renderer, m_textures, m_atlas ? &*m_atlas : nullptr, contentDir, log, true),
      m_fonts(contentDir, log),
      m_texts(renderer, m_textures, m_fonts),
      m_scaled(isSoftware(renderer) ? std::make_optional<ScaledCopies>(renderer) : std::nullopt),
      m_screenBlend(screenBlendMode()) {
    giveLargeBlocksOwnPages();
    makeWhiteTexture();
}

SdlRenderer::~SdlRenderer() = default;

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
    m_pictures.makeDecoded(kMakeDecodedMs);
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
    // A picture drawn through its copy counts as drawn too, so that it is not dropped as idle.
    if (screen) m_textures.use(q.texture, m_frame);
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
// A true screen blend (a graphics card's) lightens in any order too, 1 - (1 - a)(1 - b), so
// its quads gather into runs of their own.
void SdlRenderer::drawQuad(const engine::DrawQuad& q) {
    const QuadSettings set = quadSettings(q);
    if (!set.region.texture) return;
    const SDL_Rect src = sourcePixels(q, set.region);
    const bool addsLight = set.blendMode == SDL_BLENDMODE_ADD
                           || (m_hasScreenBlend && m_atlas && set.blendMode == m_screenBlend);
    // Upright fills and fades of the white texture have hard edges, which a pass would soften.
    const bool hardEdged = q.texture == m_white && q.angleDeg == 0;
    const int divisor = hardEdged ? 1 : reducedPassDivisor(q, src, addsLight);
    bool gathering = !m_halfLight.empty() || !m_quarterLight.empty();
    if (gathering && addsLight && set.blendMode != m_gatheredBlend) {
        drawGatheredLight();
        gathering = false;
    }
    if (divisor == 2 || divisor == 4 || (addsLight && gathering)) {
        m_gatheredBlend = set.blendMode;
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
        SDL_Vertex corners[4];
        bool hides = false;
        if (shownCorners(q, set, src, corners, hides))
            m_batch.add(m_renderer, texture, set.blendMode, corners, hides && set.alpha == 255);
        return;
    }
    m_batch.flush(m_renderer);
    const bool upright = q.angleDeg == 0 && !q.flipX && !q.flipY;
    SDL_FRect dst{q.dst.x, q.dst.y, q.dst.width, q.dst.height};
    // A rectangle of the white texture (a fade, a dimmed screen) is a fill of its colour, which
    // SDL blends with the same sums many times faster than it copies a stretched white picture.
    if (q.texture == m_white && upright) {
        SDL_SetRenderDrawBlendMode(m_renderer, SDL_BlendMode(set.blendMode));
        SDL_SetRenderDrawColor(m_renderer, set.red, set.green, set.blue, set.alpha);
        SDL_RenderFillRectF(m_renderer, &dst);
        return;
    }
    SDL_Rect part = src;
    if (SDL_Texture* stretched = upright ? scaledCopy(q.texture, texture, src, dst) : nullptr) {
        texture = stretched;
        part = {0, 0, int(dst.w), int(dst.h)};
    }
    SDL_SetTextureColorMod(texture, set.red, set.green, set.blue);
    SDL_SetTextureAlphaMod(texture, set.alpha);
    // A picture without alpha at full opacity covers what lies under it: SDL copies it without
    // blending to the same pixels, a room's background in a tenth of the time.
    Uint32 format = 0;
    SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr);
    const bool covers = upright && !SDL_ISPIXELFORMAT_ALPHA(format) && set.alpha == 255
                        && set.blendMode == SDL_BLENDMODE_BLEND;
    SDL_SetTextureBlendMode(texture, covers ? SDL_BLENDMODE_NONE : SDL_BlendMode(set.blendMode));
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
    if (!m_quarterLight.empty() || !m_halfLight.empty()) drawReducedLight();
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

bool SdlRenderer::shownCorners(const engine::DrawQuad& q, const QuadSettings& set, const SDL_Rect& src,
                               SDL_Vertex corners[4], bool& hides) {
    const std::optional<Atlas::Shown> shown = m_atlas ? m_atlas->shown(set.region.texture, src) : std::nullopt;
    if (shown && (shown->kept.w <= 0 || shown->kept.h <= 0)) return false;
    quadCorners(q, src, set.region, {set.red, set.green, set.blue, set.alpha}, corners);
    if (shown) trimCorners(corners, src, shown->kept, set.region, q.flipX, q.flipY);
    hides = shown && shown->hides;
    return true;
}

// The passes are filled on the CPU and added straight onto the pixels of the surface that SDL
// draws the frame into, once SDL has drawn all it was asked to before them.
void SdlRenderer::drawReducedLight() {
    if (m_atlas) {
        if (!drawLightOnTargets()) {
            drawAtFullResolution(m_quarterLight);
            drawAtFullResolution(m_halfLight);
        }
        return;
    }
    SDL_Surface* frame = frameSurface();
    ChannelOrder order;
    if (!frame || !channelOrderOf(*frame->format, order)) {
        drawAtFullResolution(m_quarterLight);
        drawAtFullResolution(m_halfLight);
        return;
    }
    m_halfPass.begin((frame->w + 1) / 2, (frame->h + 1) / 2, order);
    if (!m_quarterLight.empty()) {
        m_quarterPass.begin((frame->w + 3) / 4, (frame->h + 3) / 4, order);
        fillReducedPass(4, m_quarterLight, m_quarterPass);
        m_quarterPass.addOnto(m_halfPass);
    }
    fillReducedPass(2, m_halfLight, m_halfPass);
    SDL_RenderFlush(m_renderer);
    if (!m_halfPass.cover().isEmpty() && (!SDL_MUSTLOCK(frame) || SDL_LockSurface(frame) == 0)) {
        m_halfPass.addOnto(static_cast<uint8_t*>(frame->pixels), frame->pitch, frame->w, frame->h);
        if (SDL_MUSTLOCK(frame)) SDL_UnlockSurface(frame);
    }
    drawAtFullResolution(m_unkeptLight);
    m_unkeptLight.clear();
}

// The frame's own surface when the renderer draws into it now, else null.
SDL_Surface* SdlRenderer::frameSurface() {
    if (m_atlas || SDL_GetRenderTarget(m_renderer)) return nullptr;
    SDL_Window* window = m_offscreen ? nullptr : SDL_RenderGetWindow(m_renderer);
    SDL_Surface* frame = m_offscreen ? m_offscreen : window ? SDL_GetWindowSurface(window) : nullptr;
    const engine::Vec2 size = outputSize();
    return frame && frame->w == int(size.x) && frame->h == int(size.y) ? frame : nullptr;
}

void SdlRenderer::fillReducedPass(int divisor, const std::vector<engine::DrawQuad>& quads, LightPass& pass) {
    const float scale = 1.0f / float(divisor);
    for (const engine::DrawQuad& q : quads) {
        const QuadSettings set = quadSettings(q);
        if (!set.region.texture) continue;
        const bool premultiplied = q.blend == engine::BlendMode::screen && m_hasScreenBlend;
        const RgbaPicture* pixels = premultiplied          ? nullptr
                                    : q.texture == m_white ? &m_whitePixels
                                                           : m_pictures.pixels(q.texture);
        if (!pixels) {
            m_unkeptLight.push_back(q);
            continue;
        }
        SDL_Vertex corners[4];
        quadCorners(q, sourcePixels(q, set.region), set.region, {set.red, set.green, set.blue, set.alpha}, corners);
        for (SDL_Vertex& corner : corners) corner.position = {corner.position.x * scale, corner.position.y * scale};
        pass.fill(corners, *pixels);
    }
}

namespace {

// The pixels of a pass at 1 / divisor of the frame that light within `cover` (frame pixels)
// reaches once stretched.
SDL_Rect passArea(const SDL_Rect& cover, int divisor, int width, int height) {
    const int left = std::max(0, cover.x / divisor - 2), top = std::max(0, cover.y / divisor - 2);
    const int right = std::min(width, (cover.x + cover.w + divisor - 1) / divisor + 2);
    const int bottom = std::min(height, (cover.y + cover.h + divisor - 1) / divisor + 2);
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

// The pixels a quad of these corners covers.
double areaOf(const SDL_Vertex corners[4]) {
    double twice = 0;
    for (int i = 0; i < 4; ++i) {
        const SDL_FPoint& a = corners[i].position;
        const SDL_FPoint& b = corners[(i + 1) % 4].position;
        twice += double(a.x) * b.y - double(b.x) * a.y;
    }
    return std::abs(twice) / 2;
}

// Makes `area` of the current target black, and a pixel more each way, which filtering reads
// when the area is stretched; its alpha opaque: adding light keeps the target's alpha, and the
// pass is added on by its alpha. Light screened onto black is the light itself, so a pass of
// screened light is screened onto the frame the same way.
void clearPassArea(SDL_Renderer* renderer, const SDL_Rect& area) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    const SDL_Rect around{area.x - 1, area.y - 1, area.w + 2, area.h + 2};
    SDL_RenderFillRect(renderer, &around);
}

// Adds `area` of `pass` onto the current target by `blendMode` (an SDL_BlendMode), stretched
// twice with linear filtering.
void addPassDoubled(SDL_Renderer* renderer, SDL_Texture* pass, const SDL_Rect& area, int blendMode) {
    SDL_SetTextureBlendMode(pass, SDL_BlendMode(blendMode));
    SDL_SetTextureColorMod(pass, 255, 255, 255);
    SDL_SetTextureAlphaMod(pass, 255);
    const SDL_Rect doubled{2 * area.x, 2 * area.y, 2 * area.w, 2 * area.h};
    SDL_RenderCopy(renderer, pass, &area, &doubled);
}

}  // namespace

SDL_Texture* SdlRenderer::lightTarget(engine::TextureId& id, int width, int height) {
    if (SDL_Texture* made = m_textures.find(id)) {
        int w = 0, h = 0;
        if (SDL_QueryTexture(made, nullptr, nullptr, &w, &h) == 0 && w == width && h == height) return made;
        m_textures.remove(id);
        id = 0;
    }
    SDL_Texture* target = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width,
                                            height);
    if (!target) return nullptr;
    SDL_SetTextureScaleMode(target, SDL_ScaleModeLinear);
    id = m_textures.add(target);
    return id ? target : nullptr;
}

// A graphics card draws each pass's quads into a texture at its resolution, the quarter pass
// added onto the half and the half onto the frame, each stretched by filtering. Only the part
// that the light covers is cleared and added, as on the CPU.
bool SdlRenderer::drawLightOnTargets() {
    if (SDL_GetRenderTarget(m_renderer)) return false;
    const engine::Vec2 size = outputSize();
    const int width = int(size.x), height = int(size.y);
    const int halfW = (width + 1) / 2, halfH = (height + 1) / 2, quarterW = (width + 3) / 4,
              quarterH = (height + 3) / 4;
    SDL_Texture* half = lightTarget(m_halfTarget, halfW, halfH);
    SDL_Texture* quarter = m_quarterLight.empty() ? nullptr : lightTarget(m_quarterTarget, quarterW, quarterH);
    if (!half || (!m_quarterLight.empty() && !quarter)) return false;

    std::vector<PassQuad>& quarterQuads = m_passQuads[0];
    std::vector<PassQuad>& halfQuads = m_passQuads[1];
    float left = float(width), top = float(height), right = 0, bottom = 0;
    double fullFill = 0, reducedFill = 0;  // pixels the quads fill at full resolution, and in the passes
    auto gather = [&](const std::vector<engine::DrawQuad>& quads, int divisor, std::vector<PassQuad>& into) {
        into.clear();
        const float scale = 1.0f / float(divisor);
        for (const engine::DrawQuad& q : quads) {
            const QuadSettings set = quadSettings(q);
            if (!set.region.texture) continue;
            PassQuad pass{set.region.texture, set.blendMode, {}};
            bool hides = false;
            if (!shownCorners(q, set, sourcePixels(q, set.region), pass.corners, hides)) continue;
            for (SDL_Vertex& corner : pass.corners) {
                left = std::min(left, corner.position.x);
                top = std::min(top, corner.position.y);
                right = std::max(right, corner.position.x);
                bottom = std::max(bottom, corner.position.y);
                corner.position = {corner.position.x * scale, corner.position.y * scale};
            }
            const double area = areaOf(pass.corners);
            fullFill += area * divisor * divisor;
            reducedFill += area;
            into.push_back(pass);
        }
    };
    gather(m_quarterLight, 4, quarterQuads);
    gather(m_halfLight, 2, halfQuads);
    if (right <= left || bottom <= top) return true;
    const SDL_Rect cover{int(std::floor(std::max(left, 0.0f))), int(std::floor(std::max(top, 0.0f))),
                         int(std::ceil(std::min(right, float(width)) - std::floor(std::max(left, 0.0f)))),
                         int(std::ceil(std::min(bottom, float(height)) - std::floor(std::max(top, 0.0f))))};
    if (cover.w <= 0 || cover.h <= 0) return true;
    // Clearing the passes and adding them on goes over all the light covers: a few small
    // particles far apart fill fewer pixels as they are.
    const SDL_Rect quarterArea = passArea(cover, 4, quarterW, quarterH);
    const SDL_Rect halfArea = passArea(cover, 2, halfW, halfH);
    auto pixels = [](const SDL_Rect& area) { return double(area.w + 2) * double(area.h + 2); };
    reducedFill += pixels(halfArea) * 5 + (quarterQuads.empty() ? 0 : pixels(quarterArea) * 5);
    if (reducedFill >= fullFill) return false;

    auto fill = [&](const std::vector<PassQuad>& quads) {
        for (const PassQuad& pass : quads) m_batch.add(m_renderer, pass.texture, pass.blendMode, pass.corners);
        m_batch.flush(m_renderer);
    };
    if (quarter && !quarterQuads.empty()) {
        SDL_SetRenderTarget(m_renderer, quarter);
        clearPassArea(m_renderer, quarterArea);
        fill(quarterQuads);
    }
    SDL_SetRenderTarget(m_renderer, half);
    clearPassArea(m_renderer, halfArea);
    if (quarter && !quarterQuads.empty()) addPassDoubled(m_renderer, quarter, quarterArea, m_gatheredBlend);
    fill(halfQuads);
    SDL_SetRenderTarget(m_renderer, nullptr);
    addPassDoubled(m_renderer, half, halfArea, m_gatheredBlend);
    return true;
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
        // A texture's pixels are the driver's heap memory, which the C library keeps for later
        // unless told: given back, what a left scene held leaves the process. The pictures
        // also learn of those that went with an atlas page.
        const bool pagesWent = m_atlas && m_atlas->releaseIdlePages(m_frame);
        if (m_pictures.evictIdle(m_frame) || pagesWent) giveBackFreedMemory();
        if (m_scaled) m_scaled->evictIdle(m_frame);
    }
}

bool SdlRenderer::saveFrame(const std::string& pngPath) {
    std::optional<RgbaPicture> frame = readFrame();
    m_pngWriter.waitFor(pngPath);
    return frame && !writePng(*frame, pngPath);
}

engine::FrameWrite SdlRenderer::startFrameWrite(const std::string& pngPath) {
    std::optional<RgbaPicture> frame = readFrame();
    if (!frame) return {0, pngPath, std::string("the frame could not be read back: ") + SDL_GetError()};
    return {m_pngWriter.write(std::move(*frame), pngPath), pngPath, ""};
}

// In a window the next beginFrame() clears what this leaves in the back buffer. The pixels
// are read straight into the picture that goes to the writer, one copy of the frame.
std::optional<RgbaPicture> SdlRenderer::readFrame() {
    if (m_offscreen) {
        SDL_RenderFlush(m_renderer);
        return rgbaPictureOf(m_offscreen);
    }
    clear(m_lastClear);
    drawQuads(m_lastFrame.data(), m_lastFrame.size());
    const engine::Vec2 size = outputSize();
    RgbaPicture frame{int(size.x), int(size.y), std::vector<uint8_t>(size_t(size.x) * size_t(size.y) * 4)};
    if (frame.pixels.empty()
        || SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, frame.pixels.data(), frame.width * 4) != 0)
        return std::nullopt;
    return frame;
}

}  // namespace platform
