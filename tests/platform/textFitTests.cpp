// Every text of the English table fits the box in which the game shows it, measured with the
// real fonts of the generated content (the font map's DejaVu files, rendered by SDL_ttf as
// the game renders them): object captions and interaction captions on one or two lines
// across the screen, at the toolkit's own caption style; level names on one line at the loaders' size;
// the pages of the close-ups of levels 13, 16 and 19 in their boxes; hidden-object names in
// the name slots of the bottom bar; and every text that the menu screens and the cutscenes
// lay, in the box that the scene itself gives it. A box fits a wrapped text when the text is
// no taller than the box and none of its words is wider (a word does not break).
#include <gmock/gmock.h>

#include <functional>
#include <set>
#include <sstream>

#include "closeUps.hpp"
#include "engine/engine.hpp"
#include "game/app/app.hpp"
#include "game/content/contentPaths.hpp"
#include "game/content/stringKeys.hpp"
#include "game/loaders/loadAdventureLevel.hpp"
#include "game/screens/cutscenes.hpp"
#include "game/screens/menuScreens.hpp"
#include "game/setup/levelSetup.hpp"
#include "game/toolkit/actions.hpp"
#include "game/toolkit/toolkitState.hpp"
#include "platform/sdlPlatform.hpp"
#include "platformTestSupport.hpp"

namespace platformtest {
namespace {

using testing::IsEmpty;

// How long the cutscenes are followed for their texts: the longest lays its last line after
// about twenty seconds.
constexpr double kCutsceneWatchMs = 40000;

// The whole game on the headless SDL platform with the generated content.
class TextFit : public testing::Test {
protected:
    TextFit()
        : sdl(platform::PlatformDef{.headless = true,
                                    .contentDir = WYLDMERE_CONTENT_BUILD,
                                    .documentsDir = dir.path("documents")},
              log) {
        if (!sdl.isReady()) return;
        app = std::make_unique<game::App>(sdl.platform(), engine::EngineDef{.headless = true}, log);
        app->start();
    }

    void SetUp() override { ASSERT_TRUE(app) << "no headless renderer"; }

    game::GameContext& context() { return app->context(); }
    game::LevelParts parts() { return game::levelParts(app->context()); }
    engine::Engine& engine() { return app->engine(); }
    std::string text(const std::string& key) { return context().strings.lookUp(key); }
    float contentWidth() { return engine().contentWidth(); }

    engine::Vec2 measure(const std::string& text, const engine::TextStyle& style) {
        return sdl.platform().renderer.measureText(text, style);
    }

    // What is wrong with showing `text` in the box; "" when it fits. A box without a height
    // only limits the width; a style without a wrap width breaks lines only where the text does.
    std::string misfit(const std::string& text, const engine::TextStyle& style, float boxWidth, float boxHeight) {
        std::ostringstream out;
        const engine::Vec2 size = measure(text, style);
        if (boxHeight > 0 && size.y > boxHeight) out << size.y << " high in " << boxHeight << " ";
        if (style.wrapWidth <= 0) {
            if (size.x > boxWidth) out << size.x << " wide in " << boxWidth;
            return out.str();
        }
        engine::TextStyle oneLine = style;
        oneLine.wrapWidth = 0;
        std::istringstream words(text);
        for (std::string word; words >> word;)
            if (float w = measure(word, oneLine).x; w > style.wrapWidth) out << "\"" << word << "\" " << w << " wide ";
        return out.str();
    }

