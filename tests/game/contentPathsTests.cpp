// The lists of content files: the fixed table is well formed (each path once, a size for
// every picture, the right file type for each kind); the level files follow the records and
// descriptors (rooms at full size, close-ups at the size their record gives, animated objects'
// sheets by the level that loads them, a room that two levels share listed once); and the
// whole list names each path once, with the fixed table's entry where both name a path.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "game/content/contentPaths.hpp"
#include "game/sheets/sheetDescriptor.hpp"

using namespace game;
using namespace game::content;

namespace {

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

std::optional<ContentFile> find(const std::vector<ContentFile>& files, const std::string& path) {
    auto it = std::find_if(files.begin(), files.end(), [&](const ContentFile& f) { return f.path == path; });
    if (it == files.end()) return std::nullopt;
    return *it;
}

}  // namespace

TEST(FixedContentFiles, eachPathOnceWithASizeAndTheFileTypeOfItsKind) {
    std::set<std::string> seen;
    for (const ContentFile& f : fixedContentFiles()) {
        SCOPED_TRACE(f.path);
        EXPECT_TRUE(seen.insert(f.path).second) << "listed twice";
        const bool isAudio = f.kind == FileKind::sound || f.kind == FileKind::music;
        EXPECT_EQ(isAudio, endsWith(f.path, ".mp3"));
        if (isAudio) continue;
        EXPECT_TRUE(endsWith(f.path, ".png") || endsWith(f.path, ".jpg"));
        EXPECT_GT(f.width, 0);
        EXPECT_GT(f.height, 0);
        EXPECT_EQ(f.frames > 1, f.kind == FileKind::grid);
    }
}

TEST(LevelContentFiles, followTheRecordsAndDescriptors) {
    const std::vector<ContentFile> files = levelContentFiles();
    const auto room = find(files, "images/levels/level1/background.jpg");
    ASSERT_TRUE(room);
    EXPECT_EQ((ContentFile{room->path, FileKind::picture, kRoomWidth, kRoomHeight}), *room);

    const auto music = find(files, "soundFiles/act1.mp3");
    ASSERT_TRUE(music);
    EXPECT_EQ(FileKind::music, music->kind);

    const auto key = find(files, "images/levels/level1/anahtar.png");
    ASSERT_TRUE(key);
    auto descriptor = sheetDescriptor("images.levels.level1.anahtar");
    ASSERT_TRUE(descriptor);
    EXPECT_EQ(FileKind::sheet, key->kind);
    EXPECT_EQ(descriptor->sheetContentWidth, key->width);
    EXPECT_EQ(descriptor->sheetContentHeight, key->height);

    // Level 6 draws its key from one of four sheets: all four are needed.
    for (const char* variant : {"cabinetkey", "drawerkey", "pipekey", "refrigeratorkey"})
        EXPECT_TRUE(find(files, "images/levels/level6/" + std::string(variant) + ".png")) << variant;

    EXPECT_TRUE(find(files, "images/lostLevels/level3/objeler.png"));
}

TEST(LevelContentFiles, closeUpsAtTheSizeTheirRecordGives) {
    EXPECT_EQ(kPopupPictureSize, popupPictureSize("images/levels/level1/popupBackgrounds/garbage.jpg").width);
    const Size globe = popupPictureSize("images/levels/level8/popupBackgrounds/globeSplash.jpg");
    EXPECT_EQ(826, globe.width);
    EXPECT_EQ(545, globe.height);
    const auto mapSplash = find(levelContentFiles(), "images/levels/level2/popupBackgrounds/mapSplash1.jpg");
    ASSERT_TRUE(mapSplash);
    EXPECT_EQ(360, mapSplash->width);
    EXPECT_EQ(360, mapSplash->height);
}

TEST(AllContentFiles, namesEachPathOnceAndHoldsBothLists) {
    const std::vector<ContentFile> all = allContentFiles();
    std::set<std::string> seen;
    for (const ContentFile& f : all) EXPECT_TRUE(seen.insert(f.path).second) << f.path;
    for (const ContentFile& f : fixedContentFiles()) EXPECT_EQ(f, find(all, f.path)) << f.path;
    for (const ContentFile& f : levelContentFiles()) EXPECT_TRUE(seen.count(f.path)) << f.path;
    // Levels 2 and 4 share one room.
    EXPECT_EQ(1, std::count_if(all.begin(), all.end(),
                               [](const ContentFile& f) { return f.path == "images/levels/level2/background.jpg"; }));
}
