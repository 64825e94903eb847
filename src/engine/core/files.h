#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Where the packaged files are found, and the folder the game may write into.
class Files {
public:
    /// Folders searched in the order added, for names that are not paths of their own.
    void addSearchPath(std::string folder);
    const std::vector<std::string>& searchPaths() const { return searchPaths_; }
    /// The first existing file of that name: an absolute or existing path as it is, else under a search path.
    /// Empty when there is none.
    std::string fullPath(const std::string& name) const;
    bool exists(const std::string& name) const { return !fullPath(name).empty(); }
    /// The whole file, or nothing when it is missing or unreadable.
    std::optional<std::string> read(const std::string& name) const;

    /// Ends with a slash.
    const std::string& writablePath() const { return writablePath_; }
    void setWritablePath(std::string folder);

private:
    std::vector<std::string> searchPaths_;
    std::string writablePath_ = "./";
};

}  // namespace engine
