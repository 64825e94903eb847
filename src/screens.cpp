// The one table from a screen to the scene that shows it.

#include <memory>

#include "app/launch.h"
#include "checkout/bag_packing_scene.h"
#include "checkout/cash_drawer_scene.h"
#include "checkout/till_scene.h"
#include "levels/level1/aisle_scene.h"
#include "levels/level1/weighing_scene.h"
#include "levels/level2/list_shopping_scene.h"
#include "levels/level2/shelf_puzzle_scene.h"
#include "levels/level3/food_counter_scene.h"
#include "levels/level4/clean_up_scene.h"
#include "levels/level5/parking_map_scene.h"
#include "levels/level5/parking_puzzle_scene.h"
#include "levels/level6/recycling_scene.h"
#include "levels/level7/cake_building_scene.h"
#include "levels/level7/candy_bags_scene.h"
#include "levels/level7/candy_sorting_scene.h"
#include "levels/level7/choice_scene.h"
#include "levels/level7/gift_wrapping_scene.h"
#include "levels/level8/dressup_scene.h"
#include "menus/level_screen.h"
#include "menus/main_screen.h"
#include "menus/splash_activity.h"
#include "toolkit/game_scene.h"
#include "toolkit/screen.h"

namespace {

/// The scene, named after its screen's class for the logs and the scripted player.
std::unique_ptr<engine::Scene> named(std::unique_ptr<engine::Scene> scene, const char* name) {
    // A builder that failed gives null, which is passed on unnamed. For a scene whose init() calls
    // start(), the holder already got a name there; this call comes later, so its name is the one
    // that stays.
    if (scene) scene->setName(name);
    return scene;
}

}  // namespace

// Builds the scene on the spot and gives it to the caller, who must expect null. Building has
// effects of its own: an init() that calls start() sends the screen view and registers a touch
// listener, so ask for a scene only when it is to be shown.
std::unique_ptr<engine::Scene> makeScene(Screen screen) {
    // There is no default label, so a compiler that warns of unhandled enumerators can point out a
    // screen added without a scene.
    switch (screen) {
        // The splash supplies its own scene() instead of using the GameScene template.
        case Screen::splash: return named(SplashActivity::scene(), "SplashActivity");
        case Screen::title: return named(GameScene::scene<MainScreen>(), "MainScreen");
        case Screen::levels: return named(GameScene::scene<LevelScreen>(), "LevelScreen");
        // The name is typed by hand and nothing ties it to the template argument, so a renamed
        // class needs both changed.
        case Screen::aisle: return named(GameScene::scene<Phase_1>(), "Phase_1");
        case Screen::weighingCounter: return named(GameScene::scene<Shoping_view>(), "Shoping_view");
        case Screen::till: return named(GameScene::scene<Laser_Print_view>(), "Laser_Print_view");
        case Screen::cashDrawer: return named(GameScene::scene<MoneyCollection>(), "MoneyCollection");
        case Screen::bagPacking: return named(GameScene::scene<BagPackingView>(), "BagPackingView");
        case Screen::shelfPuzzle: return named(GameScene::scene<Phase2_View1_ZigPuzzel>(), "Phase2_View1_ZigPuzzel");
        case Screen::listShopping:
            return named(GameScene::scene<Phase2_View2_shoppingView>(), "Phase2_View2_shoppingView");
        case Screen::foodCounter: return named(GameScene::scene<phase3_foodview>(), "phase3_foodview");
        case Screen::cleanUp: return named(GameScene::scene<Phase4>(), "Phase4");
        case Screen::parkingMap: return named(GameScene::scene<Phase5_LevelSelection>(), "Phase5_LevelSelection");
        case Screen::parkingPuzzle: return named(GameScene::scene<Phase5_TrolyParking>(), "Phase5_TrolyParking");
        case Screen::cakeOrCandy: return named(GameScene::scene<phase7_selectionView>(), "phase7_selectionView");
        case Screen::cakeBuilding: return named(GameScene::scene<phase7_cakeview1>(), "phase7_cakeview1");
        // Screen names and class names follow different schemes, as here, so look up the pairing
        // in this table.
        case Screen::giftWrapping: return named(GameScene::scene<phase7_cakeview2>(), "phase7_cakeview2");
        case Screen::candySorting: return named(GameScene::scene<phase7_candyView1>(), "phase7_candyView1");
        case Screen::candyBags: return named(GameScene::scene<phase7_candyView2>(), "phase7_candyView2");
        case Screen::dressUp: return named(GameScene::scene<phase8_dressup>(), "phase8_dressup");
        case Screen::recycling: return named(GameScene::scene<Phase6>(), "Phase6");
    }
    // A failed builder gives null too, so the caller cannot tell the two cases apart.
    return nullptr;  // A value that names no screen.
}

std::unique_ptr<engine::Scene> openingScene() {
    // Going through the table gives the first scene its name like the others.
    return makeScene(Screen::splash);
}
