// The table of fixed content paths, and the walk over the level records and descriptors
// that lists the files they name.
#include "game/content/contentPaths.hpp"

#include <cmath>
#include <set>

#include "game/setup/levelSetup.hpp"
#include "game/sheets/sheetDescriptor.hpp"

namespace game::content {

namespace {

struct FixedFile {
    const char* path;
    FileKind kind;
    int width = 0;
    int height = 0;
    int frames = 1;
};

constexpr FileKind kPicture = FileKind::picture;
constexpr FileKind kGrid = FileKind::grid;
constexpr FileKind kSound = FileKind::sound;
constexpr FileKind kMusic = FileKind::music;

// Where a picture is shown at several sizes (the logo, the text button, the share buttons),
// the file has the largest of them.
constexpr FixedFile kFixedFiles[] = {
    // Letterbox borders: the top and bottom strips are content width by 64; the side strips
    // are 100 wide and stretched to the screen's height.
    {"images/common/topBorder.jpg", kPicture, 1280, 64},
    {"images/common/downBorder.jpg", kPicture, 1280, 64},
    {"images/common/leftBorder.jpg", kPicture, 100, 800},
    {"images/common/rightBorder.jpg", kPicture, 100, 800},

    // The buttons and marks of the level scenes (the bars come from the common setup record).
    {"images/common/inventory/hintButton.png", kGrid, 82, 82, 16},
    {"images/common/inventory/buttonMenuOff.png", kPicture, 89, 89},
    {"images/common/inventory/buttonMenuOn.png", kPicture, 89, 89},
    {"images/common/hintAnimation.png", kGrid, 217, 217, 4},
    {"images/common/cross.png", kPicture, 53, 46},

    // Menus: the in-level menu, the logo and the main menu.
    {"images/menus/menuBackground.png", kPicture, 938, 714},
    {"images/menus/buttonInactive.png", kPicture, 313, 111},
    {"images/menus/howToPlay.jpg", kPicture, 1280, 800},
    {"images/logo.png", kPicture, 233, 190},
    {"images/menus/mainMenu/background.jpg", kPicture, 1280, 800},
    {"images/menus/mainMenu/pole.png", kPicture, 149, 721},
    {"images/menus/mainMenu/buttonPlay.png", kPicture, 407, 276},
    {"images/menus/mainMenu/buttonHowToPlay.png", kPicture, 368, 213},
    {"images/menus/mainMenu/buttonCredits.png", kPicture, 289, 182},
    {"images/menus/mainMenu/buttonExit.png", kPicture, 289, 197},
    {"images/menus/mainMenu/facebook.png", kPicture, 110, 110},
    {"images/menus/mainMenu/twitter.png", kPicture, 110, 110},
    {"images/menus/mainMenu/buttonQuessa.png", kPicture, 165, 150},
    {"images/menus/mainMenu/gamecenter.png", kPicture, 135, 132},
    {"images/menus/mainMenu/buttonSound.png", kGrid, 110, 110, 2},
    {"images/menus/mainMenu/rate.png", kGrid, 110, 110, 2},
    {"images/menus/credits/collectionLogo.png", kPicture, 63, 86},
    {"photoTwitter.jpg", kPicture, 600, 315},

    // Loading pictures, the lost-level selection and the map pieces.
    {"images/cutscenes/loadingSpheres/kure-kirik.jpg", kPicture, 1280, 800},
    {"images/cutscenes/loadingSpheres/kure1.jpg", kPicture, 1280, 800},
    {"images/cutscenes/loadingSpheres/kure2.jpg", kPicture, 1280, 800},
    {"images/cutscenes/loadingSpheres/kure3.jpg", kPicture, 1280, 800},
    {"images/lostLevels/levelSelection/background.jpg", kPicture, 1280, 800},
    {"images/lostLevels/levelSelection/1.jpg", kPicture, 398, 269},
    {"images/lostLevels/levelSelection/2.jpg", kPicture, 398, 269},
    {"images/lostLevels/levelSelection/3.jpg", kPicture, 398, 269},
    {"images/lostLevels/levelSelection/4.jpg", kPicture, 398, 269},
    {"images/lostLevels/levelSelection/5.jpg", kPicture, 398, 269},
    {"images/cutscenes/mapPieces/mapSplash2.jpg", kPicture, 360, 360},
    {"images/cutscenes/mapPieces/mapSplash3.jpg", kPicture, 360, 360},
    {"images/cutscenes/mapPieces/mapSplash4.jpg", kPicture, 360, 360},

    // Cutscenes.
    {"images/cutscenes/intro0.jpg", kPicture, 467, 434},
    {"images/cutscenes/intro1.jpg", kPicture, 403, 434},
    {"images/cutscenes/intro2.jpg", kPicture, 410, 434},
    {"images/cutscenes/intro3.jpg", kPicture, 1280, 419},
    {"images/cutscenes/introAct1.jpg", kPicture, 1280, 800},
    {"images/cutscenes/spiderBite/orumcek-1.jpg", kPicture, 623, 582},
    {"images/cutscenes/spiderBite/orumcek-2.jpg", kPicture, 623, 582},
    {"images/cutscenes/spiderBite/orumcek-3.jpg", kPicture, 623, 582},
    {"images/cutscenes/spiderBite/orumcek-4.jpg", kPicture, 623, 582},
    {"images/cutscenes/spiderBite/orumcek-5.jpg", kPicture, 623, 582},
    {"images/cutscenes/spiderBite/orumcek-6.jpg", kPicture, 623, 582},
    {"images/cutscenes/spiderBite/orumcek-7.jpg", kPicture, 623, 582},
    {"images/cutscenes/kitchenFireBefore/kapalimutfak.jpg", kPicture, 1024, 680},
    {"images/cutscenes/kitchenFireBefore/cakmak.jpg", kPicture, 1024, 680},
    {"images/cutscenes/kitchenFireAfter/background.jpg", kPicture, 1280, 800},
    {"images/cutscenes/snowyFlying/background.jpg", kPicture, 1280, 800},
    {"images/cutscenes/snowyLake/background.jpg", kPicture, 1280, 800},
    {"images/cutscenes/beforePark/background.jpg", kPicture, 1280, 800},
    {"images/cutscenes/afterPark/background.jpg", kPicture, 1280, 800},
    {"images/cutscenes/ending/ascension.jpg", kPicture, 1280, 800},
    {"images/cutscenes/ending/1.jpg", kPicture, 447, 320},
    {"images/cutscenes/ending/2.jpg", kPicture, 1280, 800},
    {"images/cutscenes/ending/hell.jpg", kPicture, 1280, 800},
    {"images/cutscenes/ending/hellDoor.jpg", kPicture, 277, 327},

    // What the level scenes build beside their records.
    {"images/levels/level1/fan.png", kPicture, 50, 49},
    {"images/levels/level1/damla.png", kPicture, 6, 16},
    {"images/levels/level1/damlaSplash.png", kGrid, 183, 66, 4},
    {"images/levels/level6/saat.png", kPicture, 110, 252},
    {"images/levels/level6/yelkovan.png", kGrid, 88, 88, 13},
    {"images/levels/level20/saat1.png", kGrid, 83, 83, 8},
    {"images/levels/level23/parlaktas.png", kGrid, 84, 84, 3},

    // Particle pictures.
    {"images/levels/level6/flame1.png", kPicture, 192, 192},
    {"images/levels/level6/flame2.png", kPicture, 192, 192},
    {"images/levels/level6/flame3.png", kPicture, 192, 192},
    {"images/levels/level6/flame4.png", kPicture, 192, 192},
    {"images/levels/level6/smoke4.png", kPicture, 256, 256},
    {"images/levels/level8/cloud9.png", kPicture, 192, 192},
    {"images/levels/level8/cloud10.png", kPicture, 192, 192},
    {"images/levels/level8/starcloud.png", kPicture, 192, 192},
    {"images/levels/level15/stars3.png", kPicture, 420, 420},
    {"images/levels/level23/colored_stars.png", kPicture, 128, 128},
    {"images/cutscenes/smoke5.png", kPicture, 96, 96},

    // Music and sounds that scenes and the toolkit name themselves.
    {"soundFiles/menu.mp3", kMusic},
    {"soundFiles/intro.mp3", kMusic},
    {"soundFiles/wyldmere-ending.mp3", kMusic},
    {"soundFiles/inventory.mp3", kSound},
    {"soundFiles/splash-open.mp3", kSound},
    {"soundFiles/splash-close.mp3", kSound},
    {"soundFiles/waterdrop.mp3", kSound},
    {"soundFiles/fire.mp3", kSound},
};

// Close-ups that their scenes show at another size than the loader's.
struct PopupSize {
    const char* path;
    Size size;
};
constexpr PopupSize kPopupSizes[] = {
    {"images/levels/level2/popupBackgrounds/mapSplash1.jpg", {360, 360}},
    {"images/levels/level8/popupBackgrounds/globeSplash.jpg", {826, 545}},
    {"images/levels/level16/popupBackgrounds/candysplash.jpg", {448, 322}},
    {"images/levels/level16/popupBackgrounds/slide19.jpg", {360, 360}},
    {"images/levels/level19/popupBackgrounds/ticket22.jpg", {360, 360}},
};

// The bottom bars as the loaders show them on the 1280 by 800 area.
constexpr int kInventoryBarHeight = 170;
constexpr int kHiddenObjectBarHeight = 116;

int whole(const std::optional<float>& v) { return v ? int(std::lround(*v)) : 0; }

// Collects files, keeping the first entry of each path.
class FileList {
public:
    void add(ContentFile file) {
        if (file.path.empty() || !m_seen.insert(file.path).second) return;
        m_files.push_back(std::move(file));
    }
    std::vector<ContentFile> take() { return std::move(m_files); }

private:
    std::set<std::string> m_seen;
    std::vector<ContentFile> m_files;
};

void addSheet(FileList& list, const std::string& descriptorName) {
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
        const Size size = popupPictureSize(popup.path);
        list.add({popup.path, FileKind::picture, size.width, size.height});
    }
    for (const ObjectEntry& e : setup.objects) {
        switch (appearanceRule(e)) {
            case Appearance::animated: addSheet(list, animatedSheetName(level, e.key)); break;
            case Appearance::animatedVariants:
                for (const std::string* id : {&e.id1, &e.id2, &e.id3, &e.id4})
                    if (!id->empty()) addSheet(list, animatedSheetName(level, *id));
                break;
            case Appearance::area: break;
            case Appearance::picture: list.add({e.src, FileKind::picture, whole(e.width), whole(e.height)}); break;
            case Appearance::pictureVariants:
                list.add({e.src1, FileKind::picture, whole(e.width1), whole(e.height1)});
                list.add({e.src2, FileKind::picture, whole(e.width2), whole(e.height2)});
                break;
            case Appearance::objectSheetFrame: addSheet(list, descriptorNameOf(objectSheetPath(level))); break;
        }
        addSound(list, e.objSound, FileKind::sound);
    }
}

// The carried `src` paths of hidden-object entries are not listed: the game never loads them.
void addHiddenObjectLevel(FileList& list, const HiddenObjectSetup& setup, const std::string& sheetPath) {
    list.add({setup.background, FileKind::picture, kRoomWidth, kRoomHeight});
    addSound(list, setup.music, FileKind::music);
    if (!setup.objects.empty() || setup.specialItem) addSheet(list, descriptorNameOf(sheetPath));
}

}  // namespace

