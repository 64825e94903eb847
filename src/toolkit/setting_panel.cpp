/*
 * Builds a menu of six image buttons whose tags count down from kFirstTag, and sends every tap to
 * ButtonAction, which turns the tag back into an index. The buttons on show depend on isMainScreen
 * at construction. Leaving the scene takes two steps: the tap records a destination in leaving_,
 * and Navigation reads it once the press animation has had its time. The music and effects
 * switches are globals, so a new panel takes over their state, while the gear's open state goes
 * through the stored settings.
 */
#include "toolkit/setting_panel.h"

#include <cstdio>
#include <string>

#include "app/host_bridge.h"
#include "app/stored_settings.h"
#include "engine/actions/actions.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/scene/director.h"
#include "engine/scene/menu.h"
#include "engine/scene/render_texture.h"
#include "engine/storage/settings_store.h"
#include "globals/layout.h"
#include "globals/navigation.h"
#include "globals/sound_switches.h"
#include "toolkit/scene_helpers.h"
#include "toolkit/screen.h"

namespace {

using namespace engine;

constexpr const char* kOpenKey = "isOpenSettingPanel";

constexpr const char* kMusicOff = "Setting_33.png";
constexpr const char* kMusicOn = "Setting_3.png";
constexpr const char* kEffectsOff = "Setting_44.png";
constexpr const char* kEffectsOn = "Setting_4.png";

constexpr float kPressed = 0.8f;
constexpr float kPressDown = 0.2f;
constexpr float kGearPressUp = 0.2f;
constexpr float kPressUp = 0.1f;
constexpr float kSlide = 0.5f;
// As long as a press bounce of 0.2 s down and 0.1 s up, so the home button is back at full size
// when the scene changes.
constexpr float kNavigationDelay = 0.3f;
constexpr float kShareLock = 2.0f;

constexpr float kPulseDelay = 0.5f;
constexpr float kPulseSmall = 0.95f;
constexpr float kPulseIn = 0.3f;
constexpr float kPulseOut = 0.2f;

// Files count from 1 and indexes from 0: kMusic is 2 and gives Setting_3.png, the same file as
// kMusicOn. Fresh buttons therefore start with their "on" pictures.
std::string pictureOf(int index) {
    return "Setting_" + std::to_string(index + 1) + ".png";
}

// Both states are replaced together, or the old picture would come back while the button is held
// down.
void setPicture(MenuItem& item, const std::string& file) {
    item.setNormalImage(file);
    item.setSelectedImage(file);
}

}  // namespace

SettingPanel::SettingPanel() {
    menu_ = add(Menu::create());
    menu_->setPosition({0, 0});

    auto act = [this](MenuItem& item) { ButtonAction(item); };
    // The wide layout moves this corner left and the next-level button right by the same amount.
    // With I5_Width at 110, x becomes 60.72 - 110 = -49.28 here and 967 + 110 = 1077 there.
    const Vec2 corner{kCornerPoint.x - static_cast<float>(I5_Width), kCornerPoint.y};
    // Added from the share button up to the gear, so the gear takes a touch on the point they all share.
    for (int index = kShare; index >= kGear; --index) {
        auto item = menuItemImage(pictureOf(index), pictureOf(index), act);
        item->setPosition(corner);
        // The tag is how ButtonAction tells the buttons apart: kShare is index 4, so it gets 8989
        // - 4 = 8985. The pointer kept in buttons_ is the one addItem returns, as the item itself
        // has been moved away.
        buttons_[static_cast<std::size_t>(index)] = menu_->addItem(std::move(item), 0, kFirstTag - index);
    }
    auto next = menuItemImage(pictureOf(kNextLevel), pictureOf(kNextLevel), act);
    next->setScale(0);
    next->setPosition({kNextLevelPoint.x + static_cast<float>(I5_Width), kNextLevelPoint.y});
    buttons_[kNextLevel] = menu_->addItem(std::move(next), 0, kFirstTag - kNextLevel);

    if (isMainScreen) {
        button(kHome)->setScale(0);
        OpenSettingPanelStartup();
    } else {
        // This range takes in kHome as well, so the home button's scale has to be set back to 1
        // after the loop.
        for (int index = kGear; index <= kShare; ++index) button(index)->setScale(0);
        button(kHome)->setScale(1);
        button(kHome)->setEnabled(true);
    }
    // Only the "off" state needs work here, because the buttons were created with the "on"
    // pictures.
    if (music == 0) {
        Audio::current().setBackgroundMusicVolume(0);
        setPicture(*button(kMusic), kMusicOff);
    }
    if (effects == 0) {
        Audio::current().setEffectsVolume(0);
        setPicture(*button(kEffects), kEffectsOff);
    }

    TouchListener listener;
    listener.onBegan = [this](const Touch& touch) {
        touchLocation_ = toLocal(touch.location);
        return true;
    };
    listener.onMoved = [this](const Touch& touch) { touchLocation_ = toLocal(touch.location); };
    listener.onEnded = [this](const Touch& touch) {
        touchLocation_ = toLocal(touch.location);
        LogTouch(touchLocation_);
    };
    Director::current().events().addTouch(*this, std::move(listener));
}

