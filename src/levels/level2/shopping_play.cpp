// The list shopping's play: pick a good off the shelf, carry it into the trolley, and the list judges it. A "?"
// lets a wanted good peek out; a tap on the mother's head shows her chore again.

#include "engine/actions/actions.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/sprite.h"
#include "engine/skeleton/skeleton_node.h"
#include "globals/layout.h"
#include "globals/level_tables.h"
#include "levels/level2/chore_popup.h"
#include "levels/level2/list_shopping_scene.h"
#include "levels/level2/shelf_help.h"
#include "toolkit/hint_animation.h"
#include "toolkit/particle_setup.h"
#include "toolkit/scene_helpers.h"
#include "toolkit/setting_panel.h"
#include "toolkit/timed_actions.h"

namespace {

using engine::Vec2;

constexpr float kTapDelay = 0.05f;
constexpr float kPeek = 0.5f;
constexpr int kHeldZ = 100, kInTrolleyZ = 20;
constexpr float kLandY = 125;
constexpr float kGoHome = 0.1f;
constexpr Vec2 kBurstAt{315, 185};
constexpr float kTickGrow = 1.5f;
constexpr float kFullTrolleyLock = 2.0f;
constexpr float kWrongBackAfter = 2.0f, kWrongBack = 0.25f;
// The last tick stays in view for this second before HintPanelClose sends everybody off.
constexpr float kCloseAfter = 1.0f;
// Input stays off from the third right good until the next turn's own lock takes over, half a second after the
// panel has brought the next turn.
constexpr float kTurnEndLock = kCloseAfter + Phase2_View2_shoppingView::kNextTurnAfterClose + 0.5f;
constexpr float kPopupShown = 4.0f;

struct NoVoice {
    const char* file;
    float seconds;
};
constexpr NoVoice kNoVoices[] = {{"I DON'T NEED THIS .mp3", 1.43f}, {"NO .mp3", 1.25f}, {"NOT THIS 1 .mp3", 1.38f}};

/// A picture for a one-frame animation, as the list bubbles change.
std::unique_ptr<engine::Action> showPicture(const std::string& file) {
    return engine::animate({file}, 0.05f);
}

}  // namespace

// On turn 2 the ring lies 25 further right, the same shift that putInTrolley gives the goods.
Vec2 Phase2_View2_shoppingView::ringPlace() const {
    return turnNo_ == 2 ? Vec2{340, 225} : Vec2{315, 225};
}

// A filled bubble carries the tag of its good, so 7002 in the bubble finds copy 2 of item 7. Ask
// before the bubble's tag is set back to 0.
engine::Sprite* Phase2_View2_shoppingView::goodInSlot(int slot) const {
    return static_cast<engine::Sprite*>(childByTag(hintItem_[slot]->tag()));
}

bool Phase2_View2_shoppingView::onTouchBegan(const engine::Touch& touch) {
    touchPos_ = layerPoint(touch);
    // The bubbles belong to the panel, which moves, so they are tested in the panel's own
    // coordinates and the goods in the layer's.
    panelTouchPos_ = hintPanel_->toLocal(toWorld(touchPos_));
    // A lift that never arrived leaves a good in the hand: it goes home first.
    if (selectedItem_ > 0 && selectedCopy_ > 0) sendHeldHome();
    // A tap anywhere closes an open popup early: the pending timer is replaced by a short one. The
    // touch is not used up by this and can still pick up a good.
    if (isPopupOpen_ == 1) {
        unschedule(&Phase2_View2_shoppingView::resetHintPopUpTag);
        scheduleOnce(&Phase2_View2_shoppingView::resetHintPopUpTag, kTapDelay);
    }
    // The mother's head stands in front of the goods behind it: a tap there is meant for her.
    const bool onTheHead = kThoughtZone.contains(touchPos_);
    for (int n = 1; n <= level2::kItems; ++n) {
        // The "?" is hidden during a peek and once the slot is filled, so tapping the bubble again
        // then does nothing.
        if (n <= level2::kSlots && hintBubble_[n]->boundingBox().contains(panelTouchPos_) && hintBtn_[n]->isVisible())
            peek(n);
        // Copy 1 is tried first because it stands in front; where copies overlap, the tap takes
        // the one on top.
        for (int c = 1; c <= level2::kCopies && !onTheHead; ++c) {
            engine::Sprite* good = mainItem_[n][c];
            // Any opacity but kFree means the good is in the trolley or still on its way home, and
            // it can't be grabbed until it is back.
            if (!good->boundingBox().contains(touchPos_) || good->opacity() != level2::kFree) continue;
            for (int s = 1; s <= level2::kSlots; ++s) {
                if (slotItem_[s] == n) return true;  // One good of a kind is enough.
            }
            pickUp(n, c);
            return true;
        }
    }
    // isPopupOpen_ stays 1 until the delayed close has run, so a tap on the head that closes the
    // popup doesn't open it again.
    if (onTheHead && isPopupOpen_ == 0) {
        unschedule(&Phase2_View2_shoppingView::openHintPopUp);
        scheduleOnce(&Phase2_View2_shoppingView::openHintPopUp, kTapDelay);
    }
    return true;
}

