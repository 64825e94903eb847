/*
 * Builds the till and paces the arrival of the goods. init() loads the hand-over, sets up the
 * counter, customer and goods, and from there one-shot timers carry the play. Bag_Animation()
 * brings in the thing numbered currentItem_ and fixes its price, then food_Bag_Scal_Action() opens
 * picking. A completed scan closes picking, advances currentItem_ and schedules Bag_Animation()
 * again, until the last thing leads to Replase_view(). Things and labels are numbered from 1, so
 * slot 0 of their arrays stays null.
 */
#include "checkout/till_scene.h"

#include <span>

#include "checkout/good_pictures.h"
#include "checkout/goods.h"
#include "checkout/price.h"
#include "engine/actions/actions.h"
#include "engine/audio/audio.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/skeleton/skeleton_node.h"
#include "toolkit/hint_animation.h"
#include "toolkit/particle_setup.h"
#include "toolkit/scene_helpers.h"
#include "toolkit/screen.h"
#include "toolkit/timed_actions.h"

HintAnimation* laserhint = nullptr;
ParticleSetup* laserpar = nullptr;

namespace {

using engine::Vec2;

// The counter.
constexpr Vec2 kTable{519, 188};
constexpr Vec2 kBelt{75, 242};
constexpr Vec2 kScanner{406, 411};
constexpr Vec2 kTill{588, 330};
constexpr Vec2 kLaser{421, 493};  // The beam hangs from the scanner's head: this is its top right corner.
constexpr Vec2 kScanZone{300, 386};
constexpr float kScanZoneScale = 3;
constexpr int kBackZ = 2, kFrontZ = 3, kHiddenZ = -1, kLayersZ = 99;

// The till's display: d1 d2 . d4 d5.
constexpr const char* kDisplayFont = "Arial Rounded MT Bold";
constexpr float kDisplaySize = 80;
constexpr Vec2 kDisplay[6] = {{}, {550, 542}, {595, 542}, {625, 543}, {655, 542}, {695, 542}};
constexpr int kDisplayZ = 7;

// The goods.
constexpr Vec2 kOffStageLeft{-530, 257};
constexpr int kGoodsZ = 7;
constexpr float kTagFiguresY = 46;

// The timing of the opening and of each thing's arrival.
constexpr float kOpeningLock = 1.0f;
constexpr float kStartSound = 1.5f;
// As long as the customer's 3 s walk. arrivalPose() stops the customer's actions, so an earlier
// first arrival would halt them short of the counter.
constexpr float kFirstArrival = 3.0f;
constexpr float kArrivalSlide = 0.8f;
// Counted from the start of the 0.8 s slide, so picking opens about 1.2 s after the thing has
// stopped.
constexpr float kComesToRest = 2.0f;
constexpr float kHintAfterRest = 0.1f;
constexpr float kSecondVoiceWait = 2.0f;
constexpr float kSecondVoice = 2.11f;
constexpr const char* kBeltFrames[] = {"Scan_View_belt-ani01.png", "Scan_View_belt-ani02.png",
                                       "Scan_View_belt-ani03.png"};
constexpr float kBeltFrame = 0.1f;
constexpr int kBeltTurns = 3;
constexpr float kBeltSound = 1.0f;

// The hand slides from the belt to the scanner.
constexpr Vec2 kHintFrom{146, 271}, kHintTo{426, 424};
constexpr int kHintRepeats = 10000;

}  // namespace

bool Laser_Print_view::init() {
    const auto handOver = checkout::readHandOver();
    // Leaves before start() and before any node is added or timer set.
    if (!handOver) return false;
    handOver_ = *handOver;
    itemCount_ = checkout::itemCount(handOver_.chain);

    start({.analyticsName = "Laser_Print_view"});
    laserhint = add(HintAnimation::create(), kLayersZ);
    laserpar = add(ParticleSetup::create(), kLayersZ);
    scheduleOnce(&Laser_Print_view::Start_Sound, kStartSound);
    SetTouchOffWithDuration(kOpeningLock);

    addCounter();
    // Has to run before addGoods(), which writes out handOver_ together with the customer code
    // drawn here, and before the first arrival, which uses customer_.
    addCustomer();
    addScanZone();
    addDisplay();
    addGoods();
    scheduleOnce(&Laser_Print_view::Bag_Animation, kFirstArrival);
    return true;
}

void Laser_Print_view::addCounter() {
    addBackground("Scan_view_bg-ipad.png");
    createSprite(this, "scanview_table.png", kTable, kBackZ);
    belt_ = createSprite(this, kBeltFrames[0], kBelt, kBackZ);
    readAhead({std::begin(kBeltFrames), std::end(kBeltFrames)});  // The belt runs at each scan.
    scanner_ = createSprite(this, "scanner.png", kScanner, kFrontZ);
    createSprite(this, "Scan_view_machine-ipad.png", kTill, kFrontZ);
}

