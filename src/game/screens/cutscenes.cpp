// The twelve story cutscenes as data, each a timetable that one scene class plays, and their
// registration with the map-pieces interlude.
//
// The caption cutscenes ("screens.act1Intro", "screens.snowyFlying", "screens.snowyLake",
// "screens.beforePark", "screens.afterPark", "screens.storySceneAfterFire",
// "screens.storyAscension", "screens.storyLighthouse") share one form: a full-screen picture
// and a caption; after the start delay the menu music starts and the fade chain runs, the
// finished picture is held, then the successor follows. A touch on the picture skips.
// Named objects: picture (the full-screen picture, which takes the skip touch), textCaption,
// cornerPicture ("screens.storyLighthouse" only), E1 (the smoke of "screens.act1Intro" and
// the snow of "screens.snowyFlying").
//
// "screens.storyScene1", the opening comic: panel1 to panel4; a touch anywhere skips.
// "screens.storySceneSpider", the flip-book: frame1 to frame7; touches do nothing.
// "screens.storySceneBeforeFire", the kitchen: kitchen, lighter, textCaption; touches do nothing.
// "screens.storyHell", the ending: hellPicture, doorPicture, E1 and E2 (the smoke at the lower
// right and left), textCaption, closingText; touches do nothing.
// Every one also lays the borders topBorder, downBorder, leftBorder and rightBorder.
#include "game/screens/cutscenes.hpp"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "game/content/contentFiles.hpp"
#include "game/context/runParts.hpp"
#include "game/screens/cutsceneEffects.hpp"
#include "game/screens/mapPieces.hpp"
#include "game/screens/storyCutscene.hpp"

