// The adventure level loader: the build of a level from its setup record, and the loading
// scene that shows the level's name while the pictures are decoded, then hands the level
// over (or releases it when the player goes back to the main menu).
#include "game/loaders/loadAdventureLevel.hpp"

#include <optional>
#include <utility>

#include "game/app/gameContext.hpp"
#include "game/loaders/picturePreload.hpp"
#include "game/screens/borders.hpp"
#include "game/setup/levelSetup.hpp"
#include "game/sheets/sheetDescriptor.hpp"

namespace game {

namespace {

// Level data is laid out on the 1280 by 800 area; on the 960 by 640 one, heights and y
// coordinates shrink by 0.8 where widths and x coordinates take imageMultiplier (0.75).
constexpr float kLevelWidth = 1280;
constexpr float kLevelHeight = 800;
constexpr float kSmallAreaHeightFactor = 0.8f;
constexpr float kPopupPictureSize = 500;
constexpr float kInventoryHeight = 170;
constexpr float kHintButtonBottomGap = 4;
constexpr float kAreaAlpha = 0.01f;  // unseen, yet it takes touches
constexpr float kNameHeightsAboveBottom = 3;  // level 12: the name stands below the picture
constexpr int kLevelWithPicture = 12;
constexpr int kLevelWithMarker = 1;  // loading it marks the opening cutscenes as seen
constexpr const char* kMarkerText = "true";
constexpr const char* kObjectSequence = "object";
constexpr const char* kHintSequence = "hint";
constexpr engine::Color kNameColour{1, 1, 1, 1};

std::string levelFolder(int level) { return "images/levels/level" + std::to_string(level) + "/"; }

// The number of a variant: the engine's generator reseeded with the current second, so
// that every draw within one second starts from the same seed.
int drawVariant(engine::Engine& engine, int count) {
    engine.random().reseed(uint64_t(engine.epochSeconds()));
    return engine.random().between(1, count);
}

template <class T>
const T& byVariant(int variant, const T& first, const T& second, const T& third, const T& fourth) {
    switch (variant) {
        case 1: return first;
        case 2: return second;
        case 3: return third;
        default: return fourth;
    }
}

// A stand-in for an object whose sheet or frame the content lacks: it shows nothing and
// takes no touch, so that the level scene still finds every key it expects.
std::shared_ptr<engine::DisplayObject> missingLook(engine::Engine& engine, int level, const std::string& key,
                                                   const std::string& what) {
    engine.log().fault("loader: level " + std::to_string(level) + ", object \"" + key + "\": " + what);
    return engine.display().newRect(nullptr, {});
}

// A sprite on the sheet of `imagePath`: frames 1 and 2 for an animated object, or the one
// frame named like the key for an object of the level's object sheet.
std::shared_ptr<engine::DisplayObject> sheetLook(engine::Engine& engine, int level, const std::string& key,
                                                 const std::string& imagePath, const std::string* frameName) {
    const std::string descriptorName = descriptorNameOf(imagePath);
    std::optional<SheetDescriptor> descriptor = sheetDescriptor(descriptorName);
    if (!descriptor) return missingLook(engine, level, key, "no sheet descriptor \"" + descriptorName + "\"");
    std::vector<int> frames{1, 2};
    if (frameName) {
        std::optional<int> frame = descriptor->getFrameIndex(*frameName);
        if (!frame) return missingLook(engine, level, key, "no frame of that name in \"" + descriptorName + "\"");
        frames = {*frame};
    }
    engine::SequenceDef sequence;
    sequence.name = kObjectSequence;
    sequence.frames = std::move(frames);
    return engine.display().newSprite(nullptr, descriptor->getSheet(imagePath), {sequence});
}

struct Look {
    std::shared_ptr<engine::DisplayObject> view;
    std::optional<int> popupID;
};

Look lookOf(engine::Engine& engine, int level, const ObjectEntry& entry) {
    engine::Display& display = engine.display();
    switch (appearanceRule(entry)) {
        case Appearance::animated:
            return {sheetLook(engine, level, entry.key, levelFolder(level) + entry.key + ".png", nullptr)};
        case Appearance::animatedVariants: {
            const int variant = drawVariant(engine, 4);
            const std::string& sheet = byVariant(variant, entry.id1, entry.id2, entry.id3, entry.id4);
            return {sheetLook(engine, level, entry.key, levelFolder(level) + sheet + ".png", nullptr), variant};
        }
        case Appearance::area: {
            auto area = display.newRect(nullptr, {0, 0, entry.width.value_or(0), entry.height.value_or(0)});
            area->alpha = kAreaAlpha;
            return {area};
        }
        case Appearance::picture:
            return {display.newImageRect(nullptr, entry.src, entry.width.value_or(0), entry.height.value_or(0))};
        case Appearance::pictureVariants: {
            const int variant = drawVariant(engine, 2);
            if (variant == 1)
                return {display.newImageRect(nullptr, entry.src1, entry.width1.value_or(0), entry.height1.value_or(0)),
                        variant};
            return {display.newImageRect(nullptr, entry.src2, entry.width2.value_or(0), entry.height2.value_or(0)),
                    variant};
        }
        case Appearance::objectSheetFrame:
            return {sheetLook(engine, level, entry.key, levelFolder(level) + "objeler.png", &entry.key)};
    }
    return {};
}

// The centre in level units: the entry's own, else its variant's, else the area's centre.
float coordinate(const std::optional<float>& own, std::optional<int> popupID, const std::optional<float>& v1,
                 const std::optional<float>& v2, const std::optional<float>& v3, const std::optional<float>& v4,
                 float centre) {
    if (own) return *own;
    if (popupID)
        if (const std::optional<float>& picked = byVariant(*popupID, v1, v2, v3, v4)) return *picked;
    return centre;
}

std::string lookedUp(const StringTable& strings, const std::string& key) {
    return key.empty() ? std::string() : strings.lookUp(key);
}

std::shared_ptr<LevelObject> buildObject(GameContext& context, int level, const ObjectEntry& entry,
                                         std::map<std::string, engine::SoundHandle>& sounds) {
    engine::Engine& engine = context.engine;
    auto object = std::make_shared<LevelObject>();
    Look look = lookOf(engine, level, entry);
    object->view = std::move(look.view);
    object->popupID = look.popupID;

    object->isAnimated = entry.isAnimated;
    object->isUsable = entry.isUsable;
    object->willBeRemoved = entry.willBeRemoved;
    object->willBePlaced = entry.willBePlaced;
    object->isClickable = true;
    object->isInventoryObject = false;
    object->isPopupObject = entry.isPopupObject;
    object->isKey = entry.isKey;
    if (entry.isKey) {
        object->toLevel = entry.toLevel;
        object->toHiddenObjectsLevel = entry.toHiddenObjectsLevel;
    }
    object->activatesDoor = entry.activatesDoor;

    const float im = context.state.imageMultiplier;
    const float heightFactor = im < 1 ? kSmallAreaHeightFactor : 1;
    engine::DisplayObject& view = *object->view;
    view.x = coordinate(entry.x, object->popupID, entry.x1, entry.x2, entry.x3, entry.x4, kLevelWidth / 2) * im;
    view.y = coordinate(entry.y, object->popupID, entry.y1, entry.y2, entry.y3, entry.y4, kLevelHeight / 2) *
             heightFactor;
    view.width *= im;
    view.height *= heightFactor;
    view.isVisible = false;
    view.name = entry.key;
    object->id = entry.key;

    object->objText = lookedUp(context.strings, entry.objText);
    object->objInteractionText = lookedUp(context.strings, entry.objInteractionText);
    if (!entry.objSound.empty()) {
        object->objSound = entry.objSound;
        if (engine::SoundHandle sound = engine.audio().loadSound(entry.objSound)) sounds[entry.key] = sound;
    }
    object->objPopupText = entry.objPopupText;
    return object;
}

std::shared_ptr<engine::Image> hiddenPicture(engine::Engine& engine, const std::string& name, const std::string& path,
                                             float width, float height, float x, float y) {
    auto picture = engine.display().newImageRect(nullptr, path, width, height);
    picture->name = name;
    picture->x = x;
    picture->y = y;
    picture->isVisible = false;
    return picture;
}

std::shared_ptr<engine::Sprite> hintButton(engine::Engine& engine, float im) {
    engine::SequenceDef cooldown;
    cooldown.name = kHintSequence;
    cooldown.frames.push_back(kHintButtonFrames);  // the ready picture, then the cool-down
    for (int frame = 1; frame < kHintButtonFrames; ++frame) cooldown.frames.push_back(frame);
    cooldown.time = kHintButtonCooldownMs;
    cooldown.loopCount = 1;
    auto sheet = engine::ImageSheet::grid(kHintButtonSheet, kHintButtonFrameSize, kHintButtonFrameSize,
                                          kHintButtonFrames, kHintButtonFrameSize * kHintButtonFrames);
    auto button = engine.display().newSprite(nullptr, sheet, {cooldown});
    button->name = "hintButton";
    button->xScale = im;
    button->yScale = im;
    button->x = button->width * im / 2;
    button->y = engine.contentHeight() - kHintButtonBottomGap - button->height * im / 2;
    button->isVisible = false;
    return button;
}

}  // namespace

LevelBundle buildAdventureLevel(GameContext& context, int level) {
    engine::Engine& engine = context.engine;
    LevelBundle bundle;
    bundle.level = level;
    std::optional<AdventureSetup> setup = adventureSetup(level);
    if (!setup) {
        engine.log().line("loader: level " + std::to_string(level) + " has no adventure setup record");
        return bundle;
    }
    const CommonSetup common = commonSetup();
    const float im = context.state.imageMultiplier;
    const float w = engine.contentWidth();
    const float h = engine.contentHeight();

    bundle.var3.levelMusic = setup->music;
    for (const NamedPath& room : setup->backgrounds)
        bundle.var1[room.id] = hiddenPicture(engine, room.id, room.path, w, h, w / 2, h / 2);
    for (const NamedPath& popup : setup->popupBackgrounds)
        bundle.var2[popup.id] = hiddenPicture(engine, popup.id, popup.path, kPopupPictureSize * im,
                                              kPopupPictureSize * im, w / 2, h / 2);

    const float barHeight = kInventoryHeight * im;
    bundle.var3.userInterface.inventory = hiddenPicture(engine, "inventory", common.inventory, w, barHeight, w / 2,
                                                        h - barHeight / 2);
    bundle.var3.userInterface.buttonHint = hintButton(engine, im);

    for (const ObjectEntry& entry : setup->objects)
        bundle.var3.objects[entry.key] = buildObject(context, level, entry, bundle.var4);
    return bundle;
}

void releaseLevelBundle(engine::Engine& engine, LevelBundle& bundle) {
    auto takeOut = [](const std::shared_ptr<engine::DisplayObject>& object) {
        if (object) object->removeSelf();
    };
    for (auto& [id, picture] : bundle.var1) takeOut(picture);
    for (auto& [id, picture] : bundle.var2) takeOut(picture);
    for (auto& [key, object] : bundle.var3.objects) takeOut(object->view);
    takeOut(bundle.var3.userInterface.inventory);
    takeOut(bundle.var3.userInterface.buttonHint);
    engine.audio().stop();
    for (auto& [key, sound] : bundle.var4) engine.audio().dispose(sound);
    bundle.var1.clear();
    bundle.var2.clear();
    bundle.var3 = {};
    bundle.var4.clear();
}

namespace {

class LoadAdventureLevel final : public engine::Scene {
public:
    explicit LoadAdventureLevel(GameContext& context)
        : m_context(context), m_preload(context.engine.display().renderer()) {}

