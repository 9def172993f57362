// Shared atlas pages of pictures: small pictures are copied onto large textures as they
// load, so that quads of many pictures draw from one texture in one call. Each picture keeps
// a ring of copies of its own edge pixels around it, so filtering at its edge repeats the
// edge as a texture of its own would, and never reaches a neighbour. The table owns the
// pages; the atlas hands out region ids of the table. Each page keeps a mask of what its
// pixels cover, from which a quad learns the part of its picture it must fill and whether
// it hides what lies under it; of the large pictures that keep textures of their own, it
// knows those without transparency (the rooms' photographs). The pages are bounded: when all
// are full, the page that scenes left behind is emptied for the next pictures; and beyond
// kKeptPages, a page that no frame has drawn from for a while gives its texture back.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/platform.hpp"
#include "platform/atlasPacker.hpp"
#include "platform/coverageMask.hpp"
#include "platform/textureTable.hpp"

namespace platform {

class Atlas {
public:
    // Pages no larger than the renderer's largest texture.
    Atlas(SDL_Renderer* renderer, TextureTable& textures, AtlasPackerDef def = {});

    // The id of a region holding a copy of `surface` (any pixel format) on a page; 0 when
    // it is too large to share a page or no page has room, and the picture is to have
    // a texture of its own. With maxPages full, the page whose pictures were drawn least
    // recently, none of them within kMinIdleFrames of the latest drawn, is emptied for it
    // (never the first, which holds the white of fills): its regions are told to `onDrop`
    // and removed from the table.
    engine::TextureId add(SDL_Surface* surface);
    void setOnDrop(std::function<void(engine::TextureId)> onDrop) { m_onDrop = std::move(onDrop); }
    static constexpr uint64_t kMinIdleFrames = 120;
    // Pages holding a texture now.
    int pageCount() const {
        return int(std::count_if(m_pages.begin(), m_pages.end(), [](auto* p) { return p; }));
    }

    // Empties the pages (never the first) none of whose pictures a frame drew within
    // kMinIdleFrames before `frame`, least recently drawn first, and destroys their textures,
    // while more than kKeptPages hold one; a page is made again when pictures need it. A
    // picture made and not drawn yet counts as drawn at `frame`. True when any page went.
    bool releaseIdlePages(uint64_t frame);
    // Room for the small pictures of the scene on show and of the one left before it.
    static constexpr int kKeptPages = 2;

    // What a quad showing the pixels `src` of `texture` covers.
    struct Shown {
        SDL_Rect kept;  // the part of src with anything to show (see keptPart); empty for none
        bool hides;     // every pixel that filtering reaches from src is opaque
    };
    // Nothing for a texture that is neither a page of this atlas nor noted as opaque. Worked
    // out once for each part of a page, since a page's pixels never change once placed (until
    // the page is emptied, which forgets them).
    std::optional<Shown> shown(SDL_Texture* texture, const SDL_Rect& src);
    // Notes a picture's texture of its own (too large for a page) that has no transparent
    // pixel, so that its quads at full opacity draw unblended; forgotten before it is destroyed.
    void noteOpaque(SDL_Texture* texture) { m_opaque.insert(texture); }
    // Forgets a texture about to be destroyed, whose address a later texture may take.
    void forgetOpaque(SDL_Texture* texture) { m_opaque.erase(texture); }

private:
    SDL_Texture* page(int index);
    // Empties the least recently drawn idle page; false when none may go.
    bool emptyIdlePage();
    // Tells each of a page's regions to onDrop, removes them and frees the page's room.
    void emptyPage(size_t page);

    SDL_Renderer* m_renderer;
    TextureTable& m_textures;
    AtlasPacker m_packer;
    std::vector<SDL_Texture*> m_pages;                      // owned by the table; null when given back
    std::vector<engine::TextureId> m_pageIds;               // each page's own id in the table
    std::vector<CoverageMask> m_masks;                      // one per page
    std::vector<std::vector<engine::TextureId>> m_regions;  // one list per page
    std::function<void(engine::TextureId)> m_onDrop;
    std::unordered_map<uint64_t, Shown> m_shown;  // by page and part
    std::unordered_set<SDL_Texture*> m_opaque;
    bool m_failed = false;  // a page could not be made: no more packing
};

}  // namespace platform
