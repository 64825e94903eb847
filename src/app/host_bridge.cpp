#include "app/host_bridge.h"

#include <array>
#include <string>

#include "app/stored_settings.h"
#include "engine/host/host.h"
#include "engine/host/host_classes.h"
#include "engine/storage/settings_store.h"

namespace {

namespace classes = engine::host_classes;

engine::Host* currentHost = nullptr;

constexpr const char* kShareFile = "Image_Save.png";

void callActivity(const char* method) {
    if (!currentHost) return;
    currentHost->callStatic(classes::kActivity, method, classes::kActivitySignature, {});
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
    if (!currentHost) return;
    const std::array<engine::HostValue, 1> file{std::string(kShareFile)};
    currentHost->callStatic(classes::kBridge, "SaveImageAndroidJNI", classes::kTextSignature, file);
}

float demoClass::GetAdScaleRatio() {
    return storedSettings().getFloat("Scale_Ratio", 1.0f);
}
