/*
 * Draws picture buttons and turns touches into presses on them. A menu registers one touch
 * listener, whose handlers share pressed_: a touch that begins on an item marks it, moving
 * re-targets the mark, and lifting clears it and then activates the item. Since pressed_ does not
 * own its item, holds() checks it against the children before it is used.
 */
#include "engine/scene/menu.h"

#include <algorithm>

#include "engine/scene/director.h"
#include "engine/scene/sprite.h"

namespace engine {
namespace {

// Null stands for "no picture": MenuItem::draw() then falls back to the normal one, or draws
// nothing if that is the one lacking.
TexturePtr pictureOrNone(const std::string& file) {
    return file.empty() ? nullptr : Director::current().textures().load(file);
}

// Visibility is a flag of each single node, so the walk goes from the node itself up to the root.
bool shownWithAncestors(const Node& node) {
    for (const Node* up = &node; up; up = up->parent()) {
        if (!up->isVisible()) return false;
    }
    return true;
}

}  // namespace

MenuItem::MenuItem(TexturePtr normal, TexturePtr selected, TexturePtr disabled, MenuCallback callback)
    : normal_(std::move(normal)),
      pressed_(std::move(selected)),
      disabled_(std::move(disabled)),
      callback_(std::move(callback)) {
    setAnchor({0.5f, 0.5f});
    // The size is taken from the first normal picture only. setNormalImage() leaves it alone, so a
    // later picture is stretched onto the same rectangle.
    if (normal_) setContentSize(normal_->size);
}

void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Clears the pressed look too, so that enabling the item again does not bring it back.
    if (!enabled) selected_ = false;
}

void MenuItem::setSelected(bool selected) {
    selected_ = selected;
}

void MenuItem::activate() {
    if (enabled_ && callback_) callback_(*this);
}

void MenuItem::setNormalImage(const std::string& file) {
    normal_ = pictureOrNone(file);
}

void MenuItem::setSelectedImage(const std::string& file) {
    pressed_ = pictureOrNone(file);
}

void MenuItem::draw(Canvas& canvas, const Affine& toDesign) {
    const TexturePtr* shown = &normal_;
    if (!enabled_ && disabled_) shown = &disabled_;
    if (enabled_ && selected_ && pressed_) shown = &pressed_;
    if (!*shown) return;
    const Texture& picture = **shown;
    drawPicture(canvas, picture, {0, 0, picture.size.width, picture.size.height},
                {0, 0, contentSize().width, contentSize().height}, toDesign,
                {color().r, color().g, color().b, opacity()});
}

std::unique_ptr<MenuItem> menuItemImage(const std::string& normal, const std::string& selected, MenuCallback callback) {
    return menuItemImage(normal, selected, "", std::move(callback));
}

std::unique_ptr<MenuItem> menuItemImage(const std::string& normal, const std::string& selected,
                                        const std::string& disabled, MenuCallback callback) {
    return std::make_unique<MenuItem>(pictureOrNone(normal), pictureOrNone(selected), pictureOrNone(disabled),
                                      std::move(callback));
}

// The handlers capture `this`, and the menu is passed as the listener's owner; the Node destructor
// calls forgetOwner() for that same owner.
Menu::Menu() {
    TouchListener listener;
    listener.swallows = true;
    listener.onBegan = [this](const Touch& touch) {
        if (!enabled_ || !shownWithAncestors(*this)) return false;
        pressed_ = itemAt(touch.location);
        if (!pressed_) return false;
        pressed_->setSelected(true);
        return true;
    };
    listener.onMoved = [this](const Touch& touch) {
        MenuItem* under = itemAt(touch.location);
        if (under == pressed_) return;
        // The item may have been removed since the last event, so it is looked up before being
        // touched.
        if (holds(pressed_)) pressed_->setSelected(false);
        // Null once the finger slides off every item; sliding onto another button presses that one
        // instead.
        pressed_ = under;
        if (pressed_) pressed_->setSelected(true);
    };
    listener.onEnded = [this](const Touch&) {
        MenuItem* item = holds(pressed_) ? pressed_ : nullptr;
        // The press is cleared before the callback runs, since the callback may remove items or
        // change the menu. The item is remembered first because letGo() sets pressed_ to null.
        letGo();
        if (item && enabled_) item->activate();
    };
    listener.onCancelled = [this](const Touch&) { letGo(); };
    listener.onLetGo = [this] { letGo(); };
    Director::current().events().addTouch(*this, std::move(listener));
}

// Compares addresses without reading the item, so a pointer to a removed one may be passed; null
// gives false.
bool Menu::holds(const MenuItem* item) const {
    return item && std::find(children().begin(), children().end(), item) != children().end();
}

void Menu::letGo() {
    if (holds(pressed_)) pressed_->setSelected(false);
    pressed_ = nullptr;
}

MenuItem* Menu::itemAt(Vec2 world) const {
    // Children's bounding boxes are in the menu's own space, so the point is brought there first.
    const Vec2 local = toLocal(world);
    const auto& items = children();
    // The front-most item first: the last added.
    const auto found = std::find_if(items.rbegin(), items.rend(), [&](Node* child) {
        // Children that are not menu items are passed over, which also makes the static_cast below
        // valid.
        auto* item = dynamic_cast<MenuItem*>(child);
        return item && item->isVisible() && item->isEnabled() && item->boundingBox().contains(local);
    });
    return found == items.rend() ? nullptr : static_cast<MenuItem*>(*found);
}

}  // namespace engine
