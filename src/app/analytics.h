#pragma once

// Screen views for the host's analytics.

#include <string>

#include "engine/scene/scene.h"

/// The analytics node: game scenes add one, inert, before they send their screen name.
class GoogleAnalytics : public engine::Layer {
public:
    /// "sendScreen" on the host's analytics class.
    static void sendScreen(const std::string& name);
    /// "setTrackerWithTrackingId" on the host's analytics class: names the tracker, once at launch.
    static void setTrackerWithTrackingId(const std::string& id);
};

/// The name that a screen of this class reports: "pebbleplazagroceryhouse : " and the class name.
std::string screenName(const std::string& className);
