/*
 * Builds a SkeletonData from a json text and an atlas text, and answers lookups and key sampling
 * on it afterwards. load() reads the two files and hands over to parse(), which parses the atlas
 * first and then lets a one-use Reader walk the json tree. Reader goes through bones, slots,
 * attachments and animations in that order, because each part turns names into indices of parts
 * read before it. A name that does not resolve ends the load with an AssetError, so the finished
 * data holds plain indices and needs no name lookups while it plays.
 */
#include "engine/skeleton/skeleton_data.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/asset_error.h"
#include "engine/skeleton/atlas.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// What an absent member reads as; they outlive every reference that member() hands out.
const Json kNoList = Json::array();
const Json kNoObject = Json::object();
const Json kNothing;
const Json kLinear = "linear";

std::string readFile(const std::string& path) {
    std::error_code error;
    // The error_code overload returns false instead of throwing, so a folder or an unreachable
    // path also ends up as an AssetError here.
    if (!std::filesystem::is_regular_file(path, error)) throw AssetError(path, "missing");
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    // A file that would not open has its fail bit set by now. An empty one sets that bit on `text`
    // instead and comes back as an empty string.
    if (!file) throw AssetError(path, "cannot be read");
    return text.str();
}

Affine turning(float degrees) {
    const float radians = degrees * 3.14159265358979f / 180;
    const float c = std::cos(radians), s = std::sin(radians);
    return {{c, s}, {-s, c}, {}};
}

// Reads the json file's tree into skeleton data; every complaint names the file and the place.
class Reader {
public:
    // Keeps references to all three arguments, so they must outlive the reader; parse() uses it as
    // a temporary within one expression.
    Reader(const std::string& name, const Atlas& atlas, const std::string& atlasName)
        : name_(name), atlas_(atlas), atlasName_(atlasName) {}

    SkeletonData read(const Json& root) {
        if (!root.is_object()) fail("the top level is not an object");
        data_.name = text(root, "name", "");
        data_.page = atlas_.page;
        readBones(member(root, "bones", kNoList));
        readSlots(member(root, "slots", kNoList));
        readAttachments(member(root, "attachments", kNoObject));
        const Json& animations = member(root, "animations", kNoObject);
        if (!animations.is_object()) fail("\"animations\" is not an object");
        for (const auto& [animationName, animation] : animations.items()) readAnimation(animationName, animation);
        // Moves the result out, so a reader serves for one read() only.
        return std::move(data_);
    }

private:
    [[noreturn]] void fail(const std::string& problem) const { throw AssetError(name_, problem); }

    // An explicit null counts as absent, as it does in number() and text(). The result refers
    // either into the tree or to `fallback`, so a temporary must not be passed as the fallback.
    const Json& member(const Json& object, const char* key, const Json& fallback) const {
        const auto found = object.find(key);
        return found == object.end() || found->is_null() ? fallback : *found;
    }

    float number(const Json& object, const char* key, float fallback) const {
        const auto found = object.find(key);
        if (found == object.end() || found->is_null()) return fallback;
        if (!found->is_number()) fail(std::string("\"") + key + "\" is not a number");
        return found->get<float>();
    }

    std::string text(const Json& object, const char* key, const char* fallback) const {
        const auto found = object.find(key);
        if (found == object.end() || found->is_null()) return fallback;
        if (!found->is_string()) fail(std::string("\"") + key + "\" is not a text");
        return found->get<std::string>();
    }

    std::string requiredText(const Json& object, const char* key, const std::string& where) const {
        if (!object.is_object() || !object.contains(key)) fail(where + " has no \"" + key + "\"");
        return text(object, key, "");
    }

    void readBones(const Json& bones) {
        if (!bones.is_array()) fail("\"bones\" is not a list");
        for (const Json& bone : bones) {
            BoneData data;
            data.name = requiredText(bone, "name", "a bone");
            if (data_.findBone(data.name) >= 0) fail("two bones are called \"" + data.name + "\"");
            if (bone.contains("parent") && !bone["parent"].is_null()) {
                const std::string parent = text(bone, "parent", "");
                data.parent = data_.findBone(parent);
                // Only bones already read are searched, so a bone that names itself or a later one
                // fails here. This keeps every parent index below its child's, which lets the
                // skeleton compute all bones in one forward pass.
                if (data.parent < 0) fail("bone \"" + data.name + "\" comes before its parent \"" + parent + "\"");
            }
            data.x = number(bone, "x", 0);
            data.y = number(bone, "y", 0);
            data.rotation = number(bone, "rotation", 0);
            data.scaleX = number(bone, "scaleX", 1);
            data.scaleY = number(bone, "scaleY", 1);
            data_.bones.push_back(std::move(data));
        }
    }

