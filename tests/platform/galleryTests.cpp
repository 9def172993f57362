// The gallery: a screenshot of every adventure room with all its objects, of every close-up
// with the objects and pages that lie on it, and of every hidden-object and lost-level
// picture with all its findable objects, written into the build tree for a person to look
// over (gallery/level1.png, gallery/level1-popup4.png, gallery/level3.png,
// gallery/lostLevel2.png ...). The objects are built from the records and descriptors on the
// real renderer with the generated content, one level a case. The game draws touch areas
// unseen; here they are tinted boxes (the room pictures carry their labels). The inventory bar
// is see-through, so that what lies behind it at rest shows, and holds the icons of the
// level's animated objects and the objects that have no place in the room (the products that
// a level hands straight to the inventory). A case fails when a shot cannot be saved, a
// picture cannot be drawn, or an object has no picture or no place to be drawn at.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include <nlohmann/json.hpp>

#include "closeUps.hpp"
#include "engine/engine.hpp"
#include "game/content/contentPaths.hpp"
#include "game/setup/levelSetup.hpp"
#include "game/sheets/sheetDescriptor.hpp"
#include "game/state/gameState.hpp"
#include "platform/sdlPlatform.hpp"
#include "platformTestSupport.hpp"

namespace platformtest {
namespace {

using game::ObjectEntry;
using testing::IsEmpty;

constexpr float kWidth = 1280;
constexpr float kHeight = 800;
constexpr float kInventoryHeight = 170;
constexpr const game::content::GridSheet& kHintSheet = game::content::kHintButton;
constexpr float kHintSize = float(kHintSheet.frameWidth);
constexpr float kHintBottomGap = 4;
constexpr const game::content::Picture& kMenuButton = game::content::kMenuButtonOff;
constexpr float kMenuButtonSize = float(kMenuButton.width);
constexpr float kMenuButtonInset = 4;     // moved right and up out of the corner
constexpr float kIconWidthShare = 0.75f;  // an animated object's icon in the inventory
constexpr float kIconHeightShare = 0.8f;
constexpr float kIconBottomGap = 10;
constexpr float kShadeAlpha = 0.5f;
constexpr float kSeeThroughBar = 0.6f;
constexpr engine::Color kAreaTint{1, 0.8f, 0.1f, 0.3f};
constexpr engine::Color kWhite{1, 1, 1, 1};

std::string galleryPath(const std::string& shot) {
    std::filesystem::create_directories(WYLDMERE_GALLERY_DIR);
    return std::string(WYLDMERE_GALLERY_DIR) + "/" + shot + ".png";
}

const CloseUpObject* closeUpOf(int level, const std::string& key) {
    for (const CloseUpObject& o : kCloseUpObjects)
        if (o.level == level && key == o.key) return &o;
    return nullptr;
}

// An object with a place in its room or close-up; the others stand at the centre until the
// level hands them to the inventory.
bool hasPlace(const ObjectEntry& e) { return e.x || e.x1; }

template <class T>
const T& byVariant(int variant, const T& first, const T& second, const T& third, const T& fourth) {
    return variant == 2 ? second : variant == 3 ? third : variant == 4 ? fourth : first;
}

class Gallery : public testing::Test {
protected:
    Gallery()
        : sdl(platform::PlatformDef{.headless = true,
                                    .contentDir = WYLDMERE_CONTENT_BUILD,
                                    .documentsDir = dir.path("documents")},
              log) {
        log.setRecording(true);
        if (!sdl.isReady()) return;
        engine = std::make_unique<engine::Engine>(sdl.platform(), engine::EngineDef{.headless = true}, log);
        std::ifstream in(std::string(WYLDMERE_CONTENT_BUILD) + "/translations/english.txt");
        english = nlohmann::json::parse(in, nullptr, false);
    }

    void SetUp() override { ASSERT_TRUE(engine) << "no headless renderer"; }

    // Nothing the renderer could not draw: every picture was found and decoded.
    void TearDown() override {
        std::vector<std::string> said;
        for (const std::string& line : log.recorded())
            if (line.rfind("renderer:", 0) == 0) said.push_back(line);
        EXPECT_THAT(said, IsEmpty());
    }

