// The candy bags' customer cycle: who comes and what each wants, a bag row for each delivered kind, the thanks and the
// walk off with the full bag, the next arrival, the idle loops of customer and baby, and the end at the till.

#include <string>

#include "engine/actions/actions.h"
#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/scene/director.h"
#include "engine/scene/sprite.h"
#include "engine/skeleton/skeleton_node.h"
#include "levels/level7/candy_bags_scene.h"
#include "levels/level7/candy_counter.h"
#include "toolkit/hint_animation.h"
#include "toolkit/idle_loop.h"
#include "toolkit/particle_setup.h"
#include "toolkit/scene_helpers.h"
#include "toolkit/screen.h"
#include "toolkit/timed_actions.h"

namespace {

using candy_shop::kCustomers;
using engine::Vec2;

// The paper bag slides in from the left; its candies wait above it, behind its front, and drop in row by row.
constexpr Vec2 kBagFrom{-158, 335}, kBagAt{158, 335};
constexpr float kBagIn = 0.5f, kBagInAgain = 0.3f;
constexpr int kBagZ = 10, kBagBehindCartZ = 2;
constexpr Vec2 kBagShadow{137, 147};
struct BagCandy {
    Vec2 start, dropped;
};
// Positions are in the bag's own coordinates. Entry 0 is a filler; entries 1..3 are the first
// delivered row, 4..6 the second and 7..9 the third.
constexpr std::array<BagCandy, 10> kBagCandies{{{},
                                                {{91, 264}, {91, 85}},
                                                {{123, 236}, {123, 85}},
                                                {{132, 262}, {140, 85}},
                                                {{158, 237}, {158, 85}},
                                                {{166, 275}, {166, 80}},
                                                {{188, 253}, {188, 75}},
                                                {{195, 233}, {195, 85}},
                                                {{228, 258}, {228, 79}},
                                                {{205, 289}, {205, 89}}}};
constexpr float kBagCandyDrop = 0.3f;
constexpr float kBagInSoundAfter = 0.2f;
constexpr int kInBagZ = -1;  // The bag's shadow and its candies, under the bag.
constexpr float kOneFrame = 0.2f;
constexpr float kTickAfter = 0.2f, kTickGrow = 0.2f;

// The thanks, the bag lifted to the customer and the walk off; then the next arrival.
constexpr float kPopupCloseAfter = 0.18f, kPopupClose = 0.5f;
constexpr float kBagLiftAfter = 2.0f, kBagLift = 0.5f;
constexpr Vec2 kBagLifted{158, 450};
constexpr float kBagLiftedScale = 0.5f;
constexpr float kBabbleAfter = 2.1f, kBabble = 1.98f, kWhoosh = 0.31f;
constexpr float kLeaveAfter = 3.5f, kLeave = 1.0f;
// A distance, not a position: the bag standing at x 158 ends at 1458. The carts use the absolute
// point kCartGone instead.
constexpr float kLeaveBy = 1300;
constexpr float kBehindCartAfter = 5.0f;
constexpr float kNextAfter = 7.3f;
constexpr float kJumpSound = 0.68f;
constexpr float kCartLeaveAfter = 0.1f;
constexpr Vec2 kCartGone{1758, 390};
constexpr float kOutSoundAfter = 1.0f, kOutSound = 0.42f;
constexpr float kTrolleyAgain = 0.1f, kTrolleyStop = 2.3f;

constexpr float kEntrySoundAfter = 3.0f;
constexpr float kBoxEntry = 0.34f;

constexpr Vec2 kBurst{512, 384};
constexpr float kBurstDelay = 0.1f;
constexpr float kTillAfter = 2.0f;
constexpr Vec2 kSparkle{177, 322};
constexpr float kSparkleDelay = 0.1f;
constexpr float kHintAfter = 0.5f;
constexpr int kHintRepeats = 1, kHintGlide = 1;

// The drag hint goes from the tray of the first wish to the ring over the bag.
constexpr std::array<Vec2, candy_shop::kKinds + 1> kTrayHints{
    {{}, {915, 343}, {770, 337}, {606, 334}, {455, 343}, {455, 158}, {605, 155}, {780, 151}, {930, 164}}};
constexpr Vec2 kHintEnd{173, 502};

// Of the thirteen draws, the last stays silent.
constexpr const char* kPraise[] = {
    "AMAZING .mp3",     "COOL .mp3",     "DELICIOUS .mp3",        "FANTASTIC .mp3",
    "LOVELY .mp3",      "SUPERB .mp3",   "THAT'S AWESOME .mp3",   "THAT'S LOOKS AWESOME .mp3",
    "THAT'S NICE .mp3", "TOO GOOD .mp3", "4. CAKE VIEW/WOW .mp3", "VERY YUMMY .mp3"};

// Each move is paired with its sound; nullptr marks a move without one.
constexpr std::array<IdleMove, 8> kBabyMoves{{{"Idle_EB", nullptr},
                                              {"Move_Right", "Cat baby front_Move_Right.mp3"},
                                              {"Laugh", "Cat baby front_Laugh.mp3"},
                                              {"Down", nullptr},
                                              {"Happy", "Cat baby front_Happy.mp3"},
                                              {"Jump", "Cat baby front_Jump.mp3"},
                                              {"Move_Left", "Cat baby front_Move_Left.mp3"},
                                              {"Happy_Clapping", "Cat baby front_Happy_Clapping.mp3"}}};

// Kind 2 and candy 3 give "candyview2_pocket_candy203.png": the zero between the two numbers is
// part of the name.
std::string rowPicture(int kind, int candy) {
    return numbered("candyview2_pocket_candy%d0%d.png", kind, candy);
}

}  // namespace