    void create(const std::any&) override {
        engine::Engine& engine = m_context.engine;
        const GameState& state = m_context.state;
        m_level = state.currentLevel;
        m_watch = engine.runtime().addFrameListener(owner(), [this] { everyFrame(); });

        const float w = engine.contentWidth();
        const float h = engine.contentHeight();
        if (m_level == kLevelWithPicture) {
            auto picture = engine.display().newImageRect(&view(), kLevel12LoadingPicture, w, h);
            picture->name = "loadingPicture";
            picture->x = w / 2;
            picture->y = h / 2;
        }
        engine::TextDef name;
        name.text = m_context.strings.lookUp("nameLevel" + std::to_string(m_level));
        name.font = state.font_2;
        name.fontSize = kLevelNameFontSize * state.imageMultiplier;
        name.color = kNameColour;
        name.x = w / 2;
        name.y = h / 2;
        m_name = engine.display().newText(&view(), name);
        m_name->name = "levelName";
        if (m_level == kLevelWithPicture) m_name->y = h - kNameHeightsAboveBottom * m_name->height;
        addBorders(m_context, view());
        // While the change to this scene fades the old one out, its own pictures get made.
        m_preload.add(view());
    }

    void enter() override {
        engine::Engine& engine = m_context.engine;
        // A saved file is written with an fsync that can stall the frame for long; once the
        // marker holds "true", writing it again would change nothing.
        if (m_level == kLevelWithMarker && m_context.textFiles.load(kIsDemoPassedFile) != kMarkerText)
            m_context.textFiles.save(kIsDemoPassedFile, kMarkerText);
        if (m_isAbandoned) return;
        m_bundle = buildAdventureLevel(m_context, m_level);
        m_holdsLevel = true;
        for (const auto& [id, picture] : m_bundle.var1) m_preload.add(*picture);
        for (const auto& [id, picture] : m_bundle.var2) m_preload.add(*picture);
        const UserInterface& ui = m_bundle.var3.userInterface;
        if (ui.inventory) m_preload.add(*ui.inventory);
        if (ui.buttonHint) m_preload.add(*ui.buttonHint);
        for (const auto& [key, object] : m_bundle.var3.objects) m_preload.add(*object->view);

        engine::TweenDef fade;
        fade.time = kLevelNameFadeMs;
        fade.alpha = 0;
        fade.onComplete = [this] { handOff(); };
        m_nameFade = engine.runtime().tweenTo(owner(), m_name, std::move(fade));
    }

