// GameState: the game's run-long variables that every scene reads and several scenes change
// directly, and the device class that start-up derives from the model name. Members keep
// the game's own names and carry the defaults that hold before start-up fills them.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace game {

struct GameState {
    bool isiPhone = false;
    bool isiPad = false;
    float imageMultiplier = 1;                   // sizes and x coordinates on the 960 by 640 area: 0.75
    bool isMusicOn = true;                       // carried so that every settings save writes the whole record
    bool isSoundOn = true;                       // the game-wide sound switch: music and effects alike
    std::string shownLanguage;                   // the device's interface language as first seen
    std::string font_1 = "BernardMT-Condensed";  // button labels, level menus, popup pages
    std::string font_2 = "RoundStyleBasic";      // story texts, level names, captions
    int currentLevel = 1;                        // a level of the chain; kFinishedLevel: the chapter is finished
    int currentLostLevel = 1;                    // 1 to 6
    float fontSize = 20;                         // 20 times imageMultiplier: the how-to-play text
    std::string currentScene = "main";           // "main", "mainMenu" or "": the back-to-menu signal
    bool isGameFinished = false;
    bool isCleanedUp = false;  // the level scene left has had its toolkit clean-up; cleared when one loads
};

// What the model name tells about the device.
struct DeviceClass {
    bool isiPhone = false;      // begins with "iP" but not with "iPad": iPhone and iPod
    bool isiPad = false;        // begins with "iPad"
    float imageMultiplier = 1;  // 0.75 on either
    float contentWidth = 1280;  // landscape content area: 960 by 640 on either
    float contentHeight = 800;
};

// The device class of a model name ("iPad mini", "iPod touch", "Pixel Tablet", "Desktop").
DeviceClass deviceClassFor(const std::string& model);

// A member as the scenario runner reads it ("2", "true", "0.75", "mainMenu"); nullopt for a
// name that is not a member.
std::optional<std::string> stateField(const GameState& state, const std::string& field);

// Every member under its name, for dumps.
nlohmann::json stateJson(const GameState& state);

}  // namespace game