void Laser_Print_view::addScanZone() {
    laser_ = createSprite(this, "scanner-laser.png", kLaser, kFrontZ);
    laser_->setAnchor({1, 1});
    laser_->setVisible(false);
    // The zone and its marker serve as boxes for the overlap test in onTouchMoved(), not as
    // pictures, hence the z-order behind the counter.
    scanZone_ = createSprite(this, "Dummy_image.png", kScanZone, kHiddenZ);
    scanZone_->setScale(kScanZoneScale);
    scanMarker_ = createSprite(this, "Dummy_image.png", {}, kHiddenZ);
    parkScanMarker();
}

void Laser_Print_view::addDisplay() {
    for (int i = 1; i <= 5; ++i) {
        auto label = engine::Label::create(i == 3 ? "." : "0", kDisplayFont, kDisplaySize);
        label->setPosition(kDisplay[i]);
        label->setColor({255, 255, 255});
        display_[i] = add(std::move(label), kDisplayZ);
    }
}

void Laser_Print_view::addGoods() {
    // Drawn before the hand-over is written and the goods are looked up, so both use the same
    // candies.
    if (handOver_.chain == checkout::Chain::candy) handOver_.candies = checkout::drawCandies();
    checkout::writeTillHandOver(handOver_);
    const auto goods = checkout::goodsOf(handOver_);
    for (int i = 1; i <= itemCount_; ++i) {
        items_[i] = createSprite(this, goods[i].picture, kOffStageLeft, kGoodsZ);
        if (handOver_.chain == checkout::Chain::aisle) priceTag(i);
    }
    if (handOver_.chain != checkout::Chain::cake) return;
    for (int i = 1; i <= itemCount_; ++i) items_[i]->setScale(kGiftBoxScale);
    // The span takes in the null slot 0, so that its indices match the thing numbers: six things
    // make a span of seven.
    checkout::dressGiftBoxes(std::span(items_).first(static_cast<std::size_t>(itemCount_) + 1), goods);
}

void Laser_Print_view::priceTag(int item) {
    tagLabels_[item] = checkout::hangPriceTag(*items_[item], "0", "0", kTagFiguresY);
}

void Laser_Print_view::Start_Sound() {
    engine::Audio::current().playEffect("TIME TO DO THE BILLING .mp3");
    run(engine::sequence(engine::wait(kSecondVoiceWait),
                         FxSoundAction::create("its time to scan the things.mp3", kSecondVoice, 0)));
}

void Laser_Print_view::Bag_Animation() {
    arrivalPose();
    scheduleOnce(&Laser_Print_view::balt_animation, 0);
    // Asked once per arrival and kept in price_, because a second call could draw other digits.
    // The scan later shows this same value on the display.
    price_ = checkout::priceOf(handOver_, currentItem_);
    if (handOver_.chain == checkout::Chain::aisle) {
        tagLabels_[currentItem_][0]->setText(checkout::tagWhole(price_));
        tagLabels_[currentItem_][1]->setText(checkout::tagHundredths(price_));
    }
    items_[currentItem_]->run(engine::moveTo(kArrivalSlide, kScanPlace));
    scheduleOnce(&Laser_Print_view::food_Bag_Scal_Action, kComesToRest);
}

void Laser_Print_view::balt_animation() {
    beltSoundId_ = engine::Audio::current().playEffect("Conveyor belt machine sound.mp3");
    const std::vector<std::string> frames(std::begin(kBeltFrames), std::end(kBeltFrames));
    // Three frames of 0.1 s, run three times, take 0.9 s, so the sound stops just after the belt
    // does at 1 s.
    belt_->run(engine::repeat(engine::animate(frames, kBeltFrame), kBeltTurns));
    scheduleOnce(&Laser_Print_view::Stop_Balt_Sound, kBeltSound);
}

void Laser_Print_view::Stop_Balt_Sound() {
    engine::Audio::current().stopEffect(beltSoundId_);
}

// Also scheduled by sendHeldHome(), 2 s after a release, to bring the hint back. pickUp() cancels
// both this timer and the hint's, so no hand appears while a thing is held.
void Laser_Print_view::food_Bag_Scal_Action() {
    pickAllowed_ = true;
    scheduleOnce(&Laser_Print_view::funhint, kHintAfterRest);
}

void Laser_Print_view::funhint() {
    laserhint->OneWayHintAnimation(kHintAfterRest, kHintFrom.x, kHintFrom.y, kHintTo.x, kHintTo.y, kHintRepeats, 1);
}

// Scheduled by celebrate(), which leaves the confetti 1.5 s before the scene changes.
void Laser_Print_view::Replase_view() {
    goTo(Screen::cashDrawer);
}

void Laser_Print_view::onBackKey() {
    backToLevels();
}
