/*
 * Shows one stretched picture, hides the host's "more" button and sets a single timer that leads
 * on to the title. scene() builds the layer and its holder, and init() starts everything.
 */
#include "menus/splash_activity.h"

#include "app/host_bridge.h"
#include "engine/scene/director.h"
#include "engine/scene/sprite.h"
#include "toolkit/screen.h"

namespace {

constexpr const char* kSplashPicture = "Default.png";
constexpr float kShownSeconds = 0.2f;

}  // namespace

std::unique_ptr<engine::Scene> SplashActivity::scene() {
    auto holder = std::make_unique<engine::Scene>();
    // The scene owns the layer before init runs, so giving up here releases both.
    if (!holder->add(std::make_unique<SplashActivity>())->init()) return nullptr;
    return holder;
}

bool SplashActivity::init() {
    const engine::Size window = engine::Director::current().windowSize();
    demoClass::OXTPromotion_HideMoreButton();
    // Laid out for either way up; a square window shows no picture.
    const bool portrait = window.width < window.height;
    if (window.width != window.height) {
        auto picture = engine::Sprite::create(kSplashPicture);
        picture->setPosition(window.centre());
        // Each axis gets its own factor: a 1920 by 1080 window scales by 1.875 and about 1.41, so
        // the picture fills it without keeping its proportions.
        picture->setScale(window.width / (portrait ? 768.0f : 1024.0f), window.height / (portrait ? 1024.0f : 768.0f));
        add(std::move(picture));
    }
    scheduleOnce(&SplashActivity::Navigate, kShownSeconds);
    return true;
}

void SplashActivity::Navigate() {
    goTo(Screen::title, kNoIris);
}