    void readSlots(const Json& slots) {
        if (!slots.is_array()) fail("\"slots\" is not a list");
        for (const Json& slot : slots) {
            SlotData data;
            data.name = requiredText(slot, "name", "a slot");
            if (data_.findSlot(data.name) >= 0) fail("two slots are called \"" + data.name + "\"");
            const std::string bone = requiredText(slot, "bone", "slot \"" + data.name + "\"");
            data.bone = data_.findBone(bone);
            if (data.bone < 0) fail("slot \"" + data.name + "\" hangs on an unknown bone \"" + bone + "\"");
            data.alpha = std::clamp(number(slot, "alpha", 1), 0.0f, 1.0f);
            data_.slots.push_back(std::move(data));
            // Attachments are read after the slots, so the name waits here at the slot's own index
            // until readAttachments() can resolve it.
            setupAttachments_.push_back(text(slot, "attachment", ""));
        }
    }

    void readAttachments(const Json& attachments) {
        if (!attachments.is_object()) fail("\"attachments\" is not an object");
        for (const auto& [slotName, pictures] : attachments.items()) {
            const int slot = data_.findSlot(slotName);
            if (slot < 0) fail("attachments for an unknown slot \"" + slotName + "\"");
            if (!pictures.is_object()) fail("the attachments of \"" + slotName + "\" are not an object");
            for (const auto& [pictureName, picture] : pictures.items()) {
                // ordered_json keeps the order of the file, so an attachment's index is its place
                // in the file's object.
                data_.slots[slot].attachments.push_back(attachment(slotName + "/" + pictureName, pictureName, picture));
            }
        }
        // Goes over all slots, not just those listed under "attachments", so a slot that names a
        // setup picture but has no pictures fails too.
        for (std::size_t slot = 0; slot < data_.slots.size(); ++slot) {
            if (setupAttachments_[slot].empty()) continue;
            data_.slots[slot].attachment = data_.slots[slot].findAttachment(setupAttachments_[slot]);
            if (data_.slots[slot].attachment < 0) {
                fail("slot \"" + data_.slots[slot].name + "\" has no attachment \"" + setupAttachments_[slot] + "\"");
            }
        }
    }

    AttachmentData attachment(const std::string& where, const std::string& pictureName, const Json& picture) const {
        AttachmentData data;
        data.name = pictureName;
        const std::string region = requiredText(picture, "region", "attachment " + where);
        const auto found = atlas_.regions.find(region);
        if (found == atlas_.regions.end()) {
            throw AssetError(atlasName_, "no region \"" + region + "\", which " + name_ + " uses");
        }
        data.source = found->second;
        const Json& rect = member(picture, "rect", kNothing);
        if (!rect.is_array() || rect.size() != 4 ||
            !std::all_of(rect.begin(), rect.end(), [](const Json& value) { return value.is_number(); })) {
            fail("attachment " + where + " needs a \"rect\" of four numbers");
        }
        data.rect = {rect[0].get<float>(), rect[1].get<float>(), rect[2].get<float>(), rect[3].get<float>()};
        data.placement = turning(number(picture, "rotation", 0));
        // Only the origin is set, after turning(), so the picture is turned about its own origin
        // first and then moved by x and y in the bone's space.
        data.placement.origin = {number(picture, "x", 0), number(picture, "y", 0)};
        return data;
    }

    Curve curve(const Json& key, const std::string& where) const {
        const Json& value = member(key, "curve", kLinear);
        if (value == "linear") return {};
        if (value == "stepped") return Curve::stepped();
        if (value == "ease") return Curve::ease();
        if (value.is_array() && value.size() == 4 &&
            std::all_of(value.begin(), value.end(), [](const Json& v) { return v.is_number(); })) {
            const float x1 = value[0].get<float>(), x2 = value[2].get<float>();
            // The list is x1, y1, x2, y2. Times outside 0..1 could make the curve turn back in
            // time; the two values at 1 and 3 have no such limit, so a curve may overshoot.
            if (x1 < 0 || x1 > 1 || x2 < 0 || x2 > 1) fail(where + ": a curve's times lie in 0..1");
            return Curve::bezier(x1, value[1].get<float>(), x2, value[3].get<float>());
        }
        fail(where + ": unknown curve " + value.dump());
    }

