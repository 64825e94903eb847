#pragma once

// The sheet of the twenty board pictures, drawn from the same table that the puzzle plays on.

#include <string>

/// The whole sheet, as art/levels/level5/boards.svg holds it.
std::string boardSheet();
