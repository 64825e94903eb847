/*
 * Keeps one process-wide list of absent things, in the order they were first reported.
 */
#include "engine/core/missing.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {
namespace {

std::vector<std::string>& missing() {
    static std::vector<std::string> list;
    return list;
}

}  // namespace

void reportMissing(std::string_view what) {
    std::vector<std::string>& list = missing();
    // A repeat is neither listed nor logged, so something asked for again and again gives one
    // line.
    if (std::find(list.begin(), list.end(), what) != list.end()) return;
    list.emplace_back(what);
    log("missing: " + std::string(what));
}

const std::vector<std::string>& missingSoFar() {
    return missing();
}

void forgetMissing() {
    missing().clear();
}

}  // namespace engine
