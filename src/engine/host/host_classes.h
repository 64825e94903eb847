#pragma once

#include <string_view>

namespace engine::host_classes {

/// The classes of the host application that the game calls, and the signature of a method that takes nothing and
/// gives the activity object back. The desktop host answers to the same names.
constexpr std::string_view kActivity = "org/pebbleplaza/groceryhouse/GameActivity";
constexpr std::string_view kBaseActivity = "org/pebbleplaza/groceryhouse/BaseActivity";
constexpr std::string_view kBridge = "org/pebbleplaza/groceryhouse/AndroidJNI";
constexpr std::string_view kAnalytics = "org/pebbleplaza/groceryhouse/Analytics";

constexpr std::string_view kActivitySignature = "()Lorg/pebbleplaza/groceryhouse/GameActivity;";
constexpr std::string_view kTextSignature = "(Ljava/lang/String;)V";
constexpr std::string_view kVoidSignature = "()V";

}  // namespace engine::host_classes
