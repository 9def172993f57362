// Building a hidden-object or lost level: the background, the special item and one object
// per candidate of the record, the bottom bar and the hint button, the restore of a saved
// play and the fresh random choice.
#include "game/loaders/buildHiddenObjectLevel.hpp"

#include <algorithm>
#include <optional>

#include "game/content/contentFiles.hpp"
#include "game/content/contentPaths.hpp"
#include "game/content/contentViews.hpp"
#include "game/context/runParts.hpp"
#include "game/setup/levelSetup.hpp"
#include "game/sheets/sheetDescriptor.hpp"
#include "game/state/layout.hpp"

namespace game {

namespace {

// Turns a level's setup record and any saved play into one list of objects, in which an object's
// position carries meaning: the background comes first, then the special item if the level has
// one, then the record's candidates. Saved lines and random draws both address ordinary objects by
// place, counted from 1, so the list must be complete and in order before either runs.
// buildHiddenObjectLevel fills the list, then marks the objects to find through restore or, when
// that yields nothing playable, through chooseObjectsToFind. progressLinesOf writes the same
// places back out, and releaseHiddenObjectBundle takes a bundle apart that no scene took.
constexpr float kSmallDeviceBarHeight = 93;
constexpr float kHintGapLeftSmall = 3;
constexpr float kHintGapBottomSmall = 7;
constexpr float kHintGapBottom = 4;
constexpr const char* kHintSequence = "hint";

bool isSmallDevice(const GameState& state) { return state.isiPhone || state.isiPad; }

// The sheet is fetched once per level and shared by all its objects. The sheet reference is set
// only together with the descriptor; the descriptor's name is kept even when the lookup fails,
// because the fault lines quote it.
struct ObjectSheet {
    std::string path;
    std::string descriptorName;
    std::optional<SheetDescriptor> descriptor;
    engine::SheetRef sheet;
};

ObjectSheet objectSheetOf(HiddenObjectKind kind, int level) {
    ObjectSheet s;
    s.path = kind == HiddenObjectKind::chapterLevel ? content::objectSheetPath(level)
                                                    : content::lostObjectSheetPath(level);
    s.descriptorName = descriptorNameOf(s.path);
    s.descriptor = sheetDescriptor(s.descriptorName);
    if (s.descriptor) s.sheet = s.descriptor->getSheet(s.path);
    return s;
}

std::string levelLabel(HiddenObjectKind kind, int level) {
    return (kind == HiddenObjectKind::chapterLevel ? "level " : "lost level ") + std::to_string(level);
}

// The object's look: its frame of the object sheet at the frame's size times imageMultiplier,
// or, when the content lacks the frame, a stand-in that shows nothing and takes no touch.
std::shared_ptr<engine::DisplayObject> objectLook(const SceneParts& parts, const ObjectSheet& sheet,
                                                  const std::string& label, const std::string& id) {
    engine::Engine& e = parts.engine;
    // A missing descriptor and a missing frame both end as nullopt, so one branch covers both and
    // the object still gets a view that the callers can position and name.
    std::optional<int> frame = sheet.descriptor ? sheet.descriptor->getFrameIndex(id) : std::nullopt;
    if (!frame) {
        e.log().fault("loader: " + label + ", object \"" + id + "\": no frame of that name in \"" + sheet.descriptorName
                      + "\"");
        return e.display().newRect(nullptr, {});
    }
    // A frame index can only come from a descriptor, and objectSheetOf sets the sheet whenever
    // there is one, so the sheet reference is filled here.
    const engine::SheetFrame& f = *sheet.sheet->frame(*frame);
    const Layout at(parts.state);
    // The untrimmed size keeps the transparent border that packing cut off, so the picture stays
    // centred on the record's coordinates.
    return e.display().newImage(nullptr, sheet.sheet, *frame, at.size(f.untrimmedWidth()),
                                at.size(f.untrimmedHeight()));
}

// Builds what the special item and the candidates have in common. The id serves as string key,
// frame name and view name at once. Place and findability are left to the caller, since they
// depend on where the object goes in the list.
std::shared_ptr<HiddenObject> buildObject(const SceneParts& parts, const ObjectSheet& sheet, const std::string& label,
                                          const std::string& id, int x, int y) {
    auto object = std::make_shared<HiddenObject>();
    object->id = id;
    object->name = parts.strings.lookUp(id);
    object->view = objectLook(parts, sheet, label, id);
    const Layout at(parts.state);
    object->view->x = at.x(float(x));
    object->view->y = at.y(float(y));
    object->view->name = id;
    object->view->isVisible = false;
    return object;
}

HiddenObjectInterface interfaceParts(const SceneParts& parts) {
    engine::Engine& e = parts.engine;
    const GameState& state = parts.state;
    const Layout at(state);
    const bool small = isSmallDevice(state);
    const float w = e.contentWidth();
    const float h = e.contentHeight();
    HiddenObjectInterface ui;

    // Both heights are used as they stand, without the Layout scaling that the hint button gets.
    // The bar is positioned by its centre: 93 high in a content height of 640, it sits at 640 -
    // 46.5 = 593.5 and touches the bottom edge.
    const float barHeight = small ? kSmallDeviceBarHeight : float(content::kHiddenObjectBarHeight);
    ui.inventory = e.display().newImageRect(nullptr, commonSetup().inventoryHidden, w, barHeight);
    ui.inventory->name = "inventory";
    ui.inventory->x = w / 2;
    ui.inventory->y = h - barHeight / 2;
    ui.inventory->isVisible = false;

    const content::GridSheet& grid = content::kHintButton;
    engine::SequenceDef recharge{.name = kHintSequence, .time = kHiddenObjectHintSequenceMs, .loopCount = 1};
    // With 16 pictures the order becomes 16, 1, 2, up to 15, so the sprite rests on the last
    // picture of the sheet until the sequence is played.
    recharge.frames.push_back(grid.frames);  // the ready picture, then the recharge
    for (int frame = 1; frame < grid.frames; ++frame) recharge.frames.push_back(frame);
    ui.hint = e.display().newSprite(nullptr, content::gridSheet(grid), {recharge});
    ui.hint->name = "hintButton";
    ui.hint->xScale = at.scale();
    ui.hint->yScale = at.scale();
    // The sprite is scaled rather than resized, so its shown side has to be worked out for the
    // placing. A side of 100 in a content height of 800 puts the centre at 800 - 50 - 4 = 746, or
    // at 743 with the small device's gap. The frame's width serves both axes, which relies on a
    // square picture.
    const float side = at.size(float(grid.frameWidth));
    ui.hint->x = side / 2 + (small ? kHintGapLeftSmall : 0);
    ui.hint->y = h - side / 2 - (small ? kHintGapBottomSmall : kHintGapBottom);
    ui.hint->isVisible = false;
    return ui;
}

// Sets the three flags together, so that an ordinary object is either fully in play or fully out
// of it. Later the flags can part: progressLinesOf reads an active object that is no longer
// clickable as found.
void choose(HiddenObject& object, bool chosen) {
    object.isActive = chosen;
    object.isClickable = chosen;
    object.willBeVisible = chosen;
}

// Leaves out the background, which has place 1, and the special item, whose order number is a
// marker and not a place.
bool isOrdinary(const HiddenObject& object) { return object.orderNum >= 2 && !object.isSpecialItem; }

// Applies the saved lines; the number of ordinary objects left to find, or nullopt when the
// lines restore nothing (no line fits an object of the list). The special item's line fits
// a level that has one: when it is the only line, only the special item is left to find.
std::optional<int> restore(const SceneParts& parts, const std::string& label,
                           std::vector<std::shared_ptr<HiddenObject>>& list, const std::vector<ProgressLine>& lines) {
    const bool hasSpecialItem = std::any_of(list.begin(), list.end(), [](const auto& o) { return o->isSpecialItem; });
    const std::string subject = "progress file of " + label;
    ProblemLines problems(parts.engine.log(), subject);
    int applied = 0;
    for (const ProgressLine& line : lines) {
        // The line's own found flag is ignored. Counting it as applied is what lets a save holding
        // nothing else restore to zero ordinary objects instead of causing a fresh draw.
        if (line.orderNum == kSpecialItemOrderNum && hasSpecialItem) {
            ++applied;  // the special item is always to be found again
            continue;
        }
        // The lower bound is tested first, because a place of 0 or less would turn into a huge
        // index once converted to size_t. In a list of 12 with a special item, places 3 to 12 fit:
        // place 1 is the background and place 2 the special item.
        const bool fits = line.orderNum >= 1 && size_t(line.orderNum) <= list.size()
                          && isOrdinary(*list[size_t(line.orderNum - 1)]);
        if (!fits) {
            problems.tell(subject + ": place " + std::to_string(line.orderNum) + " is no object of the list; skipped");
            continue;
        }
        // When a place is saved twice, the last line wins: place 5 saved as to be found and then
        // as found ends up not chosen, though both lines count as applied.
        choose(*list[size_t(line.orderNum - 1)], line.isToBeFound);
        ++applied;
    }
    problems.countRest("places are no objects of the list; skipped");
    // Nullopt asks for a fresh choice, while a returned 0 means that a play was restored with no
    // ordinary object left. No object has been changed when this returns nullopt.
    if (applied == 0) return std::nullopt;
    // Counted from the objects, not the lines: a place saved twice is still one object.
    return int(std::count_if(list.begin(), list.end(), [](const auto& o) { return isOrdinary(*o) && o->isActive; }));
}

}  // namespace

int chooseObjectsToFind(engine::Engine& e, std::vector<std::shared_ptr<HiddenObject>>& list, int wanted) {
    // Expects that no ordinary object is chosen yet. Chosen ones would be counted here but passed
    // over by the loop, which could then never reach its target.
    const int findable = int(
        std::count_if(list.begin(), list.end(), [](const auto& o) { return isOrdinary(*o) && o->canBeFound; }));
    // With 10 wanted and 7 findable the target is 7; a negative wish gives 0, and the loop is
    // skipped even for a list too short to draw from.
    const int target = std::clamp(wanted, 0, findable);
    // The same list drawn from twice within one second gives the same choice.
    e.random().reseed(uint64_t(e.epochSeconds()));
    for (int count = 0; count < target;) {
        // Places start at 2 to pass over the background, and the subtraction turns a place into an
        // index.
        HiddenObject& o = *list[size_t(e.random().between(2, int(list.size())) - 1)];
        // A rejected draw does not advance the count, so the loop goes on until enough different
        // objects are chosen.
        if (o.isActive || !o.canBeFound || o.isSpecialItem) continue;
        choose(o, true);
        ++count;
    }
    return target;
}

int currentNumberOf(const GameState& state, HiddenObjectKind kind) {
    return kind == HiddenObjectKind::chapterLevel ? state.currentLevel : state.currentLostLevel;
}

const char* progressFileOf(HiddenObjectKind kind) {
    return kind == HiddenObjectKind::chapterLevel ? kProgressDataFile : kLostLevelProgressDataFile;
}

HiddenObjectBundle buildHiddenObjectLevel(const RunParts& parts, HiddenObjectKind kind, int level) {
    engine::Engine& e = parts.engine;
    HiddenObjectBundle bundle;
    bundle.kind = kind;
    bundle.level = level;
    const std::string label = levelLabel(kind, level);
    std::optional<HiddenObjectSetup> setup = kind == HiddenObjectKind::chapterLevel ? hiddenObjectSetup(level)
                                                                                    : lostLevelSetup(level);
    // The bundle returned here carries only its kind and level; releaseHiddenObjectBundle accepts
    // it, as it checks the interface parts before use.
    if (!setup) {
        e.log().line("loader: " + label + " has no hidden-object setup record");
        return bundle;
    }
    bundle.var6 = interfaceParts(parts);
    bundle.var1 = setup->music;
    bundle.var2 = setup->timeRequired;
    bundle.var3 = setup->coinReward;

    const float w = e.contentWidth();
    const float h = e.contentHeight();
    // The background has to be the first entry, since the places of all later objects are counted
    // from it.
    auto background = std::make_shared<HiddenObject>();
    background->id = "background";
    background->orderNum = 1;
    background->view = e.display().newImageRect(nullptr, setup->background, w, h);
    background->view->name = "background";
    background->view->x = w / 2;
    background->view->y = h / 2;
    background->view->isVisible = false;
    bundle.var5.push_back(background);

    const std::optional<std::vector<ProgressLine>> saved = readProgress(parts.textFiles.load(progressFileOf(kind)),
                                                                        level, e.log());

    const ObjectSheet sheet = objectSheetOf(kind, level);
    if (!sheet.descriptor) e.log().fault("loader: " + label + " has no object sheet \"" + sheet.descriptorName + "\"");
    if (const std::optional<SpecialItem>& special = setup->specialItem) {
        auto item = buildObject(parts, sheet, label, special->id, special->x, special->y);
        item->orderNum = kSpecialItemOrderNum;
        item->canBeFound = true;
        item->isSpecialItem = true;
        // The special item is marked by hand instead of through choose, which would also make it
        // clickable.
        item->isActive = true;
        item->willBeVisible = true;
        bundle.var5.push_back(item);
    }
    for (const HiddenObjectEntry& entry : setup->objects) {
        auto object = buildObject(parts, sheet, label, entry.id, entry.x, entry.y);
        // The place is the index plus one, which restore relies on. The first candidate gets 2 in
        // a level without a special item and 3 in one with it. Reordering a record's objects
        // therefore changes what an existing save refers to.
        object->orderNum = int(bundle.var5.size()) + 1;
        object->canBeFound = entry.canBeFound;
        bundle.var5.push_back(object);
    }

    std::optional<int> restored = saved ? restore(parts, label, bundle.var5, *saved) : std::nullopt;
    const bool hasSpecialItem = setup->specialItem.has_value();
    // With a special item, zero is a valid result, because that item is still to be found.
    if (restored && *restored == 0 && !hasSpecialItem) {
        // Nothing would be left to find, and the level could never end: play it afresh.
        e.log().line("progress file of " + label + " leaves nothing to find; the level starts afresh");
        for (auto& o : bundle.var5)
            if (isOrdinary(*o)) choose(*o, false);
        restored.reset();
    }
    // Counts ordinary objects only, on both paths. A fresh choice may give fewer than the record
    // asks for.
    bundle.var4 = restored ? *restored : chooseObjectsToFind(e, bundle.var5, setup->noOfObjectsToFind);
    return bundle;
}

void forgetProgress(TextFileStore& textFiles, HiddenObjectKind kind, int level) {
    const char* file = progressFileOf(kind);
    if (progressLevel(textFiles.load(file)) == level) textFiles.remove(file);
}

std::vector<ProgressLine> progressLinesOf(const std::vector<std::shared_ptr<HiddenObject>>& objects) {
    std::vector<ProgressLine> lines;
    // Two passes put the special item's line ahead of the others. An object already found is
    // written with a false flag, which restore turns into not chosen.
    for (const auto& o : objects)
        if (o->isSpecialItem && o->isActive) lines.push_back({o->orderNum, o->isClickable});
    for (const auto& o : objects)
        if (!o->isSpecialItem && o->isActive) lines.push_back({o->orderNum, o->isClickable});
    return lines;
}

void releaseHiddenObjectBundle(HiddenObjectBundle& bundle) {
    for (auto& object : bundle.var5)
        if (object->view) object->view->removeSelf();
    if (bundle.var6.inventory) bundle.var6.inventory->removeSelf();
    if (bundle.var6.hint) bundle.var6.hint->removeSelf();
    // Only the objects and the interface parts are dropped; the kind, the level and the values
    // from the record stay in the bundle.
    bundle.var5.clear();
    bundle.var6 = {};
}

}  // namespace game
