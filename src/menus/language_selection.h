#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/scene/scene.h"

namespace engine {
class MenuItem;
}

/// The language popup over the title screen or the level screen: eleven language cards and a close button. A pick
/// stores the language as the user's choice, tells the host and starts the menus again on a new title screen.
class LanguageSelection : public engine::Layer {
public:
    static constexpr int kBackdropTag = 1000;
    static constexpr int kCloseTag = 1001;

    /// Null when the builder fails.
    static std::unique_ptr<LanguageSelection> create();
    ~LanguageSelection() override;
    bool init();

    void Button_TouchMethod(engine::MenuItem& item);

    engine::MenuItem* closeButton() const { return close_; }
    /// The card of the popup's language `card`, 0..10.
    engine::MenuItem* card(int card) const { return languages_[static_cast<std::size_t>(card)]; }
    void onExit() override;

    /// Adds the popup to `opener` and lets it show whole 0.3 s later.
    static LanguageSelection* openOver(engine::Node& opener, int z, int tag);
    /// Every picture the popup shows, for the screens that open it to read with their build.
    static std::vector<std::string> pictures();

private:
    void addButton(const char* picture, engine::Vec2 position, int z, int tag, float scaleX, float scaleY);
    void pickLanguage(int card);
    void close();
    /// Whatever way the popup goes, the menus no longer have it.
    void forget();

    engine::Size window_;
    float scaleX_ = 1;
    float scaleY_ = 1;
    engine::MenuItem* backdrop_ = nullptr;
    engine::MenuItem* close_ = nullptr;
    std::array<engine::MenuItem*, 11> languages_{};
    engine::Vec2 touchLocation_;
    bool forgotten_ = false;
};
