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
#include <optional>
#include <string>
#include <vector>

#include "game/app/gameContext.hpp"
#include "game/screens/cutsceneEffects.hpp"
#include "game/screens/mapPieces.hpp"
#include "game/screens/menuParts.hpp"
#include "game/screens/storyCutscene.hpp"

namespace game {

namespace {

constexpr const char* kPictureName = "picture";
constexpr const char* kCornerPictureName = "cornerPicture";
constexpr const char* kIntroMusic = "soundFiles/intro.mp3";
constexpr const char* kEndingMusic = "soundFiles/wyldmere-ending.mp3";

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
         .picture = "images/cutscenes/introAct1.jpg",
         .caption = {"act1Text", 250, bottom, 0, true},
         .fadeChain = captionFadeIn(),
         .effect = act1IntroSmoke()},
        {.key = kSnowyFlyingScene,
         .picture = "images/cutscenes/snowyFlying/background.jpg",
         .caption = {"snowyFlyingText", 250, bottom},
         .fadeChain = captionFadeIn(),
         .unlockOnEnter = Achievement::memoriesIAP,
         .effect = snowyFlyingSnow(),
         .effectStart = EffectStart::onCreate},
        {.key = kSnowyLakeScene,
         .picture = "images/cutscenes/snowyLake/background.jpg",
         .caption = {"snowyLakeText", 300, bottom, 20},
         .fadeChain = captionFadeIn()},
        {.key = kBeforeParkScene,
         .picture = "images/cutscenes/beforePark/background.jpg",
         .caption = {"beforeParkText", 250, bottom},
         .fadeChain = captionFadeIn()},
        {.key = kAfterParkScene,
         .picture = "images/cutscenes/afterPark/background.jpg",
         .caption = {"afterParkText", 200, bottom},
         .fadeChain = captionFadeIn()},
        {.key = kStorySceneAfterFireScene,
         .picture = "images/cutscenes/kitchenFireAfter/background.jpg",
         .caption = {"afterFireText", 350, top, 20},
         .fadeChain = captionFadeIn(),
         .holdMs = 12000,
         .skipWaitMs = 6000},
        {.key = kStoryAscensionScene,
         .picture = "images/cutscenes/ending/ascension.jpg",
         .caption = {"endingAscensionText", 250, bottom, 20},
         .startDelayMs = 4000,
         .fadeChain = {Step::waitFor(3000), Step::fadeIn(kCaptionName, 5000)},
         .holdMs = 15000,
         .laysOnEntry = true},
        {.key = kStoryLighthouseScene,
         .picture = "images/cutscenes/ending/2.jpg",
         .caption = {"mysteriousIslandText", 150, bottom, 20},
         .startDelayMs = 4000,
         .fadeChain = {Step::startFadeOut(kCornerPictureName, 3000), Step::fadeIn(kPictureName, 3000),
                       Step::fadeIn(kCaptionName, 5000)},
         .holdMs = 15000,
         .pictureAlpha = 0,
         .above = {{kCornerPictureName, "images/cutscenes/ending/1.jpg", 447, 320, Across::left, Down::top}},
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
    def.steps = {Step::waitFor(row.startDelayMs), Step::startMusic(kMenuMusic, MusicMode::loopWhileSoundOn)};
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
        {"panel1", "images/cutscenes/intro0.jpg", 467, 434, Across::left, Down::top, 0},
        {"panel2", "images/cutscenes/intro1.jpg", 403, 434, Across::afterPrevious, Down::top, 0},
        {"panel3", "images/cutscenes/intro2.jpg", 410, 434, Across::afterPrevious, Down::top, 0},
        {"panel4", "images/cutscenes/intro3.jpg", 1280, 419, Across::left, Down::bottom, 0},
    };
    def.steps = {
        Step::fadeIn("panel1", 3000),   Step::startMusic(kIntroMusic, MusicMode::onceAtSwitchVolume),
        Step::fadeIn("panel2", 2500),   Step::fadeIn("panel3", 2500),
        Step::fadeIn("panel4", 3000),   Step::markShown(),
        Step::waitFor(4000),
    };
    def.skip = {SkipDef::By::anywhere, {}, 4000, false};
    return def;
}

// "screens.storySceneSpider": seven frames stacked in the centre, uncovered one by one.
StoryDef spiderFlipBook() {
    constexpr int kFrames = 7;
    StoryDef def;
    def.key = kStorySceneSpiderScene;
    def.steps.push_back(Step::waitFor(2000));
    for (int n = 1; n <= kFrames; ++n) {
        const std::string name = "frame" + std::to_string(n);
        const std::string path = "images/cutscenes/spiderBite/orumcek-" + std::to_string(n) + ".jpg";
        def.pictures.push_back({name, path, 623, 582, Across::centre, Down::centre, 1, n == 1});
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
        {"kitchen", "images/cutscenes/kitchenFireBefore/kapalimutfak.jpg", 1024, 680},
        {"lighter", "images/cutscenes/kitchenFireBefore/cakmak.jpg", 1024, 680, Across::centre, Down::centre, 0},
    };
    def.caption = CaptionDef{"beforeFireText", 300, CaptionPlace::top, 20};
    def.steps = {
        Step::waitFor(2000),          Step::startMusic(kMenuMusic, MusicMode::loopWhileSoundOn),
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
        {kHell, "images/cutscenes/ending/hell.jpg", 0, 0, Across::centre, Down::centre, 0},
        {kDoor, "images/cutscenes/ending/hellDoor.jpg", 277, 327, Across::left, Down::top, 0},
    };
    def.effect = hellSmoke();
    def.effectStart = EffectStart::byStep;
    def.caption = CaptionDef{"endingHellText", 450, CaptionPlace::top, 20};
    def.closingLine = LineDef{kClosing, "textTBC", 40};
    def.laysOnEntry = true;
    def.steps = {
        Step::waitFor(2000),
        Step::startMusic(kEndingMusic, MusicMode::loopWhileSoundOn),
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


void registerCutscenes(GameContext& context) {
    engine::SceneManager& scenes = context.engine.scenes();
    for (StoryDef& def : storyCutscenes()) {
        const std::string key = def.key;
        scenes.registerScene(key, [&context, def = std::move(def)] { return makeStoryCutscene(context, def); });
    }
    scenes.registerScene(kMapPiecesScene, [&context] { return makeMapPieces(context); });
}

}  // namespace game
