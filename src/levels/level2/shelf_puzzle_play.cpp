// The shelf puzzle's play: pick a piece off the panel, carry it onto its empty place, and the goods stand there
// again. A piece let go anywhere else flies back to the panel.

#include <cstdio>

#include "engine/actions/actions.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/sprite.h"
#include "globals/layout.h"
#include "levels/level2/shelf_help.h"
#include "levels/level2/shelf_puzzle_scene.h"
#include "toolkit/particle_setup.h"
#include "toolkit/scene_helpers.h"
#include "toolkit/screen.h"
#include "toolkit/setting_panel.h"
#include "toolkit/timed_actions.h"

namespace {

using engine::Vec2;

// A piece's opacity doubles as its state: only a piece at exactly 255 can be picked. The step down
// to 250 is hardly visible, but it shuts out pieces that are in the hand, flying home or already
// placed.
constexpr std::uint8_t kPickable = 255, kTaken = 250;
constexpr float kHeldScale = 1.5f;
constexpr int kHeldZ = 100, kPanelZ = 12;
constexpr float kFlyBack = 0.1f, kFadeIn = 0.03f;
constexpr float kCompleteAfter = 1.5f, kNextViewAfter = 2.0f;
constexpr Vec2 kSunk{512, -250};

}  // namespace

// The offset applies to the piece's own position, and that position, not the finger's, decides
// whether the piece has reached its place.
Vec2 Phase2_View1_ZigPuzzel::dragPoint() const {
    // The piece hangs above the finger so that the child sees where it goes.
    return {touchPos_.x, touchPos_.y + 50 + 0.4f * static_cast<float>(I5_Width)};
}

// Goes from piece to item and from item to tag, the same sum that addItem stores on the gap. With
// item 4 it looks for tag 104.
engine::Node* Phase2_View1_ZigPuzzel::emptyPlaceOf(int j) const {
    return childByTag(pieceItemOf(j) + kEmptyPlaceTag);
}

// Piece 1 can serve as the example because the hint is only set again while nothing has been
// placed. Two sequences run side by side, one for the way and one for the tilt; both wait 0.35 s
// and then take 1.25 s, so they must be changed together. The whole showing lasts 2.1 s and ends
// before the next one, 3 s later.
void Phase2_View1_ZigPuzzel::showHandIndication() {
    hand_->stopAllActions();
    const Vec2 from = zigPiece_[1]->position();
    const Vec2 to = emptyPlaceOf(1)->position();
    hand_->run(engine::sequence(engine::place(from), engine::show(), engine::wait(0.35f), engine::moveTo(1.25f, to),
                                engine::wait(0.5f), engine::hide(), engine::place(kParkedPoint)));
    hand_->run(engine::sequence(engine::rotateTo(0, -40), engine::wait(0.35f), engine::rotateTo(1.25f, 40)));
}

bool Phase2_View1_ZigPuzzel::onTouchBegan(const engine::Touch& touch) {
    touchPos_ = layerPoint(touch);
    // A lift that never arrived leaves a piece in the hand: it goes back to the panel first.
    if (selectedPiece_ != 0) sendHome();
    for (int j = 1; j <= level2::kPieces; ++j) {
        if (zigPiece_[j]->boundingBox().contains(touchPos_) && zigPiece_[j]->opacity() == kPickable) {
            pickUp(j);
            break;
        }
    }
    return true;
}

void Phase2_View1_ZigPuzzel::pickUp(int j) {
    settingPanel()->setVisible(false);
    engine::Audio::current().playEffect("Tap button.mp3");
    // The repeating hint stops here for good unless sendHome sets it again.
    unschedule(&Phase2_View1_ZigPuzzel::showHandIndication);
    hand_->stopAllActions();
    hand_->setVisible(false);
    selectedPiece_ = j;
    engine::Sprite* piece = zigPiece_[j];
    // Any movement still running on the piece would pull it away from the finger.
    piece->stopAllActions();
    piece->setLocalZOrder(kHeldZ);
    piece->setOpacity(kTaken);
    piece->setScale(kHeldScale);
    piece->setPosition(dragPoint());
}

void Phase2_View1_ZigPuzzel::onTouchMoved(const engine::Touch& touch) {
    touchPos_ = layerPoint(touch);
    if (selectedPiece_ == 0) return;
    engine::Sprite* piece = zigPiece_[selectedPiece_];
    piece->setPosition(dragPoint());
    // Placing happens during the drag, as soon as the piece's position enters the gap's box; the
    // child need not let go.
    if (emptyPlaceOf(selectedPiece_)->boundingBox().contains(piece->position())) place();
}

