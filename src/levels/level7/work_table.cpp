/*
 * Turns taps into changes of the work for both tables. A derived table finds what was hit and
 * calls tabTap or thumbnailTap; these lock touches, give feedback, update the shared state and
 * then call the virtual hooks for whatever differs between tables. The record behind pickOf is
 * changed before any hook hears of it.
 */
#include "levels/level7/work_table.h"

#include "engine/actions/actions.h"
#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/scene/sprite.h"
#include "toolkit/scene_helpers.h"

namespace {

constexpr float kPraiseLock = 2.5f;
constexpr const char* kSparkleSounds[] = {"", "sparkle 1.mp3", "sparkle 2.mp3", "Sparkle 3.mp3", "Sparkle 4.mp3"};
constexpr const char* kTapSound = "Tap button.mp3";

}  // namespace

void WorkTable::Hide_all() {
    panel_.hideAll();
}

void WorkTable::Random_appreciation() {
    // The low two bits give 0 to 3, so the draw is 1 to 4 and never the empty entry 0.
    sparkleDraw_ = static_cast<int>(engine::arc4random() & 3) + 1;
    engine::Audio::current().playEffect(kSparkleSounds[sparkleDraw_]);
    praiseDraw_ = static_cast<int>(engine::arc4random() % 11) + 1;
    if (voiceLock_) return;
    voiceLock_ = true;
    scheduleOnce(&WorkTable::sound_active, kPraiseLock);
    engine::Audio::current().playEffect(praise_[praiseDraw_]);
}

void WorkTable::sound_active() {
    voiceLock_ = false;
}

void WorkTable::onTouchMoved(const engine::Touch& touch) {
    touchPoint_ = layerPoint(touch);
}

void WorkTable::onTouchEnded(const engine::Touch& touch) {
    touchPoint_ = layerPoint(touch);
}

bool WorkTable::hit(const engine::Sprite* node) const {
    // A null sprite counts as not hit, so callers may pass empty places.
    return node && node->boundingBox().contains(touchPoint_);
}

void WorkTable::tabTap(int category) {
    lockTouches();
    tabs_[category]->run(pressBounce());
    engine::Audio::current().playEffect(kTapSound);
    selectedButton(category);
    Hide_all();
    category_ = category;
    panel_.showFirstPage(category);
    tabChosen(category);
}

void WorkTable::tabChosen(int) {}

void WorkTable::thumbnailTap(int category, int item) {
    lockTouches();
    panel_.thumbnail(category, item)->run(pressBounce());
    engine::Audio::current().playEffect(kTapSound);
    int& record = pickOf(category);
    // The same item again clears the record, another replaces it: with 3 on, tapping 3 gives 0 and
    // tapping 5 gives 5.
    record = record == item ? 0 : item;
    recordChanged(category);
    if (record == 0) {
        deselect(category);
        return;
    }
    picked(category);
}

void WorkTable::deselect(int category) {
    if (category == 1) {
        work()->setTexture(bareWork());
        return;
    }
    for (engine::Sprite* layer : layersOf(category)) {
        if (layer) layer->setScale(0);
    }
}
