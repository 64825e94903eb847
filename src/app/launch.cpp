/*
 * Builds the game; openingScene is handed over uncalled, to run at launch.
 */
#include "app/launch.h"

#include "app/game_application.h"

std::unique_ptr<engine::Application> makeGame(const GameSetup& setup) {
    return std::make_unique<GameApplication>(setup, openingScene);
}
