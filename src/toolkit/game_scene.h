#pragma once

// What every scene of the game does: its start-up, the wide layout, the touch handlers, the back key, the input lock,
// and voices under a lock.

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/core/geometry.h"
#include "engine/input/listeners.h"
#include "engine/scene/scene.h"

namespace engine {
class Sprite;
}
class SettingPanel;

/// How a scene starts up; a game scene names only its class.
struct SceneStart {
    /// The class name that the analytics hear, as in "pebbleplazagroceryhouse : Phase_1".
    const char* analyticsName;
    /// The title screen and the game scenes have one; the level screen has none.
    bool settingPanel = true;
    /// Game scenes add an inert analytics node before they send their name; the menus do not.
    bool analyticsNode = true;
    /// The host's home-screen popup: shown only on the title screen.
    bool homeScreenPopup = false;
    /// The layer's x scale in the wide layout.
    float layerScaleX = 0.8f;
    /// A new input lock drops the end that an older one still waits for; by default the older end stands.
    bool newLockReplaces = false;
};

/// The layer of a game scene. A scene derives from it, and its builder init() calls start() first.
class GameScene : public engine::Layer {
public:
    static constexpr int kSettingPanelZ = 1000;
    static constexpr float kWideBackgroundScaleX = 1.3f;
    static constexpr float kBackKeyDelay = 1.0f;

    /// A new scene holding a new T built by its init(); null when the builder fails.
    template <class T>
    static std::unique_ptr<engine::Scene> scene() {
        auto holder = std::make_unique<engine::Scene>();
        T* layer = holder->add(std::make_unique<T>());
        if (!layer->init()) return nullptr;
        return holder;
    }

    /// The builder: lays out the whole screen.
    virtual bool init() = 0;

    SettingPanel* settingPanel() const { return settingPanel_; }

    /// Input stays off for `seconds`. A scene whose input must stay on overrides it.
    virtual void SetTouchOffWithDuration(float seconds);
    /// Input on again, as at the end of a lock.
    void switchInputOn();

    /// Registers the back key; start() asks for it 1 s after the build.
    void EnabledKeyBack();

    /// Items at the right edge follow it out in the wide layout.
    static float rightEdge(float x);

protected:
    /// Sends the screen view, tells the host, adds the settings panel, takes the wide layout and listens to touches.
    void start(const SceneStart& how);

    /// The background, centred and stretched over the wide screen.
    engine::Sprite* addBackground(const std::string& file, int z = 0);
    /// A touch in this layer's space.
    engine::Vec2 layerPoint(const engine::Touch& touch) const { return toLocal(touch.location); }

    // The one touch listener. A scene that takes a touch returns true from onTouchBegan.
    virtual bool onTouchBegan(const engine::Touch&) { return false; }
    virtual void onTouchMoved(const engine::Touch&) {}
    virtual void onTouchEnded(const engine::Touch&) {}
    /// Every game scene goes back to the level screen.
    virtual void onBackKey();
    /// The back key of a scene with timers and sounds of its own: stops them all and goes to the level screen. While
    /// a change of scene is underway it does nothing, so nothing is cleaned up in vain.
    void backToLevels();

    /// One of `voices`, unless a voice is still locked; the lock then holds for `lockSeconds`. 0 when locked.
    std::uint32_t playVoiceLocked(std::span<const char* const> voices, float lockSeconds);
    /// The common praise: "GOT IT", "HMM", "THAT'S PERFECT" or "VERY GOOD" under a 1.5 s lock.
    std::uint32_t praise();

private:
    void endVoiceLock() { voiceLockHeld_ = false; }

    SettingPanel* settingPanel_ = nullptr;
    bool newLockReplaces_ = false;
    bool backKeyOn_ = false;
    bool voiceLockHeld_ = false;
};
