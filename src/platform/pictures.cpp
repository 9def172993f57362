// Decoding with SDL_image from bounded reads; each surface is freed as soon as its texture exists.
#include "platform/pictures.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cstdlib>
#include <unistd.h>
#include <utility>

#include "platform/files.hpp"
#include "platform/pictureHeader.hpp"
#include "platform/sdlThreadState.hpp"

namespace platform {

namespace {

constexpr int kPlaceholderSize = 64;
constexpr int kCheckerSquare = 8;

// Far beyond any picture of the game (its backgrounds are 1280x800), and short of what
// would take a noticeable share of memory once decoded (8192x8192 is 256 MiB).
constexpr size_t kMaxPictureBytes = size_t(64) << 20;
constexpr uint32_t kMaxPictureSide = 8192;

bool isReadable(const std::string& file) { return ::access(file.c_str(), R_OK) == 0; }

// The longest side a picture may have: the bound, or less when the renderer's textures
// cannot be that large.
uint32_t largestPictureSide(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0) return kMaxPictureSide;
    uint32_t side = kMaxPictureSide;
    // Zero means the renderer sets no limit.
    if (info.max_texture_width > 0) side = std::min(side, uint32_t(info.max_texture_width));
    if (info.max_texture_height > 0) side = std::min(side, uint32_t(info.max_texture_height));
    return side;
}

// The decoded picture of `file`, or null with the reason in `why`. SDL_image sees only the
// bytes of a regular file within the bound whose header declares a size within the bound, so
// that a huge file, a folder, a device or a picture that would decode to gigabytes is
// refused before anything is allocated for it.
// With `held`, the picture's pixels are added to it first, unless they would take it past
// maxHeld; they are given back when the decode fails.
SDL_Surface* decodeBounded(const std::string& file, uint32_t maxSide, std::string& why,
                           std::atomic<uint64_t>* held = nullptr, uint64_t maxHeld = 0) {
    engine::FileRead read = readWholeFile(file, kMaxPictureBytes);
    if (!read.ok()) {
        why = engine::fileReadProblem(read, kMaxPictureBytes);
        return nullptr;
    }
    if (std::optional<std::string> refusal = pictureRefusal(read.text, maxSide)) {
        why = *refusal;
        return nullptr;
    }
    const std::optional<PictureHeader> header = readPictureHeader(read.text);
    const uint64_t pixels = header ? uint64_t(header->width) * header->height : 0;
    if (held) {
        uint64_t now = held->load();
        do {
            if (now + pixels > maxHeld) {
                why = "its " + std::to_string(pixels) + " pixels would take the pictures past the "
                      + std::to_string(maxHeld) + " decoded pixels they may hold together";
                return nullptr;
            }
        } while (!held->compare_exchange_weak(now, now + pixels));
    }
    SDL_RWops* bytes = SDL_RWFromConstMem(read.text.data(), int(read.text.size()));
    SDL_Surface* surface = bytes ? IMG_Load_RW(bytes, 1) : nullptr;
    if (!surface) {
        why = IMG_GetError();
        if (held) held->fetch_sub(pixels);
    }
    return surface;
}

// Magenta and black squares with a white cross corner to corner: plainly not a real picture.
SDL_Surface* makePlaceholderSurface() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kPlaceholderSize, kPlaceholderSize, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    const Uint32 magenta = SDL_MapRGBA(s->format, 255, 0, 255, 255);
    const Uint32 black = SDL_MapRGBA(s->format, 0, 0, 0, 255);
    const Uint32 white = SDL_MapRGBA(s->format, 255, 255, 255, 255);
    for (int y = 0; y < kPlaceholderSize; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < kPlaceholderSize; ++x) {
            // Each arm of the cross is three pixels wide; x=10, y=53 lies on one, as x + y is 63.
            // Off the cross, x=20, y=3 falls in squares 2 and 0, an even sum, so it is magenta,
            // while x=9, y=3 gives 1 and 0 and is black.
            bool onCross = std::abs(x - y) <= 1 || std::abs(x + y - (kPlaceholderSize - 1)) <= 1;
            bool magentaSquare = ((x / kCheckerSquare) + (y / kCheckerSquare)) % 2 == 0;
            row[x] = onCross ? white : magentaSquare ? magenta : black;
        }
    }
    return s;
}

