/*
 * Hands log lines to one replaceable function, kept in a function-local static so that it exists
 * even during static initialisation.
 */
#include "engine/core/log.h"

#include <utility>

namespace engine {
namespace {

std::function<void(std::string_view)>& sink() {
    static std::function<void(std::string_view)> instance;
    return instance;
}

}  // namespace

void log(std::string_view line) {
    if (sink()) sink()(line);
}

void setLogSink(std::function<void(std::string_view)> newSink) {
    sink() = std::move(newSink);
}

}  // namespace engine
