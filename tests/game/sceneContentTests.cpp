// The scenes held against the content table, from which the content generator draws the
// pack: every scene that can be entered here, on both device classes, shows only pictures,
// sheets and particle pictures that the table lists, of the kind it lists them as, and
// loads only sounds that it lists; on the desktop (imageMultiplier 1) each picture has the
// table's size (a picture shown at several sizes no larger than the table's) and each sheet
// the table's frames. So a scene whose picture drifts from the table, or that names a file
// the table lacks, fails here before the generated pack would show it wrongly.
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/particles.hpp"
#include "game/chain/chain.hpp"
#include "game/content/contentPaths.hpp"
#include "game/screens/cutscenes.hpp"
#include "game/screens/menuScreens.hpp"
#include "game/state/savedState.hpp"
#include "gameTestSupport.hpp"

namespace gametest {
namespace {

using game::content::ContentFile;
using game::content::FileKind;
using testing::IsEmpty;

constexpr int kReachFrames = 60 * 30;  // the longest road: start-up, then the loader into its level
constexpr const char* kLevel1Scene = "scripts.levels.level1";
constexpr const char* kLevel16Scene = "scripts.levels.level16";
constexpr const char* kLevel17Scene = "scripts.levels.level17";

// The pictures that scenes show at several sizes; the table holds the largest of them.
const std::set<std::string> kShownAtSeveralSizes = {
    game::content::kLogo.path,
    game::content::kInactiveButton.path,
    game::content::kFacebookButton.path,
    game::content::kTwitterButton.path,
};

struct SceneCase {
    const char* label;
    const char* scene;                   // checked once it is entered and at rest
    int currentLevel = 1;                // saved before start-up
    const char* via = nullptr;           // the scene asked for, when it is not `scene`
    std::vector<const char*> taps = {};  // then tapped in this order
};

const SceneCase kCases[] = {
    {"logo", game::kLogoScene},
    {"mainMenu", game::kMainMenuScene},
    {"mainMenuAskingForANewGame", game::kMainMenuScene, 5, nullptr, {"play", "newGame"}},
    {"howToPlay", game::kHowToPlayScene},
    {"credits", game::kCreditsScene},
    {"openingComic", game::kStoryScene1Scene},
    {"act1Intro", game::kAct1IntroScene},
    {"spider", game::kStorySceneSpiderScene, 3},
    {"beforeFire", game::kStorySceneBeforeFireScene, 6},
    {"afterFire", game::kStorySceneAfterFireScene, 7},
    {"mapPieceAfterLevel9", game::kMapPiecesScene, 10},
    {"mapPieceAfterLevel10", game::kMapPiecesScene, 11},
    {"mapPieceAfterLevel11", game::kMapPiecesScene, 12},
    {"snowyFlying", game::kSnowyFlyingScene, 15},
    {"snowyLake", game::kSnowyLakeScene, 15},
    {"beforePark", game::kBeforeParkScene, 16},
    {"afterPark", game::kAfterParkScene, 20},
    {"ascension", game::kStoryAscensionScene, 24},
    {"lighthouse", game::kStoryLighthouseScene, 24},
    {"ending", game::kStoryHellScene, game::kFinishedLevel},
    {"level1Loader", game::kLoadAdventureLevelScene},
    {"level12Loader", game::kLoadAdventureLevelScene, 12},
    {"level1WithItsHint", kLevel1Scene, 1, game::kLoadAdventureLevelScene, {"hintButton"}},
    {"level1WithItsMenu", kLevel1Scene, 1, game::kLoadAdventureLevelScene, {"menuButton"}},
    {"level2", "scripts.levels.level2", 2, game::kLoadAdventureLevelScene},
    {"level4", "scripts.levels.level4", 4, game::kLoadAdventureLevelScene},
    {"level7", "scripts.levels.level7", 7, game::kLoadAdventureLevelScene},
    {"level8WithItsGlobeOpen", "scripts.levels.level8", 8, game::kLoadAdventureLevelScene, {"kure"}},
    {"level5WithItsCabinetOpened", "scripts.levels.level5", 5, game::kLoadAdventureLevelScene, {"dolapArea", "tuzluk"}},
    {"level6WithItsFire", "scripts.levels.level6", 6, game::kLoadAdventureLevelScene, {"refrigeratorArea"}},
    {"level19", "scripts.levels.level19", 19, game::kLoadAdventureLevelScene, {"candystoreArea"}},
    {"level20", "scripts.levels.level20", 20, game::kLoadAdventureLevelScene, {"mechanismArea"}},
    {"level22WithItsCeiling", "scripts.levels.level22", 22, game::kLoadAdventureLevelScene, {"ceilingArea"}},
    {"level23", "scripts.levels.level23", 23, game::kLoadAdventureLevelScene},
    {"level16", kLevel16Scene, 16, game::kLoadAdventureLevelScene},
    {"level17", kLevel17Scene, 17, game::kLoadAdventureLevelScene},
    {"level14", "scripts.levels.level14", 14, game::kLoadAdventureLevelScene},
    {"level15WithItsBoat", "scripts.levels.level15", 15, game::kLoadAdventureLevelScene, {"boatArea"}},
};

struct Device {
    const char* model;
    bool checksSizes;  // imageMultiplier 1: what the scene shows is the table's size
};
const Device kDevices[] = {{"Desktop", true}, {"iPhone 15", false}};

bool isPictureKind(FileKind kind) { return kind == FileKind::picture; }
bool isSheetKind(FileKind kind) { return kind == FileKind::grid || kind == FileKind::sheet; }
bool isAudioKind(FileKind kind) { return kind == FileKind::sound || kind == FileKind::music; }

// Walks a scene's display tree and notes every way in which it departs from the table.
class TableCheck {
public:
    explicit TableCheck(bool checksSizes) : m_checksSizes(checksSizes) {
        for (ContentFile& f : game::content::allContentFiles()) m_table.emplace(f.path, std::move(f));
    }