// Told by the pixel format alone, without reading the pixels: a photograph decodes without an
// alpha channel, colour key or palette.
bool hasNoTransparency(SDL_Surface* surface) {
    const Uint32 format = surface->format->format;
    // An indexed format counts as possibly transparent because its palette entries can carry
    // alpha. A colour key belongs to the surface, not to its format, so it is asked for
    // separately.
    return !SDL_ISPIXELFORMAT_ALPHA(format) && !SDL_ISPIXELFORMAT_INDEXED(format) && !SDL_HasColorKey(surface);
}

}  // namespace

std::string doubleResolutionPath(const std::string& path) {
    size_t dot = path.find_last_of('.');
    size_t slash = path.find_last_of('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path + "@2x";
    return path.substr(0, dot) + "@2x" + path.substr(dot);
}

PictureCache::PictureCache(SDL_Renderer* renderer, TextureTable& textures, Atlas* atlas, std::string contentDir,
                           engine::Log& log, bool decodeAhead, uint64_t maxHeldPixels)
    : m_renderer(renderer),
      m_textures(textures),
      m_atlas(atlas),
      m_contentDir(std::move(contentDir)),
      m_log(log),
      m_largestSide(largestPictureSide(renderer)),
      m_maxHeldPixels(maxHeldPixels) {
    if (m_atlas) m_atlas->setOnDrop([this](engine::TextureId id) { drop(id); });
    if (decodeAhead)
        m_decoder = std::make_unique<PictureDecoder>(
            [this](const std::string& file) {
                releaseSdlStateAtThreadEnd();
                return decode(file);
            },
            SDL_FreeSurface);
}

std::string PictureCache::fileFor(const std::string& path, bool preferDouble) const {
    std::string file = joinPath(m_contentDir, path);
    if (preferDouble) {
        std::string doubled = doubleResolutionPath(file);
        if (isReadable(doubled)) return doubled;
    }
    return isReadable(file) ? file : std::string();
}

DecodedPicture PictureCache::decode(const std::string& file) const {
    DecodedPicture decoded;
    decoded.surface = decodeBounded(file, m_largestSide, decoded.why, &m_heldPixels, m_maxHeldPixels);
    return decoded;
}

engine::TextureInfo PictureCache::load(const std::string& path, bool preferDouble) {
    std::string file = fileFor(path, preferDouble);
    if (file.empty()) {
        reportOnce(path, "missing picture");
        return placeholder();
    }
    std::optional<DecodedPicture> ahead = m_decoder ? m_decoder->take(file) : std::nullopt;
    // Whether it was decoded ahead or taken back before its turn, it is made now: the file is
    // no longer on its way.
    m_ahead.erase(file);
    return made(path, file, ahead ? std::move(*ahead) : decode(file));
}

void PictureCache::prefetch(const std::string& path) {
    if (!m_decoder || (m_preferDouble ? m_double : m_single).count(path)) return;
    std::string file = fileFor(path, m_preferDouble);
    if (file.empty()) return;  // told when it is drawn
    // Several paths can lead to one file, as can both @2x choices of one path when it has no @2x
    // file. Each is noted here, while request() ignores a file that the decoder already holds.
    auto& waiting = m_ahead[file];
    const std::pair<std::string, bool> wanted{path, m_preferDouble};
    if (std::find(waiting.begin(), waiting.end(), wanted) != waiting.end()) return;
    waiting.push_back(wanted);
    m_decoder->request(file);
}

void PictureCache::prepare(const std::string& path) {
    if (m_decoder)
        prefetch(path);
    else
        texture(path);
}

void PictureCache::makeDecoded(double budgetMs) {
    if (!m_decoder) return;
    const Uint64 start = SDL_GetPerformanceCounter();
    const auto budget = Uint64(double(SDL_GetPerformanceFrequency()) * budgetMs / 1000);
    while (SDL_GetPerformanceCounter() - start < budget) {
        std::optional<std::pair<std::string, DecodedPicture>> next = m_decoder->takeFinished();
        if (!next) return;
        auto& [file, decoded] = *next;
        std::vector<std::pair<std::string, bool>> waiting;
        if (auto found = m_ahead.find(file); found != m_ahead.end()) {
            waiting = std::move(found->second);
            m_ahead.erase(found);
        }
        std::optional<engine::TextureInfo> info;
        for (const auto& [path, preferDouble] : waiting) {
            auto& cache = preferDouble ? m_double : m_single;
            if (cache.count(path)) continue;
            if (!info) info = made(path, file, std::exchange(decoded, {}));
            cache.emplace(path, *info);
        }
        if (decoded.surface) drop(decoded.surface);
    }
}

void PictureCache::drop(SDL_Surface* surface) {
    m_heldPixels.fetch_sub(uint64_t(surface->w) * uint64_t(surface->h));
    SDL_FreeSurface(surface);
}

engine::TextureInfo PictureCache::made(const std::string& path, const std::string& file, DecodedPicture decoded) {
    SDL_Surface* surface = decoded.surface;
    if (!surface) {
        reportOnce(path, "cannot decode picture (" + decoded.why + ")");
        return placeholder();
    }
    engine::TextureInfo info{upload(surface), surface->w, surface->h};
    // The texture holds the pixels from now on, for as long as the cache.
    if (info.id)
        SDL_FreeSurface(surface);
    else
        drop(surface);
    if (!info.id) {
        reportOnce(path, std::string("cannot make a texture of picture (") + SDL_GetError() + ")");
        return placeholder();
    }
    m_fileOf[info.id] = file;
    return info;
}

engine::TextureId PictureCache::upload(SDL_Surface* surface) {
    if (m_atlas)
        if (engine::TextureId onPage = m_atlas->add(surface)) return onPage;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(m_renderer, surface);
    if (!texture) return 0;
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    const engine::TextureId id = m_textures.add(texture);
    if (id && m_atlas && hasNoTransparency(surface)) m_atlas->noteOpaque(texture);
    if (id && surface->w * surface->h > kMaxKeptPixels) m_largeBytes[id] = size_t(surface->w) * size_t(surface->h) * 4;
    return id;
}

size_t PictureCache::largePictureBytes() const {
    size_t total = 0;
    for (const auto& [id, bytes] : m_largeBytes) total += bytes;
    return total;
}

// A picture made since the last sweep and not drawn yet (one a loader decoded ahead of its
// level) counts as drawn now, so that it is not dropped before its scene shows it.
bool PictureCache::evictIdle(uint64_t frame) {
    size_t total = largePictureBytes();
    if (total <= kLargePictureBudgetBytes) return std::exchange(m_dropped, false);
    std::vector<std::pair<uint64_t, engine::TextureId>> idle;
    for (const auto& [id, bytes] : m_largeBytes) {
        const uint64_t used = m_textures.lastUsedFrame(id);
        if (used == 0)
            m_textures.use(id, frame);
        else if (used + kMinIdleFrames <= frame)
            idle.emplace_back(used, id);
    }
    std::sort(idle.begin(), idle.end());
    for (const auto& [used, id] : idle) {
        if (total <= kLargePictureBudgetBytes) break;
        total -= m_largeBytes[id];
        drop(id);
    }
    return std::exchange(m_dropped, false);
}

void PictureCache::drop(engine::TextureId picture) {
    m_dropped = true;
    for (auto* cache : {&m_single, &m_double})
        std::erase_if(*cache, [picture](const auto& entry) { return entry.second.id == picture; });
    for (auto* copies : {&m_premultiplied, &m_alone}) {
        if (auto copy = copies->find(picture); copy != copies->end()) {
            if (copy->second != picture) dropTexture(copy->second);
            copies->erase(copy);
        }
    }
    m_pixels.erase(picture);
    m_fileOf.erase(picture);
    m_largeBytes.erase(picture);
    dropTexture(picture);
}

void PictureCache::dropTexture(engine::TextureId id) {
    if (m_atlas)
        if (SDL_Texture* texture = m_textures.find(id)) m_atlas->forgetOpaque(texture);
    m_textures.remove(id);
}

SDL_Surface* PictureCache::readAgain(engine::TextureId picture) const {
    auto file = m_fileOf.find(picture);
    if (file == m_fileOf.end()) return nullptr;
    std::string why;
    // The file may have changed since it was first loaded, so it passes the same bounds again.
    SDL_Surface* decoded = decodeBounded(file->second, m_largestSide, why);
    SDL_Surface* rgba = decoded ? SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (decoded) SDL_FreeSurface(decoded);
    return rgba;
}

engine::TextureId PictureCache::premultiplied(engine::TextureId picture) {
    if (auto done = m_premultiplied.find(picture); done != m_premultiplied.end()) return done->second;
    // Starts as the picture itself, so a failure below leaves that as the answer. It is remembered
    // in m_premultiplied either way, and a failed read is not repeated on the next call.
    engine::TextureId copy = picture;
    SDL_Surface* rgba = readAgain(picture);
    if (rgba && SDL_LockSurface(rgba) == 0) {
        for (int y = 0; y < rgba->h; ++y) {
            Uint8* pixel = static_cast<Uint8*>(rgba->pixels) + y * rgba->pitch;
            // In RGBA32 the bytes lie as red, green, blue, alpha on any machine, so pixel[3] is
            // the alpha, which stays unchanged. Adding 127 rounds to nearest: colour 201 at alpha
            // 128 gives 25855 / 255 = 101, where plain division would give 100. Alpha 255 keeps
            // the colour and alpha 0 makes it 0.
            for (int x = 0; x < rgba->w; ++x, pixel += 4)
                for (int c = 0; c < 3; ++c) pixel[c] = Uint8((pixel[c] * pixel[3] + 127) / 255);
        }
        SDL_UnlockSurface(rgba);
        if (SDL_Texture* texture = SDL_CreateTextureFromSurface(m_renderer, rgba)) {
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
            if (engine::TextureId id = m_textures.add(texture)) copy = id;
        }
    }
    if (rgba) SDL_FreeSurface(rgba);
    m_premultiplied[picture] = copy;
    return copy;
}

engine::TextureId PictureCache::alone(engine::TextureId picture) {
    if (auto done = m_alone.find(picture); done != m_alone.end()) return done->second;
    engine::TextureId own = picture;
    const TextureRegion* region = m_textures.use(picture, 0);
    // A picture lies on a shared page when its area is smaller than the whole texture, say 64x64
    // within 1024x1024. One that fills its texture already stands alone and is returned as it is.
    const bool onPage = region && (region->area.w != region->textureWidth || region->area.h != region->textureHeight);
    auto file = m_fileOf.find(picture);
    if (onPage && file != m_fileOf.end()) {
        if (SDL_Surface* decoded = IMG_Load(file->second.c_str())) {
            if (SDL_Texture* texture = SDL_CreateTextureFromSurface(m_renderer, decoded)) {
                SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
                if (engine::TextureId id = m_textures.add(texture)) own = id;
            }
            SDL_FreeSurface(decoded);
        }
    }
    m_alone[picture] = own;
    return own;
}

const RgbaPicture* PictureCache::pixels(engine::TextureId picture) {
    if (auto done = m_pixels.find(picture); done != m_pixels.end()) return done->second.get();
    std::unique_ptr<RgbaPicture> kept;
    const TextureRegion* region = m_textures.use(picture, 0);
    // The limit is measured on the texture: 512x512 is 262144 pixels and just passes, 513x512 does
    // not. A null region leaves rgba null, so the checks below read region only when it is set.
    SDL_Surface* rgba = region && region->textureWidth * region->textureHeight <= kMaxKeptPixels ? readAgain(picture)
                                                                                                 : nullptr;
    // The file must still hold the picture the texture was made from.
    if (rgba && rgba->w == region->textureWidth && rgba->h == region->textureHeight)
        if (std::optional<RgbaPicture> read = rgbaPictureOf(rgba))
            kept = std::make_unique<RgbaPicture>(std::move(*read));
    if (rgba) SDL_FreeSurface(rgba);
    // Null is stored as well, so a picture without kept pixels is not read again on the next call.
    // The returned pointer stays good when m_pixels grows, since the map holds the pixels through
    // unique_ptr.
    return (m_pixels[picture] = std::move(kept)).get();
}

void PictureCache::reportOnce(const std::string& path, const std::string& what) {
    // Keyed by path alone, so a path already reported for one reason stays silent when it later
    // fails for another.
    if (m_reported.insert(path).second) m_log.line("renderer: " + what + ": " + path);
}

engine::TextureInfo PictureCache::placeholder() {
    // Made once and shared by the pictures that fail. If its surface or texture cannot be made,
    // the id stays zero and the next call tries again.
    if (m_placeholder.id) return m_placeholder;
    SDL_Surface* surface = makePlaceholderSurface();
    if (!surface) return {};
    SDL_Texture* texture = SDL_CreateTextureFromSurface(m_renderer, surface);
    SDL_FreeSurface(surface);
    if (texture) m_placeholder = {m_textures.add(texture), kPlaceholderSize, kPlaceholderSize};
    return m_placeholder;
}

}  // namespace platform
