// Pages are static ARGB textures filled part by part; a picture's pixels and its padding go
// up in one SDL_UpdateTexture of the padded rectangle.
#include "platform/atlas.hpp"

#include <algorithm>
#include <cstdint>

namespace platform {

namespace {

// Packs many small pictures into a few large page textures, and tells for a part of a page which
// area shows something and whether it hides what lies beneath. A picture added gets a place from
// the packer, is uploaded with its padding, is painted into the page's coverage mask and becomes a
// region id in the texture table. Pages, page ids, masks and region lists run in parallel under
// one page index. The frames the texture table records for each region decide which pages are idle
// enough to empty for reuse or to release; page 0 is exempt from both.
constexpr Uint32 kPageFormat = SDL_PIXELFORMAT_ARGB8888;
// The cache of what parts of pages show packs a page's index and a part's corner and size
// into one key: 8 bits for the page, 14 for each of x, y, w and h.
constexpr int kKeyBits = 14;
// 8 page bits and 4 * 14 = 56 bits for the part fill a 64-bit key exactly, so page 255 is the last
// that can be keyed.
constexpr int kMaxKeyedPages = 256;

// Shrinks the page to what the renderer can hold and keeps the largest picture side within half a
// page: with a limit of 2048, a page of 4096 becomes 2048 and largestSide at most 1024. If the
// renderer reports no limits, def stays as it was.
AtlasPackerDef fitted(SDL_Renderer* renderer, AtlasPackerDef def) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0 && info.max_texture_width > 0 && info.max_texture_height > 0) {
        def.pageSize = std::min({def.pageSize, info.max_texture_width, info.max_texture_height});
        def.largestSide = std::min(def.largestSide, def.pageSize / 2);
    }
    return def;
}

}  // namespace

Atlas::Atlas(SDL_Renderer* renderer, TextureTable& textures, AtlasPackerDef def)
    : m_renderer(renderer), m_textures(textures), m_packer(fitted(renderer, def)) {}

// Makes a page's texture on first need, also for a slot that releaseIdlePages left null. One
// failure sets m_failed for good, after which add returns 0 at once.
SDL_Texture* Atlas::page(int index) {
    if (m_failed) return nullptr;
    const int size = m_packer.def().pageSize;
    while (int(m_pages.size()) <= index) {
        m_pages.push_back(nullptr);
        m_pageIds.push_back(0);
        m_masks.emplace_back(size, size);
        m_regions.emplace_back();
    }
    if (!m_pages[size_t(index)]) {
        SDL_Texture* made = SDL_CreateTexture(m_renderer, kPageFormat, SDL_TEXTUREACCESS_STATIC, size, size);
        if (made) {
            SDL_SetTextureScaleMode(made, SDL_ScaleModeLinear);
            SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
        }
        const engine::TextureId id = made ? m_textures.add(made) : 0;
        if (!id) {
            m_failed = true;
            return nullptr;
        }
        m_pages[size_t(index)] = made;
        m_pageIds[size_t(index)] = id;
    }
    return m_pages[size_t(index)];
}

// Returns 0 whenever the picture gets no region. The caller keeps its surface, as only the
// converted copy is freed here.
engine::TextureId Atlas::add(SDL_Surface* surface) {
    if (m_failed || !surface) return 0;
    auto placed = m_packer.place(surface->w, surface->h);
    if (!placed && m_packer.pageCount() >= m_packer.def().maxPages && emptyIdlePage())
        placed = m_packer.place(surface->w, surface->h);
    if (!placed) return 0;
    SDL_Texture* texture = page(placed->page);
    SDL_Surface* argb = texture ? SDL_ConvertSurfaceFormat(surface, kPageFormat, 0) : nullptr;
    if (!argb) return 0;

    const int pad = m_packer.def().padding, w = argb->w, h = argb->h;
    const int paddedW = w + 2 * pad, paddedH = h + 2 * pad;
    std::vector<Uint32> padded(size_t(paddedW) * size_t(paddedH));
    SDL_LockSurface(argb);
    for (int y = 0; y < paddedH; ++y) {
        // Clamping repeats the edge pixels into the padding, so filtering at the border blends
        // with the picture's own colour and not a neighbour's. With pad 2 and h 10, rows 0 to 2
        // read source row 0 and rows 11 to 13 read row 9.
        const int fromY = std::clamp(y - pad, 0, h - 1);
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels)
                                                          + fromY * argb->pitch);
        Uint32* out = padded.data() + size_t(y) * size_t(paddedW);
        for (int x = 0; x < paddedW; ++x) out[x] = row[std::clamp(x - pad, 0, w - 1)];
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);

    const SDL_Rect paddedArea{placed->x - pad, placed->y - pad, paddedW, paddedH};
    if (SDL_UpdateTexture(texture, &paddedArea, padded.data(), paddedW * int(sizeof(Uint32))) != 0) return 0;
    m_masks[size_t(placed->page)].paint(paddedArea.x, paddedArea.y, paddedW, paddedH, padded.data(),
                                        paddedW * int(sizeof(Uint32)));
    // The region leaves the padding out; its corner is the placed one, pad pixels inside the
    // uploaded area.
    const engine::TextureId id = m_textures.addRegion(texture, {placed->x, placed->y, w, h});
    if (id) m_regions[size_t(placed->page)].push_back(id);
    return id;
}

