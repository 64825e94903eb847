// The shop leads only to the level screen and to the next level: both are empty stand-ins here.

#include "engine/scene/scene.h"
#include "toolkit/screen.h"

std::unique_ptr<engine::Scene> makeScene(Screen) {
    return std::make_unique<engine::Scene>();
}