    void exit() override {
        engine::Runtime& runtime = m_context.engine.runtime();
        runtime.removeListener(m_watch);
        runtime.cancel(m_nameFade);
        // Left before the hand-off by any other road: nobody else will release the level.
        release();
    }

private:
    void everyFrame() {
        if (m_context.state.currentScene == kBackToMenuSignal) {
            abandon();
            return;
        }
        m_preload.step();
    }

    void abandon() {
        engine::Engine& engine = m_context.engine;
        m_isAbandoned = true;
        engine.runtime().removeListener(m_watch);
        engine.runtime().cancel(m_nameFade);
        release();
    }

    void release() {
        if (m_holdsLevel) releaseLevelBundle(m_context.engine, m_bundle);
        m_holdsLevel = false;
        m_preload.clear();
    }

    void handOff() {
        engine::SceneManager& scenes = m_context.engine.scenes();
        const std::string key = adventureLevelSceneKey(m_level);
        if (!scenes.hasScene(key)) {
            scenes.gotoScene(key);  // logged; the level stays with the loader, which releases it on leaving
            return;
        }
        m_holdsLevel = false;  // from now on the level scene owns all of it
        scenes.gotoScene(key, {kLevelHandOffFadeMs, std::exchange(m_bundle, {})});
    }

    GameContext& m_context;
    int m_level = 0;
    std::shared_ptr<engine::Text> m_name;
    engine::ListenerHandle m_watch;
    engine::TweenHandle m_nameFade;
    LevelBundle m_bundle;  // what was built and not yet handed over
    PicturePreload m_preload;
    bool m_holdsLevel = false;  // m_bundle holds a built level that nobody else owns
    bool m_isAbandoned = false;
};

}  // namespace

std::unique_ptr<engine::Scene> makeLoadAdventureLevel(GameContext& context) {
    return std::make_unique<LoadAdventureLevel>(context);
}

}  // namespace game
