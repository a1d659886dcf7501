#include "engine/scene/Menu.h"

#include "engine/base/ReleasePool.h"
#include "engine/scene/NodeContext.h"
#include "engine/scene/Touch.h"

namespace engine {

// --- MenuItem

MenuItem::MenuItem() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

Ref<MenuItem> MenuItem::create(const std::string& normalImage, const std::string& selectedImage,
                               MenuCallback callback) {
    Ref<MenuItem> item(new MenuItem());
    // Two sprites even when both paths are the same: each picture is shown on its own.
    if (Ref<Sprite> normal = Sprite::create(normalImage)) {
        // Both pictures start at the item's bottom left corner, so they overlie each other; the
        // item's size comes from the normal one when it loaded, else from the selected one.
        normal->setAnchorPoint(Vec2(0, 0));
        normal->setPosition(0, 0);
        item->addChild(normal);
        item->normal_ = normal;
        item->setContentSize(normal->getContentSize());
    }
    if (Ref<Sprite> selected = Sprite::create(selectedImage)) {
        selected->setAnchorPoint(Vec2(0, 0));
        selected->setPosition(0, 0);
        selected->setVisible(false);
        item->addChild(selected);
        item->selectedImage_ = selected;
        if (!item->normal_) item->setContentSize(selected->getContentSize());
    }
    item->callback_ = std::move(callback);
    return autorelease(item);
}

void MenuItem::selected() {
    selected_ = true;
    if (!selectedImage_) return;
    if (normal_) normal_->setVisible(false);
    selectedImage_->setVisible(true);
}

void MenuItem::unselected() {
    selected_ = false;
    if (normal_) normal_->setVisible(true);
    if (selectedImage_) selectedImage_->setVisible(false);
}

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    // The callback may remove this item (or replace its own callback): keep both alive.
    const Ref<MenuItem> keep(this);
    const MenuCallback callback = callback_;
    callback(this);
}

void MenuItem::describe(StateWriter& writer) const {
    Node::describe(writer);
}

// --- Menu

Menu::Menu() {
    setContentSize(contextVisibleSize());
    Ref<TouchListener> listener = TouchListener::create();
    listener->swallowTouches = true;
    // Plain `this`: the listener belongs to the menu, and the engine holds the menu while
    // it dispatches to it.
    listener->onTouchBegan = [this](Touch* t) { return onTouchBegan(t); };
    listener->onTouchMoved = [this](Touch* t) { onTouchMoved(t); };
    listener->onTouchEnded = [this](Touch* t) { onTouchEnded(t); };
    listener->onTouchCancelled = [this](Touch* t) { onTouchCancelled(t); };
    addTouchListener(listener);
}

Ref<Menu> Menu::create() {
    return autorelease(Ref<Menu>(new Menu()));
}

void Menu::addItem(MenuItem* item) {
    addChild(item);
}

bool Menu::isShown() const {
    // A visible menu under a hidden parent is not shown, so the whole chain up to the root is
    // checked.
    for (const Node* n = this; n; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    return true;
}

MenuItem* Menu::itemAt(Vec2 worldPoint) const {
    const Vec2 local = convertToNodeSpace(worldPoint);
    const auto& children = getChildren();
    // Topmost item first.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(it->get());
        // Hidden and disabled items are passed over, so they do not block an enabled one beneath.
        if (item && item->isVisible() && item->isEnabled() && item->getBoundingBox().containsPoint(local)) return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch* touch) {
    // A touch whose end never came (the menu left the tree meanwhile) leaves nothing behind.
    if (tracked_) {
        tracked_->unselected();
        tracked_.reset();
    }
    if (!isShown()) return false;
    MenuItem* item = itemAt(touch->getLocation());
    if (!item) return false;
    tracked_ = item;
    item->selected();
    return true;
}

// Only the item the touch began on answers it: sliding off unselects it, sliding back
// selects it again, and another item under the finger never takes the touch over.
void Menu::onTouchMoved(Touch* touch) {
    if (!tracked_) return;
    if (itemAt(touch->getLocation()) == tracked_.get()) {
        tracked_->selected();
    } else {
        tracked_->unselected();
    }
}

void Menu::onTouchEnded(Touch* touch) {
    // Taken out of tracked_ before the callback can run: the menu is then ready for a new touch,
    // and the local reference keeps the item alive.
    const Ref<MenuItem> item = std::move(tracked_);
    tracked_.reset();
    if (!item) return;
    item->unselected();
    // The item may have been removed, hidden or disabled since the last move, so it is tested
    // again.
    if (item->getParent() == this && itemAt(touch->getLocation()) == item.get()) item->activate();
}

void Menu::onTouchCancelled(Touch*) {
    const Ref<MenuItem> item = std::move(tracked_);
    tracked_.reset();
    if (item) item->unselected();
}

}  // namespace engine
