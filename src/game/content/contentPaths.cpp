// The fixed list, made from the rows of contentFiles.def, and the walk over the level records
// and descriptors that lists the files they name.
#include "game/content/contentPaths.hpp"

#include <cmath>
#include <set>

#include "game/setup/levelSetup.hpp"
#include "game/sheets/sheetDescriptor.hpp"

namespace game::content {

namespace {

// The fixed list, made from the constants of the table's rows; a series (an array of
// constants) is added whole.
class FixedTable {
public:
    // The list leaves by move, so the table is empty afterwards; fixedContentFiles calls this
    // once, after the last row is added.
    std::vector<ContentFile> take() { return std::move(m_files); }

    void add(const Picture& p) { m_files.push_back({p.path, FileKind::picture, p.width, p.height}); }
    // Width and height are those of one frame, not of the whole row: 4 frames of 100 by 50 are
    // entered as 100, 50 and 4, although the sheet is 400 wide.
    void add(const GridSheet& g) { m_files.push_back({g.path, FileKind::grid, g.frameWidth, g.frameHeight, g.frames}); }
    void add(const Sound& s) { m_files.push_back({s.path, FileKind::sound}); }
    void add(const Music& m) { m_files.push_back({m.path, FileKind::music}); }
    // Takes the arrays that CONTENT_SERIES rows become. Overload resolution on the element type
    // sends each constant to the matching add above, so a series of pictures gives one entry per
    // picture, in array order.
    template <class T, size_t N>
    void add(const T (&series)[N]) {
        for (const T& constant : series) add(constant);
    }

private:
    std::vector<ContentFile> m_files;
};

// Record sizes are optional floats while a ContentFile holds ints: 99.5 becomes 100, and an absent
// size becomes 0.
int whole(const std::optional<float>& v) { return v ? int(std::lround(*v)) : 0; }

// Collects files, keeping the first entry of each path.
class FileList {
public:
    void add(ContentFile file) {
        // The insert both asks whether the path is known and records it. As the first entry wins,
        // the order in which callers add files decides which kind and size a shared path keeps.
        if (file.path.empty() || !m_seen.insert(file.path).second) return;
        m_files.push_back(std::move(file));
    }
    std::vector<ContentFile> take() { return std::move(m_files); }

private:
    std::set<std::string> m_seen;
    std::vector<ContentFile> m_files;
};

void addSheet(FileList& list, const std::string& descriptorName) {
    // A name without a descriptor is still listed, with size 0 by 0.
    auto descriptor = sheetDescriptor(descriptorName);
    list.add({.path = imagePathOf(descriptorName),
              .kind = FileKind::sheet,
              .width = descriptor ? descriptor->sheetContentWidth : 0,
              .height = descriptor ? descriptor->sheetContentHeight : 0});
}

void addSound(FileList& list, const std::string& path, FileKind kind) {
    if (!path.empty()) list.add({.path = path, .kind = kind});
}

// The loader names a level's sheets by the level it loads, which is `level` here.
void addAdventureLevel(FileList& list, int level, const AdventureSetup& setup) {
    addSound(list, setup.music, FileKind::music);
    for (const NamedPath& room : setup.backgrounds) list.add({room.path, FileKind::picture, kRoomWidth, kRoomHeight});
    for (const NamedPath& popup : setup.popupBackgrounds) {
        const Size size = popupPictureSize(popup);
        list.add({popup.path, FileKind::picture, size.width, size.height});
    }
    for (const ObjectEntry& e : setup.objects) {
        // The appearance decides which fields of the entry are read; a source or id that its
        // appearance does not use is not listed from here.
        switch (appearanceRule(e)) {
            case Appearance::animated: addSheet(list, animatedSheetName(level, e.key)); break;
            case Appearance::animatedVariants:
                // Unused variants have to be skipped here: for level 4 an empty id would still
                // give the name "images.levels.level4.", which is not empty itself.
                for (const std::string* id : {&e.id1, &e.id2, &e.id3, &e.id4})
                    if (!id->empty()) addSheet(list, animatedSheetName(level, *id));
                break;
            // An area brings no picture, but this break leaves only the switch, so its sound is
            // still added below.
            case Appearance::area: break;
            case Appearance::picture: list.add({e.src, FileKind::picture, whole(e.width), whole(e.height)}); break;
            case Appearance::pictureVariants:
                list.add({e.src1, FileKind::picture, whole(e.width1), whole(e.height1)});
                list.add({e.src2, FileKind::picture, whole(e.width2), whole(e.height2)});
                break;
            // Objects cut from the level's common sheet each ask for the same path, and FileList
            // keeps one entry.
            case Appearance::objectSheetFrame: addSheet(list, descriptorNameOf(objectSheetPath(level))); break;
        }
        addSound(list, e.objSound, FileKind::sound);
    }
}

// The carried `src` paths of hidden-object entries are not listed: the game never loads them.
void addHiddenObjectLevel(FileList& list, const HiddenObjectSetup& setup, const std::string& sheetPath) {
    list.add({setup.background, FileKind::picture, kRoomWidth, kRoomHeight});
    addSound(list, setup.music, FileKind::music);
    // A level with neither objects nor a special item names no sheet. The caller passes the path
    // because levels and lost levels keep their sheets in different folders.
    if (!setup.objects.empty() || setup.specialItem) addSheet(list, descriptorNameOf(sheetPath));
}

}  // namespace

std::vector<ContentFile> fixedContentFiles() {
    FixedTable table;
// The constants already exist from contentFiles.hpp; here the same table is included again with
// the macros turned into calls, so a new row reaches this list without a change here. The macros
// must be defined before the include and are removed after it.
#define CONTENT_FILE(Type, name, ...) table.add(name);
#define CONTENT_SERIES(Type, name, ...) table.add(name);
#include "game/content/contentFiles.def"
#undef CONTENT_FILE
#undef CONTENT_SERIES
    return table.take();
}

std::vector<ContentFile> levelContentFiles() {
    FileList list;
    const CommonSetup common = commonSetup();
    list.add({common.inventory, FileKind::picture, kRoomWidth, kInventoryBarHeight});
    list.add({common.inventoryHidden, FileKind::picture, kRoomWidth, kHiddenObjectBarHeight});
    // A level without a record is skipped, here and in the two loops below.
    for (int level : kAdventureLevels)
        if (auto adventure = adventureSetup(level)) addAdventureLevel(list, level, *adventure);
    for (int level : kHiddenObjectLevels)
        if (auto hidden = hiddenObjectSetup(level)) addHiddenObjectLevel(list, *hidden, objectSheetPath(level));
    // Lost levels have their own numbers, so lost level 3 and level 3 lead to different records
    // and sheet paths.
    for (int lost = 1; lost <= kLostLevelCount; ++lost)
        if (auto hidden = lostLevelSetup(lost)) addHiddenObjectLevel(list, *hidden, lostObjectSheetPath(lost));
    // Every descriptor's sheet, also those that no record reaches (yet).
    for (const std::string& name : sheetDescriptorNames()) addSheet(list, name);
    return list.take();
}

std::vector<ContentFile> allContentFiles() {
    FileList list;
    // The fixed files go in first, which is what lets them win over level entries. The returned
    // vector lives until the loop ends, so its elements can be moved out.
    for (ContentFile& f : fixedContentFiles()) list.add(std::move(f));
    for (ContentFile& f : levelContentFiles()) list.add(std::move(f));
    return list.take();
}

Size popupPictureSize(const NamedPath& popup) {
    // Both sides must be positive for the record's size to count: 300 by 0 gives the 500 by 500
    // default, not a mix of the two.
    if (popup.width > 0 && popup.height > 0) return {popup.width, popup.height};
    return {kPopupPictureSize, kPopupPictureSize};
}

Size popupPictureSize(const std::string& path) {
    // Searches the adventure records in level order and stops at the first match. A path that none
    // of them names gets the same default as a close-up without a size.
    for (int level : kAdventureLevels)
        if (auto setup = adventureSetup(level))
            for (const NamedPath& popup : setup->popupBackgrounds)
                if (popup.path == path) return popupPictureSize(popup);
    return {kPopupPictureSize, kPopupPictureSize};
}

std::string animatedSheetName(int level, const std::string& keyOrVariant) {
    return "images.levels.level" + std::to_string(level) + "." + keyOrVariant;
}

// This is a file path with slashes, whereas animatedSheetName gives a dotted descriptor name;
// addSheet expects the latter, so callers here convert with descriptorNameOf first.
std::string objectSheetPath(int level) { return "images/levels/level" + std::to_string(level) + "/objeler.png"; }

std::string lostObjectSheetPath(int lostLevel) {
    return "images/lostLevels/level" + std::to_string(lostLevel) + "/objeler.png";
}

}  // namespace game::content