// The item shown has no tie to this slot: any wanted item still missing may appear. Only picture
// and visibility change; the tag stays 0, so the slot still counts as free.
void Phase2_View2_shoppingView::peek(int slot) {
    const int item = level2::drawMissingWanted(mainBunch_, turnNo_, slotItem_);
    if (item == 0) return;
    engine::Audio::current().playEffect("Tap button.mp3");
    hintItem_[slot]->stopAllActions();
    hintItem_[slot]->run(showPicture(level2::listPicture(mainBunch_, item)));
    // The picture change and this show and hide run side by side on the same sprite, which is why
    // both are stopped together above.
    hintItem_[slot]->run(engine::sequence(engine::show(), engine::wait(kPeek), engine::hide()));
    hintBtn_[slot]->stopAllActions();
    hintBtn_[slot]->run(engine::sequence(engine::hide(), engine::wait(kPeek), engine::show()));
}

// Takes the good off the shelf and ends the hand hint, since the player has now found out what to
// do. The good stays selected until putInTrolley or sendHeldHome clears it.
void Phase2_View2_shoppingView::pickUp(int item, int copy) {
    hintLayer_->RoundHint(ringPlace(), 0);
    unschedule(&Phase2_View2_shoppingView::showHandIndication);
    hand_->stopAllActions();
    hand_->setVisible(false);
    engine::Audio::current().playEffect("Tap button.mp3");
    selectedItem_ = item;
    selectedCopy_ = copy;
    mainItemShadow_[item][copy]->setVisible(false);
    engine::Sprite* good = mainItem_[item][copy];
    good->stopAllActions();
    good->setTexture(level2::carriedPicture(mainBunch_, item));
    // The shelf z has to be saved before kHeldZ replaces it below. Copy 2 has z 2, stored as
    // opacity 252, and shelfZOf(252) gives 2 again.
    good->setOpacity(level2::takenOpacity(good->localZOrder()));
    good->setPosition(touchPos_);
    good->setLocalZOrder(kHeldZ);
    settingPanel()->setVisible(false);
}

void Phase2_View2_shoppingView::onTouchMoved(const engine::Touch& touch) {
    touchPos_ = layerPoint(touch);
    if (selectedItem_ == 0 || selectedCopy_ == 0) return;
    engine::Sprite* good = mainItem_[selectedItem_][selectedCopy_];
    // The good floats above the finger so that it isn't covered, and it is the good's own
    // position, not the finger's, that must reach the trolley zone.
    good->setPosition({touchPos_.x, touchPos_.y + 30 + 0.25f * static_cast<float>(I5_Width)});
    if (!kTrolleyZone.contains(good->position())) return;
    for (int s = 1; s <= level2::kSlots; ++s) {
        // Tag 0 marks a free slot, and the good takes the first one. With no slot free it simply
        // stays in the hand.
        if (hintItem_[s]->tag() != 0) continue;
        putInTrolley(s);
        // The turn is judged only in the move in which a good took a slot.
        if (trolleyCount_ == 3) {
            engine::log("Hint Done");
            // Two seconds without input match kWrongBackAfter, the time wrong goods lie in the
            // trolley before they go back. If all three are right, checkDoneHint asks for the
            // longer kTurnEndLock.
            SetTouchOffWithDuration(kFullTrolleyLock);
            checkDoneHint();
        }
        return;
    }
}

