// Every garment on the shopkeeper through every move he makes, for contact sheets: six outfits, then their tops and
// bottoms alone, each animation caught early, midway and late. It fails when a worn garment is not drawn at some
// moment.

#include <string>

#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/skeleton/pose.h"
#include "engine/skeleton/skeleton_node.h"
#include "levels/level8/dressup_scene.h"
#include "levels/level8/wardrobe.h"
#include "player.h"
#include "routes.h"
#include "toolkit/screen.h"

namespace {

using playtest::Player;

constexpr const char* kMoves[] = {"Speaking",   "Idle",       "Idle_EB", "Happy",    "Happy_Up",
                                  "Happy_Down", "Happy_Left", "Down",    "Laughing", "Wear_Cloth"};
constexpr float kMoments[] = {0.25f, 0.5f, 0.8f};
constexpr int kOutfits = 6;

phase8_dressup* room(Player& player) {
    engine::Scene* scene = player.scene();
    if (!scene) return nullptr;
    for (engine::Node* child : scene->children())
        if (auto* layer = dynamic_cast<phase8_dressup*>(child)) return layer;
    return nullptr;
}

/// Outfit n: the top and bottom of cloth set n, and when `dressed` also cap n, apron n - 1 and shoes n, straight onto
/// the slots. Without them he must still look whole.
std::vector<std::string> outfit(int n, bool dressed) {
    std::vector<std::string> slots{"Cloth_" + std::to_string(n) + "/Down_Cloth"};
    for (const char* part : {"R_Hand", "Shirt", "L_Hand"}) slots.push_back("Cloth_" + std::to_string(n) + "/" + part);
    if (!dressed) return slots;
    slots.push_back("Cap/" + std::to_string(n));
    slots.push_back("Apron/Apron_" + std::to_string(n - 1));
    for (const std::string& shoe : wardrobe::slotsOfItem(wardrobe::kShoes, n)) slots.push_back(shoe);
    return slots;
}

/// The changing room, standing still, wherever random play may have taken the game before.
phase8_dressup& settledRoom(Player& player) {
    for (int tries = 0; tries < 25; ++tries) {
        player.wait(0.5f);
        phase8_dressup* here = room(player);
        if (!here) {
            goTo(Screen::dressUp, kNoIris);
            continue;
        }
        const engine::Scene* scene = player.scene();
        player.wait(0.5f);
        if (player.scene() == scene && !sceneChangeUnderway()) return *here;
    }
    player.fail("the changing room did not stay open");
}

const playtest::RouteEntry route("wardrobe", [](Player& player) {
    phase8_dressup& dressUp = settledRoom(player);
    if (dressUp.isPopupOpen()) dressUp.auto_hide();
    dressUp.unscheduleAll();  // No idle faces: the sheet plays each move itself.
    engine::SkeletonNode& shopkeeper = *dressUp.shopkeeper();
    engine::Skeleton& skeleton = shopkeeper.skeleton();

    for (int round = 0; round < 2 * kOutfits; ++round) {
        const int n = round % kOutfits + 1;
        const bool dressed = round < kOutfits;
        for (int category = 1; category <= wardrobe::kCategories; ++category) dressUp.HideSlot(category);
        const std::vector<std::string> worn = outfit(n, dressed);
        for (const std::string& slot : worn) shopkeeper.setSlotAlpha(slot, 1);
        for (const char* move : kMoves) {
            const float length = shopkeeper.duration(move);
            if (length <= 0) player.fail(std::string("no animation ") + move);
            shopkeeper.setToSetupPose();
            shopkeeper.setAnimation(1, move, false);
            float played = 0;
            for (float moment : kMoments) {
                player.wait(moment * length - played);
                played = moment * length;
                const engine::Pose& pose = skeleton.pose();
                for (const std::string& slot : worn) {
                    const auto index = static_cast<std::size_t>(skeleton.findSlot(slot));
                    if (pose.attachments[index] < 0 || pose.alphas[index] < 1)
                        player.fail(slot + " is not drawn during " + move);
                }
                player.shot((dressed ? "outfit " : "bare ") + std::to_string(n) + " " + move + " " +
                            std::to_string(static_cast<int>(moment * 100)));
            }
        }
    }
});

}  // namespace
