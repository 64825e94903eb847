/*
 * Carries calls both ways between the game and the host. Outgoing calls go through one shared host
 * pointer and are dropped while it is null. A banner report coming in is parsed, kept in
 * ScalePixels and turned into a vertical squeeze of the running scene, whose ratio goes into the
 * stored settings. At a scene change, applyBannerRoom uses the same settings to fit the next
 * scene, and the video callbacks record availability there.
 */
#include "app/host_bridge.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <climits>
#include <cstdio>
#include <string>

#include "app/stored_settings.h"
#include "engine/actions/actions.h"
#include "engine/core/log.h"
#include "engine/core/message_box.h"
#include "engine/host/host.h"
#include "engine/host/host_classes.h"
#include "engine/scene/director.h"
#include "engine/storage/settings_store.h"
#include "globals/banner.h"

namespace {

namespace classes = engine::host_classes;

// Not owned: whoever sets it must clear it before the host goes away, as nothing here tracks its
// lifetime.
engine::Host* currentHost = nullptr;

constexpr const char* kShareFile = "Image_Save.png";
constexpr float kSqueezeSeconds = 0.5f;

void callActivity(const char* method) {
    if (!currentHost) return;
    currentHost->callStatic(classes::kActivity, method, classes::kActivitySignature, {});
}

void callWithText(std::string_view className, const char* method, std::string text) {
    if (!currentHost) return;
    const std::array<engine::HostValue, 1> argument{std::move(text)};
    currentHost->callStatic(className, method, classes::kTextSignature, argument);
}

/// Reads a whole number the way the standard text-to-integer conversion does: blanks, a sign, the leading digits;
/// 0 when there are none. Figures beyond an int stop at its limits.
int leadingInteger(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
    long long value = 0;
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at) {
        // Capped at 2147483648, one past INT_MAX, so that INT_MIN can still be reached by negation
        // and the next multiplication by ten cannot overflow; " -12px" gives -12.
        value = std::min<long long>(value * 10 + (text[at] - '0'), static_cast<long long>(INT_MAX) + 1);
    }
    return static_cast<int>(std::clamp<long long>(negative ? -value : value, INT_MIN, INT_MAX));
}

}  // namespace

void demoClass::setHost(engine::Host* host) {
    currentHost = host;
}

engine::Host* demoClass::host() {
    return currentHost;
}

void demoClass::OXTPromotion_ShowHomeScreenPopup(bool show) {
    callActivity(show ? "mainScreenTrue" : "mainScreenFalse");
}

void demoClass::OXTPromotion_HideMoreButton() {
    callActivity("hideMore");
}

void demoClass::Open_Share_Sheet() {
    callWithText(classes::kBridge, "SaveImageAndroidJNI", kShareFile);
}

float demoClass::GetAdScaleRatio() {
    return storedSettings().getFloat("Scale_Ratio", 1.0f);
}

void demoClass::OXTPromotion_ShowMoreButton() {
    callActivity("showMore");
}

void demoClass::My_LanguageCodeIs(int id) {
    callWithText(classes::kActivity, "call_multilang", std::to_string(id));
}

void demoClass::ShowFullScreenAd() {
    if (!currentHost) return;
    currentHost->callStatic(classes::kBaseActivity, "showInterstitialAd", classes::kVoidSignature, {});
}

void demoClass::saveToGallry(std::string path) {
    callWithText(classes::kBridge, "SaveImageToGallery", std::move(path));
}

void demoClass::GetActivityInstance() {
    callActivity("getInstance");
}

void demoClass::ScaleMyView_Global() {
    engine::Scene* scene = engine::Director::current().runningScene();
    if (!scene) return;
    float squeeze = 0;
    // With the banner at the bottom the scene shrinks towards its top edge, otherwise towards its
    // bottom edge and by a further hundredth.
    if (storedSettings().getBool("Ad_Gravity_Bottom")) {
        scene->setAnchor({0.5f, 1});
        squeeze = ScalePixels / 100;
    } else {
        scene->setAnchor({0.5f, 0});
        squeeze = static_cast<float>(static_cast<double>(ScalePixels) / 100 - 0.01);
    }
    char line[48];
    std::snprintf(line, sizeof line, "Scale : %f", static_cast<double>(squeeze));
    engine::log(line);
    // Once the scene stands at this ratio, a repeated report ends here and neither restarts the
    // animation nor writes the settings.
    if (scene->scaleY() == squeeze) return;
    // The squeeze starts from full height, even when an earlier one has left the scene smaller.
    scene->setScaleY(1);
    scene->run(engine::scaleTo(kSqueezeSeconds, 1, squeeze));
    // The target is stored at once, so GetAdScaleRatio returns it while the half-second animation
    // is still running.
    storedSettings().setFloat("Scale_Ratio", squeeze);
    storedSettings().flush();
}

void applyBannerRoom(engine::Scene* running, engine::Scene& incoming) {
    if (!running) return;  // The first scene of the run simply starts.
    engine::SettingsStore& settings = storedSettings();
    if (!settings.getBool("AdView")) return;
    // Stopping the actions first keeps a squeeze still under way from changing the height again
    // after the reset.
    running->stopAllActions();
    running->setScaleY(1);
    // The incoming scene takes its ratio at once, without animation, and keeps its own scale until
    // an ad has loaded.
    if (settings.getBool("isAdLoaded")) incoming.setScaleY(settings.getFloat("AdScaleRatio"));
}

void AndroidJNI_ScaleMyView(std::string_view pixels) {
    const int reported = leadingInteger(pixels);
    // Widened before adding one, since a report of INT_MAX would overflow an int; "89" gives 90,
    // hence a squeeze of 0.9 or 0.89. It must be set before the call below, which reads it.
    ScalePixels = static_cast<float>(static_cast<long long>(reported) + 1);
    demoClass::ScaleMyView_Global();
    engine::log(std::to_string(reported) + " View Scale");
}

void AndroidJNI_isAdColonyAdAvailable() {
    engine::messageBox("AdColony ad Available", "AdColony ad Available");
    storedSettings().setBool("isAdColonyAdAvailable", true);
    storedSettings().flush();
}

void AndroidJNI_AdColonyVideoShown() {
    engine::messageBox("AdColony Video Compelte", "AdColony Video Compelte");
    storedSettings().setBool("isAdColonyAdAvailable", false);
    storedSettings().flush();
}

void AndroidJNI_saveShareCallback() {
    engine::log("Sharing Done");
}
