// Text for the generator's pictures, drawn with SDL_ttf from one font file. The only words a
// picture carries are words a player reads in the string tables (the name that a findable
// object's slot shows) and the game's own name on its logo; never a key, a file's name or a
// description of the picture. The lettering keeps every text it was asked for, so that a test
// can hold them against the string tables. Safe to use from several threads.
#pragma once

#include <map>
#include <mutex>
#include <set>
#include <string>

#include "canvas.hpp"

struct _TTF_Font;

namespace contentgen {

// The one word that pictures carry and no string table holds: the game's name, on its logo.
inline constexpr const char* kGameName = "Wyldmere";

class Lettering {
public:
    explicit Lettering(std::string fontFile);
    ~Lettering();
    Lettering(const Lettering&) = delete;
    Lettering& operator=(const Lettering&) = delete;

    bool isReady() const { return m_ready; }  // the font file opened
    // The text on one line at `pixelSize`, as an alpha mask (white where the glyphs are).
    Canvas render(const std::string& text, int pixelSize) const;
    // The largest size up to `largest` at which the text fits width by height (at least
    // `smallest`), rendered as a mask.
    Canvas fitted(const std::string& text, int width, int height, int largest, int smallest = 6) const;
    // Every text asked for so far, whether or not a font could draw it.
    std::set<std::string> textsAsked() const;

private:
    _TTF_Font* font(int pixelSize) const;  // the caller holds m_mutex

    std::string m_fontFile;
    bool m_ready = false;
    mutable std::mutex m_mutex;
    mutable std::map<int, _TTF_Font*> m_fonts;
    mutable std::set<std::string> m_asked;
};

// How a label stands out from what lies below it.
struct LabelStyle {
    Rgba colour{255, 255, 255, 255};
    Rgba halo{20, 16, 12, 200};  // a soft dark rim around the glyphs; alpha 0 for none
    int largest = 28;
    int smallest = 6;
};

struct Box {
    float x = 0, y = 0, width = 0, height = 0;
    Point centre() const { return {x + width / 2, y + height / 2}; }
    bool overlaps(const Box& o) const {
        return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
    }
};

// Where drawLabel would put `text` in the box; an empty box when nothing fits.
Box labelExtent(const Lettering& lettering, const std::string& text, Box box, LabelStyle style = {});
// Draws `text` centred in the box at the largest size that fits. In a box much taller than
// wide the text runs upwards. Returns where it went (an empty box when nothing fits).
Box drawLabel(Canvas& canvas, const Lettering& lettering, const std::string& text, Box box, LabelStyle style = {});

}  // namespace contentgen
