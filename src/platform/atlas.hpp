// Shared atlas pages of pictures: small pictures are copied onto large textures as they
// load, so that quads of many pictures draw from one texture in one call. Each picture keeps
// a ring of copies of its own edge pixels around it, so filtering at its edge repeats the
// edge as a texture of its own would, and never reaches a neighbour. The table owns the
// pages; the atlas hands out region ids of the table.
#pragma once

#include <vector>

#include "engine/platform.hpp"
#include "platform/atlasPacker.hpp"
#include "platform/textureTable.hpp"

namespace platform {

class Atlas {
public:
    // Pages no larger than the renderer's largest texture.
    Atlas(SDL_Renderer* renderer, TextureTable& textures, AtlasPackerDef def = {});

    // The id of a region holding a copy of `surface` (any pixel format) on a page; 0 when
    // it is too large to share a page or no page can be made, and the picture is to have
    // a texture of its own.
    engine::TextureId add(SDL_Surface* surface);
    int pageCount() const { return int(m_pages.size()); }

private:
    SDL_Texture* page(int index);

    SDL_Renderer* m_renderer;
    TextureTable& m_textures;
    AtlasPacker m_packer;
    std::vector<SDL_Texture*> m_pages;  // owned by the table
    bool m_failed = false;              // a page could not be made: no more packing
};

}  // namespace platform
