// The engine's renderer on an SDL_Renderer: content pictures, the white texture, texts,
// and the frame. In a window, endFrame() presents; headless, the renderer draws into an
// offscreen surface that saveFrame() writes out as it is.
//
// A presented frame cannot be read back from a window, so in a window the renderer keeps
// the quads of the last frame and saveFrame() draws them once more, unpresented, to read
// the pixels. Either way saveFrame() writes the last frame before it returns, while
// startFrameWrite() reads it and leaves its compression to worker threads.
//
// On a graphics card's renderer pictures share atlas pages and quads go out as triangles,
// one SDL_RenderGeometry call for each run of quads on one page with one blend mode. SDL's
// software renderer copies each upright quad on its own, which is the quick way there: it
// blits rectangles fast, and a texture change costs it nothing; it fills a rectangle of the
// white texture rather than copy it, and copies a picture without alpha at full opacity
// without blending, each to the same pixels many times faster; turned particles that add
// light it fills as triangles, since its turned copies are very slow; a picture that it
// draws stretched to one size frame after frame it stretches only once; and it fills
// particles that add light and are drawn at their picture's size or more (whose detail is
// no finer than the frame's pixels), turned or upright, at half the resolution, and those
// drawn at twice their size or more at a quarter, then adds each pass onto the frame: those
// passes it does on the CPU, from the pictures' kept pixels into the frame's own surface,
// since SDL's own triangle fill and stretched addition cost it most of a frame. A graphics
// card's renderer fills the same particles at the same reduced resolutions, and those of a
// true screen blend too, into render targets it then adds (or screens) onto the frame
// stretched by filtering: its fill rate goes on every pixel, and soft light loses next to
// nothing at a quarter of them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/log.hpp"
#include "engine/platform.hpp"
#include "platform/atlas.hpp"
#include "platform/fonts.hpp"
#include "platform/lightPass.hpp"
#include "platform/pictures.hpp"
#include "platform/pngWriter.hpp"
#include "platform/quadBatch.hpp"
#include "platform/scaledCopies.hpp"
#include "platform/textCache.hpp"
#include "platform/textureTable.hpp"

namespace platform {

class SdlRenderer final : public engine::Renderer {
public:
    // `offscreen` is the surface `renderer` draws into when headless, null in a window.
    // Neither is owned.
    SdlRenderer(SDL_Renderer* renderer, SDL_Surface* offscreen, const std::string& contentDir, engine::Log& log);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    engine::Vec2 outputSize() override;
    void setContentScale(float pixelsPerUnit) override;
    engine::TextureInfo texture(const std::string& path) override { return m_pictures.texture(path); }
    void prefetch(const std::string& path) override { m_pictures.prefetch(path); }
    void preparePicture(const std::string& path) override { m_pictures.prepare(path); }
    bool isPreparingPictures() const override { return m_pictures.isDecodingAhead(); }
    engine::TextureId whiteTexture() override { return m_white; }
    // Measured by rendering, so the texture that the text asks for next is already made.
    engine::Vec2 measureText(const std::string& text, const engine::TextStyle& style) override;
    engine::TextureInfo textTexture(const std::string& text, const engine::TextStyle& style) override {
        return m_texts.texture(text, style, m_frame);
    }
    void beginFrame(engine::Color clear) override;
    void draw(const engine::DrawQuad* quads, size_t count) override;
    void endFrame() override;
    bool saveFrame(const std::string& pngPath) override;
    // Reads the frame back here and compresses it on the PNG writer's threads.
    engine::FrameWrite startFrameWrite(const std::string& pngPath) override;
    void waitForFrameWrites(const std::string& pngPath) override { m_pngWriter.waitFor(pngPath); }
    std::vector<engine::FrameWrite> takeFailedFrameWrites(bool wait) override { return m_pngWriter.takeFailures(wait); }

    // What draw() sets on SDL for one quad besides its rectangles: where its picture lies
    // (region.texture is null when the quad draws nothing), its colour and blend. The
    // benchmark's plain SDL loop sets the same, so that both do equal work.
    struct QuadSettings {
        TextureRegion region;
        uint8_t red = 255, green = 255, blue = 255, alpha = 255;  // colour and alpha mods
        int blendMode = 0;                                        // an SDL_BlendMode
    };
    QuadSettings quadSettings(const engine::DrawQuad& quad);
    // quadSettings() with the picture in a texture of its own, as a program without atlases
    // draws it: for the benchmark's plain loop.
    QuadSettings plainQuadSettings(const engine::DrawQuad& quad);
    // For the benchmark's plain SDL drawing on the same renderer.
    SDL_Renderer* sdlRenderer() const { return m_renderer; }
    SDL_Texture* sdlTexture(engine::TextureId id) const { return m_textures.find(id); }
    size_t cachedTextCount() const { return m_texts.size(); }
    size_t scaledCopyCount() const { return m_scaled ? m_scaled->size() : 0; }
    // The "screen" blend needs a custom blend mode, which not every SDL renderer has; add
    // stands in for it elsewhere.
    bool hasScreenBlend() const { return m_hasScreenBlend; }
    // Pages of shared pictures; 0 on the software renderer, which keeps each picture apart.
    int atlasPageCount() const { return m_atlas ? m_atlas->pageCount() : 0; }

private:
    static constexpr uint64_t kEvictionPeriodFrames = 60;

