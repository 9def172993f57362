// Content pictures as textures, cached by path. With two
// or more device pixels per content unit, "name@2x.ext" is loaded instead of "name.ext"
// when it exists. A picture that is missing or cannot be decoded becomes a magenta and
// black checker with a cross, and is reported on the console once. Small pictures stay for as
// long as the renderer lives; large ones that scenes left behind are dropped beyond a budget
// (evictIdle()), so that a whole game holds no more than a phone can afford.
//
// A blend that lightens by the picture's colour alone (the "screen" of particles) cannot weigh
// that colour by the picture's own alpha, so such quads draw from a copy whose colours are
// already multiplied by their alpha: transparent corners then add nothing. Those copies are
// textures of their own; the pictures themselves go onto the atlas's shared pages when there
// is an atlas and they fit.
//
// With `decodeAhead` (the game's renderer, in a window and headless alike), a picture asked
// for before its first draw is decoded on the decoder's thread, and what is ready is made
// into textures at the start of a frame, a little each frame, so that a scene's first frame
// finds its pictures made.
//
// SDL's software renderer fills the light of soft particles itself: for it a small picture's
// pixels are kept on the CPU too, read again from its file on first use.
//
// The pictures of a run hold at most maxHeldPixels decoded pixels together: a picture that
// would take them past it is refused before it is decoded (its header tells its size) and is
// the placeholder, so that pictures that are each within their bound cannot together take
// the machine's memory, on the decoder's thread or in textures.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/log.hpp"
#include "engine/platform.hpp"
#include "platform/atlas.hpp"
#include "platform/pictureDecoder.hpp"
#include "platform/rgbaPicture.hpp"
#include "platform/textureTable.hpp"

namespace platform {

class PictureCache {
public:
    // Without an atlas (null) every picture is a texture of its own; without `decodeAhead`
    // prefetch() does nothing.
    PictureCache(SDL_Renderer* renderer, TextureTable& textures, Atlas* atlas, std::string contentDir, engine::Log& log,
                 bool decodeAhead = false, uint64_t maxHeldPixels = kMaxHeldPixels);

    void setPreferDouble(bool preferDouble) { m_preferDouble = preferDouble; }
    // The picture at `path` (content-relative or absolute) for the current @2x choice.
    engine::TextureInfo texture(const std::string& path) {
        auto& cache = m_preferDouble ? m_double : m_single;
        auto found = cache.find(path);
        if (found != cache.end()) return found->second;
        return cache.emplace(path, load(path, m_preferDouble)).first->second;
    }
    // Starts decoding the picture at `path` for the current @2x choice, unless it is made.
    void prefetch(const std::string& path);
    // Asks for the picture ahead when decoding ahead, else makes it now.
    void prepare(const std::string& path);
    // Makes textures of pictures decoded ahead, oldest first, for about `budgetMs`.
    void makeDecoded(double budgetMs);
    // Whether pictures asked for ahead are still being decoded or wait to be made.
    bool isDecodingAhead() const { return !m_ahead.empty(); }

    // The copy of a loaded picture with its colours multiplied by its alpha, made on first use;
    // the picture itself for a texture that is no loaded picture or cannot be read again.
    engine::TextureId premultiplied(engine::TextureId picture);
    // The picture as a texture of its own, read again from its file on first use, for a
    // picture that lies on an atlas page; the picture itself otherwise. For the draw
    // benchmark's plain loop, which draws as a program without atlases would.
    engine::TextureId alone(engine::TextureId picture);
    // The pixels of a loaded picture of at most kMaxKeptPixels, read on first use; null for a
    // texture that is no loaded picture, a larger one, or one that cannot be read again.
    const RgbaPicture* pixels(engine::TextureId picture);

    // Particles are far smaller; a background kept so would cost megabytes for nothing.
    static constexpr int kMaxKeptPixels = 512 * 512;
    // Some twenty times what the whole game's pictures hold, and 512 MiB once decoded.
    static constexpr uint64_t kMaxHeldPixels = uint64_t(128) << 20;

    // Drops large pictures with textures of their own (backgrounds, close-ups) that no frame
    // has drawn for kMinIdleFrames, least recently drawn first, while those pictures take more
    // than kLargePictureBudgetBytes; drawn again, a picture is read from its file again.
    // True when any picture went since the last call (those of an emptied atlas page too).
    bool evictIdle(uint64_t frame);
    // Bytes held by the large pictures that evictIdle() may drop.
    size_t largePictureBytes() const;
    // A dozen backgrounds of 1280x800: the rooms of a level and the scene left before it.
    static constexpr size_t kLargePictureBudgetBytes = size_t(48) << 20;
    static constexpr uint64_t kMinIdleFrames = 120;

private:
    engine::TextureInfo load(const std::string& path, bool preferDouble);
    // The file that `path` is read from for the @2x choice; empty when no file can be read.
    std::string fileFor(const std::string& path, bool preferDouble) const;
    DecodedPicture decode(const std::string& file) const;
    // A loaded picture read again from its file, as RGBA32; null when it is no loaded picture
    // or cannot be read. The caller frees it.
    SDL_Surface* readAgain(engine::TextureId picture) const;
    // The texture of a decoded picture, whose surface it frees; the stand-in if there is none.
    engine::TextureInfo made(const std::string& path, const std::string& file, DecodedPicture decoded);
    engine::TextureId upload(SDL_Surface* surface);  // onto a page, else a texture of its own; 0 on failure
    // Frees a decoded picture that became no texture, and gives its pixels back.
    void drop(SDL_Surface* surface);
    engine::TextureInfo placeholder();
    // Forgets a picture, its copies and its texture.
    void drop(engine::TextureId picture);
    void dropTexture(engine::TextureId id);  // its texture, which the atlas forgets too
    void reportOnce(const std::string& path, const std::string& what);

    SDL_Renderer* m_renderer;
    TextureTable& m_textures;
    Atlas* m_atlas;
    std::string m_contentDir;
    engine::Log& m_log;
    bool m_preferDouble = false;
    std::unordered_map<std::string, engine::TextureInfo> m_single;  // path to the plain file
    std::unordered_map<std::string, engine::TextureInfo> m_double;  // path to its @2x file, if any
    std::unordered_set<std::string> m_reported;
    std::unordered_map<engine::TextureId, std::string> m_fileOf;  // each loaded picture's file
    std::unordered_map<engine::TextureId, engine::TextureId> m_premultiplied;
    std::unordered_map<engine::TextureId, engine::TextureId> m_alone;
    std::unordered_map<engine::TextureId, std::unique_ptr<RgbaPicture>> m_pixels;  // null: none kept
    // The large pictures with textures of their own, and the bytes each takes.
    std::unordered_map<engine::TextureId, size_t> m_largeBytes;
    bool m_dropped = false;  // since the last evictIdle()
    engine::TextureInfo m_placeholder;
    uint32_t m_largestSide;
    uint64_t m_maxHeldPixels;
    // Pixels of the pictures decoded or being decoded, textures included; the decoder's thread adds to it.
    mutable std::atomic<uint64_t> m_heldPixels{0};
    // Files being decoded ahead, and the paths, with their @2x choice, that wait for each.
    std::unordered_map<std::string, std::vector<std::pair<std::string, bool>>> m_ahead;
    std::unique_ptr<PictureDecoder> m_decoder;  // last: its thread stops before the rest goes
};

// "images/a.png" -> "images/a@2x.png"; a name without extension gets the suffix at its end.
std::string doubleResolutionPath(const std::string& path);

}  // namespace platform
