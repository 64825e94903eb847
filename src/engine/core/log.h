#pragma once

#include <functional>
#include <string_view>

namespace engine {

/// The engine's log. Quiet unless a sink is set: the desktop shell sets one for --verbose.
void log(std::string_view line);
void setLogSink(std::function<void(std::string_view)> sink);

}  // namespace engine
