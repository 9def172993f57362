// Shelves are only ever added, and taken back only with their whole page: a page's pictures
// go together, so a page never has holes to fill again.
#include "platform/atlasPacker.hpp"

namespace platform {

namespace {

// A shelf more than this much taller than a picture would waste most of its row on it.
constexpr int kShelfSlackDivisor = 4;

}  // namespace

AtlasPacker::AtlasPacker(const AtlasPackerDef& def) : m_def(def) {}

std::optional<AtlasPlace> AtlasPacker::place(int width, int height) {
    if (width <= 0 || height <= 0 || width > m_def.largestSide || height > m_def.largestSide) return std::nullopt;
    const int cellWidth = width + 2 * m_def.padding, cellHeight = height + 2 * m_def.padding;
    if (cellWidth > m_def.pageSize || cellHeight > m_def.pageSize) return std::nullopt;
    for (int page = 0; page < pageCount(); ++page)
        if (auto placed = placeOnPage(page, cellWidth, cellHeight)) return placed;
    if (pageCount() >= m_def.maxPages) return std::nullopt;
    m_pages.emplace_back();
    return placeOnPage(pageCount() - 1, cellWidth, cellHeight);
}

void AtlasPacker::emptyPage(int page) {
    if (page >= 0 && page < pageCount()) m_pages[size_t(page)] = {};
}

std::optional<AtlasPlace> AtlasPacker::placeOnPage(int pageIndex, int cellWidth, int cellHeight) {
    Page& page = m_pages[size_t(pageIndex)];
    Shelf* snug = nullptr;   // the lowest shelf that fits without wasting much of its height
    Shelf* roomy = nullptr;  // the lowest shelf that fits at all
    for (Shelf& shelf : page.shelves) {
        if (shelf.height < cellHeight || shelf.usedWidth + cellWidth > m_def.pageSize) continue;
        if (!roomy || shelf.height < roomy->height) roomy = &shelf;
        const bool fitsSnugly = shelf.height - cellHeight <= shelf.height / kShelfSlackDivisor;
        if (fitsSnugly && (!snug || shelf.height < snug->height)) snug = &shelf;
    }
    Shelf* shelf = snug;
    if (!shelf && page.usedHeight + cellHeight <= m_def.pageSize) {
        shelf = &page.shelves.emplace_back(Shelf{page.usedHeight, cellHeight, 0});
        page.usedHeight += cellHeight;
    }
    if (!shelf) shelf = roomy;  // the page is out of rows: a taller shelf still beats a new page
    if (!shelf) return std::nullopt;
    AtlasPlace placed{pageIndex, shelf->usedWidth + m_def.padding, shelf->y + m_def.padding};
    shelf->usedWidth += cellWidth;
    return placed;
}

}  // namespace platform
