// Push buttons: building the face and label, and the press, slide-off and release rules of
// the touch that holds a button.
#include "engine/button.hpp"

#include <cmath>
#include <utility>

namespace engine {

namespace {
constexpr float kLabelMargin = 16;  // around the label of a button given no size
}  // namespace

Button::Button(TouchRouter& touch, ButtonDef def) : m_touch(touch), m_def(std::move(def)), m_id(m_def.id) {
    name = m_id;
    x = m_def.x;
    y = m_def.y;
}

void Button::build(Display& display) {
    TextDef text;
    text.text = m_def.label;
    text.font = m_def.font;
    text.fontSize = m_def.fontSize;
    text.align = TextAlign::center;
    text.color = m_def.labelColorDefault;
    text.x = m_def.labelXOffset;
    text.y = m_def.labelYOffset;
    // The label is measured first so that a button given no size can fit around it.
    auto label = display.newText(nullptr, text);
    m_faceWidth = m_def.width > 0 ? m_def.width : label->width + 2 * kLabelMargin;
    m_faceHeight = m_def.height > 0 ? m_def.height : label->height + 2 * kLabelMargin;

    if (m_def.defaultFile.empty()) {
        m_face = display.newRect(this, {0, 0, m_faceWidth, m_faceHeight, m_def.fillColorDefault, {}});
    } else {
        m_face = display.newImageRect(this, m_def.defaultFile, m_faceWidth, m_faceHeight);
        if (!m_def.overFile.empty()) {
            m_overFace = display.newImageRect(this, m_def.overFile, m_faceWidth, m_faceHeight);
            m_overFace->isVisible = false;
        }
    }
    insert(label);
    m_label = label;
    addTouchListener([this](const TouchEvent& event) { return handleTouch(event); });
}

void Button::setLabel(const std::string& text) { m_label->setText(text); }

const std::string& Button::label() const { return m_label->text(); }

bool Button::isInside(Vec2 contentPoint) const {
    Affine t = contentTransform();
    if (t.determinant() == 0) return false;
    Vec2 p = t.inverse().apply(contentPoint);
    return std::fabs(p.x) <= m_faceWidth / 2 && std::fabs(p.y) <= m_faceHeight / 2;
}

void Button::showOver(bool over) {
    if (m_overFace) {
        m_overFace->isVisible = over;
        m_face->isVisible = !over;
    } else if (m_face->kind() == ObjectKind::rectangle) {
        static_cast<Rectangle&>(*m_face).fillColor = over ? m_def.fillColorOver : m_def.fillColorDefault;
    }
    m_label->setColor(over ? m_def.labelColorOver : m_def.labelColorDefault);
}

void Button::fire(const std::function<void(const ButtonEvent&)>& handler, ButtonEvent::Phase phase, Vec2 position) {
    if (!handler) return;
    auto self = std::static_pointer_cast<Button>(shared_from_this());
    handler(ButtonEvent{phase, m_id, self, position});
}

bool Button::handleTouch(const TouchEvent& event) {
    using Phase = TouchEvent::Phase;
    if (event.phase == Phase::began) {
        // A second finger on a held button is kept, so that nothing below sees its rest;
        // a touch the router forgot (at a scene change) no longer holds the button.
        if (isPressed() && m_touch.hasFocus(*m_pressedBy)) {
            m_touch.setFocus(ref(), event.id);
            return true;
        }
        m_pressedBy = event.id;
        showOver(true);
        m_touch.setFocus(ref(), event.id);
        fire(m_def.onPress, ButtonEvent::Phase::press, event.position);
        return true;
    }
    if (event.id != m_pressedBy) return false;  // a touch that began elsewhere, or a second finger
    const bool inside = isInside(event.position);
    if (event.phase == Phase::moved) {
        showOver(inside);
        return true;
    }
    m_pressedBy.reset();
    showOver(false);
    m_touch.clearFocus(event.id);
    // The handler comes last: it may remove the button, or the whole screen it is on.
    if (event.phase == Phase::ended && inside) fire(m_def.onRelease, ButtonEvent::Phase::release, event.position);
    return true;
}

std::shared_ptr<Button> newButton(Display& display, TouchRouter& touch, Group* parent, const ButtonDef& def) {
    std::shared_ptr<Button> button(new Button(touch, def));
    button->build(display);
    if (parent) parent->insert(button);
    return button;
}

}  // namespace engine