    engine::Display& display() { return engine->display(); }

    // The English text of a key; the key itself where the table has none.
    std::string englishText(const std::string& key) const {
        if (!english.is_object()) return key;
        auto it = english.find(key);
        return it != english.end() && it->is_string() ? it->get<std::string>() : key;
    }

    // One shot: whatever `lay` puts into a fresh group, saved, then taken away again.
    void shoot(const std::string& name, const std::function<void(engine::Group&)>& lay) {
        auto shot = display().newGroup(&engine->sceneRoot());
        lay(*shot);
        EXPECT_TRUE(engine->saveScreenshot(galleryPath(name))) << name;
        shot->removeSelf();
        ++shots;
    }

    std::shared_ptr<engine::DisplayObject> picture(engine::Group& parent, const std::string& path, float w, float h,
                                                   float x, float y) {
        auto p = display().newImageRect(&parent, path, w, h);
        p->x = x;
        p->y = y;
        return p;
    }

    // The frame of a sheet, or nothing (and a problem) when the descriptor or frame is missing.
    std::shared_ptr<engine::DisplayObject> sheetFrame(engine::Group& parent, const std::string& descriptorName,
                                                      std::optional<int> frame, const std::string& frameName) {
        std::optional<game::SheetDescriptor> d = game::sheetDescriptor(descriptorName);
        if (!d) {
            problems.push_back("no descriptor " + descriptorName);
            return nullptr;
        }
        if (!frame) frame = d->getFrameIndex(frameName);
        if (!frame || *frame < 1 || *frame > int(d->frames.size())) {
            problems.push_back(descriptorName + " has no frame " + frameName);
            return nullptr;
        }
        return display().newImage(&parent, d->getSheet(game::imagePathOf(descriptorName)), *frame);
    }

    // An object of an adventure record as it looks in its room or close-up (frame 1), or as
    // its inventory icon (frame 2 of an animated object).
    std::shared_ptr<engine::DisplayObject> look(engine::Group& parent, int level, const ObjectEntry& e, int variant,
                                                bool icon) {
        switch (game::appearanceRule(e)) {
            case game::Appearance::animated:
            case game::Appearance::animatedVariants: {
                const std::string& sheet = e.id1.empty() ? e.key : byVariant(variant, e.id1, e.id2, e.id3, e.id4);
                auto o = sheetFrame(parent, game::content::animatedSheetName(level, sheet), icon ? 2 : 1, e.key);
                if (o && icon) {
                    o->xScale = kIconWidthShare;
                    o->yScale = kIconHeightShare;
                }
                return o;
            }
            case game::Appearance::area:
                return display().newRect(&parent, {.width = e.width.value_or(0),
                                                   .height = e.height.value_or(0),
                                                   .fillColor = kAreaTint});
            case game::Appearance::picture:
                return display().newImageRect(&parent, e.src, e.width.value_or(0), e.height.value_or(0));
            case game::Appearance::pictureVariants:
                return variant == 2
                           ? display().newImageRect(&parent, e.src2, e.width2.value_or(0), e.height2.value_or(0))
                           : display().newImageRect(&parent, e.src1, e.width1.value_or(0), e.height1.value_or(0));
            case game::Appearance::objectSheetFrame:
                return sheetFrame(parent, game::descriptorNameOf(game::content::objectSheetPath(level)), std::nullopt,
                                  e.key);
        }
        problems.push_back("level " + std::to_string(level) + " " + e.key + ": no appearance");
        return nullptr;
    }

    // Puts a room or close-up object at its place, counted from `origin`.
    void place(engine::Group& parent, int level, const ObjectEntry& e, int variant, float originX, float originY) {
        auto o = look(parent, level, e, variant, false);
        if (!o) return;
        o->x = originX + e.x.value_or(byVariant(variant, e.x1, e.x2, e.x3, e.x4).value_or(0));
        o->y = originY + e.y.value_or(byVariant(variant, e.y1, e.y2, e.y3, e.y4).value_or(0));
    }

