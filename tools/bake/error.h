#pragma once

#include <stdexcept>
#include <string>

namespace bake {

/// A source that cannot be baked. The message is one line: the file, the picture (when there is one) and the fault.
class BakeError : public std::runtime_error {
public:
    BakeError(const std::string& file, const std::string& picture, const std::string& problem)
        : std::runtime_error(file + (picture.empty() ? "" : ": " + picture) + ": " + problem) {}
};

}  // namespace bake