    engine::Log log{[](const std::string&) {}};
    TempDir dir;
    platform::SdlPlatform sdl;
    std::unique_ptr<game::App> app;
};

std::string label(const std::string& family, const std::string& key, const std::string& what) {
    return family + " " + key + ": " + what;
}

TEST_F(TextFit, objectCaptionsFitAcrossTheScreen) {
    // The toolkit's own captions, laid over a stand-in bar, give the font and size.
    game::Actions actions(parts());
    auto layer = engine().display().newGroup(&engine().sceneRoot());
    auto bar = engine().display().newRect(layer.get(), {640, 715, 1280, 170});
    actions.createTextDisplaysAndSound(*layer, *bar);
    auto textCaption = game::toolkitState(parts()).textCaption.lock();
    auto interactionCaption = game::toolkitState(parts()).interactionCaption.lock();
    ASSERT_TRUE(textCaption && interactionCaption);

    // A caption is one line, or two where its text breaks the line.
    const float twoLines = 2 * measure("Ag", textCaption->style()).y;
    std::vector<std::string> misfits;
    for (int level : game::kAdventureLevels) {
        auto setup = game::adventureSetup(level);
        ASSERT_TRUE(setup) << level;
        for (const game::ObjectEntry& e : setup->objects) {
            for (const auto& [key, caption] :
                 {std::pair{e.objText, textCaption}, std::pair{e.objInteractionText, interactionCaption}}) {
                if (key.empty()) continue;
                if (std::string what = misfit(text(key), caption->style(), contentWidth(), twoLines); !what.empty())
                    misfits.push_back(label("caption", key, what));
            }
        }
    }
    EXPECT_THAT(misfits, IsEmpty());
}

TEST_F(TextFit, levelNamesFitOnOneLine) {
    const engine::TextStyle style{context().state.font_2, game::kLevelNameFontSize * context().state.imageMultiplier};
    std::vector<std::string> misfits;
    for (int level = game::kFirstLevel; level <= game::kLastLevel; ++level) {
        const std::string key = game::content::levelNameKey(level);
        if (std::string what = misfit(text(key), style, contentWidth(), 0); !what.empty())
            misfits.push_back(label("level name", key, what));
    }
    EXPECT_THAT(misfits, IsEmpty());
}

TEST_F(TextFit, closeUpPagesFitTheirBoxes) {
    std::vector<std::string> misfits;
    for (const PagedCloseUp& paged : kPagedCloseUps) {
        SCOPED_TRACE("level " + std::to_string(paged.level) + " " + paged.area);
        auto setup = game::adventureSetup(paged.level);
        ASSERT_TRUE(setup);
        const game::ObjectEntry* area = setup->object(paged.area);
        ASSERT_TRUE(area);
        EXPECT_FALSE(area->objPopupText.empty());
        const game::content::Size closeUp = game::content::popupPictureSize(setup->popupBackground(paged.closeUp));
        const float width = float(closeUp.width) - kPageMargin, height = float(closeUp.height) * paged.heightShare;
        const engine::TextStyle style{context().state.font_1, kPageFontSize, width, engine::TextAlign::center};
        for (const std::string& page : area->objPopupText)
            if (std::string what = misfit(text(page), style, width, height); !what.empty())
                misfits.push_back(label("page", page, what));
    }
    EXPECT_THAT(misfits, IsEmpty());
}

TEST_F(TextFit, hiddenObjectNamesFitTheirSlotsOnTheScreen) {
    const float slotTop = engine().contentHeight() - kHiddenBarHeight / 2 + kSlotBelowBarCentre - kSlotHeight / 2;
    const float shownHeight = std::min(kSlotHeight, engine().contentHeight() - slotTop);
    const engine::TextStyle style{context().state.font_2, kSlotFontSize, kSlotWidth, engine::TextAlign::center};
    std::vector<std::string> misfits;
    auto check = [&](const std::optional<game::HiddenObjectSetup>& setup) {
        ASSERT_TRUE(setup);
        std::vector<std::string> ids;
        for (const auto& e : setup->objects) ids.push_back(e.id);
        if (setup->specialItem) ids.push_back(setup->specialItem->id);
        for (const std::string& id : ids)
            if (std::string what = misfit(text(id), style, kSlotWidth, shownHeight); !what.empty())
                misfits.push_back(label("name", id, what));
    };
    for (int level : game::kHiddenObjectLevels) check(game::hiddenObjectSetup(level));
    for (int lost = 1; lost <= game::kLostLevelCount; ++lost) check(game::lostLevelSetup(lost));
    EXPECT_THAT(misfits, IsEmpty());
}

// Every text in the tree, depth first.
void forEachText(engine::DisplayObject& object, const std::function<void(engine::Text&)>& visit) {
    if (object.kind() == engine::ObjectKind::text) visit(static_cast<engine::Text&>(object));
    if (object.kind() != engine::ObjectKind::group) return;
    for (const auto& child : static_cast<engine::Group&>(object).children()) forEachText(*child, visit);
}

// Goes to each screen and follows it until it leaves by itself or the watch ends, checking
// every text that it lays against the box the scene gives that text.
TEST_F(TextFit, textsOfTheScreensAndCutscenesFitTheirBoxes) {
    std::vector<std::string> screens = {game::kMainMenuScene, game::kHowToPlayScene, game::kCreditsScene};
    for (const std::string& cutscene : game::cutsceneScenes()) screens.push_back(cutscene);

    std::vector<std::string> misfits;
    std::set<std::string> checked;  // screen and text, once each
    int texts = 0;
    for (const std::string& screen : screens) {
        engine().scenes().gotoScene(screen);
        for (double ms = 0; ms < kCutsceneWatchMs; ms += engine::Engine::kFrameMs) {
            engine().step();
            if (engine().scenes().currentKey() != screen) break;
            forEachText(engine().sceneRoot(), [&](engine::Text& t) {
                if (t.text().empty() || !checked.insert(screen + "\n" + t.text()).second) return;
                ++texts;
                const engine::TextDef& def = t.def();
                const float boxWidth = def.width > 0 ? def.width : contentWidth();
                if (std::string what = misfit(t.text(), t.style(), boxWidth, def.height); !what.empty())
                    misfits.push_back(label(screen, t.name.empty() ? "\"" + t.text() + "\"" : t.name, what));
            });
        }
    }
    EXPECT_GT(texts, 40) << "the screens laid hardly any text";
    EXPECT_THAT(misfits, IsEmpty());
}

}  // namespace
}  // namespace platformtest
