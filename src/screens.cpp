#include "app/launch.h"

std::unique_ptr<engine::Scene> openingScene() {
    return std::make_unique<engine::Scene>();
}