    void makeWhiteTexture();
    void drawQuads(const engine::DrawQuad* quads, size_t count);
    // Draws the quad now, or gathers it into the light drawn when the run of light ends.
    void drawQuad(const engine::DrawQuad& quad);
    // Draws one quad into the current target as it is, without a reduced pass.
    void drawAtFullResolution(const engine::DrawQuad& quad, const QuadSettings& set, const SDL_Rect& src);
    // The same for each of `quads`, then draws the pending run.
    void drawAtFullResolution(const std::vector<engine::DrawQuad>& quads);
    SDL_Texture* scaledCopy(engine::TextureId id, SDL_Texture* texture, const SDL_Rect& src, SDL_FRect& dst);
    // Draws the gathered light: the reduced passes added onto the frame, then the fine quads.
    void drawGatheredLight();
    // Fills the half and quarter passes and adds them onto the frame; at full resolution
    // when the frame's pixels cannot be reached.
    void drawReducedLight();
    // On a graphics card: draws the half and quarter passes into textures and adds them onto
    // the frame; false (nothing drawn) when no texture can be drawn into.
    bool drawLightOnTargets();
    // The texture held under `id` when it is `width` x `height`, else one made anew; null when
    // none can be made.
    SDL_Texture* lightTarget(engine::TextureId& id, int width, int height);
    // The corners of a quad as drawn from its picture: on an atlas page, only the part of its
    // picture with anything to show (`hides`: every pixel it fills is opaque); false for none.
    bool shownCorners(const engine::DrawQuad& quad, const QuadSettings& set, const SDL_Rect& src, SDL_Vertex corners[4],
                      bool& hides);
    // The surface the frame is drawn into, when the quads go straight into it; else null.
    SDL_Surface* frameSurface();
    // Fills `quads` at 1 / divisor into `pass`; those whose picture has no kept pixels go
    // into m_unkeptLight instead.
    void fillReducedPass(int divisor, const std::vector<engine::DrawQuad>& quads, LightPass& pass);
    void clear(engine::Color colour);
    // The last frame's pixels; nullopt when they cannot be read.
    std::optional<RgbaPicture> readFrame();

    SDL_Renderer* m_renderer;
    SDL_Surface* m_offscreen;
    engine::Log& m_log;
    TextureTable m_textures;       // first in, last out: the caches below hand out its ids
    std::optional<Atlas> m_atlas;  // on accelerated renderers
    PictureCache m_pictures;
    FontLibrary m_fonts;
    TextCache m_texts;
    std::optional<ScaledCopies> m_scaled;  // on the software renderer
    // Software renderer: soft, magnified particles that add light are filled into these half-
    // and quarter-size buffers and added onto the frame together.
    LightPass m_halfPass;
    LightPass m_quarterPass;
    RgbaPicture m_whitePixels{1, 1, {255, 255, 255, 255}};
    // On a graphics card the passes are textures drawn into, held by the table.
    engine::TextureId m_halfTarget = 0;
    engine::TextureId m_quarterTarget = 0;
    struct PassQuad {
        SDL_Texture* texture;
        int blendMode;
        SDL_Vertex corners[4];
    };
    std::vector<PassQuad> m_passQuads[2];  // the quarter pass's quads, the half pass's
    // The run of light being gathered, by the resolution each quad is filled at.
    std::vector<engine::DrawQuad> m_halfLight;
    std::vector<engine::DrawQuad> m_quarterLight;
    std::vector<engine::DrawQuad> m_fineLight;
    std::vector<engine::DrawQuad> m_unkeptLight;  // of the passes, but with no pixels kept
    int m_gatheredBlend = 0;                      // the run's SDL_BlendMode: adding, or screen
    engine::TextureId m_white = 0;
    int m_screenBlend;  // an SDL_BlendMode
    bool m_hasScreenBlend = false;
    QuadBatch m_batch;
    uint64_t m_frame = 1;
    engine::Color m_lastClear;
    std::vector<engine::DrawQuad> m_lastFrame;  // in a window only
    PngWriter m_pngWriter;                      // last: its writes end before the rest goes
};

}  // namespace platform
