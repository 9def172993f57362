// SDL_ttf behind a lock: fonts are opened once per pixel size and kept until the end.
#include "lettering.hpp"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace contentgen {

// Turns text into white alpha masks and paints them as labels with an optional halo. The
// constructor starts SDL_ttf and opens one size as a probe; render records a text and draws it
// under m_mutex, fitted calls render at falling sizes, and placeLabel centres the result for both
// labelExtent and drawLabel. The font cache and the set of asked texts are the state that threads
// share. An empty mask means that nothing was drawn, and it travels up through these calls to
// become an empty box.
Lettering::Lettering(std::string fontFile) : m_fontFile(std::move(fontFile)) {
    m_ready = TTF_Init() == 0;
    if (!m_ready) std::fprintf(stderr, "contentgen: no text: %s\n", TTF_GetError());
    m_ready = m_ready && font(16) != nullptr;
}

Lettering::~Lettering() {
    // Fonts must be closed while SDL_ttf is still running, so this comes before TTF_Quit. Null
    // entries are sizes that failed to open.
    for (auto& [size, f] : m_fonts)
        if (f) TTF_CloseFont(f);
    if (TTF_WasInit()) TTF_Quit();
}

TTF_Font* Lettering::font(int pixelSize) const {
    auto it = m_fonts.find(pixelSize);
    if (it != m_fonts.end()) return it->second;
    TTF_Font* f = TTF_WasInit() ? TTF_OpenFont(m_fontFile.c_str(), pixelSize) : nullptr;
    if (!f && TTF_WasInit() && m_fonts.empty())
        std::fprintf(stderr, "contentgen: cannot open %s: %s\n", m_fontFile.c_str(), TTF_GetError());
    // A failed open is stored as null too, so that size is not tried again. The map is then no
    // longer empty, which limits the message above to the first size ever opened.
    m_fonts.emplace(pixelSize, f);
    return f;
}

Canvas Lettering::render(const std::string& text, int pixelSize) const {
    // Held for the whole rendering, because font() may add to the cache and SDL_ttf changes a
    // font's own state as it draws.
    std::lock_guard lock(m_mutex);
    if (!text.empty()) m_asked.insert(text);
    // Without the font, no other size is tried: a failed open would leave SDL's error text
    // behind on the job's thread.
    if (!m_ready) return Canvas(0, 0);
    TTF_Font* f = font(pixelSize);
    if (!f || text.empty()) return Canvas(0, 0);
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!glyphs) return Canvas(0, 0);
    // RGBA32 fixes the byte order in memory on every platform, so the alpha is the fourth byte of
    // a pixel. Rows are stepped by pitch, which may exceed four times the width.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(glyphs);
    if (!rgba) return Canvas(0, 0);
    Canvas mask(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * size_t(rgba->pitch);
        for (int x = 0; x < rgba->w; ++x) mask.setPixel(x, y, {255, 255, 255, row[x * 4 + 3]});
    }
    SDL_FreeSurface(rgba);
    return mask;
}

Canvas Lettering::fitted(const std::string& text, int width, int height, int largest, int smallest) const {
    int size = std::max(smallest, std::min(largest, int(float(height) * 0.8f)));
    // The jump below adds 1 because --size follows it: at size 28 a mask 200 wide for a width of
    // 100 gives 15, and the next try is 14. Each round therefore ends on a smaller size, down to
    // `smallest`, whose mask is returned whether it fits or not.
    for (;; --size) {
        Canvas mask = render(text, size);
        if (size <= smallest || (mask.width() <= width && mask.height() <= height + size / 4)) return mask;
        // Jump close to the fitting size instead of stepping one pixel at a time.
        if (mask.width() > width)
            size = std::max(smallest + 1, int(float(size) * float(width) / float(mask.width())) + 1);
    }
}

std::set<std::string> Lettering::textsAsked() const {
    std::lock_guard lock(m_mutex);
    return m_asked;
}

namespace {

// The mask grown by r pixels on every side: each pixel the strongest within r across and down.
Canvas widened(const Canvas& mask, int r) {
    // Two passes, rows and then columns, give the same maximum as a full square of neighbours at
    // far less cost. Output column x lies over source column x - r, so its neighbours run from x -
    // 2r to x: with r = 2, column 5 reads source columns 1 to 5.
    const int w = mask.width() + 2 * r, h = mask.height() + 2 * r;
    std::vector<uint8_t> across(size_t(w) * size_t(mask.height()), 0);
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t a = 0;
            for (int k = std::max(0, x - 2 * r); k <= std::min(mask.width() - 1, x); ++k)
                a = std::max(a, mask.pixel(k, y).a);
            across[size_t(y) * size_t(w) + size_t(x)] = a;
        }
    Canvas out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t a = 0;
            for (int k = std::max(0, y - 2 * r); k <= std::min(mask.height() - 1, y); ++k)
                a = std::max(a, across[size_t(k) * size_t(w) + size_t(x)]);
            out.setPixel(x, y, {255, 255, 255, a});
        }
    return out;
}

// The label's mask, turned when it runs upwards, and its top left corner.
struct Placed {
    Canvas mask{0, 0};
    int x = 0, y = 0;
};

Placed placeLabel(const Lettering& lettering, const std::string& text, Box box, const LabelStyle& style) {
    const bool upwards = box.height > box.width * 1.6f;
    // A box 40 by 100 exceeds the ratio (100 > 64), so the text is fitted to a length of 100 and a
    // height of 40, then turned.
    const int along = int(upwards ? box.height : box.width), across = int(upwards ? box.width : box.height);
    if (along < 4 || across < 4) return {};
    Canvas mask = lettering.fitted(text, along, across, style.largest, style.smallest);
    if (mask.width() == 0) return {};
    if (upwards) mask = mask.turned();
    const Point c = box.centre();
    // Worked out before the return below moves the mask away.
    const int x = int(c.x - float(mask.width()) / 2), y = int(c.y - float(mask.height()) / 2);
    return {std::move(mask), x, y};
}

}  // namespace

// Shares placeLabel with drawLabel, so both give the same box for the same arguments. The halo is
// not counted in either.
Box labelExtent(const Lettering& lettering, const std::string& text, Box box, LabelStyle style) {
    const Placed p = placeLabel(lettering, text, box, style);
    return {float(p.x), float(p.y), float(p.mask.width()), float(p.mask.height())};
}

Box drawLabel(Canvas& canvas, const Lettering& lettering, const std::string& text, Box box, LabelStyle style) {
    const Placed p = placeLabel(lettering, text, box, style);
    if (p.mask.width() == 0) return {};
    if (style.halo.a) {
        // A mask 28 pixels high gets a rim of 2. The widened mask is larger by r on every side,
        // hence the shift by -r, and it is painted first so that the glyphs lie on top.
        const int r = std::max(1, std::min(p.mask.width(), p.mask.height()) / 14);
        canvas.drawTinted(widened(p.mask, r), p.x - r, p.y - r, style.halo);
    }
    canvas.drawTinted(p.mask, p.x, p.y, style.colour);
    return {float(p.x), float(p.y), float(p.mask.width()), float(p.mask.height())};
}

}  // namespace contentgen