    // The first frame of the hint button, in the bottom-left corner.
    void hintButton(engine::Group& parent) {
        auto sheet = engine::ImageSheet::grid(kHintSheet.path, kHintSheet.frameWidth, kHintSheet.frameHeight,
                                              kHintSheet.frames, kHintSheet.sheetWidth());
        auto hint = display().newImage(&parent, sheet, 1);
        hint->x = kHintSize / 2;
        hint->y = kHeight - kHintBottomGap - kHintSize / 2;
    }

    // The bar along the bottom with the hint button, and the icons in a row right of it.
    void inventoryBar(engine::Group& parent, int level, const game::AdventureSetup& setup) {
        picture(parent, game::commonSetup().inventory, kWidth, kInventoryHeight, kWidth / 2,
                kHeight - kInventoryHeight / 2)
            ->alpha
            = kSeeThroughBar;
        hintButton(parent);
        float left = kHintSize;
        for (const ObjectEntry& e : setup.objects) {
            if (!e.isAnimated && (hasPlace(e) || e.isArea)) continue;
            auto icon = look(parent, level, e, 1, e.isAnimated);
            if (!icon) continue;
            const float w = icon->width * icon->xScale, h = icon->height * icon->yScale;
            icon->x = left + w / 2;
            icon->y = kHeight - kIconBottomGap - h / 2;
            left += w;
        }
    }

    void adventureLevel(int level) {
        const std::optional<game::AdventureSetup> setup = game::adventureSetup(level);
        ASSERT_TRUE(setup) << level;
        const std::string name = "level" + std::to_string(level);
        for (const ObjectEntry& e : setup->objects)
            if (e.isPopupObject && !closeUpOf(level, e.key))
                problems.push_back(name + " " + e.key + ": on a close-up that the gallery does not know");

        auto room = [&](engine::Group& shot) {
            for (const game::NamedPath& r : setup->backgrounds)
                picture(shot, r.path, kWidth, kHeight, kWidth / 2, kHeight / 2);
        };
        shoot(name, [&](engine::Group& shot) {
            room(shot);
            for (const ObjectEntry& e : setup->objects)
                if (hasPlace(e) && !closeUpOf(level, e.key)) place(shot, level, e, 1, 0, 0);
            inventoryBar(shot, level, *setup);
        });
        for (const game::NamedPath& popup : setup->popupBackgrounds) {
            shoot(name + "-" + popup.id, [&](engine::Group& shot) {
                room(shot);
                auto shade = display().newRect(&shot, {kWidth / 2, kHeight / 2, kWidth, kHeight, {0, 0, 0, 1}});
                shade->alpha = kShadeAlpha;
                const game::content::Size size = game::content::popupPictureSize(popup);
                const float w = float(size.width), h = float(size.height);
                picture(shot, popup.path, w, h, kWidth / 2, kHeight / 2);
                const float left = kWidth / 2 - w / 2, top = kHeight / 2 - h / 2;
                for (const CloseUpObject& o : kCloseUpObjects)
                    if (o.level == level && popup.id == o.closeUp) {
                        if (const ObjectEntry* e = setup->object(o.key))
                            place(shot, level, *e, o.variant, left, top);
                        else
                            problems.push_back(name + " has no " + o.key);
                    }
                for (const PagedCloseUp& paged : kPagedCloseUps) {
                    const ObjectEntry* area = setup->object(paged.area);
                    if (paged.level != level || popup.id != paged.closeUp || !area || area->objPopupText.empty())
                        continue;
                    display().newText(&shot, {.text = englishText(area->objPopupText.front()),
                                              .font = game::GameState{}.font_1,
                                              .fontSize = kPageFontSize,
                                              .width = w - kPageMargin,
                                              .height = h * paged.heightShare,
                                              .align = engine::TextAlign::center,
                                              .x = kWidth / 2,
                                              .y = kHeight / 2 + kPageBelowCentre});
                }
            });
        }
    }