// Draws the order in which customers come and shows the current one with its baby. Both sets of
// skeletons must already exist, which is why addCustomers calls this after building them.
void phase7_candyView2::characterGenerate() {
    customerNumbers_ = candy_shop::drawCustomers(engine::arc4random);
    customerSkeleton(currentCustomer())->setVisible(true);
    baby(currentCustomer())->setVisible(true);
}

// Draws the wishes of the current customer and puts them in the bubble. The bubble's candy sprites
// must exist, so addPopup has to run first. A one-picture animation serves to change a sprite's
// picture.
void phase7_candyView2::randomgenerate() {
    wishes_.fill(-1);
    const auto drawn = candy_shop::drawWishes(engine::arc4random);
    for (int s = 1; s <= candy_shop::kWishes; ++s) {
        wishes_[static_cast<std::size_t>(s)] = drawn[static_cast<std::size_t>(s)];
        popupCandies_[static_cast<std::size_t>(s)]->run(engine::animate(
            {"candyview2_popup_candy0" + std::to_string(drawn[static_cast<std::size_t>(s)]) + ".png"}, kOneFrame));
    }
}

// Builds the bag once; later customers get the same bag, reset in nextCharacterArrive. The candies
// are its children and so travel and shrink with it.
void phase7_candyView2::bagcandyGenerate() {
    bag_ = createSprite(this, "candyview2_pocket.png", kBagFrom, kBagZ);
    bag_->run(engine::moveTo(kBagIn, kBagAt));
    run(engine::sequence(engine::wait(kBagInSoundAfter), FxSoundAction::create("OBJECT IN.mp3", kWhoosh, 0)));
    createSprite(bag_, "pocket-SHADOW.png", kBagShadow, kInBagZ);
    for (int i = 1; i <= 9; ++i) {
        // The first pictures are placeholders, replaced in bagcandyvisible once the delivered kind
        // is known. For i = 5 the sums give kind 2, candy 2.
        engine::Sprite* candy =
            createSprite(bag_, rowPicture((i + 2) / 3, (i - 1) % 3 + 1), kBagCandies[i].start, kInBagZ);
        candy->setVisible(false);
        bagCandies_[static_cast<std::size_t>(i)] = candy;
    }
}

