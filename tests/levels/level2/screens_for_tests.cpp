// The two shelf scenes lead to each other; every other screen is an empty stand-in that remembers being asked for.

#include <vector>

#include "engine/scene/scene.h"
#include "levels/level2/list_shopping_scene.h"
#include "levels/level2/shelf_puzzle_scene.h"
#include "shelf_stage.h"
#include "toolkit/screen.h"

std::vector<Screen>& level2_testing::screensMade() {
    static std::vector<Screen> made;
    return made;
}

std::unique_ptr<engine::Scene> makeScene(Screen screen) {
    level2_testing::screensMade().push_back(screen);
    switch (screen) {
        case Screen::shelfPuzzle: return GameScene::scene<Phase2_View1_ZigPuzzel>();
        case Screen::listShopping: return GameScene::scene<Phase2_View2_shoppingView>();
        default: return std::make_unique<engine::Scene>();
    }
}