    // Keys of one property; `read` takes the values out of each key.
    template <int N, class Read>
    std::vector<Key<N>> keys(const Json& list, const std::string& where, float& end, Read read) const {
        if (!list.is_array()) fail(where + " is not a list of keys");
        std::vector<Key<N>> result;
        for (const Json& item : list) {
            if (!item.is_object()) fail(where + " holds a key that is not an object");
            Key<N> key;
            key.time = number(item, "time", 0);
            // Equal times pass, which allows a jump: with keys at 0, 1, 1 and 2, sample() at 1
            // starts from the second key at 1.
            if (!result.empty() && key.time < result.back().time) fail(where + ": keys go back in time");
            read(item, key.values);
            key.curve = curve(item, where);
            // `end` is shared by all the timelines of an animation and grows to the latest key
            // time among them.
            end = std::max(end, key.time);
            result.push_back(key);
        }
        return result;
    }

    void readAnimation(const std::string& animationName, const Json& animation) {
        const std::string where = "animation \"" + animationName + "\"";
        if (!animation.is_object()) fail(where + " is not an object");
        Animation result;
        result.name = animationName;
        // Sized for the whole skeleton at once, so the references into these lists taken below
        // stay valid, and untouched bones and slots read 0.
        result.touched.bones.assign(data_.bones.size(), 0);
        result.touched.slots.assign(data_.slots.size(), 0);
        float end = 0;

        const Json& bones = member(animation, "bones", kNoObject);
        if (!bones.is_object()) fail(where + ": \"bones\" is not an object");
        for (const auto& [boneName, timelines] : bones.items()) {
            BoneTimelines bone;
            bone.bone = data_.findBone(boneName);
            if (bone.bone < 0) fail(where + " moves an unknown bone \"" + boneName + "\"");
            const std::string at = where + ", bone \"" + boneName + "\"";
            if (!timelines.is_object()) fail(at + " is not an object");
            const auto angle = [&](const Json& key, std::array<float, 1>& values) {
                values[0] = number(key, "angle", 0);
            };
            const auto pair = [&](float fallback) {
                // `fallback` is captured by value, because this lambda outlives the call to
                // pair(). A key with only x 2 reads as (2, 0) for translate and (2, 1) for scale.
                return [this, fallback](const Json& key, std::array<float, 2>& values) {
                    values = {number(key, "x", fallback), number(key, "y", fallback)};
                };
            };
            bone.rotate = keys<1>(member(timelines, "rotate", kNoList), at + " rotate", end, angle);
            bone.translate = keys<2>(member(timelines, "translate", kNoList), at + " translate", end, pair(0));
            bone.scale = keys<2>(member(timelines, "scale", kNoList), at + " scale", end, pair(1));
            std::uint8_t& touched = result.touched.bones[bone.bone];
            // An empty list leaves its bit clear, the same as no list. A bone with rotate and
            // scale keys gets 1 | 4 = 5.
            if (!bone.rotate.empty()) touched |= Touched::rotate;
            if (!bone.translate.empty()) touched |= Touched::translate;
            if (!bone.scale.empty()) touched |= Touched::scale;
            result.bones.push_back(std::move(bone));
        }

        const Json& slots = member(animation, "slots", kNoObject);
        if (!slots.is_object()) fail(where + ": \"slots\" is not an object");
        for (const auto& [slotName, timelines] : slots.items()) {
            SlotTimelines slot;
            slot.slot = data_.findSlot(slotName);
            if (slot.slot < 0) fail(where + " changes an unknown slot \"" + slotName + "\"");
            const std::string at = where + ", slot \"" + slotName + "\"";
            if (!timelines.is_object()) fail(at + " is not an object");
            const Json& swaps = member(timelines, "attachment", kNoList);
            if (!swaps.is_array()) fail(at + " attachment is not a list of keys");
            for (const Json& item : swaps) {
                if (!item.is_object()) fail(at + " holds a key that is not an object");
                AttachmentKey key;
                key.time = number(item, "time", 0);
                if (!slot.attachment.empty() && key.time < slot.attachment.back().time) {
                    fail(at + ": keys go back in time");
                }
                // A key without a name, or with an empty one, keeps the default -1 and so hides
                // the slot's picture.
                const std::string picture = text(item, "name", "");
                if (!picture.empty()) {
                    key.attachment = data_.slots[slot.slot].findAttachment(picture);
                    if (key.attachment < 0) fail(at + " shows an unknown attachment \"" + picture + "\"");
                }
                end = std::max(end, key.time);
                slot.attachment.push_back(key);
            }
            const auto value = [&](const Json& key, std::array<float, 1>& values) {
                values[0] = std::clamp(number(key, "value", 1), 0.0f, 1.0f);
            };
            slot.alpha = keys<1>(member(timelines, "alpha", kNoList), at + " alpha", end, value);
            std::uint8_t& touched = result.touched.slots[slot.slot];
            if (!slot.attachment.empty()) touched |= Touched::attachment;
            if (!slot.alpha.empty()) touched |= Touched::alpha;
            result.slots.push_back(std::move(slot));
        }

        // A given duration wins even over later keys; without one, the last key decides. Timelines
        // ending at 0.5 and 1.2 give 1.2.
        result.duration = number(animation, "duration", end);
        // The negated test also catches NaN, for which >= is false.
        if (!(result.duration >= 0)) fail(where + " has a negative duration");
        data_.animations.push_back(std::move(result));
    }

