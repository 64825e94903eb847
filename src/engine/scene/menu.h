#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/input/listeners.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"

namespace engine {

class MenuItem;
using MenuCallback = std::function<void(MenuItem& item)>;

/// A button of a menu: pictures for its normal, pressed and disabled looks, and what it does when tapped.
class MenuItem : public Node {
public:
    MenuItem(TexturePtr normal, TexturePtr selected, TexturePtr disabled, MenuCallback callback);

    void setCallback(MenuCallback callback) { callback_ = std::move(callback); }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isSelected() const { return selected_; }
    void setSelected(bool selected);
    /// Runs the callback, as a tap released over the item does.
    void activate();

    void setNormalImage(const std::string& file);
    void setSelectedImage(const std::string& file);

    void draw(Canvas& canvas, const Affine& toDesign) override;

private:
    TexturePtr normal_;
    TexturePtr pressed_;
    TexturePtr disabled_;
    MenuCallback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

/// A button from pictures; the selected and disabled pictures may be left out ("" keeps the normal one).
std::unique_ptr<MenuItem> menuItemImage(const std::string& normal, const std::string& selected, MenuCallback callback);
std::unique_ptr<MenuItem> menuItemImage(const std::string& normal, const std::string& selected,
                                        const std::string& disabled, MenuCallback callback);

/// Holds buttons and takes the touches that land on them: the front-most enabled, visible item under the finger,
/// the last added first. The pressed item acts when the finger is lifted over it. A menu swallows what it takes,
/// and takes nothing while it or an ancestor is hidden or while it is disabled.
class Menu : public Layer {
public:
    Menu();
    static std::unique_ptr<Menu> create() { return std::make_unique<Menu>(); }

    MenuItem* addItem(std::unique_ptr<MenuItem> item, int z = 0, int tag = kNoTag) {
        return add(std::move(item), z, tag);
    }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

private:
    MenuItem* itemAt(Vec2 world) const;
    bool holds(const MenuItem* item) const;
    void letGo();

    MenuItem* pressed_ = nullptr;
    bool enabled_ = true;
};

}  // namespace engine
