// Each row of a plane is whole 64-bit words, bit x % 64 of word x / 64 for column x, so that a
// row's part is read a word at a time.
#include "platform/coverageMask.hpp"

#include <algorithm>
#include <bit>

namespace platform {

namespace {

// Keeps two bit planes over a pixel grid, one for pixels with any alpha and one for fully opaque
// pixels, and answers questions about rectangles from them. Painting clips its rectangle to the
// grid and writes both planes together, so they agree for each pixel. The queries clip in the same
// way, then test whole words through a column mask instead of single pixels. Bounds found in the
// first plane can then be turned into the part of a source rectangle still worth drawing.
constexpr int kWordBits = 64;

// The bits of columns [from, to) that lie in word `word`.
uint64_t columnsOfWord(int word, int from, int to) {
    const int first = std::max(from - word * kWordBits, 0), last = std::min(to - word * kWordBits, kWordBits);
    if (last <= first) return 0;
    // Shifting a 64-bit value by 64 is undefined, so a full word gets its own case. Columns 60 to
    // 70 give bits 60–63 in word 0 and bits 0–5 in word 1.
    const uint64_t upTo = last == kWordBits ? ~uint64_t(0) : (uint64_t(1) << last) - 1;
    return upTo & ~((uint64_t(1) << first) - 1);
}

}  // namespace

// These initializers read earlier members, so the declaration order in the class matters. A width
// of 100 takes two words per row, and both planes start at zero: nothing seen, nothing hiding.
CoverageMask::CoverageMask(int width, int height)
    : m_width(std::max(width, 0)),
      m_height(std::max(height, 0)),
      m_wordsPerRow((m_width + kWordBits - 1) / kWordBits),
      m_seen(size_t(m_wordsPerRow) * size_t(m_height)),
      m_hiding(m_seen.size()) {}

SDL_Rect CoverageMask::clipped(const SDL_Rect& area) const {
    const int left = std::max(area.x, 0), top = std::max(area.y, 0);
    const int right = std::min(area.x + area.w, m_width), bottom = std::min(area.y + area.h, m_height);
    return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

void CoverageMask::paint(int x, int y, int w, int h, const uint32_t* argb, int pitch) {
    const SDL_Rect inside = clipped({x, y, w, h});
    for (int row = inside.y; row < inside.y + inside.h; ++row) {
        // Source rows and columns count from the unclipped x and y, so a rectangle cut at the left
        // or top still reads the matching pixels.
        const auto* pixels = reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(argb)
                                                               + size_t(row - y) * size_t(pitch));
        uint64_t* seen = m_seen.data() + size_t(row) * size_t(m_wordsPerRow);
        uint64_t* hiding = m_hiding.data() + size_t(row) * size_t(m_wordsPerRow);
        for (int column = inside.x; column < inside.x + inside.w; ++column) {
            const uint32_t alpha = pixels[column - x] >> 24;
            const uint64_t bit = uint64_t(1) << (column % kWordBits);
            const size_t word = size_t(column / kWordBits);
            // Bits are cleared as well as set, so painting over an area replaces what was noted
            // there.
            seen[word] = alpha > 0 ? seen[word] | bit : seen[word] & ~bit;
            hiding[word] = alpha == 255 ? hiding[word] | bit : hiding[word] & ~bit;
        }
    }
}

std::optional<SDL_Rect> CoverageMask::seenBounds(const SDL_Rect& area) const {
    const SDL_Rect inside = clipped(area);
    if (inside.w == 0 || inside.h == 0) return std::nullopt;
    const int firstWord = inside.x / kWordBits, lastWord = (inside.x + inside.w - 1) / kWordBits;
    // The sides start crossed over, so the first seen bit sets both; top stays -1 until a row has
    // one.
    int left = inside.x + inside.w, right = inside.x, top = -1, bottom = -1;
    for (int row = inside.y; row < inside.y + inside.h; ++row) {
        const uint64_t* seen = m_seen.data() + size_t(row) * size_t(m_wordsPerRow);
        bool any = false;
        for (int word = firstWord; word <= lastWord; ++word) {
            const uint64_t bits = seen[word] & columnsOfWord(word, inside.x, inside.x + inside.w);
            if (!bits) continue;
            any = true;
            left = std::min(left, word * kWordBits + std::countr_zero(bits));
            // The right side is exclusive: bits 3–5 of word 1 give left 67 and right 128 - 58 =
            // 70.
            right = std::max(right, word * kWordBits + kWordBits - std::countl_zero(bits));
        }
        if (!any) continue;
        if (top < 0) top = row;
        bottom = row + 1;
    }
    if (top < 0) return std::nullopt;
    return SDL_Rect{left, top, right - left, bottom - top};
}

bool CoverageMask::hides(const SDL_Rect& area) const {
    const SDL_Rect inside = clipped(area);
    const int firstWord = inside.x / kWordBits, lastWord = (inside.x + inside.w - 1) / kWordBits;
    for (int row = inside.y; row < inside.y + inside.h; ++row) {
        const uint64_t* hiding = m_hiding.data() + size_t(row) * size_t(m_wordsPerRow);
        for (int word = firstWord; word <= lastWord; ++word) {
            const uint64_t wanted = columnsOfWord(word, inside.x, inside.x + inside.w);
            if ((hiding[word] & wanted) != wanted) return false;
        }
    }
    return true;
}

SDL_Rect keptPart(const SDL_Rect& src, const std::optional<SDL_Rect>& seen) {
    if (!seen || seen->w <= 0 || seen->h <= 0) return {src.x, src.y, 0, 0};
    // Seen bounds may lie in the ring outside src, hence the clipping. With src {0, 0, 32, 32},
    // seen {10, 10, 5, 5} keeps {9, 9, 7, 7}.
    const SDL_Rect margin = grown(*seen, 1);
    const int left = std::max(margin.x, src.x), top = std::max(margin.y, src.y);
    const int right = std::min(margin.x + margin.w, src.x + src.w),
              bottom = std::min(margin.y + margin.h, src.y + src.h);
    if (right <= left || bottom <= top) return {src.x, src.y, 0, 0};
    return {left, top, right - left, bottom - top};
}

}  // namespace platform