// The gap's sprite becomes the good by changing its picture, while the dragged piece is only
// parked. The piece keeps its opacity of 250, so it can't be picked again.
void Phase2_View1_ZigPuzzel::place() {
    const int item = pieceItemOf(selectedPiece_);
    auto* empty = static_cast<engine::Sprite*>(emptyPlaceOf(selectedPiece_));
    empty->setTexture(level2::goodsPicture(mainBunch_, item));
    zigPiece_[selectedPiece_]->setPosition(kParkedPoint);
    // The gap is anchored at its bottom middle, so half its height is added to set the particles
    // off at the centre.
    const Vec2 middle{empty->position().x, empty->position().y + empty->boundingBox().height / 2};
    particleLayer_->ResetParticle(false, middle, 0.05f);
    settingPanel()->setVisible(true);
    appreciationVocal();
    // The count rises before the test, so the last piece triggers the ending: with seven pieces, 7
    // > 6.
    if (++placedCount_ > level2::kPieces - 1) {
        scheduleOnce(&Phase2_View1_ZigPuzzel::viewComplateMethod, kCompleteAfter);
    }
    selectedPiece_ = 0;  // The drag ends here, with the finger still down.
}

void Phase2_View1_ZigPuzzel::onTouchEnded(const engine::Touch& touch) {
    touchPos_ = layerPoint(touch);
    char line[96];
    // Logs the let-go point rounded to whole units: 512.4 and 300.7 appear as 512 and 301.
    std::snprintf(line, sizeof line, "mainItemPos[%d][%d]=Vec2(POSX*%3.0f,POSY*%3.0f);", 0, 0, touchPos_.x,
                  touchPos_.y);
    engine::log(line);
    settingPanel()->setVisible(true);
    // After a successful placing the selection is already 0, so lifting the finger sends nothing
    // home.
    if (selectedPiece_ == 0) return;
    sendHome();
}

// Needs a selected piece. The selection is cleared at once, while the flight goes on for 0.1 s and
// the fade for 0.03 s more. The fade comes last because reaching 255 makes the piece pickable
// again, by then back at its place and at normal size.
void Phase2_View1_ZigPuzzel::sendHome() {
    engine::Sprite* piece = zigPiece_[selectedPiece_];
    piece->stopAllActions();
    piece->run(engine::sequence(engine::moveTo(kFlyBack, panelPlace(selectedPiece_)), engine::scaleTo(0, 1),
                                engine::fadeTo(kFadeIn, kPickable)));
    run(engine::sequence(engine::wait(kFlyBack), FxSoundAction::create("TOOL BACK IN PANNEL.mp3", 0.25f, 0)));
    piece->setLocalZOrder(kPanelZ);
    selectedPiece_ = 0;
    settingPanel()->setVisible(true);
    // With nothing placed yet, the hand returns after 2 s and then every 3 s; from the first
    // placed piece on it stays away.
    if (placedCount_ == 0) level2::repeatHandHint(*this, kHandHintEvery, level2::kHandHintAfterRelease);
}

void Phase2_View1_ZigPuzzel::appreciationVocal() {
    level2::praiseUnlessLocked(*this, vocalLock_, &Phase2_View1_ZigPuzzel::setVocalOn);
}

// Runs 1 s after a praise was asked for and lets the next placed piece have one.
void Phase2_View1_ZigPuzzel::setVocalOn() {
    vocalLock_ = 0;
}

void Phase2_View1_ZigPuzzel::viewComplateMethod() {
    zigPanel_->run(engine::sequence(engine::wait(0), engine::moveTo(0.5f, kSunk)));
    run(FxSoundAction::create("Panel Exit.mp3", 0.4f, 0));
    for (int j = 1; j <= level2::kPieces; ++j) {
        for (engine::Sprite* sprite : {zigPiece_[j], zigBubble_[j]}) {
            // Pieces and bubbles keep their x and sink in the same 0.5 s as the panel, so they
            // seem to go down with it.
            sprite->run(engine::sequence(engine::wait(0), engine::moveTo(0.5f, {sprite->position().x, kSunk.y})));
        }
    }
    engine::Audio::current().playEffect("HEY YOU DID IT .mp3");
    particleLayer_->ResetParticle(true, {}, 0);
    // The wait leaves room for the 0.5 s slide and the closing particles before the scene changes.
    scheduleOnce([](float) { NextView(); }, kNextViewAfter, "NextView");
}

void Phase2_View1_ZigPuzzel::NextView() {
    goTo(Screen::listShopping, kNoIris);
}

void Phase2_View1_ZigPuzzel::onBackKey() {
    backToLevels();
}
