#pragma once

// The corner buttons of the title screen and of every game scene.
//
// On the title screen: a gear whose column of music, effects and share buttons slides out and back. In a game scene:
// only the home button, and a next-level button that waits unseen in the other corner until the level is over.

#include <array>
#include <memory>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/scene/scene.h"

namespace engine {
class Menu;
class MenuItem;
}  // namespace engine

class SettingPanel : public engine::Layer {
public:
    enum ButtonIndex { kGear, kHome, kMusic, kEffects, kShare, kNextLevel, kButtonCount };
    static constexpr int kFirstTag = 8989;                                // The gear; each later button one less.
    static constexpr engine::Vec2 kCornerPoint{60.720078f, 700.334412f};  // Before the wide layout's shift.
    static constexpr engine::Vec2 kNextLevelPoint{967, 700.334412f};
    static constexpr const char* kShareFile = "Image_Save.png";

    /// Takes its form from isMainScreen, music and effects as they are now.
    static std::unique_ptr<SettingPanel> create() { return std::make_unique<SettingPanel>(); }
    SettingPanel();

    /// The end of a level: the next-level button grows in after 0.5 s and pulses without end.
    void autoOpenSettingPanel();
    /// The end of the last level: the home button pulses the same way.
    void level_Zoom();

    void ButtonAction(engine::MenuItem& sender);

    engine::MenuItem* button(int index) const { return buttons_[static_cast<std::size_t>(index)]; }
    engine::Menu* menu() const { return menu_; }
    bool isOpen() const { return open_; }
    /// Nodes of the parent that the screenshot leaves out, like the title screen's play and language buttons.
    void hideDuringScreenshot(std::vector<engine::Node*> nodes) { hiddenInScreenshot_ = std::move(nodes); }

private:
    enum class Leaving { nowhere, toLevelScreen, toNextLevel };

    void OpenSettingPanelStartup();
    void EnabledPanel();
    void EnableShareButton();
    void Navigation();
    void TapSound();

    void pressShrink(engine::MenuItem& sender);  // Down to 0.8 and back, for the panel's own buttons.
    void toggleGear();
    void toggleMusic();
    void toggleEffects();
    void shareScreenshot();
    void pulse(engine::MenuItem& item);

    std::array<engine::MenuItem*, kButtonCount> buttons_{};
    engine::Menu* menu_ = nullptr;
    std::vector<engine::Node*> hiddenInScreenshot_;
    engine::Vec2 touchLocation_;
    Leaving leaving_ = Leaving::nowhere;
    bool open_ = false;
};