    void walk(const engine::DisplayObject& object) {
        switch (object.kind()) {
            case engine::ObjectKind::group:
                for (const auto& child : static_cast<const engine::Group&>(object).children()) walk(*child);
                break;
            case engine::ObjectKind::image: {
                const auto& image = static_cast<const engine::Image&>(object);
                if (image.sheet)
                    sheet(object, *image.sheet);
                else
                    picture(image);
                break;
            }
            case engine::ObjectKind::sprite:
                if (const auto& s = static_cast<const engine::Sprite&>(object).sheet) sheet(object, *s);
                break;
            case engine::ObjectKind::emitter:
                for (const std::string& path : static_cast<const engine::ParticleEmitter&>(object).pictures())
                    listed(object, path, isPictureKind, "a picture");
                break;
            case engine::ObjectKind::rectangle:
            case engine::ObjectKind::text: break;
        }
    }

    void sound(const std::string& path) {
        if (!m_table.count(path))
            m_problems.push_back("the sound " + path + " is not in the table");
        else if (!isAudioKind(m_table.at(path).kind))
            m_problems.push_back("the sound " + path + " is listed as no sound");
    }

    const std::vector<std::string>& problems() const { return m_problems; }

private:
    // The table's entry for a path that the object shows, when it lists it as the right kind.
    const ContentFile* listed(const engine::DisplayObject& object, const std::string& path, bool (*isKind)(FileKind),
                              const char* kindName) {
        auto it = m_table.find(path);
        if (it == m_table.end()) {
            problem(object, path, "is not in the table");
            return nullptr;
        }
        if (!isKind(it->second.kind)) {
            problem(object, path, std::string("is shown as ") + kindName + " but listed as another kind");
            return nullptr;
        }
        return &it->second;
    }

