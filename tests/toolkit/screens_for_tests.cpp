/*
 * Implements makeScene() for the tests: it records the requested Screen and returns a BareScene.
 */
#include "bare_scene.h"

namespace toolkit_testing {

std::vector<Screen>& screensMade() {
    static std::vector<Screen> made;
    return made;
}

}  // namespace toolkit_testing

std::unique_ptr<engine::Scene> makeScene(Screen screen) {
    toolkit_testing::screensMade().push_back(screen);
    return GameScene::scene<toolkit_testing::BareScene>();
}
