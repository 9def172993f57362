// The device class of a model name, and GameState's members read by name.
#include "game/state/gameState.hpp"

#include <charconv>

namespace game {

namespace {

constexpr float kSmallMultiplier = 0.75f;
constexpr float kSmallWidth = 960;
constexpr float kSmallHeight = 640;

// Searching backwards from position 0 can only match at the very start, so the rest of the text is
// not scanned. The comparison is case-sensitive.
bool beginsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// `std::to_chars` gives the shortest digits that read back as the same float, whatever the locale:
// 0.75 becomes "0.75" and 20 becomes "20". It writes no terminating zero, so the text's end is
// taken from `result.ptr`.
std::string numberText(float value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string boolText(bool value) { return value ? "true" : "false"; }

}  // namespace

DeviceClass deviceClassFor(const std::string& model) {
    DeviceClass device;
    device.isiPad = beginsWith(model, "iPad");
    // "iPad" begins with "iP" as well, so the longer prefix is decided first and excluded here.
    // "iPad mini" sets only isiPad, "iPod touch" only isiPhone, and "Pixel Tablet" neither, which
    // keeps the 1280 by 800 defaults.
    device.isiPhone = !device.isiPad && beginsWith(model, "iP");
    if (device.isiPad || device.isiPhone) {
        device.imageMultiplier = kSmallMultiplier;
        device.contentWidth = kSmallWidth;
        device.contentHeight = kSmallHeight;
    }
    return device;
}

// The names are compared one by one with the same spellings that stateJson uses as keys; a member
// added to GameState needs a line in both. Texts come back bare, without quotes.
std::optional<std::string> stateField(const GameState& s, const std::string& field) {
    if (field == "isiPhone") return boolText(s.isiPhone);
    if (field == "isiPad") return boolText(s.isiPad);
    if (field == "imageMultiplier") return numberText(s.imageMultiplier);
    if (field == "isMusicOn") return boolText(s.isMusicOn);
    if (field == "isSoundOn") return boolText(s.isSoundOn);
    if (field == "shownLanguage") return s.shownLanguage;
    if (field == "font_1") return s.font_1;
    if (field == "font_2") return s.font_2;
    if (field == "currentLevel") return std::to_string(s.currentLevel);
    if (field == "currentLostLevel") return std::to_string(s.currentLostLevel);
    if (field == "fontSize") return numberText(s.fontSize);
    if (field == "currentScene") return s.currentScene;
    if (field == "isGameFinished") return boolText(s.isGameFinished);
    if (field == "isCleanedUp") return boolText(s.isCleanedUp);
    return std::nullopt;
}

// Values keep their JSON kinds here, unlike the plain texts of stateField. The library turns the
// braces into an object because every element is a pair that starts with a string.
nlohmann::json stateJson(const GameState& s) {
    return {
        {"isiPhone", s.isiPhone},
        {"isiPad", s.isiPad},
        {"imageMultiplier", s.imageMultiplier},
        {"isMusicOn", s.isMusicOn},
        {"isSoundOn", s.isSoundOn},
        {"shownLanguage", s.shownLanguage},
        {"font_1", s.font_1},
        {"font_2", s.font_2},
        {"currentLevel", s.currentLevel},
        {"currentLostLevel", s.currentLostLevel},
        {"fontSize", s.fontSize},
        {"currentScene", s.currentScene},
        {"isGameFinished", s.isGameFinished},
        {"isCleanedUp", s.isCleanedUp},
    };
}

}  // namespace game