// Accepts right and wrong goods alike; checkDoneItem then marks the right ones. The good keeps its
// taken opacity, so it can't be picked up out of the trolley.
void Phase2_View2_shoppingView::putInTrolley(int slot) {
    const int item = selectedItem_;
    engine::Sprite* good = mainItem_[item][selectedCopy_];
    const float r = static_cast<float>(engine::arc4random() % 21);
    // r is 0..20, so goods land at x 285 to 305, or 310 to 330 on turn 2, and don't lie exactly on
    // top of each other each time.
    good->setPosition({(turnNo_ == 2 ? 310 : 285) + r, kLandY});
    good->setLocalZOrder(kInTrolleyZ);
    hintLayer_->HideRoundHint();
    good->run(showPicture(level2::goodsPicture(mainBunch_, item)));
    mom_->setAnimation(1, "Laughing", false);
    engine::Audio::current().playEffect("Shopkeepar_Laughing.mp3");
    if (engine::arc4random() % 2 == 0) {
        baby_->setAnimation(1, "Happy_Clapping", false);
        engine::Audio::current().playEffect("Cat baby front_Happy_Clapping.mp3");
    } else {
        baby_->setAnimation(1, "Jump", false);
        engine::Audio::current().playEffect("Cat baby front_Jump.mp3");
    }
    ++trolleyCount_;
    // A peek still running in this bubble would empty it again.
    hintItem_[slot]->stopAllActions();
    hintBtn_[slot]->stopAllActions();
    hintItem_[slot]->setTexture(level2::listPicture(mainBunch_, item));
    settingPanel()->setVisible(true);
    // This tag is the link that checkDoneHint and HintPanelClose later follow from the bubble to
    // the good.
    hintItem_[slot]->setTag(good->tag());
    slotItem_[slot] = item;
    hintItem_[slot]->setVisible(true);
    hintBtn_[slot]->setVisible(false);
    // With nothing selected, the remaining moves of this touch and its end leave the good where it
    // landed.
    selectedItem_ = selectedCopy_ = 0;
    checkDoneItem(slot);
}

void Phase2_View2_shoppingView::onTouchEnded(const engine::Touch& touch) {
    touchPos_ = layerPoint(touch);
    hintLayer_->HideRoundHint();
    settingPanel()->setVisible(true);
    // Still true only if the good never reached a free slot. The hand hint returns just on turn 1
    // and while the trolley is empty.
    if (selectedItem_ > 0 && selectedCopy_ > 0) {
        sendHeldHome();
        if (trolleyCount_ < 1 && turnNo_ == 1)
            level2::repeatHandHint(*this, kHandHintEvery, level2::kHandHintAfterRelease);
    }
    LogTouch(touchPos_, kPaddedTouchLog);
}

void Phase2_View2_shoppingView::sendHeldHome() {
    const int item = selectedItem_, copy = selectedCopy_;
    engine::Sprite* good = mainItem_[item][copy];
    good->setTexture(level2::goodsPicture(mainBunch_, item));
    // The z is read now, while the opacity still holds it. The sequence restores it after the
    // glide, so the good passes in front of the others, and frees the good last of all.
    const unsigned z = static_cast<unsigned>(level2::shelfZOf(good->opacity()));
    good->run(engine::sequence(engine::moveTo(kGoHome, level2::shelfPlace(mainBunch_, item, copy)),
                               FxZorderLocal::create(z), engine::call([good] { good->setOpacity(level2::kFree); })));
    mainItemShadow_[item][copy]->run(engine::sequence(engine::wait(kGoHome), engine::show()));
    run(engine::sequence(engine::wait(kGoHome), FxSoundAction::create("TOOL BACK IN PANNEL.mp3", 0.25f, 0)));
    selectedItem_ = selectedCopy_ = 0;
}

