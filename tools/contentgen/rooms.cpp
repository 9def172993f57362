// The rooms and close-ups of the adventure levels, drawn from the setup records. A room is a
// calm backdrop on which every touch area of each level that shows the room is outlined
// faintly and labelled with its key. Objects with a picture of their own are drawn by that
// picture alone, never into the room, so a taken object leaves nothing behind. A room that a lost level also uses as
// its hidden-object picture is strewn with clutter under the spots. A close-up is a framed picture, shown at its
// scene's size, named after its file. The lost-level selection shows each lost level's room small, under a banner; the
// room's job draws it from the room.
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "drawings.hpp"
#include "game/content/contentPaths.hpp"
#include "game/setup/levelSetup.hpp"
#include "game/sheets/sheetDescriptor.hpp"
#include "generators.hpp"
#include "scenery.hpp"

namespace contentgen {

namespace {

using game::AdventureSetup;
using game::ObjectEntry;

// The room of each level that has one of its own, by the level whose record names it first.
const std::map<int, Theme> kRoomThemes = {
    {1, {"cellar", false, 0.58f}},
    {2, {"hall", false, 0.08f}},
    {5, {"back room", false, 0.33f}},
    {6, {"kitchen", false, 0.03f}},
    {7, {"backyard", true, 0.28f}},
    {8, {"study", false, 0.72f}},
    {12, {"television room", false, 0.12f}},
    {13, {"robot room", false, 0.5f}},
    {14, {"ruby socket", false, 0.9f}},
    {15, {"frozen lake", true, 0.55f}},
    {16, {"park", true, 0.22f}},
    {17, {"graveyard", true, 0.42f}},
    {20, {"mechanism room", false, 0.15f}},
    {23, {"symbol chamber", false, 0.78f}},
};

// Touch areas that lie on a close-up rather than in the room, which the record cannot tell.
const std::set<std::pair<int, std::string>> kNotInRoom = {{15, "closetArea"}, {15, "letter"}};

// A level that shows another level's room draws its own close-ups in a hue of its own.
const std::map<int, float> kCloseUpHues = {{19, 0.372f}};

// The theme of the room that `level`'s record names first.
Theme roomTheme(int level) {
    auto it = kRoomThemes.find(level);
    return it != kRoomThemes.end() ? it->second : Theme{"room", false, float(level) / 25.0f};
}

float closeUpHue(int level) {
    auto own = kCloseUpHues.find(level);
    return own != kCloseUpHues.end() ? own->second : roomTheme(level).hue;
}

struct Spot {
    std::string label;
    Box box;
};

void addSpots(std::vector<Spot>& spots, int level, const ObjectEntry& e) {
    if (e.isPopupObject || kNotInRoom.count({level, e.key})) return;
    if (game::appearanceRule(e) != game::Appearance::area || !e.width || !e.height) return;
    const game::content::Size size{int(*e.width), int(*e.height)};
    if (size.width < 4 || size.height < 4) return;
    auto place = [&](std::optional<float> x, std::optional<float> y, const std::string& label) {
        if (!x || !y) return;
        const Box box{*x - float(size.width) / 2, *y - float(size.height) / 2, float(size.width), float(size.height)};
        // Levels that share a room often share spots too (the park of levels 16 and 19).
        const bool known = std::any_of(spots.begin(), spots.end(), [&](const Spot& s) {
            return s.label == label && s.box.x == box.x && s.box.y == box.y && s.box.width == box.width
                   && s.box.height == box.height;
        });
        if (!known) spots.push_back({label, box});
    };
    if (e.x && e.y) return place(e.x, e.y, e.key);
    const std::optional<float> xs[] = {e.x1, e.x2, e.x3, e.x4}, ys[] = {e.y1, e.y2, e.y3, e.y4};
    for (int i = 0; i < 4; ++i) place(e.x ? e.x : xs[i], e.y ? e.y : ys[i], e.key + " " + std::to_string(i + 1));
}

// Outlines a spot and labels it, moving the label to the spot's top or bottom edge, or just
// outside it, when the middle would cover a label already drawn (spots that share a place,
// such as two doors of two levels at one place).
void drawSpot(Canvas& c, const Lettering& lettering, const Spot& s, std::vector<Box>& labels) {
    const Rgba line{255, 255, 255, 120};
    const Rgba inside{255, 255, 255, 24};
    const Box& b = s.box;
    const float r = std::min(10.0f, std::min(b.width, b.height) / 4);
    c.fill(roundedRectShape(b.x, b.y, b.width, b.height, r), inside, b.x - 2, b.y - 2, b.width + 4, b.height + 4);
    c.fill(outlineOf(roundedRectShape(b.x, b.y, b.width, b.height, r), 2.0f), line, b.x - 3, b.y - 3, b.width + 6,
           b.height + 6);
    const LabelStyle style{.colour = Rgba{255, 255, 255, 225}, .halo = {10, 8, 6, 170}, .largest = 24, .smallest = 7};
    const float bandHeight = std::min(b.height - 4, 26.0f);
    const float band = std::max(bandHeight, 16.0f), wide = std::max(b.width, 90.0f);
    std::vector<Box> candidates;
    if (b.height > b.width * 1.6f) candidates.push_back({b.x + 2, b.y + 2, b.width - 4, b.height - 4});
    candidates.push_back({b.x + 3, b.y + (b.height - bandHeight) / 2, b.width - 6, bandHeight});
    candidates.push_back({b.x + 3, b.y + 3, b.width - 6, bandHeight});
    candidates.push_back({b.x + 3, b.y + b.height - bandHeight - 3, b.width - 6, bandHeight});
    candidates.push_back({b.centre().x - wide / 2, b.y - band - 2, wide, band});
    candidates.push_back({b.centre().x - wide / 2, b.y + b.height + 2, wide, band});
    for (const Box& candidate : candidates) {
        const Box extent = labelExtent(lettering, s.label, candidate, style);
        if (extent.width == 0) continue;
        if (std::none_of(labels.begin(), labels.end(), [&](const Box& l) { return l.overlaps(extent); })) {
            labels.push_back(drawLabel(c, lettering, s.label, candidate, style));
            return;
        }
    }
    labels.push_back(drawLabel(c, lettering, s.label, candidates.front(), style));
}

struct Room {
    std::vector<int> levels;
    std::vector<Spot> spots;
    bool isHiddenObjectPicture = false;
    std::set<std::string> hiddenIds;  // the lost levels' objects, kept out of the clutter's words
    std::vector<int> lostLevels;      // the lost levels played in this room
};

const game::content::Picture& selectionPictureOf(int lostLevel) {
    return game::content::kLostLevelPictures[lostLevel - 1];
}

// The selection's picture of a lost level: its room, small, under a banner with its number.
Canvas selectionPicture(const Canvas& room, int lostLevel, const Lettering& lettering) {
    const game::content::Picture& picture = selectionPictureOf(lostLevel);
    const float w = float(picture.width), h = float(picture.height);
    Canvas c = room.scaled(picture.width, picture.height);
    c.fill(roundedRectShape(0, h * 0.72f, w, h * 0.28f, 0), {0, 0, 0, 150});
    drawLabel(c, lettering, "Lost level " + std::to_string(lostLevel), {8, h * 0.74f, w - 16, h * 0.24f},
              {.largest = 40});
    c.fill(outlineOf(roundedRectShape(2, 2, w - 4, h - 4, 8), 4), {230, 200, 120});
    return c;
}

Canvas roomPicture(const std::string& path, const Room& room, const Lettering& lettering) {
    Canvas c(game::content::kRoomWidth, game::content::kRoomHeight);
    const Theme theme = roomTheme(room.levels.front());
    const uint32_t seed = stableHash(path);
    paintBackdrop(c, theme, seed);
    if (!theme.outdoor) paintFurniture(c, theme, seed, room.isHiddenObjectPicture ? 6 : 3);
    if (room.isHiddenObjectPicture) scatterClutter(c, lettering, seed, 140, c.height() - 116, room.hiddenIds);
    vignette(c, 0.35f);
    std::vector<Spot> spots = room.spots;
    std::stable_sort(spots.begin(), spots.end(), [](const Spot& a, const Spot& b) {
        return a.box.width * a.box.height > b.box.width * b.box.height;
    });
    std::vector<Box> labels;
    for (const Spot& s : spots) drawSpot(c, lettering, s, labels);
    std::string levels;
    for (int level : room.levels) levels += (levels.empty() ? "level " : ", ") + std::to_string(level);
    cornerCaption(c, lettering, theme.name + " \xc2\xb7 " + levels);
    return c;
}

Canvas popupPicture(const std::string& path, int level, const Lettering& lettering) {
    const game::content::Size size = game::content::popupPictureSize(path);
    const float w = float(size.width), h = float(size.height);
    const std::string stem = fileStem(path);
    const uint32_t seed = stableHash(path);
    const float hue = closeUpHue(level) + float(seed % 100) / 1000.0f;
    Canvas c(size.width, size.height);
    c.paint([&](int x, int y) {
        const float dx = (float(x) - w / 2) / w, dy = (float(y) - h / 2) / h;
        const float light = 1 - std::min(1.0f, std::sqrt(dx * dx + dy * dy) * 1.6f);
        return shade(hsv(hue, 0.3f, 0.25f + 0.3f * light), (hashNoise(x / 2, y / 2, seed) - 0.5f) * 0.06f);
    });
    Canvas motif(size.width, size.height);
    drawMotif(motif, stem, {w * 0.22f, h * 0.22f, w * 0.56f, h * 0.56f}, hsv(hue + 0.5f, 0.3f, 0.6f));
    c.drawTinted(motif, 0, 0, hsv(hue + 0.5f, 0.25f, 0.65f, 70));
    const float frame = std::max(6.0f, w / 40);
    c.fill(outlineOf(roundedRectShape(frame / 2, frame / 2, w - frame, h - frame, frame), frame),
           hsv(hue + 0.05f, 0.45f, 0.2f));
    c.fill(outlineOf(roundedRectShape(frame * 1.2f, frame * 1.2f, w - frame * 2.4f, h - frame * 2.4f, frame), 2),
           hsv(hue + 0.08f, 0.3f, 0.7f, 160));
    drawLabel(c, lettering, stem, {w * 0.1f, h * 0.05f, w * 0.8f, h * 0.13f}, {.largest = 44});
    drawLabel(c, lettering, "close-up \xc2\xb7 level " + std::to_string(level),
              {w * 0.2f, h * 0.86f, w * 0.6f, h * 0.07f}, {.colour = {235, 225, 205, 200}, .largest = 18});
    return c;
}

struct Rooms {
    std::map<std::string, Room> rooms;
    std::map<std::string, int> popups;  // path -> the first level that shows it
};

Rooms collectRooms() {
    Rooms all;
    auto& [rooms, popups] = all;
    for (int level : game::kAdventureLevels) {
        const std::optional<AdventureSetup> setup = game::adventureSetup(level);
        if (!setup) continue;
        for (const game::NamedPath& background : setup->backgrounds) {
            Room& room = rooms[background.path];
            room.levels.push_back(level);
            for (const ObjectEntry& e : setup->objects) addSpots(room.spots, level, e);
        }
        for (const game::NamedPath& popup : setup->popupBackgrounds) popups.emplace(popup.path, level);
    }
    for (int lost = 1; lost <= game::kLostLevelCount; ++lost) {
        const auto setup = game::lostLevelSetup(lost);
        if (!setup) continue;
        auto it = rooms.find(setup->background);
        if (it == rooms.end()) continue;
        it->second.isHiddenObjectPicture = true;
        it->second.lostLevels.push_back(lost);
        for (const game::HiddenObjectEntry& e : setup->objects) it->second.hiddenIds.insert(e.id);
    }
    return all;
}

}  // namespace

void addRooms(Jobs& jobs, const Lettering& lettering) {
    const auto [rooms, popups] = collectRooms();
    for (auto& [path, room] : rooms) {
        std::vector<std::string> paths = {path};
        for (int lost : room.lostLevels) paths.push_back(selectionPictureOf(lost).path);
        jobs.add(paths, [path, room, &lettering](Output& out, const std::vector<std::string>& mine) {
            const Canvas picture = roomPicture(path, room, lettering);
            for (const std::string& file : mine) {
                if (file == path) out.picture(path, picture);
                for (int lost : room.lostLevels)
                    if (file == selectionPictureOf(lost).path)
                        out.picture(file, selectionPicture(picture, lost, lettering));
            }
        });
    }
    for (auto& [path, level] : popups)
        jobs.add(path,
                 [path, level, &lettering](Output& out) { out.picture(path, popupPicture(path, level, lettering)); });
}

}  // namespace contentgen
