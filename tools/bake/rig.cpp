/*
 * Builds one skeleton from a rig file and the files it extends. loadRig() starts Reader on the
 * file, which recurses through the parents and lays each over the last with mergeInto(), the
 * file's own values going on top. loadRig() then moves the sheet and bake settings out of the JSON
 * into the Rig. Unless the rig is a part, it resolves second names and only then runs check(), so
 * that the copied animations are checked too.
 */
#include "bake/rig.h"

#include <algorithm>
#include <fstream>
#include <set>

#include "bake/error.h"
#include "bake/sheet.h"

namespace bake {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kSuffix = ".rig.json";

// Decides whether mergeInto() matches items by name. An empty list does not qualify, so writing []
// over an inherited list clears it.
bool isNamedList(const Json& list) {
    return list.is_array() && !list.empty() && std::all_of(list.begin(), list.end(), [](const Json& item) {
               return item.is_object() && item.contains("name") && item["name"].is_string();
           });
}

struct Reader {
    fs::path base;
    std::vector<fs::path> open;  // the chain being read, to refuse a rig that extends itself

    Json read(const fs::path& file, const std::string& from) {
        const fs::path canonical = fs::weakly_canonical(file);
        const std::string name = displayName(canonical, base);
        if (std::find(open.begin(), open.end(), canonical) != open.end()) throw BakeError(name, "", "extends itself");
        std::ifstream in(canonical);
        // `from` is the file whose "extends" led here, empty for the first file. An unreadable
        // parent is reported against it, since that is where the path is written.
        if (!in) throw BakeError(from.empty() ? name : from, "", "cannot read " + name);
        Json own;
        try {
            own = Json::parse(in);
        } catch (const Json::exception& e) {
            throw BakeError(name, "", std::string("is not JSON: ") + e.what());
        }
        if (!own.is_object()) throw BakeError(name, "", "is not a JSON object");
        // A file is on the chain only while its parents are read. Two parents may therefore extend
        // the same file, but when A extends B and B extends A, the second visit finds A still
        // listed.
        open.push_back(canonical);

        Json merged = Json::object();
        if (own.contains("extends")) {
            const Json& parents = own["extends"];
            if (!parents.is_array()) throw BakeError(name, "", "\"extends\" must be a list of rig files");
            for (const Json& parent : parents) {
                if (!parent.is_string()) throw BakeError(name, "", "\"extends\" must be a list of rig files");
                // Parents are laid down in list order, so a later one wins: if the first gives
                // "bake" 1 and the second 2, the result is 2 unless this file sets its own.
                mergeInto(merged, read(canonical.parent_path() / parent.get<std::string>(), name));
            }
            own.erase("extends");
        }
        if (own.contains("sheet")) {
            // A sheet lies beside the rig that names it, wherever that rig is extended from.
            if (!own["sheet"].is_string()) throw BakeError(name, "", "\"sheet\" must be a file name");
            // Must happen before the merge, after which nothing tells which file gave the path. In
            // /rigs/hero, "../art/hero.svg" becomes /rigs/art/hero.svg.
            own["sheet"] = (canonical.parent_path() / own["sheet"].get<std::string>()).lexically_normal().string();
        }
        mergeInto(merged, own);
        open.pop_back();
        return merged;
    }
};

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// A missing key and a value that is not a string both read as empty, so callers test only for
// that.
std::string stringField(const Json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// An animation written as {"as": "Other"} is Other under a second name: the scenes may load either name, and the
// keys are written once. It is resolved after every extended rig is merged, so it follows what the character changes.
void resolveSecondNames(Rig& rig) {
    if (!rig.skeleton.contains("animations") || !rig.skeleton["animations"].is_object()) return;
    Json& animations = rig.skeleton["animations"];
    // Lookups use a copy taken before any replacement, so the outcome does not depend on the order
    // of the animations: a second name for a second name is refused even when the latter has
    // already been replaced. An animation that names itself is refused the same way.
    const Json written = animations;
    for (auto& [name, body] : animations.items()) {
        if (!body.is_object() || !body.contains("as")) continue;
        const auto fail = [&](const std::string& problem) {
            throw BakeError(rig.displayName, "", "animation " + quoted(name) + " " + problem);
        };
        if (!body["as"].is_string()) fail("must give \"as\" the name of an animation");
        const std::string other = body["as"].get<std::string>();
        if (body.size() != 1) fail("is " + quoted(other) + " under a second name and can give nothing of its own");
        if (!written.contains(other)) fail("is " + quoted(other) + ", which is not an animation");
        if (written[other].is_object() && written[other].contains("as"))
            fail("is " + quoted(other) + ", which is itself a second name");
        body = written[other];
    }
}

// Every name that the skeleton uses must be one that it defines.
void check(const Rig& rig) {
    const Json& skeleton = rig.skeleton;
    const auto fail = [&](const std::string& problem) { throw BakeError(rig.displayName, "", problem); };
    std::set<std::string> bones, slots;
    const Json boneList = skeleton.value("bones", Json::array()), slotList = skeleton.value("slots", Json::array());
    for (const Json& bone : boneList) {
        const std::string name = stringField(bone, "name"), parent = stringField(bone, "parent");
        if (name.empty()) fail("a bone has no name");
        // Tested before the bone's own name is inserted, so a parent must come earlier in the list
        // and a bone cannot be its own parent.
        if (!parent.empty() && !bones.count(parent))
            fail("bone " + quoted(name) + " has parent " + quoted(parent) + ", which is not a bone before it");
        bones.insert(name);
    }
    const Json attachments = skeleton.value("attachments", Json::object());
    // A string must be listed under this same slot; null passes for any slot.
    const auto hasAttachment = [&](const std::string& slot, const Json& attachment) {
        return attachment.is_null() || (attachment.is_string() && attachments.contains(slot) &&
                                        attachments[slot].contains(attachment.get<std::string>()));
    };
    for (const Json& slot : slotList) {
        const std::string name = stringField(slot, "name"), bone = stringField(slot, "bone");
        if (name.empty()) fail("a slot has no name");
        if (!bones.count(bone)) fail("slot " + quoted(name) + " is on bone " + quoted(bone) + ", which is not a bone");
        if (slot.contains("attachment") && !hasAttachment(name, slot["attachment"]))
            fail("slot " + quoted(name) + " shows " + slot["attachment"].dump() +
                 ", which is not one of its attachments");
        slots.insert(name);
    }
    for (const auto& [slot, list] : attachments.items())
        if (!slots.count(slot)) fail("attachments are given for " + quoted(slot) + ", which is not a slot");
    const Json animations = skeleton.value("animations", Json::object());
    for (const auto& [animation, body] : animations.items()) {
        const Json boneKeys = body.value("bones", Json::object()), slotKeys = body.value("slots", Json::object());
        for (const auto& [bone, keys] : boneKeys.items())
            if (!bones.count(bone))
                fail("animation " + quoted(animation) + " moves " + quoted(bone) + ", which is not a bone");
        for (const auto& [slot, keys] : slotKeys.items()) {
            if (!slots.count(slot))
                fail("animation " + quoted(animation) + " changes " + quoted(slot) + ", which is not a slot");
            const Json swaps = keys.value("attachment", Json::array());
            for (const Json& key : swaps)
                if (!hasAttachment(slot, key.value("name", Json()))) {
                    fail("animation " + quoted(animation) + " shows " + key.value("name", Json()).dump() + " in " +
                         quoted(slot) + ", which is not one of its attachments");
                }
        }
    }
}

}  // namespace

void mergeInto(Json& into, const Json& over) {
    if (into.is_object() && over.is_object()) {
        for (const auto& [key, value] : over.items()) {
            if (into.contains(key)) {
                mergeInto(into[key], value);
            } else {
                into[key] = value;
            }
        }
        return;
    }
    if (isNamedList(into) && isNamedList(over)) {
        for (const Json& item : over) {
            const auto same =
                std::find_if(into.begin(), into.end(), [&](const Json& old) { return old["name"] == item["name"]; });
            if (same != into.end()) {
                mergeInto(*same, item);
            } else {
                // New names go to the end: [root, arm] under [arm, hand] gives root, arm, hand.
                // Inherited bones thus stay ahead of the ones added, as the parent test in check()
                // needs.
                into.push_back(item);
            }
        }
        return;
    }
    // Values of different kinds end here too: null or a plain list takes the place of a whole
    // object.
    into = over;
}

Rig loadRig(const fs::path& file, const fs::path& base) {
    Reader reader{base, {}};
    Rig rig;
    rig.file = fs::weakly_canonical(file);
    rig.displayName = displayName(rig.file, base);
    const std::string leaf = rig.file.filename().string();
    // stem() alone would cut only ".json" and make "hero.rig" of "hero.rig.json".
    rig.name = leaf.ends_with(kSuffix) ? leaf.substr(0, leaf.size() - kSuffix.size()) : rig.file.stem().string();
    rig.skeleton = reader.read(rig.file, "");
    if (rig.skeleton.contains("sheet")) rig.sheet = rig.skeleton["sheet"].get<std::string>();
    if (rig.skeleton.contains("bake")) {
        const Json& bake = rig.skeleton["bake"];
        if (!bake.is_number() || bake.get<double>() <= 0 || bake.get<double>() > 16)
            throw BakeError(rig.displayName, "", "\"bake\" must be a number of pixels a unit above 0");
        rig.bake = bake.get<double>();
    }
    // Sheet and bake have been copied into the Rig by now, so the skeleton can drop them; `bake`
    // above refers into the skeleton and must not be used after this.
    for (const char* key : {"extends", "sheet", "bake"}) rig.skeleton.erase(key);
    if (!rig.skeleton.contains("name")) rig.skeleton["name"] = rig.name;
    // A part may name bones that only the rig extending it defines, so its names go unchecked.
    // isPart() reads name and sheet, which must both be set before this.
    if (!rig.isPart()) {
        resolveSecondNames(rig);
        check(rig);
    }
    return rig;
}

}  // namespace bake