void phase7_candyView2::EntrySound() {
    engine::Audio::current().playEffect((engine::arc4random() & 1) ? "I WISH TO HAVE SOME DECLICIOUS CANDIES .mp3"
                                                                   : "CAN I HAVE SOME CANDIES .mp3");
    // The greeting takes the same voice lock that appre passes on with its praise, and funSoundON
    // releases it.
    voiceLocked_ = true;
    scheduleOnce(&phase7_candyView2::funSoundON, candy_shop::kVoiceLock);
}

void phase7_candyView2::appre() {
    candy_shop::praiseUnlessLocked(*this, voiceLocked_, &phase7_candyView2::funSoundON, kPraise);
}

void phase7_candyView2::funSoundON() {
    voiceLocked_ = false;
}

// Drops the three candies of the kind just delivered into the bag, then ticks the wishes that are
// met. delivered_ must already count this delivery, since it is used as the row 1..3: row 2 fills
// candies 4, 5 and 6.
void phase7_candyView2::bagcandyvisible() {
    const int row = delivered_;
    for (int c = 1; c <= 3; ++c) {
        const auto i = static_cast<std::size_t>(3 * (row - 1)) + static_cast<std::size_t>(c);
        // The picture follows the kind in hand, not the row, so rows fill in whatever order the
        // kinds are delivered.
        bagCandies_[i]->run(engine::animate({rowPicture(heldKind_, c)}, kOneFrame));
        bagCandies_[i]->setVisible(true);
        bagCandies_[i]->run(engine::moveTo(kBagCandyDrop, kBagCandies[i].dropped));
    }
    bool allDone = true;
    for (int s = 1; s <= candy_shop::kWishes; ++s) {
        if (wishDone(s)) {
            // Ticks from earlier deliveries run this again without visible change, as they already
            // stand at scale 1.
            tick(s)->run(engine::sequence(engine::wait(kTickAfter), engine::scaleTo(kTickGrow, 1)));
        } else {
            allDone = false;
        }
    }
    if (allDone) {
        completeCustomer();
    } else {
        appre();
    }
}

// Plays the thanks and sets the whole departure going on one clock, counted from the last
// delivery: the bag rises at 2 s, customer and bag leave at 3.5 s, the bag changes depth at 5 s
// and the next customer arrives at 7.3 s. Changing one delay means checking the others.
void phase7_candyView2::completeCustomer() {
    engine::SkeletonNode* who = customerSkeleton(currentCustomer());
    engine::SkeletonNode* little = baby(currentCustomer());
    // An idle loop that has not started yet is cancelled first; otherwise it could begin in the
    // middle of the thanks.
    unschedule(&phase7_candyView2::idealAnimation);
    unschedule(&phase7_candyView2::babyidealAnimation);
    little->clearTracks();
    who->clearTracks();
    little->setAnimation(1, "Happy_Clapping", false);
    engine::Audio::current().playEffect("Cat baby front_Happy_Clapping.mp3");
    little->stopActionsByTag(kIdleLoopTag);
    // The jumps queue behind the clap on track 1. Their sounds run separately as scene actions, so
    // they wait for the length of the clap and then play one after the other, 0.68 s apart.
    for (int jump = 0; jump < 3; ++jump) little->addAnimation(1, "Jump", false);
    run(engine::sequence(engine::wait(GetAnimationDuration(little, "Happy_Clapping")),
                         FxSoundAction::create("Cat baby front_Jump.mp3", kJumpSound, 0),
                         FxSoundAction::create("Cat baby front_Jump.mp3", kJumpSound, 0),
                         FxSoundAction::create("Cat baby front_Jump.mp3", kJumpSound, 0)));
    for (const char* move : {"Laughing", "Idle", "Idle_EB", "Idle", "Happy", "Idle", "Idle_EB", "Idle"})
        who->addAnimation(1, move, false);
    engine::Audio::current().playEffect("THANK YOU .mp3");
    // Input stays off until nextCharacterArrive turns it on again, so nothing can be dragged to a
    // bag that is leaving.
    engine::Director::current().events().setEnabled(false);

    popup_->run(engine::sequence(engine::wait(kPopupCloseAfter), engine::scaleTo(kPopupClose, 0)));
    // The lift ends at 2.0 + 0.5 = 2.5 s, a second before the bag's second sequence moves it away,
    // so the two never pull on its position together.
    bag_->run(engine::sequence(
        engine::wait(kBagLiftAfter),
        engine::together(engine::moveTo(kBagLift, kBagLifted), engine::scaleTo(kBagLift, kBagLiftedScale))));
    run(engine::sequence(engine::wait(kBabbleAfter), FxSoundAction::create("BOY 3.mp3", kBabble, 0)));
    run(engine::sequence(engine::wait(kBabbleAfter), FxSoundAction::create("OBJECT IN.mp3", kWhoosh, 0)));
    bag_->run(engine::sequence(engine::wait(kLeaveAfter), engine::moveBy(kLeave, {kLeaveBy, 0})));
    // The same delay, duration and distance as the bag's exit, so that the bag appears carried by
    // the customer.
    scheduleOnce(&phase7_candyView2::characterGo, kLeaveAfter);
    scheduleOnce(&phase7_candyView2::setzorder, kBehindCartAfter);
    scheduleOnce(&phase7_candyView2::nextCharacterArrive, kNextAfter);
}

