// The lost-level loader, "scripts.utilities.loadLostLevel": "Loading..." in the lower right
// corner of the lost levels' selection picture.
#include "game/chain/sceneKeys.hpp"
#include "game/content/contentFiles.hpp"
#include "game/context/runParts.hpp"
#include "game/loaders/hiddenObjectLoader.hpp"
#include "game/state/layout.hpp"

namespace game {

namespace {

// Lays the lost-level loader's screen and plugs it into the same shared loader as the chapter's
// levels. The level number is ignored, so each lost level shows the same picture and text, and the
// loader picks the level itself from the kind passed below.
constexpr float kTextFontSize = 30;  // times imageMultiplier
constexpr engine::Color kTextColour{1, 1, 1, 1};

std::shared_ptr<engine::Text> layLoadingScreen(const SceneParts& parts, engine::Group& view, int) {
    engine::Engine& e = parts.engine;
    const float w = e.contentWidth();
    const float h = e.contentHeight();
    auto picture = e.display().newImageRect(&view, content::kLostLevelSelectionBackground.path, w, h);
    picture->name = "loadingPicture";
    picture->x = w / 2;
    picture->y = h / 2;
    auto text = e.display().newText(&view, {.text = parts.strings.lookUp("loading"),
                                            .font = parts.state.font_2,
                                            .fontSize = Layout(parts.state).size(kTextFontSize),
                                            .color = kTextColour});
    text->name = "loadingText";
    // Positions refer to the text's centre, so a text 200 wide sits centred at w - 200 and its
    // right edge ends 100 short of the content's edge. The bottom gap is likewise half the text's
    // height.
    text->x = w - text->width;
    text->y = h - text->height;
    return text;
}

}  // namespace

std::unique_ptr<engine::Scene> makeLoadLostLevel(const RunParts& parts) {
    return makeHiddenObjectLoader(parts, {HiddenObjectKind::lostLevel, kLostLevelScene, layLoadingScreen});
}

}  // namespace game
