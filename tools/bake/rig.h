#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace bake {

using Json = nlohmann::ordered_json;

/// A rig with everything it extends merged in: the skeleton as written, with pictures still named by id.
struct Rig {           // NOLINT(bugprone-exception-escape): its json member moves without throwing.
    std::string name;  // the skeleton's name: the file's name without ".rig.json"
    std::filesystem::path file;
    std::string displayName;      // the file as messages name it
    std::filesystem::path sheet;  // empty for a part that only others extend
    double bake = 1;              // pixels a skeleton unit gets in the 1x page
    Json skeleton;                // bones, slots, attachments and animations

    /// A part is only there to be extended: its name starts with '_' or it has no sheet.
    bool isPart() const { return name.starts_with("_") || sheet.empty(); }
};

/// Merges `over` into `into`: objects by key, lists of named objects by name (keeping the first place), and any
/// other value replaced.
void mergeInto(Json& into, const Json& over);

/// Reads a rig and what it extends, makes each animation given as {"as": "Other"} a copy of Other as merged, and
/// checks that every bone, slot and attachment it names exists.
/// Throws BakeError naming the rig file.
Rig loadRig(const std::filesystem::path& file, const std::filesystem::path& base);

}  // namespace bake