void phase7_candyView2::characterGo() {
    engine::SkeletonNode* who = customerSkeleton(currentCustomer());
    // Drops whatever still runs or waits on the customer, including the tagged idle loop, before
    // the walk is queued.
    who->stopAllActions();
    who->run(engine::moveBy(kLeave, {kLeaveBy, 0}));
    unschedule(&phase7_candyView2::idealAnimation);
    who->clearTracks();
    queueWalk(*who, 2);
    // The baby needs no move of its own: it is a child of the back half of the cart. Both halves
    // get identical actions and so stay together.
    for (engine::Sprite* cart : {cartBack_, cartFront_})
        cart->run(engine::sequence(engine::wait(kCartLeaveAfter), engine::moveTo(kLeave, kCartGone)));
    run(engine::sequence(engine::wait(kOutSoundAfter), FxSoundAction::create("OBJECT OUT.mp3", kOutSound, 0)));
    // The rolling sound loops, so each start needs its stop: here it runs from 0.1 s to 2.3 s
    // after the customer sets off.
    scheduleOnce(&phase7_candyView2::trollySOund, kTrolleyAgain);
    scheduleOnce(&phase7_candyView2::stopTrollySound, kTrolleyStop);
}

void phase7_candyView2::setzorder() {
    bag_->setLocalZOrder(kBagBehindCartZ);
}

