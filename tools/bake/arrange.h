#pragma once

#include <string>

namespace bake {

/// A sheet's text with its pictures laid out side by side in rows, none over another, by their x and y. The root
/// grows when the rows do not fit in it; every other byte stays as it is. Throws BakeError naming the sheet.
std::string arrangeSheet(const std::string& text, const std::string& name);

}  // namespace bake
