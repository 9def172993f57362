// Pieces the menu screens share: their push buttons (a picture with a label from the string
// tables in font_1, black, red while pressed), the back button to the main menu and the
// menu music.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/audio.hpp"
#include "engine/button.hpp"
#include "game/chain/sceneKeys.hpp"

namespace game {

struct SceneParts;

struct MenuButtonDef {
    std::string id;
    std::string picture;
    std::string labelKey;  // "" for a picture alone
    float width = 0;       // of the picture before scaling
    float height = 0;
    float fontSize = 40;
    float labelX = 0;  // the label's centre from the picture's centre, before scaling
    float labelY = 0;
    float labelRotation = 0;
    float scale = 1;  // of the whole button
    float x = 0;
    float y = 0;
    std::function<void()> onRelease;
};

// Lays a menu push button, named by its id, at the top of `parent`.
std::shared_ptr<engine::Button> addMenuButton(const SceneParts& parts, engine::Group& parent, const MenuButtonDef& def);

// The "mainMenu" button of the how-to-play and credits screens: a smaller text button in the
// bottom-left corner, labelled "back"; it goes back to the main menu with a fade of 500 ms.
std::shared_ptr<engine::Button> addBackToMenuButton(const SceneParts& parts, engine::Group& parent);

// The menus' music (content::kMenuMusic) streamed in an endless loop at full volume.
class MenuMusic {
public:
    explicit MenuMusic(engine::Audio& audio) : m_audio(audio) {}
    MenuMusic(const MenuMusic&) = delete;
    MenuMusic& operator=(const MenuMusic&) = delete;

    // Sets the volume to full and starts the stream; nothing when it plays already.
    void start(engine::OwnerId owner);
    // Stops the stream and releases it; nothing when it does not play.
    void stop();
    bool isStarted() const { return bool(m_stream); }

private:
    engine::Audio& m_audio;
    engine::SoundHandle m_stream;
};

}  // namespace game