    void hiddenObjectLevel(const std::string& name, const std::optional<game::HiddenObjectSetup>& setup,
                           const std::string& sheetPath) {
        ASSERT_TRUE(setup) << name;
        const std::string descriptor = game::descriptorNameOf(sheetPath);
        shoot(name, [&](engine::Group& shot) {
            picture(shot, setup->background, kWidth, kHeight, kWidth / 2, kHeight / 2);
            std::vector<std::pair<std::string, engine::Vec2>> findable;
            for (const game::HiddenObjectEntry& e : setup->objects)
                findable.push_back({e.id, {float(e.x), float(e.y)}});
            if (setup->specialItem)
                findable.push_back(
                    {setup->specialItem->id, {float(setup->specialItem->x), float(setup->specialItem->y)}});
            for (const auto& [id, at] : findable)
                if (auto o = sheetFrame(shot, descriptor, std::nullopt, id)) {
                    o->x = at.x;
                    o->y = at.y;
                }

            const float barCentre = kHeight - kHiddenBarHeight / 2;
            picture(shot, game::commonSetup().inventoryHidden, kWidth, kHiddenBarHeight, kWidth / 2, barCentre);
            hintButton(shot);
            auto menu = picture(shot, kMenuButton.path, kMenuButtonSize, kMenuButtonSize,
                                kWidth - kMenuButtonSize / 2 + kMenuButtonInset,
                                kHeight - kMenuButtonSize / 2 - kMenuButtonInset);
            const float slotX[] = {kHintSize + kSlotWidth, kWidth / 2, menu->x - kMenuButtonSize / 2 - kSlotWidth};
            for (size_t slot = 0; slot < 3 && slot < findable.size(); ++slot)
                display().newText(&shot, {.text = englishText(findable[slot].first),
                                          .font = game::GameState{}.font_2,
                                          .fontSize = kSlotFontSize,
                                          .width = kSlotWidth,
                                          .height = kSlotHeight,
                                          .align = engine::TextAlign::center,
                                          .color = kWhite,
                                          .x = slotX[slot],
                                          .y = barCentre + kSlotBelowBarCentre});
        });
    }

    engine::Log log{[](const std::string&) {}};
    TempDir dir;
    platform::SdlPlatform sdl;
    std::unique_ptr<engine::Engine> engine;
    nlohmann::json english;
    std::vector<std::string> problems;
    int shots = 0;
};

class AdventureGallery : public Gallery, public testing::WithParamInterface<int> {};

TEST_P(AdventureGallery, roomAndCloseUps) {
    adventureLevel(GetParam());
    EXPECT_THAT(problems, IsEmpty());
    EXPECT_GT(shots, 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, AdventureGallery, testing::ValuesIn(game::kAdventureLevels),
                         [](const testing::TestParamInfo<int>& info) { return "level" + std::to_string(info.param); });

struct HiddenObjectShot {
    bool isLost;
    int number;
    std::string name() const { return (isLost ? "lostLevel" : "level") + std::to_string(number); }
};

void PrintTo(const HiddenObjectShot& shot, std::ostream* out) { *out << shot.name(); }

std::vector<HiddenObjectShot> hiddenObjectShots() {
    std::vector<HiddenObjectShot> shots;
    for (int level : game::kHiddenObjectLevels) shots.push_back({false, level});
    for (int lost = 1; lost <= game::kLostLevelCount; ++lost) shots.push_back({true, lost});
    return shots;
}

class HiddenObjectGallery : public Gallery, public testing::WithParamInterface<HiddenObjectShot> {};

TEST_P(HiddenObjectGallery, pictureWithEveryFindableObject) {
    const HiddenObjectShot& shot = GetParam();
    if (shot.isLost)
        hiddenObjectLevel(shot.name(), game::lostLevelSetup(shot.number),
                          game::content::lostObjectSheetPath(shot.number));
    else
        hiddenObjectLevel(shot.name(), game::hiddenObjectSetup(shot.number),
                          game::content::objectSheetPath(shot.number));
    EXPECT_THAT(problems, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Levels, HiddenObjectGallery, testing::ValuesIn(hiddenObjectShots()),
                         [](const testing::TestParamInfo<HiddenObjectShot>& info) { return info.param.name(); });

}  // namespace
}  // namespace platformtest
