// Every screen the food counter leads to is an empty stand-in, remembered for the tests.

#include "counter_stage.h"
#include "engine/scene/scene.h"
#include "toolkit/screen.h"

std::unique_ptr<engine::Scene> makeScene(Screen screen) {
    counter_testing::screensMade().push_back(screen);
    return std::make_unique<engine::Scene>();
}

namespace counter_testing {

std::vector<Screen>& screensMade() {
    static std::vector<Screen> made;
    return made;
}

}  // namespace counter_testing
