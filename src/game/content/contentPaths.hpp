// Every content file that the program names, with the size at which the game shows it: the
// fixed files that scenes, loaders and the toolkit name in their code (the rows of
// contentFiles.def), and the files that the level records and sheet descriptors name (rooms,
// close-ups at the sizes the records give them, object pictures, sheets, music and object
// sounds). The content generator draws the pack from these lists; the content check compares
// them with a content folder. Paths are relative to the content folder.
#pragma once

#include <string>
#include <vector>

#include "game/content/contentFiles.hpp"

namespace game {
struct NamedPath;
}

namespace game::content {

enum class FileKind {
    picture,  // one picture, shown at width by height
    grid,     // an image sheet of `frames` frames of width by height, laid in one row
    sheet,    // an image sheet cut by its descriptor; width by height is the sheet's size
    sound,    // a short sound effect, played once
    music,    // a stream that the game loops (or, for a cutscene, plays once)
};

struct ContentFile {
    std::string path;
    FileKind kind = FileKind::picture;
    int width = 0;  // 0 where the data gives no size
    int height = 0;
    int frames = 1;  // grid sheets only

    bool operator==(const ContentFile&) const = default;
};

// The room and hidden-object pictures fill the 1280 by 800 content area.
inline constexpr int kRoomWidth = 1280;
inline constexpr int kRoomHeight = 800;

// The files of the rows of contentFiles.def, in its order.
std::vector<ContentFile> fixedContentFiles();
// The files that the level records, the common setup record and the sheet descriptors name,
// each once; read afresh from the records at every call.
std::vector<ContentFile> levelContentFiles();
// Both lists, each path once (a fixed entry wins over a level entry of the same path).
std::vector<ContentFile> allContentFiles();

// The size at which a close-up picture is shown: the one its record gives, else the loader's
// kPopupPictureSize square.
Size popupPictureSize(const NamedPath& popup);
// The same for the close-up of that path, as the first adventure record that names it gives
// it (the records that share a close-up give it one size).
Size popupPictureSize(const std::string& path);

// The descriptor name of the sheet that an animated object of `level` is drawn from, given
// the key or variant id ("anahtar" of level 1 -> "images.levels.level1.anahtar").
std::string animatedSheetName(int level, const std::string& keyOrVariant);
// The object sheet of an adventure or hidden-object level, and of a lost level.
std::string objectSheetPath(int level);          // "images/levels/level3/objeler.png"
std::string lostObjectSheetPath(int lostLevel);  // "images/lostLevels/level3/objeler.png"

}  // namespace game::content
