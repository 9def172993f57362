// Building an adventure level from its setup record: every object with its look, position,
// flags, texts and sound, the room and close-up pictures, the inventory bar and the hint
// button, all hidden and outside any display group; and releasing what no scene took.
#include "game/loaders/buildAdventureLevel.hpp"

#include <optional>
#include <utility>

#include "game/content/contentPaths.hpp"
#include "game/content/contentViews.hpp"
#include "game/context/runParts.hpp"
#include "game/setup/levelSetup.hpp"
#include "game/sheets/sheetDescriptor.hpp"
#include "game/state/layout.hpp"

namespace game {

namespace {

// Level data is laid out on the 1280 by 800 area (see Layout for the 960 by 640 one).
constexpr float kLevelWidth = 1280;
constexpr float kLevelHeight = 800;
constexpr float kHintButtonBottomGap = 4;
constexpr float kAreaAlpha = 0.01f;  // unseen, yet it takes touches
constexpr const char* kObjectSequence = "object";
constexpr const char* kHintSequence = "hint";

// The picture of an animated object's sheet, named by the object's key or a variant's id.
std::string animatedSheetPath(int level, const std::string& keyOrVariant) {
    return imagePathOf(content::animatedSheetName(level, keyOrVariant));
}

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
            return {sheetLook(engine, level, entry.key, animatedSheetPath(level, entry.key), nullptr)};
        case Appearance::animatedVariants: {
            const int variant = drawVariant(engine, 4);
            const std::string& sheet = byVariant(variant, entry.id1, entry.id2, entry.id3, entry.id4);
            return {sheetLook(engine, level, entry.key, animatedSheetPath(level, sheet), nullptr), variant};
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
            return {sheetLook(engine, level, entry.key, content::objectSheetPath(level), &entry.key)};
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

std::shared_ptr<LevelObject> buildObject(const SceneParts& parts, int level, const ObjectEntry& entry,
                                         std::map<std::string, engine::SoundHandle>& sounds) {
    engine::Engine& engine = parts.engine;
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

    const Layout at(parts.state);
    engine::DisplayObject& view = *object->view;
    view.x = at.x(coordinate(entry.x, object->popupID, entry.x1, entry.x2, entry.x3, entry.x4, kLevelWidth / 2));
    view.y = at.y(coordinate(entry.y, object->popupID, entry.y1, entry.y2, entry.y3, entry.y4, kLevelHeight / 2));
    view.width = at.size(view.width);
    view.height = at.height(view.height);
    view.isVisible = false;
    view.name = entry.key;
    object->id = entry.key;

    object->objText = lookedUp(parts.strings, entry.objText);
    object->objInteractionText = lookedUp(parts.strings, entry.objInteractionText);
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

std::shared_ptr<engine::Sprite> hintButton(engine::Engine& engine, const Layout& at) {
    engine::SequenceDef cooldown;
    cooldown.name = kHintSequence;
    const content::GridSheet& picture = content::kHintButton;
    cooldown.frames.push_back(picture.frames);  // the ready picture, then the cool-down
    for (int frame = 1; frame < picture.frames; ++frame) cooldown.frames.push_back(frame);
    cooldown.time = kHintButtonCooldownMs;
    cooldown.loopCount = 1;
    auto sheet = content::gridSheet(picture);
    auto button = engine.display().newSprite(nullptr, sheet, {cooldown});
    button->name = "hintButton";
    button->xScale = at.scale();
    button->yScale = at.scale();
    button->x = at.size(button->width) / 2;
    button->y = engine.contentHeight() - kHintButtonBottomGap - at.size(button->height) / 2;
    button->isVisible = false;
    return button;
}

}  // namespace

LevelBundle buildAdventureLevel(const SceneParts& parts, int level) {
    engine::Engine& engine = parts.engine;
    LevelBundle bundle;
    bundle.level = level;
    std::optional<AdventureSetup> setup = adventureSetup(level);
    if (!setup) {
        engine.log().line("loader: level " + std::to_string(level) + " has no adventure setup record");
        return bundle;
    }
    const CommonSetup common = commonSetup();
    const Layout at(parts.state);
    const float w = engine.contentWidth();
    const float h = engine.contentHeight();

    bundle.var3.levelMusic = setup->music;
    for (const NamedPath& room : setup->backgrounds)
        bundle.var1[room.id] = hiddenPicture(engine, room.id, room.path, w, h, w / 2, h / 2);
    // Close-ups at the size their level shows them: the common 500 by 500, or the record's
    // own size for the few that are not square or smaller.
    for (const NamedPath& popup : setup->popupBackgrounds) {
        const content::Size size = content::popupPictureSize(popup);
        bundle.var2[popup.id] = hiddenPicture(engine, popup.id, popup.path, at.size(float(size.width)),
                                              at.size(float(size.height)), w / 2, h / 2);
    }

    const float barHeight = at.size(content::kInventoryBarHeight);
    bundle.var3.userInterface.inventory = hiddenPicture(engine, "inventory", common.inventory, w, barHeight, w / 2,
                                                        h - barHeight / 2);
    bundle.var3.userInterface.buttonHint = hintButton(engine, at);

    for (const ObjectEntry& entry : setup->objects)
        bundle.var3.objects[entry.key] = buildObject(parts, level, entry, bundle.var4);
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

}  // namespace game
