/*
 * Sets up the gift wrapping table and starts the round for the box in currentBox_: a customer
 * comes in, a wish is drawn, and the cake and its box slide onto the table. init calls
 * character_action at once and leaves Hint_bubble_action to a timer; that one switches input on,
 * has Paper_action lay out the box and draws the wish. Set_texture later shows a pick on the box,
 * reading it from the gift records. The methods share the round's state through currentBox_,
 * currentCustomer_ and wishForComparison_.
 */
#include "levels/level7/gift_wrapping_scene.h"

#include <string>

#include "engine/actions/actions.h"
#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/input/event_dispatcher.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/director.h"
#include "engine/scene/sprite.h"
#include "engine/skeleton/skeleton_node.h"
#include "globals/handover.h"
#include "levels/level7/cake_records.h"
#include "levels/level7/gift_rules.h"
#include "levels/level7/side_panel.h"
#include "toolkit/idle_loop.h"
#include "toolkit/particle_setup.h"
#include "toolkit/scene_helpers.h"
#include "toolkit/screen.h"
#include "toolkit/timed_actions.h"

namespace {

using engine::Vec2;
using namespace gifts;

constexpr int kBurstsZ = 200, kCustomerZ = 1, kPanelZ = 2, kCakeZ = 2, kBoxZ = 6, kSparkleZ = 22;

// The work table.
constexpr Vec2 kTable{514, 218};
constexpr Vec2 kSparkleOnBox{413, 341};

// The side panel, as the cake building has it; the wrapping's thumbnails stand two points further left.
constexpr float kThumbX = 797;

// The thought bubble and the wish in it, stacked: paper at the bottom, the card on top.
constexpr Vec2 kBubbleWaiting{460, 619}, kBubbleShown{258, 643};
constexpr float kBubbleScale = 0.8f, kBubbleWait = 2.0f, kBubbleMove = 0.2f, kBubbleGrow = 0.5f;
constexpr Vec2 kWishPlaces[] = {{}, {202, 148}, {202, 146}, {197, 163}, {243, 119}};
const char* const kThumbFormats[] = {"", "ph7_view2_thumb_paper0%d.png", "ph7_view2_thumb_ribbon0%d.png",
                                     "ph7_view2_thumb_bow0%d.png", "ph7_view2_thumb_card0%d.png"};

// The box and what is tied to it, in the box's own space.
constexpr Vec2 kBoxWaiting{-500, 263}, kBoxOnTable{402, 263};
constexpr Vec2 kBoxShadow{266, 173}, kCard{435, 155}, kRibbon{206, 169}, kBow{205, 254};
constexpr int kShadowZ = -1, kCardZ = 6, kRibbonZ = 6, kBowZ = 7;
// Counted from Paper_action, the box slides from 1.0 to 1.5 s, its sound starts at 1.2 s during
// the slide, and Box_entry plays at 1.5 s as it arrives. Changing one of these means moving the
// others.
constexpr float kBoxWait = 1.0f, kBoxSlide = 0.5f, kBoxSound = 1.2f, kBoxSoundLength = 0.31f, kBoxArrives = 1.5f;

// The cake, rebuilt from what the child made of it.
constexpr Vec2 kCakeWaiting{-200, 254}, kCakeInBox{405, 254};
constexpr float kCreamedScale = 0.65f, kPlainScale = 0.8f, kCakeSlide = 0.5f, kCakeSound = 0.42f;
struct CakeLayout {
    Vec2 cream, decoration, lettering;
};
constexpr CakeLayout kRoundCake{{202, 212}, {200, 277}, {195, 287}};
constexpr CakeLayout kSecondShape{{193, 212}, {200, 220}, {195, 230}};

// The customer.
constexpr Vec2 kMotherWaiting{1200, 100}, kMotherStop{570, 100};
constexpr Vec2 kCatWaiting{1200, 15}, kCatStop{570, 15};
constexpr float kMotherScale = 0.9f, kCatScale = 0.55f, kWalk = 2.5f;
constexpr float kRequestWait = 2.5f, kRequest = 1.98f, kStepsWait = 1.0f, kSteps = 1.17f;
constexpr float kFirstIdle = 3.5f, kHeadMoveDelay = 3.0f;
constexpr float kThumbsAppear = 0.5f, kTouchesOn = 0.1f, kFirstBox = 2.0f, kDonePoll = 1.0f;

constexpr float kRefusalLock = 2.0f, kSpin = 0.3f, kTwoTurns = 720;
constexpr const char* kPraise[] = {"",
                                   "AMAZING .mp3",
                                   "COOL .mp3",
                                   "WOW .mp3",
                                   "FANTASTIC .mp3",
                                   "LOVELY .mp3",
                                   "SUPERB .mp3",
                                   "WOW .mp3",
                                   "LOVELY .mp3",
                                   "TERRIFIC .mp3",
                                   "THAT'S AWESOME .mp3",
                                   "THAT'S NICE .mp3"};

}  // namespace

