#pragma once

#include <stdexcept>
#include <string>

namespace engine {

/// A packaged file is missing or malformed. The game cannot go on: main() prints the message and exits.
class AssetError : public std::runtime_error {
public:
    AssetError(const std::string& file, const std::string& problem) : std::runtime_error(file + ": " + problem) {}
};

}  // namespace engine
