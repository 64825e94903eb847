// The child's play in the dress-up scene: categories, pages, picks, the camera, the popup's close button and Done;
// the thanks once every category has been used, and the way back to the town map.

#include "engine/actions/actions.h"
#include "engine/audio/audio.h"
#include "engine/scene/director.h"
#include "engine/scene/sprite.h"
#include "engine/skeleton/skeleton_node.h"
#include "levels/level8/dressup_scene.h"
#include "toolkit/particle_setup.h"
#include "toolkit/scene_helpers.h"
#include "toolkit/screen.h"
#include "toolkit/setting_panel.h"

using engine::Vec2;

namespace {

constexpr float kTouchLock = 0.5f;
constexpr float kPickFlight = 0.5f;
constexpr float kFlashFade = 0.1f;
constexpr std::uint8_t kFlashOpaque = 255;

bool hits(const engine::Node* node, Vec2 point) {
    return node->boundingBox().contains(point);
}

}  // namespace

bool phase8_dressup::onTouchBegan(const engine::Touch& touch) {
    const Vec2 popupPoint = photoPopup_->toLocal(touch.location);
    touchPoint_ = layerPoint(touch);

    if (popupOpen_ && hits(closeButton_, popupPoint)) closePopup();
    if (popupOpen_ || touchLock_) return true;

    for (int category = 1; category <= wardrobe::kCategories; ++category) {
        if (!hits(categoryButton(category), touchPoint_) || category == currentCategory_) continue;
        selectedButton(category);
        engine::Audio::current().playEffect("Tap button.mp3");
        lockTouches();
        currentCategory_ = category;
        Hide_all();
        panel_.showFirstPage(category);
        // A picked picture keeps the size of the category's first item from here on.
        flyingPicture_->run(engine::animate({wardrobe::firstItemFile(category)}, 0.05f));
        break;
    }

    if (hits(cameraButton_, touchPoint_) && cameraButton_->isVisible() && cameraButton_->runningActions() == 0) {
        cameraButton_->run(pressBounce());
        cameraFlash_->run(engine::sequence(engine::fadeTo(0, kFlashOpaque), engine::fadeTo(kFlashFade, 0)));
        photoClick();
    }

    if (hits(upArrow_, touchPoint_) && panel_.upActive()) {
        lockTouches();
        TapSound();
        panel_.pageUp();
    }
    if (hits(downArrow_, touchPoint_) && panel_.downActive()) {
        lockTouches();
        TapSound();
        panel_.pageDown();
    }

    for (int item = 1; item <= wardrobe::itemCount(wardrobe::kTop); ++item) {
        if (hits(thumbnail(wardrobe::kTop, item), touchPoint_)) {
            pickItem(wardrobe::kTop, item);
        } else if (hits(thumbnail(wardrobe::kBottom, item), touchPoint_)) {
            pickItem(wardrobe::kBottom, item);
        }
    }
    for (int item = 1; item <= wardrobe::kMostItems; ++item) {
        if (hits(thumbnail(wardrobe::kCap, item), touchPoint_)) {
            pickItem(wardrobe::kCap, item);
        } else if (hits(thumbnail(wardrobe::kApron, item), touchPoint_)) {
            pickItem(wardrobe::kApron, item);
        } else if (hits(thumbnail(wardrobe::kShoes, item), touchPoint_)) {
            pickItem(wardrobe::kShoes, item);
        }
    }

    if (hits(doneButton_, touchPoint_) && doneButton_->runningActions() == 0) finish();
    return true;
}

void phase8_dressup::onTouchMoved(const engine::Touch& touch) {
    touchPoint_ = layerPoint(touch);
}

void phase8_dressup::onTouchEnded(const engine::Touch& touch) {
    touchPoint_ = layerPoint(touch);
}

void phase8_dressup::closePopup() {
    TapSound();
    popupOpen_ = false;
    // The backdrop may still be fading in: its fade is stopped, or it would come back over the scene.
    popupBackdrop_->stopAllActions();
    popupBackdrop_->setOpacity(0);
    photoPopup_->setVisible(false);
    photoPopup_->setPosition(kParkedPoint);
    unschedule(&phase8_dressup::auto_hide);
}

void phase8_dressup::lockTouches() {
    touchLock_ = true;
    scheduleOnce(&phase8_dressup::funTouchoN, kTouchLock);
}

/// A tap on a thumbnail of the page that shows: it bounces, and either takes off what he wears or flies to him.
void phase8_dressup::pickItem(int category, int item) {
    engine::Sprite* picture = thumbnail(category, item);
    engine::Audio::current().playEffect("Tap button.mp3");
    picture->run(pressBounce());
    lockTouches();

    int& chosen = chosen_[at(category)];
    if (chosen == item) {
        // A second tap on what he wears takes it off; the worn bottom stays on, and the next tap is a new pick.
        chosen = 0;
        if (category == wardrobe::kBottom) return;
        HideSlot(category);
        if (category == wardrobe::kTop)
            for (const std::string& slot : wardrobe::defaultTopSlots()) shopkeeper_->setSlotAlpha(slot, 1);
        return;
    }

    chosen = item;
    chosenOnce_[at(category)] = true;
    flyingPicture_->setTexture(wardrobe::thumbnailFile(category, item));
    flyingPicture_->setPosition(touchPoint_);
    flyingPicture_->stopAllActions();
    flyingPicture_->setScale(0);
    flyingPicture_->run(engine::sequence(engine::together(engine::moveTo(kPickFlight, wardrobe::flightTarget(category)),
                                                          engine::scaleTo(kPickFlight, 1)),
                                         engine::scaleTo(0, 0)));
    scheduleOnce(&phase8_dressup::Set_texture, kPickFlight);
}

void phase8_dressup::finish() {
    bursts_->ResetParticle(true, {0, 0}, 0);
    settingPanel()->level_Zoom();
    // The easing can leave a hair off zero; the button must end with no box at all.
    doneButton_->run(engine::sequence(engine::backOut(bounceAway()), engine::scaleTo(0, 0)));
    TapSound();
    hideControls(true);
}

void phase8_dressup::hideControls(bool hidden) {
    for (engine::Node* node : {static_cast<engine::Node*>(cameraButton_), static_cast<engine::Node*>(categoryStrip_),
                               static_cast<engine::Node*>(itemPanel_), static_cast<engine::Node*>(upArrow_),
                               static_cast<engine::Node*>(downArrow_)})
        node->setVisible(!hidden);
    for (int category = 1; category <= wardrobe::kCategories; ++category) {
        categoryButton(category)->setVisible(!hidden);
        for (int item = 1; item <= wardrobe::itemCount(category); ++item)
            thumbnail(category, item)->setVisible(!hidden);
    }
}

void phase8_dressup::Done_check() {
    for (int category = 1; category <= wardrobe::kCategories; ++category)
        if (!chosenOnce_[at(category)]) return;
    engine::Audio::current().playEffect("THANK YOU .mp3");
    unschedule(&phase8_dressup::Done_check);
}

void phase8_dressup::onBackKey() {
    backToLevels();
}
