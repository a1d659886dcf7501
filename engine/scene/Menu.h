#pragma once

#include <functional>
#include <string>

#include "engine/scene/Sprite.h"

namespace engine {

class MenuItem;
using MenuCallback = std::function<void(MenuItem* sender)>;

// A button with a normal and a selected picture. Its content size is the normal
// picture's; the pictures are drawn as its children.
class MenuItem : public Node {
public:
    static Ref<MenuItem> create(const std::string& normalImage, const std::string& selectedImage, MenuCallback callback);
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

// Holds menu items. It claims and swallows a touch that lands on one of its visible,
// enabled items, shows that item selected while the finger is on it, and activates the
// item when the touch ends on it.
class Menu : public Node {
public:
    static Ref<Menu> create();
    const char* typeName() const override { return "Menu"; }
    void addItem(MenuItem* item);

private:
    MenuItem* itemAt(Vec2 worldPoint) const;
    MenuItem* tracked_ = nullptr;
};

}  // namespace engine
