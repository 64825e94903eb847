#include "app/analytics.h"

#include <array>

#include "app/host_bridge.h"
#include "engine/core/log.h"
#include "engine/host/host.h"
#include "engine/host/host_classes.h"

namespace {

constexpr const char* kLogTag = "GoogleAnalyticsJni: ";

}  // namespace

void GoogleAnalytics::sendScreen(const std::string& name) {
    engine::log(std::string(kLogTag) + "called");
    engine::Host* host = demoClass::host();
    const std::array<engine::HostValue, 1> argument{name};
    const bool found = host && host->callStatic(engine::host_classes::kAnalytics, "sendScreen",
                                                engine::host_classes::kTextSignature, argument);
    if (!found) engine::log(std::string(kLogTag) + "Failed to find static method of sendScreen");
}