// The visible tick is the record that a slot is right, and checkDoneHint goes by it alone. A wrong
// good gets only a sound here and stays until the trolley is full.
void Phase2_View2_shoppingView::checkDoneItem(int slot) {
    if (level2::isWanted(mainBunch_, turnNo_, slotItem_[slot])) {
        particleLayer_->ResetParticle(false, kBurstAt, 0.1f);
        hintItem_[slot]->run(showPicture(level2::listPicture(mainBunch_, slotItem_[slot])));
        appreciationVocal();
        char_ToolComplateAnimation();
        hintTick_[slot]->setVisible(true);
        hintTick_[slot]->run(engine::elasticOut(engine::scaleTo(kTickGrow, 1.0f)));
    }
    if (!hintTick_[slot]->isVisible()) engine::Audio::current().playEffect("put sound.mp3");
}

// Sends each good without a tick back to the shelf and frees its slot at once, while the pictures
// follow over the next two seconds. Ticked goods stay, so after one mistake the count is 2 and the
// player needs just one more.
void Phase2_View2_shoppingView::checkDoneHint() {
    for (int s = 1; s <= level2::kSlots; ++s) {
        if (hintTick_[s]->isVisible()) continue;
        const int item = slotItem_[s];
        engine::Sprite* good = goodInSlot(s);
        // Tag 7002 with item 7 leaves copy 2. Item, copy and good must be fetched before the tag
        // and slot are cleared below.
        const int copy = hintItem_[s]->tag() - 1000 * item;
        const unsigned z = static_cast<unsigned>(level2::shelfZOf(good->opacity()));
        engine::Sprite* shadow = mainItemShadow_[item][copy];
        good->run(engine::sequence(engine::wait(kWrongBackAfter),
                                   engine::moveTo(kWrongBack, level2::shelfPlace(mainBunch_, item, copy)),
                                   FxZorderLocal::create(z), engine::call([good, shadow] {
                                       good->setOpacity(level2::kFree);
                                       shadow->setVisible(true);
                                   })));
        run(engine::sequence(engine::wait(kWrongBackAfter),
                             FxSoundAction::create("TOOL BACK IN PANNEL.mp3", 0.25f, 0)));
        // The waits add up to two seconds, so the bubble blinks and vanishes just as its "?"
        // returns and the good sets off.
        hintItem_[s]->run(engine::sequence(
            engine::wait(0.5f), engine::fadeTo(0, 0), engine::wait(0.25f), engine::fadeTo(0, 255), engine::wait(0.5f),
            engine::fadeTo(0, 0), engine::wait(0.25f), engine::fadeTo(0, 255), engine::wait(0.5f), engine::hide()));
        hintBtn_[s]->run(engine::sequence(engine::wait(kWrongBackAfter), engine::show()));
        hintItem_[s]->setTag(0);
        slotItem_[s] = 0;
        --trolleyCount_;
        if (vocalLock_ == 0) {
            // With several wrong goods, each pass drops the voice booked by the one before during
            // its 0.2 second wait, so only the last is heard.
            bg_->stopAllActions();
            const NoVoice& no = kNoVoices[engine::arc4random() % 3];
            bg_->run(engine::sequence(engine::wait(0.2f), FxSoundAction::create(no.file, no.seconds, 0)));
        }
    }
    // The count is still 3 only when no slot was emptied above, which means all three goods are
    // right.
    if (trolleyCount_ == 3) {
        SetTouchOffWithDuration(kTurnEndLock);
        scheduleOnce(&Phase2_View2_shoppingView::HintPanelClose, kCloseAfter);
    }
}

// Reached from a tap on the head and from the timer set in charactorComeIn; unscheduling drops
// whichever call is still waiting.
void Phase2_View2_shoppingView::openHintPopUp() {
    unschedule(&Phase2_View2_shoppingView::openHintPopUp);
    isPopupOpen_ = 1;
    popupLayer_->Popup_Animation(bunchWisePanelHint[mainBunch_][turnNo_]);
    scheduleOnce(&Phase2_View2_shoppingView::resetHintPopUpTag, kPopupShown);
}

void Phase2_View2_shoppingView::resetHintPopUpTag() {
    unschedule(&Phase2_View2_shoppingView::resetHintPopUpTag);
    popupLayer_->closeBigHintPopup();
    isPopupOpen_ = 0;
}

void Phase2_View2_shoppingView::onBackKey() {
    backToLevels();
}
