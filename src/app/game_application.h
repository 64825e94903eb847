#pragma once

#include <memory>
#include <optional>

#include "app/launch.h"
#include "engine/audio/audio.h"
#include "engine/data/property_list.h"
#include "engine/scene/director.h"

/// The game as the shell runs it: the launch sets up the language, the stored defaults and the shared state, then
/// shows the first scene; going to the background pauses and mutes everything, coming back restores it.
class GameApplication : public engine::Director {
public:
    GameApplication(const GameSetup& setup, engine::SceneFactory firstScene);
    ~GameApplication() override;

    void launched() override;
    void enteredBackground() override;
    void enteredForeground() override;

    /// The device language as an index into the language table.
    int getCurrentLanguageID() const;
    /// Asks the host for its full-screen advertisement.
    void ShowFullScreenAd();

private:
    void resetSkeletonCacheKeys();
    void loadDictionary();
    void seedFirstLaunch();

    const GameSetup setup_;
    engine::SceneFactory firstScene_;
    engine::Audio audio_;
    std::optional<engine::Dictionary> dictionary_;
};
