/*
 * Writes each message to the log first and then passes it to one replaceable handler, if set. The
 * handler lives in a function-local static, built when first used.
 */
#include "engine/core/message_box.h"

#include <string>
#include <utility>

#include "engine/core/log.h"

namespace engine {
namespace {

std::function<void(std::string_view, std::string_view)>& handler() {
    static std::function<void(std::string_view, std::string_view)> instance;
    return instance;
}

}  // namespace

void messageBox(std::string_view text, std::string_view title) {
    log("message box \"" + std::string(title) + "\": " + std::string(text));
    if (handler()) handler()(text, title);
}

void setMessageBoxHandler(std::function<void(std::string_view, std::string_view)> newHandler) {
    handler() = std::move(newHandler);
}

}  // namespace engine
