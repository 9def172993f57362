// Dragging an inventory item and the drop rule. The rule an item carries decides the case:
//   a key                      -> its door opens (once unlocked), or it goes back;
//   target and product         -> a close-up opens (the product is a popup area), the target
//                                 is freed into the inventory (the product isUsable), or item
//                                 and target are combined into the product;
//   target only                -> the item is placed on it (willBePlaced) or used on it;
//   no target                  -> it goes back.
// A drop that misses its target sends the item back to where its drag began. The few levels
// that bend these cases say so in their LevelRules.
#include <algorithm>
#include <cmath>

#include "game/context/runParts.hpp"
#include "game/toolkit/actions.hpp"
#include "game/toolkit/completeLevel.hpp"
#include "game/toolkit/toolkitState.hpp"

namespace game {

namespace {

using Phase = engine::TouchEvent::Phase;

constexpr float kDragScale = 0.8f;
constexpr float kDragAlpha = 0.8f;
constexpr double kStepMs = 100;  // the fades of a use or a combination, and the wait after a placement
constexpr double kExploreMoreHoldMs = 2000;
constexpr double kExploreMoreFadeMs = 100;

void sendBack(LevelObject& item) {
    if (!item.view || !item.x1 || !item.y1) return;
    item.view->x = *item.x1;
    item.view->y = *item.y1;
}

void takeOut(const std::shared_ptr<LevelObject>& object) {
    if (object->view) object->view->removeSelf();
}

}  // namespace

bool isDropOn(const engine::DisplayObject& object, engine::Vec2 contentPoint) {
    const engine::Group* parent = object.parent();
    if (!parent) return false;
    const engine::Vec2 p = parent->contentToLocal(contentPoint);
    const engine::Rect own = object.localBounds();
    const float w = own.width * std::fabs(object.xScale);
    const float h = own.height * std::fabs(object.yScale);
    return pointInRect(p.x, p.y, object.x - w / 2, object.y - h / 2, w, h);
}

std::shared_ptr<LevelObject> dropTargetFor(const std::shared_ptr<engine::DisplayObject>& picture, std::string id) {
    auto object = std::make_shared<LevelObject>();
    object->view = picture;
    object->id = std::move(id);
    return object;
}

bool Actions::dropLandsOn(const engine::DisplayObject& target, engine::Vec2 contentPoint) const {
    if (!isDropOn(target, contentPoint)) return false;
    auto closeUp = m_state->openCloseUp.lock();
    auto room = m_state->roomLayer.lock();
    if (!closeUp || !room || !closeUp->isEffectivelyVisible() || !isDropOn(*closeUp, contentPoint)) return true;
    // The player sees the close-up there, not what lies in the room behind it.
    for (const engine::Group* p = target.parent(); p; p = p->parent())
        if (p == room.get()) return false;
    return true;
}

bool Actions::dropHits(const LevelObject& target, const DropRule& rule, engine::Vec2 contentPoint) const {
    if (!target.view || !target.view->isVisible) return false;
    if (dropLandsOn(*target.view, contentPoint)) return true;
    auto background = rule.popupBackground.lock();
    return background && background->isVisible && isDropOn(*background, contentPoint);
}

bool Actions::dragDrop(const engine::TouchEvent& event, const LevelObjectRef& itemRef, const DropRule& rule) const {
    auto item = itemRef.lock();
    if (!item || !item->view) return true;
    engine::DisplayObject& view = *item->view;
    engine::TouchRouter& router = m_parts.engine.touch();

    switch (event.phase) {
        case Phase::began:
            item->x1 = view.x;
            item->y1 = view.y;
            item->xScale1 = view.xScale;
            item->yScale1 = view.yScale;
            view.xScale *= kDragScale;
            view.yScale *= kDragScale;
            view.alpha = kDragAlpha;
            view.toFront();
            router.setFocus(view.ref(), event.id);
            return true;
        case Phase::moved:
            if (!item->x1) return true;
            view.x = *item->x1 + (event.position.x - event.start.x);
            view.y = *item->y1 + (event.position.y - event.start.y);
            return true;
        case Phase::ended:
        case Phase::cancelled: break;
    }

    router.clearFocus(event.id);
    if (!item->x1) {
        // The touch began elsewhere and ended here: lay the row out again.
        sortInventory(touchBlocker());
        return true;
    }
    if (const engine::Group* parent = view.parent()) {
        const engine::Vec2 p = parent->contentToLocal(event.position);
        view.x = p.x;
        view.y = p.y;
    }
    view.xScale = item->xScale1.value_or(1);
    view.yScale = item->yScale1.value_or(1);
    view.alpha = 1;

    auto target = rule.target.lock();
    auto product = rule.product.lock();
    if (item->isKey)
        dropKey(event, item, rule);
    else if (target && product)
        dropOnProduct(event, item, target, product, rule);
    else if (target)
        dropOnTarget(event, item, target, rule);
    else
        sendBack(*item);

    item->x1.reset();
    item->y1.reset();
    item->xScale1.reset();
    item->yScale1.reset();
    return true;
}

void Actions::endDrags() const {
    for (const LevelObjectRef& ref : m_state->inventoryList) {
        auto item = ref.lock();
        if (!item || !item->view || !item->x1) continue;
        sendBack(*item);
        item->view->xScale = item->xScale1.value_or(1);
        item->view->yScale = item->yScale1.value_or(1);
        item->view->alpha = 1;
        // The finger stays with the item, so its release lands on nothing else; without x1
        // that release is no drop.
        item->x1.reset();
        item->y1.reset();
        item->xScale1.reset();
        item->yScale1.reset();
    }
}

void Actions::dropKey(const engine::TouchEvent& event, const ObjectPtr& item, const DropRule& rule) const {
    auto door = rule.target.lock();
    ToolkitState& s = *m_state;
    if (door && door->isBearTaken) s.doorUnlocked = true;
    if (item->activatesDoor) s.doorUnlocked = true;
    if (door && s.doorUnlocked && door->view && door->view->isVisible) {
        openDoorWithObject(event, item, door);
        return;
    }
    if (rules().lockedDoorSaysExploreMore)
        showCaption(s.interactionCaption, m_parts.strings.lookUp("exploreMore"), kExploreMoreHoldMs,
                    kExploreMoreFadeMs);
    sendBack(*item);
}

void Actions::dropOnProduct(const engine::TouchEvent& event, const ObjectPtr& item, const ObjectPtr& target,
                            const ObjectPtr& product, const DropRule& rule) const {
    if (!dropHits(*target, rule, event.position)) {
        sendBack(*item);
        return;
    }

    if (product->isPopup) {
        // The drop opens the product area's close-up, perhaps using the item up.
        if (item->willBeRemoved) {
            item->view->alpha = 0;
            takeOut(item);
            removeFromInventory(*item);
        } else {
            sendBack(*item);
        }
        if (target->willBeRemoved) {
            if (target->view) target->view->isVisible = false;
            if (product->view) product->view->isVisible = true;
        }
        openPopup(event, rule.shade, rule.popupBackground, product);
        return;
    }

    if (const auto& refused = rules().refusedWhileTargetInRoom;
        refused && item->id == refused->itemId && target->id == refused->targetId && !target->isInventoryObject) {
        sendBack(*item);
        return;
    }
    item->view->alpha = 0;

    if (product->isUsable) {
        // The item frees the target, which goes to the inventory aimed at the next target.
        tween(target->view,
              {.time = kStepMs,
               .alpha = 0.0f,
               .onComplete = [self = *this, event, itemRef = LevelObjectRef(item), targetRef = LevelObjectRef(target),
                              productRef = LevelObjectRef(product), nextTarget = rule.nextTarget] {
                   auto it = itemRef.lock();
                   auto t = targetRef.lock();
                   auto layer = self.m_state->interfaceLayer.lock();
                   if (!it || !t || !t->view || !layer) return;
                   layer->insert(t->view);
                   if (auto p = productRef.lock()) p->isUsable = false;
                   self.removeFromInventory(*it);
                   takeOut(it);
                   self.sendItemToInventory(event, t, {.target = nextTarget, .product = productRef});
               }});
        return;
    }

    // Item and target become the product, which takes the item's place in the row.
    tween(target->view, {.time = kStepMs,
                         .alpha = 0.0f,
                         .onComplete = [self = *this, event, itemRef = LevelObjectRef(item),
                                        targetRef = LevelObjectRef(target), productRef = LevelObjectRef(product)] {
                             auto it = itemRef.lock();
                             auto t = targetRef.lock();
                             auto p = productRef.lock();
                             auto layer = self.m_state->interfaceLayer.lock();
                             if (!it || !t || !p || !p->view || !layer) return;
                             layer->insert(p->view);
                             p->isForged = true;
                             if (t->view) {
                                 p->view->x = t->view->x;
                                 p->view->y = t->view->y;
                             }
                             p->view->isVisible = true;
                             const bool targetWasInInventory = t->isInventoryObject;
                             if (it->isInventoryObject && targetWasInInventory) p->isInventoryObject = true;
                             auto& list = self.m_state->inventoryList;
                             if (!self.isInInventoryList(*p)) {
                                 auto at = std::find_if(list.begin(), list.end(),
                                                        [&](const LevelObjectRef& r) { return r.lock() == it; });
                                 list.insert(at, p);
                             }
                             self.removeFromInventory(*it);
                             self.removeFromInventory(*t);
                             takeOut(it);
                             takeOut(t);
                             if (targetWasInInventory) {
                                 self.tween(p->view,
                                            {.time = kStepMs, .alpha = 1.0f, .onComplete = [self, event, productRef] {
                                                 self.sendItemToInventory(event, productRef);
                                             }});
                             } else {
                                 self.sendItemToInventory(event, productRef);
                             }
                         }});
}

void Actions::dropOnTarget(const engine::TouchEvent& event, const ObjectPtr& item, const ObjectPtr& target,
                           const DropRule& rule) const {
    const LevelRules& levelRules = rules();
    if (!dropHits(*target, rule, event.position)) {
        if (levelRules.missedDropShowsInformation) giveInformation(event, item);
        sendBack(*item);
        return;
    }
    auto placed = rule.placedObject.lock();
    if (levelRules.placementNeedsCanBePlaced && !(placed && placed->canBePlaced)) {
        sendBack(*item);
        return;
    }
    item->view->alpha = 0;
    ToolkitState& s = *m_state;

    if (item->willBePlaced) {
        // The target makes way for the placed object; the row closes up after a moment.
        if (target->view) target->view->isVisible = false;
        takeOut(target);
        takeOut(item);
        engine::Ref<engine::DisplayObject> blocker = touchBlocker();
        if (levelRules.placementUnlocksDoor) s.doorUnlocked = true;
        if (placed && placed->view) placed->view->isVisible = true;
        target->placedHere = placed;
        removeFromInventory(*item);
        const bool endsLevel = levelRules.placementEndsLevel;
        tween(s.interfaceLayer, {.time = kStepMs, .onComplete = [self = *this, blocker, endsLevel] {
                                     self.sortInventory(blocker);
                                     if (endsLevel) completeLevel(self.m_parts, self.m_level);
                                 }});
        return;
    }

    if (levelRules.useOnlyTakesItemOut) {
        // The level's own script sees the transparent item and trades it.
        removeFromInventory(*item);
        item->isInventoryObject = false;
        takeOut(item);
        return;
    }

    // A use: the item is spent on the target, which is either taken or used up too.
    if (target->view) target->view->alpha = 0;
    if (auto layer = s.interfaceLayer.lock(); layer && target->view) layer->insert(target->view);
    removeFromInventory(*item);
    takeOut(item);
    if (!target->willBeRemoved) {
        sendItemToInventory(event, target, {.target = rule.nextTarget, .popupArea = rule.popupArea});
    } else {
        engine::Ref<engine::DisplayObject> blocker = touchBlocker();
        s.doorUnlocked = true;
        sortInventory(blocker);
    }
}

engine::TouchListener Actions::dragDropListener(const LevelObjectRef& item, const DropRule& rule) const {
    return [self = *this, item, rule](const engine::TouchEvent& event) { return self.dragDrop(event, item, rule); };
}

}  // namespace game
