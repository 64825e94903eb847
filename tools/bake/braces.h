#pragma once

#include <string>
#include <vector>

namespace bake {

/// Expands braces as a shell does: "cart_{a,b}.png", "Food{4..7}.png", "x{01..10}", nested and repeated groups.
/// A brace without a comma or a range is kept as it is.
std::vector<std::string> expandBraces(const std::string& pattern);

}  // namespace bake
