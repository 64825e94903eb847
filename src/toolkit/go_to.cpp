/*
 * Lets one scene change run at a time, and maps a level number to its opening screen.
 */
#include "toolkit/screen.h"

#include "engine/scene/director.h"
#include "engine/scene/transition.h"
#include "toolkit/transition_round_fade.h"

bool sceneChangeUnderway() {
    const engine::Director& director = engine::Director::current();
    return director.hasPendingChange() || dynamic_cast<const engine::Transition*>(director.runningScene());
}

bool goTo(Screen screen, float irisSeconds) {
    if (sceneChangeUnderway()) return false;
    // The scene is built before the director is asked for anything, so a failed build leaves the
    // running scene in place.
    std::unique_ptr<engine::Scene> scene = makeScene(screen);
    if (!scene) return false;
    engine::Director& director = engine::Director::current();
    if (irisSeconds > 0) {
        director.replaceScene(TransitionRoundFade::create(irisSeconds, std::move(scene)));
    } else {
        director.replaceScene(std::move(scene));
    }
    return true;
}

std::optional<Screen> firstScreenOfLevel(int level) {
    constexpr Screen kFirstScreens[] = {Screen::aisle,      Screen::shelfPuzzle, Screen::foodCounter, Screen::cleanUp,
                                        Screen::parkingMap, Screen::recycling,   Screen::cakeOrCandy, Screen::dressUp};
    // The check must come before the lookup, as the table has eight entries: level 7 reads index
    // 6, cakeOrCandy, while 0 and 9 give nothing.
    if (level < 1 || level > 8) return std::nullopt;
    return kFirstScreens[level - 1];
}
