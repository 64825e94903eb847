/*
 * Builds one scene whose pieces start by themselves on small delays, so that a run shows them
 * without any input. The characters, hints and bursts are added as children with rising order
 * numbers, from -1 for the backdrop to 200 for the bursts. The member pointers only observe the
 * hints and bursts, which the scene holds as its children.
 */
#include "showcase_scene.h"

#include "engine/actions/actions.h"
#include "engine/skeleton/skeleton_node.h"
#include "toolkit/hint_animation.h"
#include "toolkit/idle_loop.h"
#include "toolkit/particle_setup.h"
#include "toolkit/scene_helpers.h"
#include "toolkit/setting_panel.h"
#include "toolkit/timed_actions.h"

namespace {

constexpr const char* kBackdrop = "LevelScreen_bg.png";
constexpr engine::Vec2 kCrateFrom{220, 250};
constexpr engine::Vec2 kCrateTo{700, 250};
constexpr engine::Vec2 kRingSpot{512, 520};
constexpr engine::Vec2 kArrowSpot{820, 520};
constexpr engine::Vec2 kTapSpot{200, 560};
constexpr engine::Vec2 kSparkleSpot{360, 420};
constexpr engine::Vec2 kShopkeeperSpot{880, 40};
constexpr engine::Vec2 kCustomerSpot{120, 40};
constexpr float kCharacterScale = 0.45f;

constexpr IdleMove kShopkeeperMoves[] = {{"Idle_EB"}, {"Right"}, {"Left"}, {"Laughing", "Shopkeepar_Laughing.mp3"}};

// One name gives both files: `Mom_1` loads `Mom_1.json` and `Mom_1.atlas`. The parent takes
// ownership, and the pointer returned is for running actions on the character.
engine::SkeletonNode* addCharacter(engine::Node& parent, const char* name, engine::Vec2 at) {
    const std::string file(name);
    auto character = engine::SkeletonNode::create(file + ".json", file + ".atlas");
    character->setPosition(at);
    character->setScale(kCharacterScale);
    return parent.add(std::move(character), 10);
}

}  // namespace

bool ShowcaseScene::init() {
    start({.analyticsName = "ShowcaseScene"});
    addBackground(kBackdrop, -1);

    idleLoop(*addCharacter(*this, "Shopkeeper", kShopkeeperSpot), kShopkeeperMoves);
    engine::SkeletonNode* customer = addCharacter(*this, "Mom_1", kCustomerSpot);
    // The wait is as long as Happy itself, so Idle is added just as the gesture ends.
    customer->run(engine::sequence(FxSetAnimation::create(customer, "Happy", false),
                                   engine::wait(GetAnimationDuration(customer, "Happy")),
                                   FxAddAnimation::create(customer, "Idle", true)));

    hints_ = add(HintAnimation::create(), 100);
    hints_->OneWayHintAnimation(0.2f, kCrateFrom.x, kCrateFrom.y, kCrateTo.x, kCrateTo.y, 1000, 1);
    hints_->RoundHint(kRingSpot, 0.2f);
    hints_->ShowArrowHint(kArrowSpot, 0, 0.2f, 0);
    hints_->ShowTapHintHand(kTapSpot, 0, 0.2f);

    bursts_ = add(ParticleSetup::create(), 200);
    bursts_->ResetParticle(false, kSparkleSpot, 0.1f);
    // The second burst follows the first by half a second, 0.6 against 0.1. Capturing `this` holds
    // because the scene itself runs the action.
    run(engine::sequence(engine::wait(0.6f), engine::call([this] { bursts_->ResetParticle(true, {}, 0); })));
    run(FxSoundAction::create("PARTICLE.mp3", 0.5f, 0));

    settingPanel()->autoOpenSettingPanel();
    return true;
}
