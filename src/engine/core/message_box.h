#pragma once

#include <functional>
#include <string_view>

namespace engine {

/// Tells the user something in a small window of its own. Without a handler (in tests and scripted play) the text
/// only goes to the log; the desktop shell sets one.
void messageBox(std::string_view text, std::string_view title);
void setMessageBoxHandler(std::function<void(std::string_view text, std::string_view title)> handler);

}  // namespace engine
