/*
 * Sends screen names and the tracker id to the host's analytics class through one helper, which
 * uses the host held by demoClass and so needs demoClass::setHost first; a failed call is only
 * logged.
 */
#include "app/analytics.h"

#include <array>

#include "app/host_bridge.h"
#include "engine/core/log.h"
#include "engine/host/host.h"
#include "engine/host/host_classes.h"

namespace {

constexpr const char* kLogTag = "GoogleAnalyticsJni: ";
constexpr const char* kProductWord = "pebbleplazagroceryhouse";

void callAnalytics(const char* method, const std::string& text) {
    engine::Host* host = demoClass::host();
    const std::array<engine::HostValue, 1> argument{text};
    // A null host short-circuits to false, so it is logged just like a method that the host lacks.
    const bool found = host && host->callStatic(engine::host_classes::kAnalytics, method,
                                                engine::host_classes::kTextSignature, argument);
    if (!found) engine::log(std::string(kLogTag) + "Failed to find static method of " + method);
}

}  // namespace

void GoogleAnalytics::sendScreen(const std::string& name) {
    engine::log(std::string(kLogTag) + "called");
    callAnalytics("sendScreen", name);
}

void GoogleAnalytics::setTrackerWithTrackingId(const std::string& id) {
    callAnalytics("setTrackerWithTrackingId", id);
}

std::string screenName(const std::string& className) {
    return std::string(kProductWord) + " : " + className;
}
