#pragma once

#include <filesystem>

namespace bake {

/// The installed Quicksand Bold, the game's one font. Throws BakeError when it is not installed.
std::filesystem::path findQuicksandBold();

}  // namespace bake