    const std::string& name_;
    const Atlas& atlas_;
    const std::string& atlasName_;
    SkeletonData data_;
    std::vector<std::string> setupAttachments_;
};

}  // namespace

int SlotData::findAttachment(std::string_view attachmentName) const {
    for (std::size_t i = 0; i < attachments.size(); ++i) {
        if (attachments[i].name == attachmentName) return static_cast<int>(i);
    }
    return -1;
}

// Needs at least one key, since front() is read straight away. Times must not decrease, which
// keys() ensures, or the binary search would go wrong.
template <int N>
std::array<float, N> sample(const std::vector<Key<N>>& keys, float time) {
    if (time <= keys.front().time) return keys.front().values;
    if (time >= keys.back().time) return keys.back().values;
    // Finds the first key later than `time`. The two returns above ensure that it exists and has a
    // key before it, and it is strictly later than that key, so the division below cannot be by
    // zero.
    const auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key<N>& key) { return t < key.time; });
    const Key<N>& from = *(next - 1);
    // With keys at 1 and 3 and a time of 2, the curve receives (2 - 1) / (3 - 1) = 0.5. The curve
    // comes from the earlier key, so the last key's curve goes unused.
    const float fraction = from.curve.apply((time - from.time) / (next->time - from.time));
    std::array<float, N> result;
    for (int i = 0; i < N; ++i) result[i] = mix(from.values[i], next->values[i], fraction);
    return result;
}

// The header only declares sample(), so its body exists for these two sizes alone; another N needs
// a line here to link.
template std::array<float, 1> sample<1>(const std::vector<Key<1>>&, float);
template std::array<float, 2> sample<2>(const std::vector<Key<2>>&, float);

// Forms the union in place. The lists only ever grow, so `other` may be shorter or longer; a bone
// with bits 1 here and 4 there ends with 5.
void Touched::add(const Touched& other) {
    bones.resize(std::max(bones.size(), other.bones.size()), 0);
    slots.resize(std::max(slots.size(), other.slots.size()), 0);
    for (std::size_t i = 0; i < other.bones.size(); ++i) bones[i] |= other.bones[i];
    for (std::size_t i = 0; i < other.slots.size(); ++i) slots[i] |= other.slots[i];
}

std::shared_ptr<const SkeletonData> SkeletonData::load(const std::string& jsonPath, const std::string& atlasPath) {
    // Read before the atlas, so when both files are missing the error names the json.
    const std::string json = readFile(jsonPath);
    return parse(json, jsonPath, readFile(atlasPath), atlasPath);
}

std::shared_ptr<const SkeletonData> SkeletonData::parse(std::string_view json, const std::string& jsonName,
                                                        std::string_view atlas, const std::string& atlasName) {
    // Has to live until the return, as Reader refers to it; the finished data keeps only copies of
    // the page name and the regions used.
    const Atlas pages = Atlas::parse(atlas, atlasName);
    Json root;
    try {
        root = Json::parse(json);
    } catch (const Json::exception& error) {
        throw AssetError(jsonName, std::string("not valid JSON: ") + error.what());
    }
    try {
        return std::make_shared<const SkeletonData>(Reader(jsonName, pages, atlasName).read(root));
    } catch (const Json::exception& error) {  // A value of the wrong kind somewhere deep.
        throw AssetError(jsonName, error.what());
    }
}

int SkeletonData::findBone(std::string_view boneName) const {
    for (std::size_t i = 0; i < bones.size(); ++i) {
        if (bones[i].name == boneName) return static_cast<int>(i);
    }
    return -1;
}

int SkeletonData::findSlot(std::string_view slotName) const {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].name == slotName) return static_cast<int>(i);
    }
    return -1;
}

// The pointer leads into `animations`, so it lasts as long as this data does and that list does
// not change.
const Animation* SkeletonData::findAnimation(std::string_view animationName) const {
    for (const Animation& animation : animations) {
        if (animation.name == animationName) return &animation;
    }
    return nullptr;
}

}  // namespace engine