// Puts an already open column in place at once, without the slide. Each button sits one gear
// height below the last: with a gear 100 high at y 700, they land at 600, 500 and 400. If the
// stored flag is false they stay behind the gear and open_ stays false.
void SettingPanel::OpenSettingPanelStartup() {
    if (!storedSettings().getBool(kOpenKey)) return;
    open_ = true;
    float y = button(kGear)->position().y;
    const float spacing = button(kGear)->contentSize().height;
    for (int index : {kMusic, kEffects, kShare}) {
        y -= spacing;
        button(index)->setPosition({button(index)->position().x, y});
    }
}

void SettingPanel::ButtonAction(MenuItem& sender) {
    log("Tag " + std::to_string(sender.tag()));
    pressShrink(sender);
    switch (kFirstTag - sender.tag()) {
        case kGear: toggleGear(); return;
        case kHome:
            // The whole menu goes dead until the scene changes, so a second tap cannot start
            // another navigation or change the destination.
            menu_->setEnabled(false);
            leaving_ = Leaving::toLevelScreen;
            TapSound();
            scheduleOnce(&SettingPanel::Navigation, kNavigationDelay);
            return;
        case kMusic: toggleMusic(); return;
        case kEffects: toggleEffects(); return;
        case kShare: shareScreenshot(); return;
        case kNextLevel:
            // Counted up at the tap, before the bounce ends, because Navigation looks up the first
            // screen of the new value.
            ++runningView;
            leaving_ = Leaving::toNextLevel;
            sender.run(sequence(scaleTo(kPressDown, kPressed), scaleTo(kPressUp, 1), call([this] { Navigation(); })));
            TapSound();
            menu_->setEnabled(false);
            return;
        default: return;
    }
}

// The gear takes 0.2 s to grow back and the other buttons 0.1 s.
void SettingPanel::pressShrink(MenuItem& sender) {
    if (sender.tag() == kFirstTag - kNextLevel) return;  // Its bounce leads on to the navigation.
    if (sender.tag() == kFirstTag - kGear) {
        sender.run(sequence(scaleTo(kPressDown, kPressed), scaleTo(kGearPressUp, 1)));
    } else {
        sender.run(sequence(scaleTo(kPressDown, kPressed), scaleTo(kPressUp, 1)));
    }
}

// Flips the column and flushes the new state at each toggle, so a panel built later starts out the
// same way.
void SettingPanel::toggleGear() {
    MenuItem& gear = *button(kGear);
    if (open_) {
        storedSettings().setBool(kOpenKey, false);
        storedSettings().flush();
        TapSound();
        open_ = false;
        for (int index : {kMusic, kEffects, kShare}) {
            MenuItem& item = *button(index);
            // Also drops the EnabledPanel call waiting at the end of an unfinished opening slide.
            // Otherwise it would enable the buttons while they move back under the gear.
            item.stopAllActions();
            item.setEnabled(false);
            item.run(backIn(engine::moveTo(kSlide, gear.position())));
        }
        return;
    }
    TapSound();
    open_ = true;
    float y = gear.position().y;
    storedSettings().setBool(kOpenKey, true);
    storedSettings().flush();
    // Targets are counted from the gear and not from where the buttons are now, so an opening that
    // interrupts a closing slide still ends in the right places. The buttons stay disabled until a
    // slide has finished.
    for (int index : {kMusic, kEffects, kShare}) {
        MenuItem& item = *button(index);
        item.setEnabled(false);
        item.stopAllActions();
        y -= gear.contentSize().height;
        item.run(sequence(backOut(engine::moveTo(kSlide, {item.position().x, y})), call([this] { EnabledPanel(); })));
    }
}