    void picture(const engine::Image& image) {
        const ContentFile* f = listed(image, image.path, isPictureKind, "a picture");
        if (!f || !m_checksSizes) return;
        const bool fits = kShownAtSeveralSizes.count(f->path)
                              ? image.width <= float(f->width) && image.height <= float(f->height)
                              : image.width == float(f->width) && image.height == float(f->height);
        if (!fits)
            problem(image, f->path,
                    "is shown at " + size(image.width, image.height) + ", listed at "
                        + size(float(f->width), float(f->height)));
    }

    void sheet(const engine::DisplayObject& object, const engine::ImageSheet& sheet) {
        const ContentFile* f = listed(object, sheet.path, isSheetKind, "a sheet");
        if (!f || !m_checksSizes) return;
        const std::string cutFrom = "a sheet of " + size(sheet.sheetContentWidth, sheet.sheetContentHeight);
        if (f->kind == FileKind::sheet) {
            if (sheet.sheetContentWidth != f->width || sheet.sheetContentHeight != f->height)
                problem(object, f->path, "is cut from " + cutFrom + ", listed at " + size(f->width, f->height));
            return;
        }
        const bool framesFit = sheet.frameCount() == f->frames && sheet.sheetContentWidth == f->width * f->frames
                               && sheet.sheetContentHeight == f->height
                               && std::ranges::all_of(sheet.frames, [f](const engine::SheetFrame& frame) {
                                      return frame.width == f->width && frame.height == f->height;
                                  });
        if (!framesFit)
            problem(object, f->path,
                    "is cut into " + std::to_string(sheet.frameCount()) + " frames from " + cutFrom + ", listed as "
                        + std::to_string(f->frames) + " frames of " + size(f->width, f->height));
    }

    template <class N>
    static std::string size(N width, N height) {
        std::ostringstream out;
        out << width << "x" << height;
        return out.str();
    }

    void problem(const engine::DisplayObject& object, const std::string& path, const std::string& what) {
        m_problems.push_back((object.name.empty() ? std::string("an unnamed object") : object.name) + ": " + path + " "
                             + what);
    }

    bool m_checksSizes;
    std::map<std::string, ContentFile> m_table;
    std::vector<std::string> m_problems;
};

// A game started up with the case's saved level, taken from the logo straight into the
// case's scene and through its taps.
struct SceneGame : TestGame {
    SceneGame(const SceneCase& c, const Device& d) : TestGame(device(d.model)) {
        if (c.currentLevel > game::kFirstLevel) document(game::kContinueFromLevelFile, std::to_string(c.currentLevel));
        app.start();
    }

    bool reach(const std::string& key) {
        for (int i = 0; i < kReachFrames; ++i) {
            driver.frames(1);
            if (engine().scenes().currentKey() == key && !engine().scenes().isChanging()) return true;
        }
        return false;
    }
};

TEST(SceneContent, everySceneShowsTheFilesOfTheContentTableAtTheirSizes) {
    for (const Device& d : kDevices) {
        for (const SceneCase& c : kCases) {
            SCOPED_TRACE(std::string(c.label) + " on " + d.model);
            SceneGame game(c, d);
            ASSERT_TRUE(game.reach(game::kLogoScene));
            if (c.scene != std::string(game::kLogoScene)) {
                game.engine().scenes().gotoScene(c.via ? c.via : c.scene, {0, {}});
                ASSERT_TRUE(game.reach(c.scene)) << "on " << game.engine().scenes().currentKey();
            }
            for (const char* name : c.taps) {
                ASSERT_TRUE(game.driver.tap(name)) << name;
                game.driver.frames(1);
            }

            TableCheck check(d.checksSizes);
            check.walk(game.engine().scenes().current()->view());
            const std::vector<std::string>& played = game.engine().audio().playLog();
            std::set<std::string> sounds(played.begin(), played.end());
            for (const auto& [id, path] : game.fake.audio.loaded) sounds.insert(path);
            for (const std::string& path : sounds) check.sound(path);
            EXPECT_THAT(check.problems(), IsEmpty());
        }
    }
}

}  // namespace
}  // namespace gametest