phase7_cakeview2::phase7_cakeview2() : WorkTable(kPraise) {}

// Order matters here: currentBox_ must be set before character_action uses it as an index, and the
// records must be empty before a pick can be written. The timer for Hint_bubble_action fires only
// after init has returned, so the bubble, panel and boxes built further down exist by then.
bool phase7_cakeview2::init() {
    start({.analyticsName = "phase7_cakeview2"});
    bursts_ = add(ParticleSetup::create(), kBurstsZ);
    currentBox_ = 1;
    clearBoxes();
    // No tap counts until the first wish is drawn; the iris would switch input on before that.
    touchLock_ = true;
    engine::Director::current().events().setEnabled(false);
    character_action();
    scheduleOnce(&phase7_cakeview2::Hint_bubble_action, kFirstBox);

    addBackground("ph7_bg_ipad.png");
    // The table is on layer 2, above the customer at 1 and below the boxes at 6, so she stands
    // behind it.
    createSprite(this, "ph7_table_ipad.png", kTable, kPanelZ)->setScaleX(kWideBackgroundScaleX);
    sparkle_ = AddParticle(this, ParticleSetup::kStepParticles, kParkedPoint, true, false, kSparkleZ);
    addPanel();
    addBubble();
    for (int part = paper; part <= card; ++part) {
        std::vector<engine::Sprite*> items;
        for (int i = 1; i <= 6; ++i) {
            engine::Sprite* item = createSprite(this, numbered(kThumbFormats[part], i),
                                                {rightEdge(kThumbX), side_panel::kSlotY[i]}, kPanelZ);
            item->setScale(0);
            items.push_back(item);
        }
        panel_.setCategory(part, std::move(items));
    }
    addBoxes();
    selectedButton(paper);
    category_ = paper;
    return true;
}

void phase7_cakeview2::addPanel() {
    const side_panel::Parts parts = side_panel::addSidePanel(*this, "ph7_view2_panelobject%d_off.png", kPanelZ);
    up_ = parts.up;
    down_ = parts.down;
    done_ = parts.done;
    tabs_ = parts.tabs;
    panel_.setArrows(up_, down_);
}

// The four pictures hang on the bubble, so they move and grow with it. Picture 1 is only a start;
// Hint_bubble_action sets the ones of the drawn wish.
void phase7_cakeview2::addBubble() {
    bubble_ = createSprite(this, "ph7_view2_popup.png", kBubbleWaiting);
    bubble_->setScale(0);
    for (int part = paper; part <= card; ++part)
        wishPictures_[part] = createSprite(bubble_, numbered(kThumbFormats[part], 1), kWishPlaces[part]);
}

// All three boxes are built at once and wait beyond the left edge at x = -500. Card, ribbon and
// bow are children of their box, so they slide with it, and they have scale 0 until Set_texture
// shows them.
void phase7_cakeview2::addBoxes() {
    for (int k = 1; k <= kBoxes; ++k) {
        boxes_[k] = createSprite(this, "ph7_view2box.png", kBoxWaiting, kBoxZ);
        createSprite(boxes_[k], "ph7_view2box_shadow.png", kBoxShadow, kShadowZ);
        auto tied = [this, k](const char* file, Vec2 at, int z) {
            engine::Sprite* part = createSprite(boxes_[k], file, at, z);
            part->setScale(0);
            return part;
        };
        cards_[k] = tied("ph7_view2_card01.png", kCard, kCardZ);
        ribbons_[k] = tied("ph7_view2_ribbon01.png", kRibbon, kRibbonZ);
        bows_[k] = tied("ph7_view2_bow01.png", kBow, kBowZ);
    }
}

// All four tabs go to the off picture first, so at most one is lit; a number outside 1..4 leaves
// all of them off.
void phase7_cakeview2::selectedButton(int tab) {
    panel_.firstPageArrows();
    for (int t = 1; t <= 4; ++t) tabs_[t]->setTexture(numbered("ph7_view2_panelobject%d_off.png", t));
    if (tab >= 1 && tab <= 4) tabs_[tab]->setTexture(numbered("ph7_view2_panelobject%d_on.png", tab));
}

