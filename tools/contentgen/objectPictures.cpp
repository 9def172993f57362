// The single pictures of adventure objects (`src`, `src1`, `src2` of the records), at the
// width and height that the record shows them. Each object is drawn as what it is, from the
// table of objectDrawings.hpp (the ladder, the open door, the letter, the television in its
// three states of repair, the gem, the bottle, the signs of level 23 so that the right sign
// can be matched to its mark); inventory icons show their drawing on a card. A JPG picture is
// a close-up of its own, the thing on a sheet of paper. No picture carries a word.
#include <cmath>

#include "drawings.hpp"
#include "game/setup/levelSetup.hpp"
#include "generators.hpp"

namespace contentgen {

namespace {

// A size of 0 means the record gave none, and objectPicture then uses 128 for that side. One
// record can yield up to three of these, all with the same key.
struct Picture {
    std::string path;
    std::string key;
    int width = 0;
    int height = 0;
};

bool contains(const std::string& s, std::string_view part) { return s.find(part) != std::string::npos; }

Canvas objectPicture(const Picture& p, const Lettering& lettering) {
    const int w = p.width > 0 ? p.width : 128, h = p.height > 0 ? p.height : 128;
    Canvas c(w, h);
    const Box whole{0, 0, float(w), float(h)};
    const bool isJpg = p.path.size() > 4 && p.path.compare(p.path.size() - 4, 4, ".jpg") == 0;
    const bool isIcon = contains(p.path, "con.png") || contains(p.key, "Icon");
    if (isJpg) c.paint([](int x, int y) { return mix({226, 214, 188}, {196, 180, 150}, hashNoise(x / 4, y / 4, 3)); });
    if (isIcon)
        drawIcon(c, lettering, p.key, whole, "");
    else
        drawThing(c, lettering, p.key, isJpg ? Box{w * 0.1f, h * 0.1f, w * 0.8f, h * 0.8f} : whole, "");
    return c;
}

}  // namespace

void addObjectPictures(Jobs& jobs, const Lettering& lettering) {
    // A missing size becomes 0, the value that objectPicture replaces with its default.
    auto size = [](const std::optional<float>& v) { return v ? int(std::lround(*v)) : 0; };
    for (int level : game::kAdventureLevels) {
        auto setup = game::adventureSetup(level);
        if (!setup) continue;
        for (const game::ObjectEntry& e : setup->objects) {
            std::vector<Picture> pictures;
            if (!e.src.empty()) pictures.push_back({e.src, e.key, size(e.width), size(e.height)});
            if (!e.src1.empty()) pictures.push_back({e.src1, e.key, size(e.width1), size(e.height1)});
            if (!e.src2.empty()) pictures.push_back({e.src2, e.key, size(e.width2), size(e.height2)});
            // The job holds its own copy of p because the vector ends with this pass of the loop.
            // The lettering is held by reference, so it must live until the jobs have run.
            for (const Picture& p : pictures)
                jobs.add(p.path, [p, &lettering](Output& out) { out.picture(p.path, objectPicture(p, lettering)); });
        }
    }
}

}  // namespace contentgen
