// Where pictures go on shared atlas pages: a shelf packer. Each page is cut into shelves
// (rows) from the top; a picture goes on the lowest-waste shelf that has room, else on a
// new shelf, else on a new page. Every picture keeps a ring of padding around it, which the
// atlas fills with copies of the picture's edge, so that filtering at an edge never blends
// in a neighbour. Pure bookkeeping: no pixels, no SDL.
#pragma once

#include <optional>
#include <vector>

namespace platform {

struct AtlasPackerDef {
    int pageSize = 2048;     // pages are square
    int padding = 2;         // on every side of each picture
    int largestSide = 1024;  // a picture wider or taller than this keeps a texture of its own
    int maxPages = 4;        // pages at most: beyond, a page is emptied to be filled again
};

// The picture's own top-left corner on its page, padding excluded.
struct AtlasPlace {
    int page = 0;
    int x = 0;
    int y = 0;
};

class AtlasPacker {
public:
    explicit AtlasPacker(const AtlasPackerDef& def = {});

    // A place for a width × height picture, opening a shelf or a page when needed; nothing
    // for an empty picture or one above largestSide (or too large for a page with its padding),
    // or when every page is full and there are maxPages.
    std::optional<AtlasPlace> place(int width, int height);
    // Takes every shelf of the page back, so that pictures fill it from its top again.
    void emptyPage(int page);
    int pageCount() const { return int(m_pages.size()); }
    const AtlasPackerDef& def() const { return m_def; }

private:
    struct Shelf {
        int y = 0;
        int height = 0;  // padding included
        int usedWidth = 0;
    };
    struct Page {
        std::vector<Shelf> shelves;
        int usedHeight = 0;
    };
    std::optional<AtlasPlace> placeOnPage(int pageIndex, int cellWidth, int cellHeight);

    AtlasPackerDef m_def;
    std::vector<Page> m_pages;
};

}  // namespace platform