void phase7_cakeview2::character_action() {
    const int k = currentBox_;
    scheduleOnce(&phase7_cakeview2::Random_expression, kFirstIdle);
    currentCustomer_ = drawCustomer(customersOfBoxes_);
    cakeViewrandChar[k] = currentCustomer_;
    // The code goes into the first empty entry, so the entries fill in the order 1, 2, 3; once all
    // are taken the loop stores nothing.
    for (int box = 1; box <= kBoxes; ++box) {
        if (customersOfBoxes_[box] <= 0) {
            customersOfBoxes_[box] = currentCustomer_;
            break;
        }
    }
    run(engine::sequence(engine::wait(kRequestWait),
                         FxSoundAction::create("Can you help wrape the cake for me.mp3", kRequest, 0)));
    const bool cat = isCat(currentCustomer_);
    // Codes 1 and 2 name the cats directly. The mothers start at 3, so 2 is taken off: customer 5
    // loads Mom_3.json and Mom_3.atlas.
    const std::string name = cat ? numbered("cat_%d", currentCustomer_) : numbered("Mom_%d", currentCustomer_ - 2);
    customer_ = add(engine::SkeletonNode::create(name + ".json", name + ".atlas"), kCustomerZ);
    const float scale = cat ? kCatScale : kMotherScale;
    customer_->setScale(-scale, scale);  // She faces left, towards the table.
    customer_->setPosition(cat ? kCatWaiting : kMotherWaiting);
    customer_->run(engine::moveTo(kWalk, cat ? kCatStop : kMotherStop));
    run(engine::sequence(engine::wait(kStepsWait), FxSoundAction::create("Mom 1_Walk_Step_2.mp3", kSteps, 0),
                         FxSoundAction::create("Mom 1_Walk_Step_2.mp3", kSteps, 0)));
    // setAnimation starts track 1 afresh and each addAnimation queues behind it, so the order of
    // these calls is the order of the steps and head moves.
    customer_->setAnimation(1, "Walk_step_1", true);
    customer_->addAnimation(1, "Walk_step_2", true, 0);
    customer_->addAnimation(1, "Walk_step_2", true, 0);
    customer_->addAnimation(1, "Walk_step_3", false, 0);
    customer_->addAnimation(1, "Down", false, kHeadMoveDelay);
    customer_->addAnimation(1, "Up", false, kHeadMoveDelay);
}

// Starts the play for the current box. The wish is drawn within this same call, before the timer
// for funtouchON can open the taps, so a pick is not compared with a wish still to be drawn.
void phase7_cakeview2::Hint_bubble_action() {
    engine::Director::current().events().setEnabled(true);
    // Paper_action indexes boxes_ and the cake records with currentBox_, so a number past the last
    // box must not get through.
    if (currentBox_ >= 1 && currentBox_ <= kBoxes) Paper_action();
    // Two actions run side by side after the same 2 s wait: the move takes 0.2 s and the growth
    // 0.5 s, so the bubble is full size at 2.5 s, when Popup_entry sounds.
    bubble_->run(engine::sequence(engine::wait(kBubbleWait), engine::moveTo(kBubbleMove, kBubbleShown)));
    bubble_->run(engine::sequence(engine::wait(kBubbleWait),
                                  engine::elasticInOut(engine::scaleTo(kBubbleGrow, kBubbleScale)),
                                  engine::call([this] { Popup_entry(); })));
    scheduleOnce(&phase7_cakeview2::Box_entry, kBoxArrives);
    wish_ = drawWish();
    wishForComparison_ = wish_;
    for (int part = paper; part <= card; ++part)
        wishPictures_[part]->setTexture(numbered(kThumbFormats[part], wish_[part]));
    schedule(&phase7_cakeview2::Done_Check, kDonePoll);
}

void phase7_cakeview2::Paper_action() {
    const int k = currentBox_;
    scheduleOnce(&phase7_cakeview2::funtouchON, kTouchesOn);
    selectedButton(paper);
    Hide_all();
    category_ = paper;
    for (int i = 1; i <= PagedThumbnails::kPerPage; ++i) {
        // A scale action of 0 s makes the thumbnails jump to full size after the wait instead of
        // growing.
        panel_.thumbnail(paper, i)->run(engine::sequence(engine::wait(kThumbsAppear), engine::scaleTo(0, 1)));
    }
    boxes_[k]->setPosition(kBoxWaiting);
    boxes_[k]->run(engine::sequence(engine::wait(kBoxWait), engine::moveTo(kBoxSlide, kBoxOnTable)));
    run(engine::sequence(engine::wait(kBoxSound), FxSoundAction::create("OBJECT IN.mp3", kBoxSoundLength, 0)));
    rebuildCake(k);
}

