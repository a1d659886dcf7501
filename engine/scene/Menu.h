#pragma once

#include <functional>
#include <string>

#include "engine/scene/Sprite.h"

namespace engine {

class MenuItem;
class Touch;
using MenuCallback = std::function<void(MenuItem* sender)>;

// A button with a normal and a selected picture. Its content size is the normal
// picture's; the pictures are drawn as its children.
class MenuItem : public Node {
public:
    // A missing picture is reported by Sprite::create and leaves the item without it.
    static Ref<MenuItem> create(const std::string& normalImage, const std::string& selectedImage,
                                MenuCallback callback);
    MenuItem();
    const char* typeName() const override { return "MenuItem"; }
    void setCallback(MenuCallback cb) { callback_ = std::move(cb); }
    void setEnabled(bool e) { enabled_ = e; }
    bool isEnabled() const { return enabled_; }
    void selected();
    void unselected();
    bool isSelected() const { return selected_; }
    void activate();
    Sprite* normalImage() const { return normal_; }
    Sprite* selectedImage() const { return selectedImage_; }
    void describe(StateWriter& writer) const override;

private:
    Sprite* normal_ = nullptr;
    Sprite* selectedImage_ = nullptr;
    MenuCallback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

// Holds menu items. It claims and swallows a touch that begins on one of its visible,
// enabled items, shows that item selected while the finger is on it, and activates the
// item when the touch ends on it. A touch that began anywhere else (on another item, or
// on the screen before this one) activates nothing.
class Menu : public Node {
public:
    // Content size: the visible size; position and anchor (0, 0), so items are placed in
    // design coordinates.
    static Ref<Menu> create();
    Menu();
    const char* typeName() const override { return "Menu"; }
    void addItem(MenuItem* item);

private:
    MenuItem* itemAt(Vec2 worldPoint) const;
    bool isShown() const;
    bool onTouchBegan(Touch* touch);
    void onTouchMoved(Touch* touch);
    void onTouchEnded(Touch* touch);
    void onTouchCancelled(Touch* touch);

    // Held so that an item removed while the finger is down cannot dangle.
    Ref<MenuItem> tracked_;
};

}  // namespace engine
