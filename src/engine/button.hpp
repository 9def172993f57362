// Push buttons: a face (a picture, or a plain rectangle when no picture is given) with a
// centred label. A touch that begins on the button presses it and keeps it for itself;
// the button shows its "over" look while that touch is on it and acts when the touch ends
// on it. A button is named by its id, so scenario scripts can find and tap it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/display.hpp"
#include "engine/touch.hpp"

namespace engine {

class Button;

struct ButtonEvent {
    enum class Phase { press, release };
    Phase phase = Phase::press;
    std::string id;
    std::shared_ptr<Button> target;  // kept alive while the handler runs, even if it removes it
    Vec2 position;                   // of the touch, in content coordinates
};

struct ButtonDef {
    std::string id;
    std::string defaultFile;  // picture at rest; empty: a rectangle face
    std::string overFile;     // picture while pressed; empty: the face at rest stays
    std::string label;
    Color labelColorDefault{0, 0, 0, 1};
    Color labelColorOver{1, 0, 0, 1};
    std::string font;  // a font name of the game; "" is the platform's default font
    float fontSize = 20;
    float labelXOffset = 0;  // the label's centre from the face's centre
    float labelYOffset = 0;
    float width = 0;  // of the face; 0 (either side): the label's size and a margin
    float height = 0;
    float x = 0;
    float y = 0;
    Color fillColorDefault{0.85f, 0.85f, 0.85f, 1};     // a rectangle face at rest
    Color fillColorOver{0.65f, 0.65f, 0.65f, 1};        // ... while pressed
    std::function<void(const ButtonEvent&)> onRelease;  // the touch ended on the button
    std::function<void(const ButtonEvent&)> onPress;    // a touch began on it
};

class Button : public Group {
public:
    const std::string& id() const { return m_id; }  // also its name
    void setLabel(const std::string& text);         // the label stays centred where it was
    const std::string& label() const;
    Text& labelText() { return *m_label; }                      // to move or turn the label itself
    bool isPressed() const { return m_pressedBy.has_value(); }  // a touch holds it

private:
    friend std::shared_ptr<Button> newButton(Display& display, TouchRouter& touch, Group* parent, const ButtonDef& def);
    Button(TouchRouter& touch, ButtonDef def);
    void build(Display& display);
    bool handleTouch(const TouchEvent& event);
    bool isInside(Vec2 contentPoint) const;
    void showOver(bool over);
    void fire(const std::function<void(const ButtonEvent&)>& handler, ButtonEvent::Phase phase, Vec2 position);

    TouchRouter& m_touch;
    ButtonDef m_def;
    std::string m_id;
    float m_faceWidth = 0;
    float m_faceHeight = 0;
    std::shared_ptr<DisplayObject> m_face;      // at rest
    std::shared_ptr<DisplayObject> m_overFace;  // while pressed; null: the face at rest stays
    std::shared_ptr<Text> m_label;
    std::optional<int> m_pressedBy;  // the touch holding the button
};

// Makes a button at (def.x, def.y) inside `parent` (null: detached).
std::shared_ptr<Button> newButton(Display& display, TouchRouter& touch, Group* parent, const ButtonDef& def);

}  // namespace engine
