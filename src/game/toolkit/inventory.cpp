// The inventory row: taking an object in (with its flight), putting one there at once, the
// layout of the row right of the hint button, and the blocker that holds touches back while
// items fly.
#include <algorithm>

#include "game/context/runParts.hpp"
#include "game/toolkit/actions.hpp"
#include "game/toolkit/toolkitState.hpp"

namespace game {

namespace {

// Taking an item in uses this twice, 100 ms for the fade and then 100 ms for the slide, so the
// blocker stands for about 200 ms.
constexpr double kFlightMs = 100;          // the fade before a flight, and the flight itself
constexpr float kBottomGap = 10;           // between an item's bottom and the content's bottom
constexpr float kRelayoutShift = 5;        // the first item after a re-layout sits this much further left
constexpr float kBlockerAlpha = 0.01f;     // still counts for touches
constexpr float kIconWidthFactor = 0.75f;  // an animated object's inventory icon, of its frame's size
constexpr float kIconHeightFactor = 0.8f;

// Shows an animated object's second frame, its inventory icon.
void showInventoryIcon(engine::DisplayObject& view) {
    // The cast below relies on this check; a view of another kind keeps its look and size.
    if (view.kind() != engine::ObjectKind::sprite) return;
    auto& sprite = static_cast<engine::Sprite&>(view);
    sprite.setFrame(2);
    if (!sprite.sheet) return;
    if (const engine::SheetFrame* frame = sprite.sheet->frame(sprite.sheetFrame())) {
        // A frame of 80 by 100 untrimmed gives an icon of 60 by 80. sortInventory spaces the row
        // by this width, so the icon has to be set before the layout runs.
        sprite.width = frame->untrimmedWidth() * kIconWidthFactor;
        sprite.height = frame->untrimmedHeight() * kIconHeightFactor;
    }
}

}  // namespace

// Compares by identity, not by id. An expired reference locks to null and so matches no item.
bool Actions::isInInventoryList(const LevelObject& item) const {
    const auto& list = m_state->inventoryList;
    return std::any_of(list.begin(), list.end(), [&](const LevelObjectRef& r) { return r.lock().get() == &item; });
}

// Drops expired entries along with the item. The view and isInventoryObject stay untouched, so
// callers take the view out of the scene themselves.
void Actions::removeFromInventory(const LevelObject& item) const {
    std::erase_if(m_state->inventoryList, [&](const LevelObjectRef& r) {
        auto o = r.lock();
        return !o || o.get() == &item;
    });
}

// Whoever puts up a blocker must hand it to sortInventory, which takes it down when the last item
// has arrived, or at once if the row is empty. Otherwise it goes on covering the whole content
// area.
std::shared_ptr<engine::Rectangle> Actions::touchBlocker() const {
    auto layer = m_state->interfaceLayer.lock();
    engine::Engine& e = m_parts.engine;
    const float w = e.contentWidth();
    const float h = e.contentHeight();
    auto blocker = e.display().newRect(
        layer.get(),
        {.x = w / 2, .y = h / 2, .width = w, .height = h, .fillColor = {0, 0, 0, 1}, .name = "touchBlocker"});
    blocker->alpha = kBlockerAlpha;
    blocker->addTouchListener([](const engine::TouchEvent&) { return true; });
    return blocker;
}

// Replaces every touch listener on the view, including the one that took the object from the room.
// When it is called several times for one item, the last rule wins.
void Actions::attachDragDrop(const std::shared_ptr<LevelObject>& item, const DropRule& rule) const {
    if (!item->view) return;
    item->view->clearTouchListeners();
    item->view->addTouchListener(dragDropListener(item, rule));
}

bool Actions::sendItemToInventory(const engine::TouchEvent& event, const LevelObjectRef& objectRef,
                                  const DropRule& rule) const {
    if (!engine::ends(event)) return true;
    auto object = objectRef.lock();
    // isClickable is cleared below and set again when sortInventory's slide ends, so a second
    // touch during the flight does nothing.
    if (!object || !object->view || !object->isClickable) return true;

    // An object from the room fades to 0, slides unseen and appears on arrival, where
    // sortInventory sets alpha to 1. A product made from two inventory items already carries
    // isInventoryObject, so it stays visible and gives no information again.
    const float arrivalAlpha = object->isInventoryObject ? 1.0f : 0.0f;
    object->isClickable = false;
    if (!object->isInventoryObject) giveInformation(event, objectRef);
    engine::Ref<engine::DisplayObject> blocker = touchBlocker();

    tween(object->view, {.time = kFlightMs, .alpha = arrivalAlpha, .onComplete = [self = *this, objectRef, blocker] {
                             auto o = objectRef.lock();
                             auto layer = self.m_state->interfaceLayer.lock();
                             if (!o || !o->view || !layer) return;
                             self.playEffect(self.m_state->inventorySound, self.m_state->inventorySoundChannel);
                             layer->insert(o->view);
                             // The view just inserted would otherwise lie above the blocker and
                             // take touches in mid-flight.
                             if (auto b = blocker.lock()) b->toFront();
                             // The layout reads the plain width and ignores scale, so a scale left
                             // over from the room would open gaps or overlaps in the row.
                             o->view->xScale = o->view->yScale = 1;
                             if (o->isAnimated) showInventoryIcon(*o->view);
                             self.sortInventory(blocker);
                         }});

    // The place in the row and the drop rule are settled at once, not after the flight.
    if (!object->isForged && !object->isUsable) {
        if (!isInInventoryList(*object)) m_state->inventoryList.push_back(object);
        attachDragDrop(object, {.target = rule.target,
                                .product = rule.product,
                                .nextTarget = rule.nextTarget,
                                .popupArea = rule.popupArea});
    } else if (!isInInventoryList(*object)) {
        // A forged or usable object keeps the listeners it has, unless one of the two cases below
        // replaces them.
        m_state->inventoryList.push_back(object);
    }
    auto product = rule.product.lock();
    // Opening a close-up on a drop needs the shade and the background, so this rule replaces the
    // one attached above.
    if (product && product->isPopup && !rule.shade.expired() && !rule.popupBackground.expired())
        attachDragDrop(object, {.target = rule.target,
                                .product = rule.product,
                                .shade = rule.shade,
                                .popupBackground = rule.popupBackground});
    // Comes last and therefore wins: an object that also met the popup condition ends up with this
    // rule, without shade or background.
    if (!rule.placedObject.expired())
        attachDragDrop(object, {.target = rule.target,
                                .product = rule.product,
                                .nextTarget = rule.nextTarget,
                                .placedObject = rule.placedObject});
    if (object->isPopupObject) {
        object->isPopupObject = false;
        if (auto area = rule.popupArea.lock())
            std::erase_if(area->elements, [&](const LevelObjectRef& r) { return r.lock() == object; });
    }
    // Set only now because the arrival alpha and the information above depend on the old value,
    // yet before the flight ends, so a drop already counts the object as an inventory item.
    object->isInventoryObject = true;
    return true;
}

// Puts the item at the row's end with no flight, blocker or information; alpha and scale stay as
// they are.
void Actions::placeItemToInventory(const LevelObjectRef& itemRef, const DropRule& rule) const {
    auto item = itemRef.lock();
    auto layer = m_state->interfaceLayer.lock();
    if (!item || !item->view || !layer) return;
    layer->insert(item->view);
    engine::DisplayObject& view = *item->view;
    // The last entry is dereferenced below, so expired references have to go first.
    std::erase_if(m_state->inventoryList, [](const LevelObjectRef& r) { return r.expired(); });
    if (m_state->inventoryList.empty()) {
        // x is the item's centre. With the button at 10, 60 wide, and an item 40 wide, x is 10 +
        // 60 + 20 = 90, which puts the item's left edge on the button's right edge at 70.
        view.x = m_state->hintButton.x + m_state->hintButton.width + view.width / 2;
    } else {
        const engine::DisplayObject& last = *m_state->inventoryList.back().lock()->view;
        // After an item centred at 90 and 40 wide, one 30 wide goes to 90 + 20 + 15 = 125, edge to
        // edge.
        view.x = last.x + last.width / 2 + view.width / 2;
    }
    view.y = m_parts.engine.contentHeight() - view.height / 2 - kBottomGap;
    if (!isInInventoryList(*item)) m_state->inventoryList.push_back(item);
    attachDragDrop(item, {.target = rule.target,
                          .product = rule.product,
                          .nextTarget = rule.nextTarget,
                          .placedObject = rule.placedObject});
    item->isInventoryObject = true;
}

// Slides every item to its place in list order and owns the blocker's removal. A blocker reference
// that has already expired does no harm.
void Actions::sortInventory(const engine::Ref<engine::DisplayObject>& blocker) const {
    auto& list = m_state->inventoryList;
    std::erase_if(list, [](const LevelObjectRef& r) {
        auto o = r.lock();
        return !o || !o->view;
    });
    // With no item there is no slide whose end could remove the blocker, so it goes here.
    if (list.empty()) {
        if (auto b = blocker.lock()) b->removeSelf();
        return;
    }
    const float contentHeight = m_parts.engine.contentHeight();
    float previousX = 0;
    float previousWidth = 0;
    float previousY = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        auto item = list[i].lock();
        engine::DisplayObject& view = *item->view;
        float x, y;
        if (i == 0) {
            // With the button ending at 70 and an item 40 wide, x is 70 + 20 - 5 = 85. The items
            // after it build on this value, so the whole row shifts by 5.
            x = m_state->hintButton.x + m_state->hintButton.width + view.width / 2 - kRelayoutShift;
            y = contentHeight - view.height / 2 - kBottomGap;
        } else {
            // The row follows the first item's centre line where that item is going, not
            // where it stands now: a product still lying in the room, or an item held by
            // a drag, would otherwise take the rest of the row off the bar.
            x = previousX + previousWidth / 2 + view.width / 2;
            y = previousY;
        }
        item->destinationX = x;
        item->destinationY = y;
        previousX = x;
        previousWidth = view.width;
        previousY = y;
        // All slides start in this pass and last equally long, so the end of the last one stands
        // for the whole row.
        const bool isLast = i + 1 == list.size();
        tween(item->view, {.time = kFlightMs, .x = x, .y = y, .onComplete = [itemRef = list[i], isLast, blocker] {
                               auto o = itemRef.lock();
                               if (o) {
                                   // Ends the lock that sendItemToInventory set, and the alpha
                                   // below shows an item that faded out in the room.
                                   o->isClickable = true;
                                   o->isInventoryObject = true;
                                   if (o->view) o->view->alpha = 1;
                               }
                               if (isLast)
                                   if (auto b = blocker.lock()) b->removeSelf();
                           }});
    }
}

engine::TouchListener Actions::sendItemToInventoryListener(const LevelObjectRef& object, const DropRule& rule) const {
    // The listener holds its own copies of the actions, the reference and the rule, so the
    // caller's arguments need not outlive this call.
    return [self = *this, object, rule](const engine::TouchEvent& event) {
        return self.sendItemToInventory(event, object, rule);
    };
}

}  // namespace game
