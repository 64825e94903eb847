// The checkout counter as a child plays it, once for each level that ends there: scan the shopping at the till, sort
// the money into the drawer, pack the bag and lift it into the trolley, until the next-level button pulses. Each
// starts from what that level leaves behind, and each screen gets one wrong move that must be undone.

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "checkout/bag_packing_scene.h"
#include "checkout/cash_drawer_scene.h"
#include "checkout/money.h"
#include "checkout/till_scene.h"
#include "engine/core/random.h"
#include "engine/scene/label.h"
#include "engine/scene/menu.h"
#include "engine/scene/sprite.h"
#include "engine/skeleton/skeleton_node.h"
#include "finger.h"
#include "globals/handover.h"
#include "globals/layout.h"
#include "globals/navigation.h"
#include "player.h"
#include "route_helpers.h"
#include "routes.h"
#include "routes/counter.h"
#include "toolkit/hint_animation.h"
#include "toolkit/screen.h"
#include "toolkit/setting_panel.h"

namespace {

using engine::Vec2;
using playtest::centreOf;
using playtest::Finger;
using playtest::Player;
using playtest::screen;
using playtest::Slide;
using playtest::watchHand;

constexpr float kSceneTimeout = 20;
constexpr float kHintTimeout = 9;  // The hand comes back at most 5 s after a release.
constexpr int kAttempts = 25;      // Tries at a chain: random play may take the game elsewhere in every scene.

// --- What the levels hand over ---------------------------------------------------------------------------------

int oneTo(int most) {
    return 1 + static_cast<int>(engine::arc4random() % static_cast<unsigned>(most));
}

/// `count` different numbers drawn from `pool`.
std::vector<int> distinct(std::vector<int> pool, int count) {
    std::vector<int> drawn;
    while (static_cast<int>(drawn.size()) < count) {
        const auto at = pool.begin() + static_cast<long>(engine::arc4random() % pool.size());
        drawn.push_back(*at);
        pool.erase(at);
    }
    return drawn;
}

// The shelf numbers that each level-2 stock's lists can ask for.
const std::vector<int> kShelfGoods[4] = {
    {}, {1, 2, 4, 5, 7, 9, 10, 11, 12}, {1, 3, 4, 5, 6, 7, 9, 11, 12}, {1, 2, 3, 4, 5, 7, 8, 10, 12}};

/// Sets the shared state as the level before the counter leaves it, with another branch's leftovers lying about.
void handOver(int chain) {
    runningView = chain;
    Phase_1_Char = oneTo(6);
    const auto kinds =
        distinct({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}, 5);
    for (int i = 1; i <= 5; ++i) {
        Phase_1_Rendum_number[i] = kinds[static_cast<std::size_t>(i - 1)];
        for (int column : {1, 2, 4, 5}) phase1_rendom_Display_number[i][column] = oneTo(10) - 1;
    }
    Phase2_MainBunch = oneTo(3);
    const auto shelf = distinct(kShelfGoods[Phase2_MainBunch], 6);
    for (int i = 1; i <= 6; ++i) candySelected[i] = shelf[static_cast<std::size_t>(i - 1)];
    const auto cakeCustomers = distinct({1, 2, 3, 4, 5, 6}, 3);
    const auto candyCustomers = distinct({1, 2, 3, 4, 5, 6}, 3);
    for (int i = 1; i <= 3; ++i) {
        cakeViewrandChar[i] = cakeCustomers[static_cast<std::size_t>(i - 1)];
        candyViewrandChar[i] = candyCustomers[static_cast<std::size_t>(i - 1)];
        ph7_paper[i] = oneTo(6);
        ph7_ribbon[i] = oneTo(6);
        ph7_card[i] = oneTo(6);
        ph7_bow[i] = oneTo(6);
    }
    characterselected = oneTo(6);  // A leftover: the till must set its own.
}

/// Who may come to the till in `chain`, by skeleton, as the level numbered its customers.
std::vector<std::string> expectedCustomers(int chain) {
    static const char* const kLevelOne[] = {"", "cat_1", "cat_2", "Mom_1", "Mom_2", "Mom_3", "Mom_4"};
    static const char* const kCandyShop[] = {"", "Mom_2", "Mom_3", "Mom_1", "Mom_4", "cat_1", "cat_2"};
    switch (chain) {
        case 1: return {kLevelOne[Phase_1_Char]};
        case 2: return {"Mom_1", "Mom_2"};
        case 72:
            return {kLevelOne[cakeViewrandChar[1]], kLevelOne[cakeViewrandChar[2]], kLevelOne[cakeViewrandChar[3]]};
        default:
            return {kCandyShop[candyViewrandChar[1]], kCandyShop[candyViewrandChar[2]],
                    kCandyShop[candyViewrandChar[3]]};
    }
}

std::string numbered(const char* format, int a, int b = 0) {
    char name[64];
    std::snprintf(name, sizeof name, format, a, b);
    return name;
}

/// What the customer bought, by picture, in belt order.
std::vector<std::string> expectedGoods(int chain) {
    std::vector<std::string> goods;
    switch (chain) {
        case 1:
            for (int i = 1; i <= 5; ++i)
                goods.push_back(numbered("Shopping_machine_food-bag%d.png", Phase_1_Rendum_number[i]));
            break;
        case 2:
            for (int i = 1; i <= 6; ++i) {
                goods.push_back(numbered("Phase2_Bunch%d_ScanItem_%d.png", Phase2_MainBunch, candySelected[i]));
            }
            break;
        case 71:
            for (int i = 1; i <= 3; ++i)
                goods.push_back(numbered("bagPackingView_pocket_candy0%d.png", candySelected[i]));
            break;
        default:
            for (int i = 1; i <= 3; ++i) goods.push_back(numbered("ph7_view2_paper0%d.png", ph7_paper[i]));
    }
    return goods;
}

// --- Looking and touching --------------------------------------------------------------------------------------

bool atTheCounter(Player& player) {
    return screen<Laser_Print_view>(player) || screen<MoneyCollection>(player) || screen<BagPackingView>(player);
}

/// Waits for the screen while the counter's screens lead on to it; nothing when the game went somewhere else.
template <class Layer>
Layer* arrive(Player& player) {
    player.waitUntil(
        [&] {
            if (!player.scene() || sceneChangeUnderway()) return false;
            return screen<Layer>(player) != nullptr || !atTheCounter(player);
        },
        kSceneTimeout, "the next screen of the counter");
    return screen<Layer>(player);
}

void collect(const engine::Node& node, const std::string& file, std::vector<engine::Sprite*>& found) {
    for (engine::Node* child : node.children()) {
        if (auto* picture = dynamic_cast<engine::Sprite*>(child)) {
            if (picture->texture() && picture->texture()->file == file) found.push_back(picture);
        }
        collect(*child, file, found);
    }
}

/// The pictures showing `file` that lie directly on `layer`.
std::vector<engine::Sprite*> onLayer(const engine::Node& layer, const std::string& file) {
    std::vector<engine::Sprite*> all, direct;
    collect(layer, file, all);
    for (engine::Sprite* sprite : all) {
        if (sprite->parent() == &layer) direct.push_back(sprite);
    }
    return direct;
}

std::string customerOf(const engine::Node& layer) {
    for (engine::Node* child : layer.children()) {
        if (auto* character = dynamic_cast<engine::SkeletonNode*>(child)) return character->skeleton().data().name;
    }
    return "(nobody)";
}

/// Waits until a hand shows a slide; fails the route when none comes while the screen is still there.
template <class Layer>
std::optional<Slide> nextHint(Player& player, const HintAnimation& hints, const char* what) {
    const auto slide = watchHand(player, hints, kHintTimeout);
    if (!slide && screen<Layer>(player)) player.fail(std::string("no hand showed ") + what);
    return slide;
}

// --- The till --------------------------------------------------------------------------------------------------

std::string display(const engine::Node& till) {
    std::string shown;
    for (engine::Node* child : till.children()) {
        if (auto* label = dynamic_cast<engine::Label*>(child); label && label->fontSize() == 80) shown += label->text();
    }
    return shown;
}

std::string priceOfBag(int item) {
    const int* row = phase1_rendom_Display_number[item];
    return numbered("%d%d.", row[1], row[2]) + numbered("%d%d", row[4], row[5]);
}

/// The picture under the point, among the goods still to be scanned.
engine::Sprite* goodAt(const engine::Node& till, const std::vector<std::string>& goods, Vec2 point, int* index) {
    for (std::size_t i = 0; i < goods.size(); ++i) {
        for (engine::Sprite* good : onLayer(till, goods[i])) {
            if (good->opacity() == 255 && good->boundingBox().contains(till.toLocal(point))) {
                *index = static_cast<int>(i) + 1;
                return good;
            }
        }
    }
    return nullptr;
}

/// One wrong move: the thing is lifted off the belt and let go beside the scanner. It must slide back.
void releaseBesideTheScanner(Player& player, const Laser_Print_view& till, engine::Sprite& good, const Slide& hint) {
    player.step("let a thing go before it is scanned");
    const Vec2 belt = good.position();
    Finger finger(player);
    finger.down(hint.from);
    finger.slide(hint.from + Vec2{60, 40}, 0.3f);
    finger.up();
    player.wait(0.7f);
    if (good.position() != belt || good.opacity() != 255) player.fail("a thing let go did not go back onto the belt");
    if (screen<Laser_Print_view>(player) != &till) player.fail("the till went away");
}

bool playTill(Player& player, int chain, std::string& customer) {
    auto* till = arrive<Laser_Print_view>(player);
    if (!till) return false;
    const auto expected = expectedCustomers(chain);
    customer = customerOf(*till);
    if (std::find(expected.begin(), expected.end(), customer) == expected.end())
        player.fail("the till shows " + customer + ", not the customer of level " + std::to_string(chain));
    const auto goods = expectedGoods(chain);
    for (const std::string& good : goods) {
        if (onLayer(*till, good).empty()) player.fail("the till has no " + good);
    }

    bool wrongMoveMade = false;
    for (int scanned = 0; scanned < static_cast<int>(goods.size());) {
        player.step("scan a thing where the hand shows");
        const auto hint = nextHint<Laser_Print_view>(player, *laserhint, "where to scan");
        if (!hint) return false;
        int item = 0;
        engine::Sprite* good = goodAt(*till, goods, hint->from, &item);
        if (!good) player.fail("the hand does not start on a thing on the belt");
        if (!wrongMoveMade) {
            releaseBesideTheScanner(player, *till, *good, *hint);
            wrongMoveMade = true;
            continue;
        }
        Finger finger(player);
        finger.down(hint->from);
        const Vec2 ring = laserhint->toWorld(laserhint->ring()->position());
        if (engine::distance(ring, till->toWorld({416, 449})) > 1) player.fail("no ring shows where to scan");
        finger.slide(hint->to, 1.0f);
        if (scanned == 1) player.shot("scanning " + std::to_string(chain));
        finger.hold(0.9f);
        if (good->opacity() == 255) player.fail("a thing held where the hand ends was not scanned");
        const std::string shown = display(*till);
        if (chain == 1 && shown != priceOfBag(item))
            player.fail("the till shows " + shown + " for bag " + std::to_string(item) + ", not " + priceOfBag(item));
        if (chain != 1 && (shown.size() != 5 || shown[0] != '0' || shown.find('0', 1) != std::string::npos))
            player.fail("the till shows " + shown + ": a made-up price is 0x.yz with no other 0");
        finger.up();
        int left = 0;  // Random play may have scanned some already.
        for (const std::string& each : goods) {
            for (engine::Sprite* sprite : onLayer(*till, each)) left += sprite->opacity() == 255;
        }
        scanned = static_cast<int>(goods.size()) - left;
    }
    if (characterselected < 1 || characterselected > 6) player.fail("the till handed on no customer");
    return true;
}

// --- The cash drawer ----------------------------------------------------------------------------------------------

/// The pieces still on the counter, with their kinds.
std::vector<std::pair<engine::Sprite*, int>> counter(const MoneyCollection& counterScene) {
    std::vector<std::pair<engine::Sprite*, int>> pieces;
    for (int kind = 1; kind <= checkout::kMoneyKinds; ++kind) {
        for (engine::Sprite* piece : onLayer(counterScene, checkout::moneyPicture(kind)))
            pieces.emplace_back(piece, kind);
    }
    return pieces;
}

/// One wrong move: a piece carried into a compartment of another kind and let go there. It must go back.
void dropIntoTheWrongCompartment(Player& player, const MoneyCollection& counterScene) {
    player.step("put a piece into the wrong compartment");
    const auto [piece, kind] = counter(counterScene).front();
    const Vec2 slot = piece->position();
    // Two columns over, in the other row: a note's place for a coin, a coin's for a note. The finger goes across
    // above the drawer first, so the piece never passes over its own compartment.
    const int column = (kind - 1) % 4;
    const int wrong = (column + 2) % 4 + 1 + (kind <= 4 ? 4 : 0);
    const Vec2 target = checkout::moneyKind(wrong).dropArea.centre() - Vec2{0, 50};
    Finger finger(player);
    finger.down(centreOf(*piece));
    finger.slide(counterScene.toWorld({target.x, counterScene.toLocal(centreOf(*piece)).y}), 0.5f);
    finger.slide(counterScene.toWorld(target), 0.5f);
    if (piece->parent() != &counterScene) player.fail("a piece went into the compartment of another kind");
    finger.up();
    player.wait(0.6f);
    if (piece->position() != slot) player.fail("a piece let go over the wrong compartment did not go back");
}

bool playCashDrawer(Player& player) {
    auto* counterScene = arrive<MoneyCollection>(player);
    if (!counterScene) return false;
    player.wait(1.0f);  // The money drops onto the counter as the drawer opens.
    if (!screen<MoneyCollection>(player)) return false;
    bool wrongMoveMade = false;
    while (!counter(*counterScene).empty()) {
        if (!wrongMoveMade) {
            dropIntoTheWrongCompartment(player, *counterScene);
            wrongMoveMade = true;
        }
        player.step("sort a piece into its compartment");
        // The hand shows the first piece's way until something is sorted; then the child knows the game.
        auto pieces = counter(*counterScene);
        const auto hint = watchHand(player, *hint_mouny, 2.5f);
        if (hint) {
            std::erase_if(pieces, [&](const auto& p) {
                return !p.first->boundingBox().contains(counterScene->toLocal(hint->from));
            });
            if (pieces.empty()) player.fail("the hand does not start on a piece");
        }
        const auto [piece, kind] = pieces.front();
        const Vec2 from = hint ? hint->from : centreOf(*piece);
        const Vec2 to = hint ? hint->to : counterScene->toWorld(checkout::moneyKind(kind).hintTarget);
        Finger finger(player);
        finger.down(from);
        finger.slide(to, 1.0f);
        if (piece->parent() == counterScene) player.fail("a piece carried where the hand ends did not drop in");
        finger.up();
        player.wait(0.5f);
        if (counter(*counterScene).size() == 2) player.shot("sorting");
        if (!screen<MoneyCollection>(player)) return false;
    }
    return true;
}

// --- Bag packing -----------------------------------------------------------------------------------------------

/// One wrong move: a thing carried off and let go beside the bag. It must jump back to its place.
void dropBesideTheBag(Player& player, const BagPackingView& packing, const Slide& hint) {
    player.step("let a thing go beside the bag");
    Finger finger(player);
    finger.down(hint.from);
    const Vec2 home = hint.from;
    finger.slide(packing.toWorld({480, 560}), 0.6f);
    finger.up();
    player.wait(0.1f);
    bool back = false;
    for (engine::Node* child : packing.children()) {
        auto* thing = dynamic_cast<engine::Sprite*>(child);
        if (thing && thing->opacity() == 255 && thing->boundingBox().contains(packing.toLocal(home))) back = true;
    }
    if (!back) player.fail("a thing let go beside the bag did not go back to its place");
}

/// The bag, as the child sees it in the basket.
const engine::Sprite& bagOf(const BagPackingView& packing) {
    const auto bags = onLayer(packing, "bagPackingView_tablebag-up.png");
    return *bags.front();
}

bool playBagPacking(Player& player, int chain, const std::string& customer) {
    auto* packing = arrive<BagPackingView>(player);
    if (!packing) return false;
    if (customerOf(*packing) != customer)
        player.fail("bag packing shows " + customerOf(*packing) + ", the till showed " + customer);
    const auto goods = expectedGoods(chain);
    for (const std::string& good : goods) {
        std::vector<engine::Sprite*> found;  // On the table, or in the bag already.
        collect(*packing, good, found);
        if (found.empty()) player.fail("bag packing has no " + good);
    }
    const engine::Sprite& bag = bagOf(*packing);
    bool wrongMoveMade = false;
    while (bag.tag() == 1) {
        player.step("pack a thing where the hand shows");
        const auto hint = nextHint<BagPackingView>(player, *hint_bagpacking, "what to pack");
        if (!hint) return false;
        if (bag.tag() != 1) break;
        if (!wrongMoveMade) {
            dropBesideTheBag(player, *packing, *hint);
            wrongMoveMade = true;
            continue;
        }
        // Goods lie over one another: the one that shows where the hand starts is the one that comes.
        const auto onTable = [&] {
            std::vector<engine::Sprite*> found;
            for (const std::string& good : goods) {
                for (engine::Sprite* sprite : onLayer(*packing, good)) {  // Two goods may look the same.
                    if (sprite->opacity() == 255 && std::find(found.begin(), found.end(), sprite) == found.end())
                        found.push_back(sprite);
                }
            }
            return found;
        };
        const std::vector<engine::Sprite*> before = onTable();
        if (std::none_of(before.begin(), before.end(), [&](const engine::Sprite* sprite) {
                return sprite->boundingBox().contains(packing->toLocal(hint->from));
            }))
            player.fail("the hand does not start on a thing on the table");
        Finger finger(player);
        finger.down(hint->from);
        finger.slide(hint->to, 1.0f);
        if (onTable().size() != before.size() - 1)
            player.fail("a thing carried where the hand ends did not go into the bag");
        player.shot("packing");
        finger.up();
        player.wait(0.6f);
        if (!screen<BagPackingView>(player)) return false;
    }
    player.step("lift the bag into the trolley where the hand shows");
    const auto hint = nextHint<BagPackingView>(player, *hint_bagpacking, "where the bag goes");
    if (!hint) return false;
    Finger finger(player);
    finger.down(hint->from);
    finger.slide(hint->to, 1.0f);
    finger.up();
    if (bag.tag() != 3) player.fail("the bag carried where the hand ends did not go into the trolley");
    player.step("wait for the next-level button");
    engine::MenuItem& next = *packing->settingPanel()->button(SettingPanel::kNextLevel);
    player.waitUntil([&] { return !screen<BagPackingView>(player) || next.scale() > 0.5f; }, 4,
                     "the next-level button");
    return screen<BagPackingView>(player) != nullptr;
}

// --- The whole chain -------------------------------------------------------------------------------------------

bool playChain(Player& player, int chain) {
    player.step("hand over from level " + std::to_string(chain));
    player.waitUntil([&] { return player.scene() && !sceneChangeUnderway(); }, kSceneTimeout, "a screen to leave");
    handOver(chain);
    if (!goTo(Screen::till)) player.fail("the till could not be reached");
    std::string customer;
    player.shot("till " + std::to_string(chain));
    return playTill(player, chain, customer) && playCashDrawer(player) && playBagPacking(player, chain, customer);
}

const playtest::RouteEntry route("checkout", [](Player& player) {
    player.waitUntil([&] { return player.scene() != nullptr; }, kSceneTimeout, "the first screen");
    for (int chain : {1, 2, 71, 72}) {
        int attempt = 0;
        while (!playChain(player, chain)) {
            if (++attempt == kAttempts) player.fail("random play kept taking the game away from the counter");
        }
        player.shot("done " + std::to_string(chain));
    }
});

}  // namespace

namespace playtest {

bool playCounter(Player& player, int chain) {
    std::string customer;
    return playTill(player, chain, customer) && playCashDrawer(player) && playBagPacking(player, chain, customer);
}

}  // namespace playtest
