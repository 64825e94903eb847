#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Files and animations that the game asked for and that are not there. Play goes on without them (a sound is
/// silent, an unknown animation does nothing), but the scripted player fails a route that met any.
void reportMissing(std::string_view what);
const std::vector<std::string>& missingSoFar();
void forgetMissing();

}  // namespace engine
