// The menu screens' push buttons, back button and music.
#include "game/screens/menuParts.hpp"

#include "game/chain/sceneKeys.hpp"
#include "game/content/contentFiles.hpp"
#include "game/context/runParts.hpp"
#include "game/state/layout.hpp"

namespace game {

namespace {

// Builds the menu screens' push buttons and plays their music. addBackToMenuButton only fills in a
// MenuButtonDef and passes it to addMenuButton, so both routes share the same font, label and
// scale handling. MenuMusic holds one stream handle, and that handle alone decides whether start
// and stop do anything.
constexpr float kBackButtonWidth = 155;
constexpr float kBackButtonHeight = 56;
constexpr float kBackButtonFontSize = 30;
constexpr float kBackButtonInset = 20;  // from the left and bottom edges
constexpr double kBackToMenuFadeMs = 500;

}  // namespace

std::shared_ptr<engine::Button> addMenuButton(const SceneParts& parts, engine::Group& parent,
                                              const MenuButtonDef& def) {
    engine::ButtonDef button;
    button.id = def.id;
    button.defaultFile = def.picture;
    button.label = def.labelKey.empty() ? std::string() : parts.strings.lookUp(def.labelKey);
    button.font = parts.state.font_1;
    button.fontSize = def.fontSize;
    button.labelXOffset = def.labelX;
    button.labelYOffset = def.labelY;
    button.width = def.width;
    button.height = def.height;
    button.x = def.x;
    button.y = def.y;
    // The engine's handler takes an event and the definition's takes none, so a lambda drops it.
    // It holds its own copy of the function, since def may be gone by the time of a press. An
    // empty onRelease is not wrapped, as calling it would throw.
    if (def.onRelease) button.onRelease = [fn = def.onRelease](const engine::ButtonEvent&) { fn(); };
    auto made = engine::newButton(parts.engine.display(), parts.engine.touch(), &parent, button);
    made->labelText().rotation = def.labelRotation;
    made->xScale = made->yScale = def.scale;
    return made;
}

std::shared_ptr<engine::Button> addBackToMenuButton(const SceneParts& parts, engine::Group& parent) {
    const Layout at(parts.state);
    MenuButtonDef def;
    def.id = "mainMenu";
    def.picture = content::kInactiveButton.path;
    def.labelKey = "back";
    def.width = kBackButtonWidth;
    def.height = kBackButtonHeight;
    def.fontSize = kBackButtonFontSize;
    def.scale = at.scale();
    // x is the centre: the unscaled inset plus half the scaled width. If at.size turns 155 into
    // 310, x is 20 + 155 = 175.
    def.x = kBackButtonInset + at.size(kBackButtonWidth) / 2;
    def.y = parts.engine.contentHeight() - kBackButtonInset - at.size(kBackButtonHeight) / 2;
    def.onRelease = [parts] { parts.engine.scenes().gotoScene(kMainMenuScene, {kBackToMenuFadeMs, {}}); };
    return addMenuButton(parts, parent, def);
}

void MenuMusic::start(engine::OwnerId owner) {
    if (m_stream) return;
    m_audio.setVolume(engine::kFullVolume);
    m_stream = m_audio.loadStream(content::kMenuMusic.path);
    engine::PlayOptions options;
    options.loops = engine::kLoopForever;
    options.owner = owner;
    m_audio.play(m_stream, options);
}

void MenuMusic::stop() {
    if (!m_stream) return;
    m_audio.dispose(m_stream);
    // Without clearing the handle, a later start would return early and a second stop would
    // dispose of the same stream again.
    m_stream = {};
}

}  // namespace game