std::vector<ContentFile> fixedContentFiles() {
    std::vector<ContentFile> files;
    for (const FixedFile& f : kFixedFiles) files.push_back({f.path, f.kind, f.width, f.height, f.frames});
    return files;
}

std::vector<ContentFile> levelContentFiles() {
    FileList list;
    const CommonSetup common = commonSetup();
    list.add({common.inventory, FileKind::picture, kRoomWidth, kInventoryBarHeight});
    list.add({common.inventoryHidden, FileKind::picture, kRoomWidth, kHiddenObjectBarHeight});
    for (int level : kAdventureLevels)
        if (auto adventure = adventureSetup(level)) addAdventureLevel(list, level, *adventure);
    for (int level : kHiddenObjectLevels)
        if (auto hidden = hiddenObjectSetup(level)) addHiddenObjectLevel(list, *hidden, objectSheetPath(level));
    for (int lost = 1; lost <= kLostLevelCount; ++lost)
        if (auto hidden = lostLevelSetup(lost)) addHiddenObjectLevel(list, *hidden, lostObjectSheetPath(lost));
    // Every descriptor's sheet, also those that no record reaches (yet).
    for (const std::string& name : sheetDescriptorNames()) addSheet(list, name);
    return list.take();
}

std::vector<ContentFile> allContentFiles() {
    FileList list;
    for (ContentFile& f : fixedContentFiles()) list.add(std::move(f));
    for (ContentFile& f : levelContentFiles()) list.add(std::move(f));
    return list.take();
}

Size popupPictureSize(const std::string& path) {
    for (const PopupSize& p : kPopupSizes)
        if (path == p.path) return p.size;
    return {kPopupPictureSize, kPopupPictureSize};
}

std::string animatedSheetName(int level, const std::string& keyOrVariant) {
    return "images.levels.level" + std::to_string(level) + "." + keyOrVariant;
}

std::string objectSheetPath(int level) { return "images/levels/level" + std::to_string(level) + "/objeler.png"; }

std::string lostObjectSheetPath(int lostLevel) {
    return "images/lostLevels/level" + std::to_string(lostLevel) + "/objeler.png";
}

}  // namespace game::content