// Any non-zero value counts as on and turns to 0, so the switch holds 0 or 1 afterwards. Only the
// volume changes; nothing here stops the track.
void SettingPanel::toggleMusic() {
    TapSound();
    music = music != 0 ? 0 : 1;
    Audio::current().setBackgroundMusicVolume(music != 0 ? 1.0f : 0.0f);
    setPicture(*button(kMusic), music != 0 ? kMusicOn : kMusicOff);
}

void SettingPanel::toggleEffects() {
    TapSound();
    // Changed after the tap sound was asked for, so that request is made at the old volume.
    effects = effects != 0 ? 0 : 1;
    Audio::current().setEffectsVolume(effects != 0 ? 1.0f : 0.0f);
    setPicture(*button(kEffects), effects != 0 ? kEffectsOn : kEffectsOff);
}

// Draws the parent, without the menu and the listed nodes, into a picture and shares it once it is
// written. The panel must have a parent. The listed nodes are made visible afterwards whatever
// they were before, so the list is meant for nodes on show.
void SettingPanel::shareScreenshot() {
    Director& director = Director::current();
    Node& shown = *parent();
    menu_->setVisible(false);
    for (Node* node : hiddenInScreenshot_) node->setVisible(false);
    TapSound();

    // The picture shows the screen at full width and height, without the banner's squeeze.
    const Size window = director.windowSize();
    RenderTexture picture(static_cast<int>(window.width), static_cast<int>(window.height));
    Scene* running = director.runningScene();
    const float layoutScaleX = shown.scaleX();
    // Both squeezes are lifted just for this one drawing and put back right after it, before
    // another frame can show the scene unsqueezed.
    if (running) running->setScaleY(1);
    shown.setScaleX(1);
    picture.render(shown);
    shown.setScaleX(layoutScaleX);
    if (running) running->setScaleY(demoClass::GetAdScaleRatio());

    menu_->setVisible(true);
    for (Node* node : hiddenInScreenshot_) node->setVisible(true);
    // The menu is visible again but takes no taps for 2 s, which keeps a second tap from starting
    // another picture meanwhile.
    menu_->setEnabled(false);
    scheduleOnce(&SettingPanel::EnableShareButton, kShareLock);
    // Read back and written over the next frames, away from the tap. An older picture must not be shared in place of
    // this one: only a file written whole is.
    director.pictures().write(picture.texture(), director.files().writablePath() + kShareFile, false, [](bool written) {
        // The lambda captures nothing of the panel, so it does not matter whether the panel still
        // exists when the writing ends.
        if (written) demoClass::Open_Share_Sheet();
    });
}

void SettingPanel::pulse(MenuItem& item) {
    auto swing = sequence(scaleTo(kPulseIn, kPulseSmall), scaleTo(kPulseOut, 1));
    item.run(sequence(wait(kPulseDelay), repeat(std::move(swing), kRepeatWithoutEnd)));
    item.setEnabled(true);
}

void SettingPanel::autoOpenSettingPanel() {
    pulse(*button(kNextLevel));
}

void SettingPanel::level_Zoom() {
    pulse(*button(kHome));
}

void SettingPanel::EnabledPanel() {
    for (int index : {kHome, kMusic, kEffects, kShare}) button(index)->setEnabled(true);
}

void SettingPanel::EnableShareButton() {
    menu_->setEnabled(true);
}

void SettingPanel::Navigation() {
    if (leaving_ == Leaving::nowhere) return;
    // A change asked for meanwhile (the back key, a scene's own hand-over) wins, and this scene stays as it is.
    if (sceneChangeUnderway()) return;
    if (Node* scene = parent()) {
        // The parent's timers and actions are stopped along with the panel's own, so none of them
        // acts on a scene that is being left.
        scene->unscheduleAll();
        scene->stopAllActions();
    }
    stopAllActions();
    Audio::current().stopAllEffects();
    Director::current().textures().removeUnused();
    Director::current().textures().removeAll();

    if (leaving_ == Leaving::toLevelScreen) {
        goTo(Screen::levels);
        return;
    }
    // Runs after the tap has counted up: from 71 the next value is 72, which becomes 8 before the
    // lookup.
    if (runningView == 72 || runningView == 73) runningView = 8;
    if (const auto first = firstScreenOfLevel(runningView)) goTo(*first);
}

// The leading :: picks the global function; without it the method would call itself without end.
void SettingPanel::TapSound() {
    ::TapSound();
}
