/*
 * Builds the cash-drawer scene and carries it from the opening drawer to the change of screen.
 * init makes the layers first, then the counter, whose drawer_ carries its money as children, and
 * then draws the payment; showHint comes last because it needs both the hint layer and the first
 * piece's kind. The timed methods play sounds, lift the pick and praise locks, and after the last
 * piece celebrate and go on to bag packing.
 */
#include "checkout/cash_drawer_scene.h"

#include "engine/actions/actions.h"
#include "engine/audio/audio.h"
#include "engine/scene/director.h"
#include "engine/scene/sprite.h"
#include "toolkit/hint_animation.h"
#include "toolkit/particle_setup.h"
#include "toolkit/scene_helpers.h"
#include "toolkit/screen.h"

HintAnimation* hint_mouny = nullptr;
ParticleSetup* par_money = nullptr;

namespace {

using engine::Vec2;

// The counter, and the drawer below its top.
constexpr Vec2 kCounterBack{482, 388};
constexpr Vec2 kCounterTop{482, 588};
constexpr Vec2 kDrawerShut{510, 543}, kDrawerOpen{510, 255};
constexpr int kCounterBackZ = 1, kDrawerZ = 2, kCounterTopZ = 3, kLayersZ = 199;
constexpr float kDrawerWaits = 0.5f, kDrawerSlides = 0.3f;

// The money already in the drawer, by kind, in the drawer's points: five of each coin 1 and 4, four of 2 and 3, and
// three of each note, fanned.
constexpr int kDrawerMoneyZ = 2;
struct Stack {
    std::array<Vec2, 5> places;
    int count;
};
constexpr Stack kDrawerMoney[checkout::kMoneyKinds + 1] = {
    {},
    {{{{124, 308}, {208, 310}, {158, 356}, {160, 311}, {211, 355}}}, 5},
    {{{{318, 308}, {318, 344}, {373, 341}, {373, 305}}}, 4},
    {{{{491, 341}, {551, 308}, {489, 308}, {540, 347}}}, 4},
    {{{{696, 329}, {656, 356}, {723, 362}, {666, 311}, {742, 314}}}, 5},
    {{{{167, 197}, {164, 203}, {159, 209}}}, 3},
    {{{{349, 197}, {346, 203}, {342, 209}}}, 3},
    {{{{521, 192}, {518, 199}, {515, 207}}}, 3},
    {{{{711, 195}, {705, 201}, {696, 208}}}, 3},
};
// They are laid in turns, a piece of each kind of a turn at a time, so each stack lies in the order drawn.
constexpr std::array<int, 4> kFillTurns[] = {{1, 4}, {2, 3}, {5, 6, 7, 8}};

// The customer's money drops onto the counter as the drawer opens.
constexpr float kDropHeight = 400;
constexpr int kPieceZ = 3;

// Timing of the opening.
constexpr float kEntryVoice = 0.6f;
constexpr float kOpeningQuiet = 2.0f;
// Ten points above counter slot 1, so the hand starts at the piece whose kind showHint reads.
constexpr Vec2 kHintFrom{298, 635};
constexpr float kHintDelay = 0.5f;
constexpr int kHintRepeats = 1000;

}  // namespace

bool MoneyCollection::init() {
    start({.analyticsName = "MoneyCollection"});
    engine::Director::current().events().setEnabled(true);
    par_money = add(ParticleSetup::create(), kLayersZ);
    hint_mouny = add(HintAnimation::create(), kLayersZ);
    addCounter();
    fillDrawer();
    dropPayment();
    scheduleOnce(&MoneyCollection::entrySound, kEntryVoice);
    scheduleOnce(&MoneyCollection::funSoundON, kOpeningQuiet);
    showHint();
    return true;
}

void MoneyCollection::addCounter() {
    addBackground("moneyView_bg-ipad.png");
    createSprite(this, "moneyView_cash-table-back-ipad.png", kCounterBack, kCounterBackZ);
    createSprite(this, "moneyView_cash-table-up-ipad.png", kCounterTop, kCounterTopZ)->setScaleX(kWideBackgroundScaleX);
    drawer_ = createSprite(this, "moneyView_door.png", kDrawerShut, kDrawerZ);
    drawer_->run(engine::sequence(engine::wait(kDrawerWaits), engine::moveTo(kDrawerSlides, kDrawerOpen)));
    scheduleOnce(&MoneyCollection::opendrawerSound, kDrawerWaits);
}

void MoneyCollection::fillDrawer() {
    for (const auto& turn : kFillTurns) {
        // The first kind's count serves the whole turn, so kinds sharing a turn need equal counts:
        // 5 rounds for kinds 1 and 4, 4 for 2 and 3, 3 for the notes.
        for (int i = 0; i < kDrawerMoney[turn[0]].count; ++i) {
            for (int kind : turn) {
                // Shorter turns are filled up with zeros, {1, 4} being {1, 4, 0, 0}, and 0 is no
                // kind.
                if (kind != 0)
                    createSprite(drawer_, checkout::moneyPicture(kind), kDrawerMoney[kind].places[i], kDrawerMoneyZ);
            }
        }
    }
}

void MoneyCollection::dropPayment() {
    payment_ = checkout::drawPayment();
    for (int n = 1; n <= payment_.count; ++n) {
        const Vec2 slot = kCounterSlot[n];
        // Piece 1 starts at y 625 + 400 = 1025 and lands after 0.5 s of waiting and 0.3 s of
        // falling, in step with the drawer.
        pieces_[n] =
            createSprite(this, checkout::moneyPicture(payment_.kinds[n]), {slot.x, slot.y + kDropHeight}, kPieceZ);
        pieces_[n]->run(engine::sequence(engine::wait(kDrawerWaits), engine::moveTo(kDrawerSlides, slot)));
    }
}

void MoneyCollection::showHint() {
    // Piece 1 can always serve as the example: the hint is shown at the opening and after a miss
    // only while nothing has been sorted, so that piece is still on the counter.
    const Vec2 target = checkout::moneyKind(payment_.kinds[1]).hintTarget;
    hint_mouny->OneWayHintAnimation(kHintDelay, kHintFrom.x, kHintFrom.y, target.x, target.y, kHintRepeats, 1);
}

void MoneyCollection::entrySound() {
    engine::Audio::current().playEffect("TIME TO MAKE THE PAYMENT .mp3");
}

void MoneyCollection::funSoundON() {
    openingQuiet_ = false;
}

void MoneyCollection::funtouchon() {
    // pickUp sets the lock and this lifts it 0.5 s later; in between, a touch where pieces overlap
    // takes just the first.
    pickLocked_ = false;
}

void MoneyCollection::opendrawerSound() {
    engine::Audio::current().playEffect("drawer open.mp3");
}

void MoneyCollection::closedrawer() {
    engine::Audio::current().playEffect("drawer close.mp3");
}

void MoneyCollection::appre() {
    if (!openingQuiet_) praise();
}

void MoneyCollection::viewCompleteParticle() {
    par_money->ResetParticle(true, {512, 384}, 0.7f);
    // funcoinDoneCheck schedules this method 1 s after the last piece; the drawer closes from 1.5
    // to 1.8 s, so leaving at 4 s lets it finish.
    scheduleOnce(&MoneyCollection::replaceScene, 3.0f);
}

void MoneyCollection::replaceScene() {
    goTo(Screen::bagPacking);
}

void MoneyCollection::onBackKey() {
    backToLevels();
}