namespace game {

namespace {

constexpr const char* kPictureName = "picture";
constexpr const char* kCornerPictureName = "cornerPicture";

// A picture at its own size, before imageMultiplier.
PictureDef atOwnSize(std::string name, const content::Picture& picture, Across across, Down down, float alpha = 1,
                     bool isVisible = true) {
    return {std::move(name), picture.path, float(picture.width), float(picture.height), across, down, alpha, isVisible};
}

// One row of the caption cutscenes' table. The fade chain runs from the end of the start
// delay; the caption's own fade-in is its last step.
struct CaptionCutscene {
    const char* key;
    const char* picture;
    CaptionDef caption;
    double startDelayMs = 2000;
    std::vector<Step> fadeChain;
    double holdMs = 6000;
    double skipWaitMs = 4000;
    float pictureAlpha = 1;
    std::vector<PictureDef> above;  // more pictures over the full-screen one
    bool laysOnEntry = false;
    std::optional<Achievement> unlockOnCreate;
    std::optional<Achievement> unlockOnEnter;
    std::optional<EffectDef> effect;
    EffectStart effectStart = EffectStart::onEnter;
};

std::vector<Step> captionFadeIn() { return {Step::fadeIn(kCaptionName, 5000)}; }

std::vector<CaptionCutscene> captionCutscenes() {
    using enum CaptionPlace;
    return {
        {.key = kAct1IntroScene,
         .picture = content::kAct1Intro.path,
         .caption = {"act1Text", 250, bottom, 0, true},
         .fadeChain = captionFadeIn(),
         .effect = act1IntroSmoke()},
        {.key = kSnowyFlyingScene,
         .picture = content::kSnowyFlying.path,
         .caption = {"snowyFlyingText", 250, bottom},
         .fadeChain = captionFadeIn(),
         .unlockOnEnter = Achievement::memoriesIAP,
         .effect = snowyFlyingSnow(),
         .effectStart = EffectStart::onCreate},
        {.key = kSnowyLakeScene,
         .picture = content::kSnowyLake.path,
         .caption = {"snowyLakeText", 300, bottom, 20},
         .fadeChain = captionFadeIn()},
        {.key = kBeforeParkScene,
         .picture = content::kBeforePark.path,
         .caption = {"beforeParkText", 250, bottom},
         .fadeChain = captionFadeIn()},
        {.key = kAfterParkScene,
         .picture = content::kAfterPark.path,
         .caption = {"afterParkText", 200, bottom},
         .fadeChain = captionFadeIn()},
        {.key = kStorySceneAfterFireScene,
         .picture = content::kKitchenAfterFire.path,
         .caption = {"afterFireText", 350, top, 20},
         .fadeChain = captionFadeIn(),
         .holdMs = 12000,
         .skipWaitMs = 6000},
        {.key = kStoryAscensionScene,
         .picture = content::kAscension.path,
         .caption = {"endingAscensionText", 250, bottom, 20},
         .startDelayMs = 4000,
         .fadeChain = {Step::waitFor(3000), Step::fadeIn(kCaptionName, 5000)},
         .holdMs = 15000,
         .laysOnEntry = true},
        {.key = kStoryLighthouseScene,
         .picture = content::kLighthouse.path,
         .caption = {"mysteriousIslandText", 150, bottom, 20},
         .startDelayMs = 4000,
         .fadeChain = {Step::startFadeOut(kCornerPictureName, 3000), Step::fadeIn(kPictureName, 3000),
                       Step::fadeIn(kCaptionName, 5000)},
         .holdMs = 15000,
         .pictureAlpha = 0,
         .above = {atOwnSize(kCornerPictureName, content::kLighthouseCorner, Across::left, Down::top)},
         .laysOnEntry = true,
         .unlockOnCreate = Achievement::supermanIAP},
    };
}

StoryDef storyOf(const CaptionCutscene& row) {
    StoryDef def;
    def.key = row.key;
    def.pictures.push_back({kPictureName, row.picture, 0, 0, Across::centre, Down::centre, row.pictureAlpha});
    def.pictures.insert(def.pictures.end(), row.above.begin(), row.above.end());
    def.caption = row.caption;
    def.laysOnEntry = row.laysOnEntry;
    def.steps = {Step::waitFor(row.startDelayMs),
                 Step::startMusic(content::kMenuMusic.path, MusicMode::loopWhileSoundOn)};
    def.steps.insert(def.steps.end(), row.fadeChain.begin(), row.fadeChain.end());
    def.steps.push_back(Step::markShown());
    def.steps.push_back(Step::waitFor(row.holdMs));
    def.skip = {SkipDef::By::picture, kPictureName, row.skipWaitMs, true};
    def.unlockOnCreate = row.unlockOnCreate;
    def.unlockOnEnter = row.unlockOnEnter;
    def.effect = row.effect;
    def.effectStart = row.effectStart;
    return def;
}

// "screens.storyScene1": three panels in a row along the top edge and a wide one along the
// bottom, fading in one after the other; the intro music starts with the second.
StoryDef openingComic() {
    StoryDef def;
    def.key = kStoryScene1Scene;
    def.pictures = {
        atOwnSize("panel1", content::kComicPanel1, Across::left, Down::top, 0),
        atOwnSize("panel2", content::kComicPanel2, Across::afterPrevious, Down::top, 0),
        atOwnSize("panel3", content::kComicPanel3, Across::afterPrevious, Down::top, 0),
        atOwnSize("panel4", content::kComicPanel4, Across::left, Down::bottom, 0),
    };
    def.steps = {
        Step::fadeIn("panel1", 3000), Step::startMusic(content::kIntroMusic.path, MusicMode::onceAtSwitchVolume),
        Step::fadeIn("panel2", 2500), Step::fadeIn("panel3", 2500),
        Step::fadeIn("panel4", 3000), Step::markShown(),
        Step::waitFor(4000),
    };
    def.skip = {SkipDef::By::anywhere, {}, 4000, false};
    return def;
}

// "screens.storySceneSpider": seven frames stacked in the centre, uncovered one by one.
StoryDef spiderFlipBook() {
    StoryDef def;
    def.key = kStorySceneSpiderScene;
    def.steps.push_back(Step::waitFor(2000));
    for (size_t i = 0; i < std::size(content::kSpiderBiteFrames); ++i) {
        const int n = int(i) + 1;
        const std::string name = "frame" + std::to_string(n);
        def.pictures.push_back(atOwnSize(name, content::kSpiderBiteFrames[i], Across::centre, Down::centre, 1, n == 1));
        if (n > 1) {
            def.steps.push_back(Step::waitFor(225));
            def.steps.push_back(Step::show(name));
        }
    }
    def.steps.push_back(Step::waitFor(1000));
    return def;
}

// "screens.storySceneBeforeFire": the lighter appears over the closed kitchen, then the caption.
StoryDef kitchenBeforeFire() {
    StoryDef def;
    def.key = kStorySceneBeforeFireScene;
    def.pictures = {
        atOwnSize("kitchen", content::kKitchenClosed, Across::centre, Down::centre),
        atOwnSize("lighter", content::kKitchenLighter, Across::centre, Down::centre, 0),
    };
    def.caption = CaptionDef{"beforeFireText", 300, CaptionPlace::top, 20};
    def.steps = {
        Step::waitFor(2000),           Step::startMusic(content::kMenuMusic.path, MusicMode::loopWhileSoundOn),
        Step::fadeIn("lighter", 1000), Step::fadeIn(kCaptionName, 5000),
        Step::waitFor(3000),
    };
    return def;
}

// "screens.storyHell", the ending: the door appears, the smoke rises at both lower corners as
// the hell picture appears, the caption comes while the picture slowly goes, and the closing
// line is held before the credits. Nothing skips it; leaving it by any road opens the game
// network's achievements view.
StoryDef ending() {
    constexpr const char* kHell = "hellPicture";
    constexpr const char* kDoor = "doorPicture";
    constexpr const char* kClosing = "closingText";
    StoryDef def;
    def.key = kStoryHellScene;
    def.pictures = {
        {kHell, content::kHell.path, 0, 0, Across::centre, Down::centre, 0},
        atOwnSize(kDoor, content::kHellDoor, Across::left, Down::top, 0),
    };
    def.effect = hellSmoke();
    def.effectStart = EffectStart::byStep;
    def.caption = CaptionDef{"endingHellText", 450, CaptionPlace::top, 20};
    def.closingLine = LineDef{kClosing, "textTBC", 40};
    def.laysOnEntry = true;
    def.steps = {
        Step::waitFor(2000),
        Step::startMusic(content::kEndingMusic.path, MusicMode::loopWhileSoundOn),
        Step::fadeIn(kDoor, 3000),
        Step::startEffect(),
        Step::fadeIn(kHell, 3000),
        Step::startFadeOut(kDoor, 2000),
        Step::fadeIn(kCaptionName, 5000),
        Step::startFadeOut(kHell, 15000),
        Step::waitFor(15000),
        Step::startFadeOut(kCaptionName, 2000),
        Step::fadeIn(kClosing, 10000),
        Step::waitFor(5000),
    };
    def.unlockOnEnter = Achievement::finishedTheGameIAP;
    def.showsAchievementsOnExit = true;
    return def;
}

std::vector<StoryDef> storyCutscenes() {
    std::vector<StoryDef> defs;
    for (const CaptionCutscene& row : captionCutscenes()) defs.push_back(storyOf(row));
    defs.push_back(openingComic());
    defs.push_back(spiderFlipBook());
    defs.push_back(kitchenBeforeFire());
    defs.push_back(ending());
    return defs;
}

}  // namespace

std::vector<std::string> cutsceneScenes() {
    std::vector<std::string> keys;
    for (const StoryDef& def : storyCutscenes()) keys.push_back(def.key);
    return keys;
}

std::vector<content::NamedKey> cutsceneStringKeys() {
    std::vector<content::NamedKey> keys;
    for (const StoryDef& def : storyCutscenes()) {
        if (def.caption) keys.push_back({def.caption->key, def.key});
        if (def.closingLine) keys.push_back({def.closingLine->key, def.key});
    }
    return keys;
}

void registerCutscenes(const ScreenParts& parts) {
    engine::SceneManager& scenes = parts.engine.scenes();
    for (StoryDef& def : storyCutscenes()) {
        const std::string key = def.key;
        scenes.registerScene(key, [parts, def = std::move(def)] { return makeStoryCutscene(parts, def); });
    }
    scenes.registerScene(kMapPiecesScene, [parts] { return makeMapPieces(parts); });
}

}  // namespace game
