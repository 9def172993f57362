// The chapter's hidden-object loader, "scripts.utilities.loadHiddenObjectsLevel": the level's
// name on black, or below the loading sphere of levels 9, 10 and 11.
#include <array>

#include "game/chain/sceneKeys.hpp"
#include "game/content/contentFiles.hpp"
#include "game/content/contentViews.hpp"
#include "game/context/runParts.hpp"
#include "game/loaders/hiddenObjectLoader.hpp"
#include "game/state/layout.hpp"

namespace game {

namespace {

// Lays the chapter loader's opening screen and plugs it into the shared hidden-object loader. The
// loader calls layLoadingScreen from its create step and keeps the returned text, on which it
// later runs its pause tween. The picture goes into the view before the text, so the text is drawn
// over it.
constexpr std::array kLevelsWithSphere = {9, 10, 11};  // content::kLoadingSpheres in that order
constexpr float kNameFontSize = 25;                    // times imageMultiplier
constexpr float kNameHeightsAboveBottom = 3;           // below a sphere
constexpr engine::Color kNameColour{1, 1, 1, 1};

std::shared_ptr<engine::Text> layLoadingScreen(const SceneParts& parts, engine::Group& view, int level) {
    engine::Engine& e = parts.engine;
    const float w = e.contentWidth();
    const float h = e.contentHeight();
    // Works as an index only while the listed levels are consecutive: level 10 gives 1, the second
    // sphere. Level 8 gives -1 and level 12 gives 3, and both fail the range check below, so no
    // picture is indexed.
    const int sphere = level - kLevelsWithSphere.front();
    const bool hasSphere = sphere >= 0 && size_t(sphere) < kLevelsWithSphere.size();
    if (hasSphere) {
        const content::Picture& picture = content::kLoadingSpheres[sphere];
        auto shown = e.display().newImageRect(&view, picture.path, w, h);
        shown->name = "loadingPicture";
        shown->x = w / 2;
        shown->y = h / 2;
    }
    auto text = e.display().newText(&view, {.text = parts.strings.lookUp("nameLevel" + std::to_string(level)),
                                            .font = parts.state.font_2,
                                            .fontSize = Layout(parts.state).size(kNameFontSize),
                                            .color = kNameColour,
                                            .x = w / 2,
                                            .y = h / 2});
    text->name = "loadingText";
    // The height is known only once the text exists, so the centred y set above is corrected here.
    if (hasSphere) text->y = h - kNameHeightsAboveBottom * text->height;
    return text;
}

}  // namespace

std::unique_ptr<engine::Scene> makeLoadHiddenObjectsLevel(const RunParts& parts) {
    return makeHiddenObjectLoader(parts, {HiddenObjectKind::chapterLevel, kHiddenObjectsLevelScene, layLoadingScreen});
}

}  // namespace game
