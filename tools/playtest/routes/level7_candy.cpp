// Level 7's candy shop as a child plays it: from the town map into the candy stand, sort the twenty-two candies onto
// the trays whose signs show their kinds, fill the bags of three customers with the candies in their bubbles, and go
// through the checkout to the pulsing next-level button. Each screen gets a wrong move that must be undone, and
// wherever random play leaves the game, the route finds its way back and plays on from there.

#include <functional>
#include <optional>
#include <string>

#include "checkout/till_scene.h"
#include "engine/scene/sprite.h"
#include "finger.h"
#include "levels/level7/candy_bags_scene.h"
#include "levels/level7/candy_shop_rules.h"
#include "levels/level7/candy_sorting_scene.h"
#include "levels/level7/choice_scene.h"
#include "player.h"
#include "route_helpers.h"
#include "routes.h"
#include "routes/counter.h"
#include "routes/levels.h"
#include "toolkit/hint_animation.h"
#include "toolkit/screen.h"
#include "towards_level.h"

namespace {

using candy_shop::kCandies;
using candy_shop::kFirstMixed;
using candy_shop::kindOf;
using engine::Vec2;
using playtest::centreOf;
using playtest::Finger;
using playtest::Player;
using playtest::screen;
using playtest::still;
using playtest::waitFor;
using playtest::watchHand;

constexpr int kCandyLevel = 7;
constexpr int kCandyChain = 71;
constexpr int kMostVisits = 40;  // The monkey gets a round on every screen it reaches, some rounds in all.
constexpr float kSettle = 12;
constexpr float kHintTimeout = 6;
constexpr float kCandyLift = 104;  // A carried candy rides this far above the finger.
constexpr float kPawLift = 105;    // And a paw of candies this far.
constexpr Vec2 kRing{177, 501};    // Where the ring pulses over the paper bag.

/// Input is on in a scene that no change is about to take away.
bool takesTouchesSteadily(Player& player) {
    return playtest::takesTouches(player) && !sceneChangeUnderway();
}

// --- Candy sorting ----------------------------------------------------------------------------------------------

/// Where the finger goes for the candy it carries to touch the tray of `kind`.
Vec2 fingerForTray(const phase7_candyView1& sorting, int kind) {
    const Vec2 tray = phase7_candyView1::dropArea(kind).centre();
    return sorting.toWorld({tray.x, tray.y - kCandyLift});
}

/// A candy carried onto another kind's tray and let go there must fly back to where it lay.
bool dropOnTheWrongTray(Player& player, phase7_candyView1& sorting) {
    player.step("let a candy go on a tray of another kind");
    for (int i = kCandies; i >= kFirstMixed; --i) {
        if (sorting.isPlaced(i) || sorting.candy(i)->opacity() != 255) continue;
        Finger finger(player);
        finger.down(centreOf(*sorting.candy(i)));
        const int held = sorting.heldCandy();
        if (held == 0) return true;
        const Vec2 start = sorting.homeSpot(sorting.startSpot(held));
        const int wrong = kindOf(held) % candy_shop::kKinds + 1;
        finger.slide(fingerForTray(sorting, wrong), 0.6f);
        if (sorting.isPlaced(held)) player.fail("a candy settled on a tray of another kind");
        finger.up();
        player.wait(0.5f);
        if (!still(player, sorting)) return false;
        if (sorting.candy(held)->position() != start || sorting.candy(held)->localZOrder() != 10)
            player.fail("a candy let go on the wrong tray did not fly back to its place");
        return true;
    }
    return true;
}

/// Sorts one candy from `from`; false when the scene went away.
bool sortFrom(Player& player, phase7_candyView1& sorting, Vec2 from, std::optional<Vec2> to) {
    Finger finger(player);
    finger.down(from);
    const int held = sorting.heldCandy();
    if (held == 0) {
        finger.up();
        player.wait(0.3f);
        return still(player, sorting);
    }
    // The hand shows one candy; where candies overlap, the finger may come up with another, which goes to its own tray.
    bool followsTheHand = false;
    if (to) {
        const Vec2 end = sorting.toLocal(*to) + Vec2{0, kCandyLift};
        const engine::Size size = sorting.candy(held)->contentSize();
        const engine::Rect carried{end.x - size.width / 2, end.y - size.height / 2, size.width, size.height};
        followsTheHand = carried.meets(phase7_candyView1::dropArea(kindOf(held)));
    }
    finger.slide(followsTheHand ? *to : fingerForTray(sorting, kindOf(held)), 0.8f);
    if (!sorting.isPlaced(held)) {
        player.fail("candy " + std::to_string(held) + " carried onto the tray of its kind did not settle there");
    }
    finger.up();
    player.wait(0.8f);  // A new pick waits for the last one's lock.
    return still(player, sorting);
}

bool playSorting(Player& player, phase7_candyView1& sorting, bool& wrongMoveMade) {
    player.shot("sorting start");
    if (sorting.placedCount() == 0) {
        player.step("follow the hand with the first candy");
        // Random play may take its round while the route watches: then the route looks again at what it left.
        auto hint = watchHand(player, *hint1, kHintTimeout);
        if (!still(player, sorting)) return false;
        if (!hint && sorting.placedCount() > 0) return true;
        if (!hint) hint = watchHand(player, *hint1, kHintTimeout);
        if (!still(player, sorting)) return false;
        if (!hint) player.fail("no hand showed which candy goes where");
        if (!sortFrom(player, sorting, hint->from, hint->to)) return false;
    }
    if (!wrongMoveMade) {
        wrongMoveMade = true;
        if (!dropOnTheWrongTray(player, sorting)) return false;
    }
    for (int tries = 0; sorting.placedCount() < candy_shop::kMixed; ++tries) {
        if (tries > 4 * candy_shop::kMixed) player.fail("the candies could not all be sorted");
        for (int i = kFirstMixed; i <= kCandies; ++i) {
            if (sorting.isPlaced(i) || sorting.candy(i)->opacity() != 255) continue;
            player.step("sort candy " + std::to_string(i));
            if (!sortFrom(player, sorting, centreOf(*sorting.candy(i)), std::nullopt)) return false;
            if (sorting.placedCount() == 11) player.shot("sorting half");
            break;
        }
        player.wait(Player::kStep);
        if (!still(player, sorting)) return false;
    }
    player.shot("sorting done");
    player.waitUntil([&] { return !still(player, sorting); }, 8, "the candy bags");
    return true;
}

// --- Candy bags --------------------------------------------------------------------------------------------------

Vec2 trayCentre(const phase7_candyView2& bags, int kind) {
    const candy_shop::PressArea& area = candy_shop::pressArea(kind);
    return bags.toWorld({(area.xMin + area.xMax) / 2, (area.yMin + area.yMax) / 2});
}

Vec2 fingerForRing(const phase7_candyView2& bags) {
    return bags.toWorld({kRing.x, kRing.y - kPawLift});
}

/// The kinds that the bubble shows, read off its pictures.
std::vector<int> bubble(const phase7_candyView2& bags) {
    std::vector<int> kinds;
    const std::string prefix = "candyview2_popup_candy0";
    for (engine::Node* child : bags.popup()->children()) {
        auto* picture = dynamic_cast<engine::Sprite*>(child);
        if (!picture || !picture->texture()) continue;
        const std::string& file = picture->texture()->file;
        if (file.rfind(prefix, 0) == 0) kinds.push_back(file[prefix.size()] - '0');
    }
    return kinds;
}

bool waitForWishes(Player& player, const phase7_candyView2& bags) {
    player.waitUntil(
        [&] { return !still(player, bags) || (takesTouchesSteadily(player) && bags.popup()->scale() > 0.99f); },
        kSettle, "the customer's wishes");
    return still(player, bags);
}

/// A kind that the customer does not want, carried onto the ring: it must go back to its tray.
bool offerAnUnwantedKind(Player& player, phase7_candyView2& bags, const std::vector<int>& wished) {
    player.step("offer candies the customer did not ask for");
    int kind = 1;
    while (std::find(wished.begin(), wished.end(), kind) != wished.end()) ++kind;
    const int delivered = bags.deliveredCount();
    player.wait(0.8f);  // The child looks at the bubble first.
    player.waitUntil([&] { return !still(player, bags) || !bags.isTouchLocked(); }, 2, "the counter to be free");
    if (!still(player, bags)) return false;
    Finger finger(player);
    finger.down(trayCentre(bags, kind));
    if (bags.heldKind() != kind) player.fail("a press on a tray gave no paw of its candies");
    finger.slide(fingerForRing(bags), 0.6f);
    if (bags.heldKind() == kind) player.fail("unwanted candies over the bag were not refused");
    finger.up();
    player.wait(0.5f);
    if (!still(player, bags)) return false;
    if (bags.deliveredCount() != delivered || bags.hand(kind)->isVisible())
        player.fail("unwanted candies went into the bag");
    for (int n : candy_shop::pressArea(kind).taken) {
        if (!bags.standCandy(n)->isVisible()) player.fail("refused candies did not come back to their tray");
    }
    return true;
}

bool serveCustomer(Player& player, phase7_candyView2& bags, bool& wrongMoveMade) {
    if (!waitForWishes(player, bags)) return false;
    const int served = bags.servedCount();
    const std::vector<int> wished = bubble(bags);
    if (wished.size() != 3) player.fail("the bubble does not show three kinds");
    for (int s = 1; s <= 3; ++s) {
        if (bags.wish(s) != wished[static_cast<std::size_t>(s - 1)]) player.fail("the bubble shows other kinds");
    }
    if (!wrongMoveMade) {
        wrongMoveMade = true;
        if (!offerAnUnwantedKind(player, bags, wished)) return false;
    }
    for (int s = 1; s <= 3; ++s) {
        if (bags.wishDone(s)) continue;
        const int kind = wished[static_cast<std::size_t>(s - 1)];
        player.step("fill the bag with kind " + std::to_string(kind));
        player.waitUntil([&] { return !still(player, bags) || !bags.isTouchLocked(); }, 2, "the counter to be free");
        Finger finger(player);
        finger.down(trayCentre(bags, kind));
        finger.slide(fingerForRing(bags), 0.7f);
        if (!bags.wishDone(s)) player.fail("wished candies carried onto the ring did not go into the bag");
        if (s == 2) player.shot("bags customer " + std::to_string(served + 1));
        finger.up();
        player.wait(0.8f);
        if (!still(player, bags)) return false;
    }
    player.waitUntil([&] { return !still(player, bags) || bags.servedCount() > served; }, kSettle, "the next customer");
    return still(player, bags) || bags.servedCount() > served;
}

bool playBags(Player& player, phase7_candyView2& bags, bool& wrongMoveMade) {
    player.shot("bags start");
    while (bags.servedCount() < candy_shop::kServed) {
        if (!serveCustomer(player, bags, wrongMoveMade)) return false;
    }
    player.shot("bags done");
    player.waitUntil([&] { return !still(player, bags); }, 5, "the till");
    return true;
}

// --- The way in ----------------------------------------------------------------------------------------------------

/// One step from whatever screen runs towards the candy stand.
void towardsTheCandyStand(Player& player) {
    const engine::Scene* before = player.scene();
    if (auto* choice = screen<phase7_selectionView>(player)) {
        player.step("choose the candy stand");
        // The stands answer once the shopkeeper has asked; until then a tap does nothing.
        for (int tries = 0; tries < 20 && screen<phase7_selectionView>(player) == choice && !sceneChangeUnderway();
             ++tries) {
            player.tap(centreOf(*choice->candyStandHitArea()));
            player.wait(0.5f);
        }
    } else {
        playtest::stepTowardsLevel(player, kCandyLevel);
    }
    waitFor(
        player, [&] { return player.scene() != before && player.scene(); }, 15);
}

void playTheLevel(Player& player) {
    bool sortingWrongMove = false, bagsWrongMove = false;
    for (int visit = 0; visit < kMostVisits; ++visit) {
        waitFor(
            player, [&] { return takesTouchesSteadily(player); }, kSettle);
        if (auto* sorting = screen<phase7_candyView1>(player)) {
            playSorting(player, *sorting, sortingWrongMove);
        } else if (auto* bags = screen<phase7_candyView2>(player)) {
            playBags(player, *bags, bagsWrongMove);
        } else if (screen<Laser_Print_view>(player)) {
            if (playtest::playCounter(player, kCandyChain)) {
                player.shot("next level");
                return;
            }
        } else {
            towardsTheCandyStand(player);
        }
        player.wait(Player::kStep);
    }
    player.fail("the end of the candy shop could not be reached");
}

const playtest::RouteEntry route("level7-candy", playTheLevel);

}  // namespace

namespace playtest {

void playLevel7Candy(Player& player) {
    playTheLevel(player);
}

}  // namespace playtest