// Puts the cake together again from the records of box k: a base picture with cream, decoration
// and lettering as its children. It arrives after 0.5 s, half a second before the box starts to
// slide, and on layer 2 it lies beneath the box on layer 6.
void phase7_cakeview2::rebuildCake(int k) {
    // Only 2 selects the second shape; any other value, 0 included, counts as shape 1. With shape
    // 2 and flavour 3 the base is ph7_cake2_flavour03.png, while flavour 0 takes the plain
    // ph7_Cake2_flavour.png.
    const int shape = Cake_type[k] == 2 ? 2 : 1;
    const std::string base = ph7_flavour[k] != 0 ? numbered("ph7_cake%d_flavour0%d.png", shape, ph7_flavour[k])
                                                 : numbered("ph7_Cake%d_flavour.png", shape);
    cakes_[k] = createSprite(this, base, kCakeWaiting, kCakeZ);
    cakes_[k]->setScale(ph7_cream[k] != 0 ? kCreamedScale : kPlainScale);
    cakes_[k]->run(engine::moveTo(kCakeSlide, kCakeInBox));
    run(engine::sequence(engine::wait(kCakeSlide), FxSoundAction::create("OBJECT IN.mp3", kCakeSound, 0)));
    const CakeLayout& at = shape == 2 ? kSecondShape : kRoundCake;
    struct CakePart {
        int value;
        const char* format;
        Vec2 position;
        int z;
    };
    const CakePart parts[] = {{ph7_cream[k], "ph7_cake%d_cream0%d.png", at.cream, 1},
                              {ph7_decoration[k], "ph7_cake%d_decoration0%d.png", at.decoration, 2},
                              {ph7_text[k], "ph7_cake%d_text0%d.png", at.lettering, 3}};
    for (const CakePart& part : parts) {
        if (part.value != 0) createSprite(cakes_[k], numbered(part.format, shape, part.value), part.position, part.z);
    }
}

void phase7_cakeview2::Set_texture() {
    const int k = currentBox_;
    sparkle_->setPosition(kSparkleOnBox);
    sparkle_->resetSystem();
    Random_appreciation();
    if (category_ < paper || category_ > card) return;
    const int picked = recordOf(category_)[k];
    if (picked <= 0) return;
    // Done spins twice, 720 degrees in 0.3 s, when this one part matches; the other three parts
    // are not looked at.
    if (picked == wishForComparison_[category_]) done_->run(engine::rotateBy(kSpin, kTwoTurns));
    switch (category_) {
        // Paper replaces the picture of the box itself, while ribbon, bow and card are child
        // sprites that must also be raised from scale 0.
        case paper: boxes_[k]->setTexture(numbered("ph7_view2_paper0%d.png", picked)); break;
        case ribbon:
            ribbons_[k]->setScale(1);
            ribbons_[k]->setTexture(numbered("ph7_view2_ribbon0%d.png", picked));
            break;
        case bow:
            bows_[k]->setScale(1);
            bows_[k]->setTexture(numbered("ph7_view2_bow0%d.png", picked));
            break;
        default: cards_[k]->setScale(1); cards_[k]->setTexture(numbered("ph7_view2_card0%d.png", picked));
    }
}

void phase7_cakeview2::Random_expression() {
    const bool cat = isCat(currentCustomer_);
    idleLoop(*customer_, kGlanceMoves,
             {.resetPose = false,
              .ownMove = cat ? "Happy" : "Laughing",
              .ownSound = cat ? numbered("boy %d_Happy.mp3", currentCustomer_)
                              : numbered("Mom %d_Laughing.mp3", currentCustomer_ - 2)});
}

// Clearing the tracks drops whatever was playing or queued, so the turn does not wait behind older
// moves. Cats and mothers use differently named moves for it.
void phase7_cakeview2::Right_expression() {
    customer_->clearTracks();
    customer_->setToSetupPose();
    customer_->addAnimation(1, isCat(currentCustomer_) ? "Right" : "Left", false, 0);
}

// The number is 1..3: 1 and 2 play the first line and 3 the other, so the first comes about two
// times in three. While voiceLock_ is set the call ends early, so repeated refusals do not pile up
// sounds and sad moves.
void phase7_cakeview2::Wrong_appreciation() {
    reactionNumber_ = static_cast<int>(engine::arc4random() % 3) + 1;
    if (voiceLock_) return;
    voiceLock_ = true;
    customer_->addAnimation(1, "Sad", false, 0);
    scheduleOnce(&phase7_cakeview2::sound_active, kRefusalLock);
    engine::Audio::current().playEffect(reactionNumber_ < 3 ? "That's not,what i exactly want it.mp3"
                                                            : "NOT THIS 1 .mp3");
}

void phase7_cakeview2::funtouchON() {
    touchLock_ = false;
}

void phase7_cakeview2::Box_entry() {
    engine::Audio::current().playEffect("BOX ENTRY EFFECT.mp3");
}

void phase7_cakeview2::Popup_entry() {
    engine::Audio::current().playEffect("THINKING BUBBLE.mp3");
}

void phase7_cakeview2::replaceScene() {
    goTo(Screen::till);
}
