#pragma once

// The screens of the game and the one way between them.

#include <memory>
#include <optional>

namespace engine {
class Scene;
}

enum class Screen {
    splash,
    title,
    levels,
    // Level 1.
    aisle,
    weighingCounter,
    // The checkout counter that closes levels 1, 2 and 7.
    till,
    cashDrawer,
    bagPacking,
    // Level 2.
    shelfPuzzle,
    listShopping,
    // Levels 3 to 6.
    foodCounter,
    cleanUp,
    parkingMap,
    parkingPuzzle,
    recycling,
    // Level 7.
    cakeOrCandy,
    cakeBuilding,
    giftWrapping,
    candySorting,
    candyBags,
    // Level 8.
    dressUp,
};

/// A new scene for the screen; null when it could not be built. The table lives in screens.cpp.
std::unique_ptr<engine::Scene> makeScene(Screen screen);

/// The usual iris of a scene change.
constexpr float kIrisSeconds = 1.0f;
/// Replaces the running scene without an iris.
constexpr float kNoIris = 0.0f;

/// A scene change is asked for and has not handed over yet: the new scene is pending or its iris runs.
bool sceneChangeUnderway();

/// Replaces the running scene by a new one of `screen`, inside an iris of `irisSeconds` (kNoIris for none).
/// Does nothing, and builds nothing, while another change is underway. False when it did nothing.
bool goTo(Screen screen, float irisSeconds = kIrisSeconds);

/// The first screen of level 1 to 8; nothing for any other number.
std::optional<Screen> firstScreenOfLevel(int level);