// A region made and not drawn yet (of a level its loader is making) counts as drawn now.
bool Atlas::emptyIdlePage() {
    uint64_t latest = 0;
    std::vector<uint64_t> pageLatest(m_regions.size(), 0);
    for (size_t page = 0; page < m_regions.size(); ++page)
        for (engine::TextureId id : m_regions[page]) {
            const uint64_t used = m_textures.lastUsedFrame(id);
            // UINT64_MAX marks a page holding an undrawn region, which must not be emptied; the
            // test below checks for it before adding kMinIdleFrames, which would wrap round.
            pageLatest[page] = used == 0 ? UINT64_MAX : std::max(pageLatest[page], used);
            if (used == 0) break;
            latest = std::max(latest, used);
        }
    size_t idlest = 0;
    // Starting at 1 spares page 0 and lets idlest == 0 mean that none was found.
    for (size_t page = 1; page < m_regions.size(); ++page)
        if (pageLatest[page] != UINT64_MAX && pageLatest[page] + kMinIdleFrames <= latest
            && (idlest == 0 || pageLatest[page] < pageLatest[idlest]))
            idlest = page;
    if (idlest == 0) return false;
    emptyPage(idlest);
    return true;
}

void Atlas::emptyPage(size_t page) {
    // The drop callback hears each id before the table forgets it.
    for (engine::TextureId id : m_regions[page]) {
        if (m_onDrop) m_onDrop(id);
        m_textures.remove(id);
    }
    m_regions[page].clear();
    const int side = m_packer.def().pageSize;
    m_masks[page] = CoverageMask(side, side);
    // The key's top bits are the page index, so this drops the cached answers for this page alone;
    // they would describe pictures that are gone.
    std::erase_if(m_shown, [page](const auto& entry) { return entry.first >> 4 * kKeyBits == page; });
    m_packer.emptyPage(int(page));
}

bool Atlas::releaseIdlePages(uint64_t frame) {
    std::vector<std::pair<uint64_t, size_t>> idle;  // last drawn, page
    for (size_t page = 1; page < m_pages.size(); ++page) {
        if (!m_pages[page]) continue;
        uint64_t latest = 0;
        for (engine::TextureId id : m_regions[page]) {
            uint64_t used = m_textures.lastUsedFrame(id);
            // An undrawn region is stamped with this frame, so its idle time starts now and its
            // page is not released under it.
            if (used == 0) m_textures.use(id, used = frame);
            latest = std::max(latest, used);
        }
        if (latest + kMinIdleFrames <= frame) idle.emplace_back(latest, page);
    }
    // Pairs sort by last drawn frame first, so the longest idle pages go first until only
    // kKeptPages are held.
    std::sort(idle.begin(), idle.end());
    int held = pageCount();
    bool released = false;
    for (const auto& [latest, page] : idle) {
        if (held <= kKeptPages) break;
        emptyPage(page);
        m_textures.remove(m_pageIds[page]);
        // The slot stays, empty, so the indices of later pages still match the packer's.
        m_pages[page] = nullptr;
        m_pageIds[page] = 0;
        --held;
        released = true;
    }
    return released;
}

// Filtering at src's edges reaches half a pixel beyond them, so the pixel ring around src
// counts for both what is seen and what hides.
std::optional<Atlas::Shown> Atlas::shown(SDL_Texture* texture, const SDL_Rect& src) {
    const auto found = std::find(m_pages.begin(), m_pages.end(), texture);
    if (found == m_pages.end()) {
        if (src.w > 0 && src.h > 0 && m_opaque.contains(texture)) return Shown{src, true};
        return std::nullopt;
    }
    const auto index = uint64_t(found - m_pages.begin());
    // A part reaching off its page (a sheet frame past its picture's edge) is drawn as it is.
    const int side = m_packer.def().pageSize;
    // Width and height can equal side itself, so side must be below 16384 to fit in 14 bits.
    const bool keyed = side < 1 << kKeyBits && index < kMaxKeyedPages;
    if (!keyed || src.w <= 0 || src.h <= 0 || src.x < 0 || src.y < 0 || src.x + src.w > side || src.y + src.h > side)
        return std::nullopt;
    const uint64_t key = index << 4 * kKeyBits | uint64_t(src.x) << 3 * kKeyBits | uint64_t(src.y) << 2 * kKeyBits
                         | uint64_t(src.w) << kKeyBits | uint64_t(src.h);
    if (auto done = m_shown.find(key); done != m_shown.end()) return done->second;
    const CoverageMask& mask = m_masks[size_t(index)];
    const SDL_Rect reach = grown(src, 1);
    const Shown worked{keptPart(src, mask.seenBounds(reach)), mask.hides(reach)};
    m_shown.emplace(key, worked);
    return worked;
}

}  // namespace platform