// Either ends the scene after the last customer or returns everything to its starting state for
// the next one. Skeletons, bag and candies are reused, so whatever a visit changes must be put
// back here.
void phase7_candyView2::nextCharacterArrive() {
    for (int n = 1; n <= kCustomers; ++n) {
        customerSkeleton(n)->setVisible(false);
        baby(n)->setVisible(false);
    }
    // Must come before currentCustomer() is asked again, as that reads this index. At kServed it
    // would answer 0, which is no customer, hence the return below before any skeleton is looked
    // up.
    ++currentIndex_;
    engine::Director::current().events().setEnabled(true);
    if (currentIndex_ == candy_shop::kServed) {
        par1->ResetParticle(true, kBurst, kBurstDelay);
        engine::Audio::current().playEffect("particle 2.mp3");
        scheduleOnce(&phase7_candyView2::replaceScene, kTillAfter);
        return;
    }
    engine::SkeletonNode* who = customerSkeleton(currentCustomer());
    engine::SkeletonNode* little = baby(currentCustomer());
    who->setVisible(true);
    little->setVisible(true);
    // Clears the progress of the last visit; without this, wishes would count as met and trays as
    // used from the start.
    heldKind_ = 0;
    delivered_ = 0;
    wishes_.fill(-1);
    plateUsed_.fill(false);
    wishDone_.fill(false);
    touchLocked_ = false;

    randomgenerate();
    for (int s = 1; s <= candy_shop::kWishes; ++s) tick(s)->setScale(0);
    // The candies were left at their dropped places, so they are hidden and raised again for the
    // next drop.
    for (int i = 1; i <= 9; ++i) {
        bagCandy(i)->setVisible(false);
        bagCandy(i)->setPosition(kBagCandies[static_cast<std::size_t>(i)].start);
    }
    // Undoes the lift and the exit: the bag goes back outside on the left at full size and in
    // front, and then slides in.
    bag_->setPosition(kBagFrom);
    bag_->setScale(1);
    bag_->run(engine::moveTo(kBagInAgain, kBagAt));
    bag_->setLocalZOrder(kBagZ);
    run(FxSoundAction::create("BOX ENTRY EFFECT.mp3", kBoxEntry, 0));
    for (int n = 1; n <= candy_shop::kCandies; ++n) standCandy(n)->setVisible(true);
    // walkIn below schedules both idle loops afresh, so leftovers from the previous visit are
    // removed first.
    unschedule(&phase7_candyView2::idealAnimation);
    unschedule(&phase7_candyView2::babyidealAnimation);
    who->clearTracks();
    little->clearTracks();
    queueWalk(*who, 2);
    for (int cheer = 0; cheer < 3; ++cheer) little->addAnimation(1, "Happy", false);
    // Three seconds is the length of the walk, so the wish is spoken on arrival. The first
    // customer speaks after half a second instead, through init.
    scheduleOnce(&phase7_candyView2::EntrySound, kEntrySoundAfter);
    walkIn();
    // The drag hint starts over for the new customer: the lift after the last delivery came while input was off.
    unschedule(&phase7_candyView2::onewayhint);
    candy_shop::repeatHandHint(*this);
}

// The loops wait under their own tag, so that stopping one leaves every other action of the character running.
void phase7_candyView2::idealAnimation() {
    const int n = currentCustomer();
    // Once every customer has been served there is nobody left to animate.
    if (n == 0) return;
    const candy_shop::Customer& who = candy_shop::customer(n);
    idleLoop(*customerSkeleton(n), kGlanceMoves,
             {.resetPose = false, .tag = kIdleLoopTag, .ownMove = who.laugh, .ownSound = who.laughVoice});
}

void phase7_candyView2::babyidealAnimation() {
    const int n = currentCustomer();
    if (n == 0) return;
    idleLoop(*baby(n), kBabyMoves, {.resetPose = false, .tag = kIdleLoopTag});
}

// Points from the tray holding the first wish to the bag: for kind 3 from (606, 334) to (173,
// 502). randomgenerate must have run, since the -1 of an empty wish is no index.
void phase7_candyView2::onewayhint() {
    const Vec2 from = kTrayHints[static_cast<std::size_t>(wish(1))];
    hint->OneWayHintAnimation(kHintAfter, from.x, from.y, kHintEnd.x, kHintEnd.y, kHintRepeats, kHintGlide);
}

void phase7_candyView2::particle() {
    par1->ResetParticle(false, kSparkle, kSparkleDelay);
}

void phase7_candyView2::replaceScene() {
    goTo(Screen::till);
}

void phase7_candyView2::funTouchON() {
    touchLocked_ = false;
}

void phase7_candyView2::funcandytouch() {
    pressLocked_ = false;
}

void phase7_candyView2::funAnimON() {
    babyReacting_ = false;
}

void phase7_candyView2::trollySOund() {
    // The handle is kept because it is what stopTrollySound uses to end the loop. A start must be
    // followed by its stop before the next start, which the delays in walkIn and characterGo keep
    // to.
    trolleySound_ = engine::Audio::current().playEffect("Trolly New.mp3", true);
}

void phase7_candyView2::stopTrollySound() {
    engine::Audio::current().stopEffect(trolleySound_);
}
