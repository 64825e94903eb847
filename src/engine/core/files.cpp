/*
 * Finds files by name and reads them whole: a lookup joins the name to each stored folder in turn,
 * and reading goes through the same lookup. Folders are stored with a closing slash, so that
 * joining is plain concatenation.
 */
#include "engine/core/files.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

std::string withSlash(std::string folder) {
    if (folder.empty()) return "./";
    if (folder.back() != '/') folder += '/';
    return folder;
}

bool isFile(const std::string& path) {
    // With an error_code a failed check gives false instead of throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

}  // namespace

void Files::addSearchPath(std::string folder) {
    searchPaths_.push_back(withSlash(std::move(folder)));
}

std::string Files::fullPath(const std::string& name) const {
    if (name.empty()) return {};
    if (name.front() == '/') return isFile(name) ? name : std::string();
    for (const std::string& folder : searchPaths_) {
        std::string path = folder + name;
        if (isFile(path)) return path;
    }
    // A relative name is tried against the working directory last, so a file under a search path
    // wins.
    return isFile(name) ? name : std::string();
}

std::optional<std::string> Files::read(const std::string& name) const {
    const std::string path = fullPath(name);
    if (path.empty()) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    return std::move(content).str();
}

void Files::setWritablePath(std::string folder) {
    writablePath_ = withSlash(std::move(folder));
}

}  // namespace engine
