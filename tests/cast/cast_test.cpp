// The characters' rigs against what the scenes rely on: the lengths they wait on, loops that close, walk steps that
// join, and animations that move.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "bake/rig.h"

namespace {

namespace fs = std::filesystem;
using bake::Json;

// Climbs two levels from the data folder to reach the art: /repo/tests/data gives /repo/art/cast,
// and the fallback gives art/cast under the working directory. A trailing slash in the variable
// would count as one of the two levels.
fs::path castFolder() {
    const char* data = std::getenv("GROCERY_TEST_DATA");
    return fs::path(data ? data : "tests/data").parent_path().parent_path() / "art" / "cast";
}

// Splits at runs of white space, so it gives no empty words and drops spaces at both ends.
std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string word; in >> word;) out.push_back(word);
    return out;
}

// Keeps empty fields between separators, but not one after the last separator: with commas, "a,,b"
// gives three fields and "a,b," gives two.
std::vector<std::string> split(const std::string& line, char by) {
    std::vector<std::string> out;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, by);) out.push_back(field);
    return out;
}

// Every rig that is baked into a skeleton, merged, by name.
const std::map<std::string, Json>& characters() {
    // Loaded on the first call and shared by all the tests here. If a rig fails to load, the
    // exception leaves this unset and the next call tries again.
    static const std::map<std::string, Json> all = [] {
        std::map<std::string, Json> rigs;
        for (const auto& entry : fs::directory_iterator(castFolder())) {
            const std::string file = entry.path().filename().string();
            // A leading underscore marks a part that other rigs extend; it is not a character
            // itself.
            if (!file.ends_with(".rig.json") || file.starts_with("_")) continue;
            bake::Rig rig = bake::loadRig(entry.path(), castFolder());
            rigs[rig.name] = rig.skeleton;
        }
        return rigs;
    }();
    return all;
}

// The value a track holds at its first or last key; a property without keys holds its setup value.
std::vector<double> held(const Json& keys, bool last, const std::string& property) {
    const std::vector<std::string> fields =
        property == "rotate" ? std::vector<std::string>{"angle"} : std::vector<std::string>{"x", "y"};
    // The setup value is 1 for a scale and 0 for the rest. So "scale" without keys gives {1, 1},
    // and "rotate" with a last key at angle 4 gives {4}.
    const double none = property == "scale" ? 1 : 0;
    std::vector<double> values;
    values.reserve(fields.size());
    for (const auto& field : fields) {
        // A key that leaves out a field counts as holding the setup value for it.
        values.push_back(keys.empty() ? none : (last ? keys.back() : keys.front()).value(field, none));
    }
    return values;
}

// A row of the table gives skeleton names, a sum of animations, and the least and most seconds it
// may last, separated by tabs. The row is checked for each skeleton it names.
TEST(Cast, EveryLengthTheScenesWaitOnFits) {
    std::ifstream table(castFolder() / "lengths.tsv");
    ASSERT_TRUE(table) << "lengths.tsv is missing";
    int rows = 0;
    for (std::string line; std::getline(table, line);) {
        // Skips blank lines, remarks and the heading row.
        if (line.empty() || line[0] == '#' || line.starts_with("skeletons\t")) continue;
        const auto fields = split(line, '\t');
        ASSERT_GE(fields.size(), 4u) << line;
        const double least = std::stod(fields[2]), most = std::stod(fields[3]);
        for (const auto& name : words(fields[0])) {
            ASSERT_TRUE(characters().contains(name)) << name << " has no rig";
            const Json& animations = characters().at(name)["animations"];
            double total = 0;
            // A sum such as "2*Idle + Jump", with lengths 1 and 0.7, comes to 2.7. Spaces around
            // the plus are dropped by words, but a term is cut at its first inner space, so none
            // may stand around the star.
            for (const auto& term : split(fields[1], '+')) {
                auto parts = split(words(term).at(0), '*');
                // A term without a star is played once.
                const double times = parts.size() == 2 ? std::stod(parts[0]) : 1;
                const std::string animation = parts.back();
                ASSERT_TRUE(animations.contains(animation)) << name << " has no " << animation;
                total += times * animations[animation]["duration"].get<double>();
            }
            // The small margin lets a sum of rounded lengths pass when it is meant to fall exactly
            // on a bound.
            EXPECT_GE(total, least - 1e-6) << name << ": " << fields[1] << " (" << fields[4] << ")";
            EXPECT_LE(total, most + 1e-6) << name << ": " << fields[1] << " (" << fields[4] << ")";
            ++rows;
        }
    }
    // A table with nothing but remarks would otherwise pass without checking anything.
    EXPECT_GT(rows, 0);
}

TEST(Cast, LoopsCloseWalkStepsJoinAndLooksComeBackToIdle) {
    // Each row: an animation whose last pose the next one must start from, on the rigs named, or on every rig that
    // has both. The scenes queue Idle after a look or a reaction, and the 0.1 s blend between them would snap
    // whatever the move still held.
    struct Join {
        std::string from, to;
        // Empty stands for every rig that has both animations.
        std::vector<std::string> who;
    };
    const std::vector<std::string> grownUps = {"Shopkeeper", "MainCharacter", "Cat_Yelow", "Dress-up",
                                               "Sket_back",  "cat_1",         "cat_2"};
    std::vector<std::string> everyone = grownUps;
    everyone.insert(everyone.end(), {"Mom_1", "Mom_2", "Mom_3", "Mom_4"});
    const std::vector<std::string> boys = {"cat_1", "cat_2"};
    // The kittens look about between their idles and claps; the driver looks left between his.
    std::vector<std::string> looksAbout = everyone;
    looksAbout.insert(looksAbout.end(), {"cat_baby_front", "cat_baby_front_1", "cat_baby_front_2", "cat_baby_front_3",
                                         "cat_baby_front_4"});
    std::vector<std::string> looksLeft = looksAbout;
    looksLeft.push_back("Driver");
    // An animation paired with itself must end where it begins, which is what closes a loop.
    // Walk_step_2 is joined to itself as well as to its neighbours, so it can repeat any number of
    // times between steps 1 and 3.
    const std::vector<Join> joins = {{"Idle", "Idle", {}},
                                     {"Idle_EB", "Idle_EB", {}},
                                     {"Drive_EB", "Drive_EB", {}},
                                     {"Walk_step_1", "Walk_step_2", {}},
                                     {"Walk_step_2", "Walk_step_2", {}},
                                     {"Walk_step_2", "Walk_step_3", {}},
                                     {"Walk_step_1_withboy", "Walk_step_2_withboy", {}},
                                     {"Walk_step_2_withboy", "Walk_step_2_withboy", {}},
                                     {"Walk_step_2_withboy", "Walk_step_3_withboy", {}},
                                     {"Left", "Idle", looksLeft},
                                     {"Right", "Idle", looksAbout},
                                     {"Up", "Idle", everyone},
                                     {"Down", "Idle", looksAbout},
                                     // A boy standing by the trolley takes its handle for one step and lets go.
                                     {"Idle", "One_Step_Walk_WithBaby", boys},
                                     {"One_Step_Walk_WithBaby", "Idle", boys},
                                     {"Idle", "BackWalk_With_Baby", boys},
                                     {"BackWalk_With_Baby", "Idle", boys},
                                     {"Happy", "Idle", everyone},
                                     {"Laughing", "Idle", everyone},
                                     {"Sad", "Idle", grownUps}};
    for (const auto& [from, to, who] : joins) {
        // The loop below goes over the rigs that exist, so a misspelt name in the table would
        // simply never match there.
        for (const auto& name : who) EXPECT_TRUE(characters().contains(name)) << name << " has no rig";
    }
    for (const auto& [name, rig] : characters()) {
        const Json& animations = rig["animations"];
        for (const auto& [from, to, who] : joins) {
            if (!who.empty() && std::find(who.begin(), who.end(), name) == who.end()) continue;
            // A rig that lacks one of the two has no join to check, even when the row names it.
            if (!animations.contains(from) || !animations.contains(to)) continue;
            // An animation without bones counts as an empty object, so the other one is compared
            // with the setup pose.
            const Json& before = animations[from].value("bones", Json::object());
            const Json& after = animations[to].value("bones", Json::object());
            // Goes over the tracks of both, since a bone may be keyed in only one of them. If Left
            // ends with a bone at angle 10 and Idle never turns that bone, the check is 10 against
            // 0 and fails.
            for (const Json* side : {&before, &after}) {
                for (const auto& [bone, tracks] : side->items()) {
                    for (const auto& [property, keys] : tracks.items()) {
                        const Json none = Json::array();
                        const Json& a = before.contains(bone) ? before[bone].value(property, none) : none;
                        const Json& b = after.contains(bone) ? after[bone].value(property, none) : none;
                        // Both lists have the same length, as the property alone decides which
                        // fields are read. Angles are compared as plain numbers, so 360 and 0
                        // count as apart.
                        const auto end = held(a, true, property), start = held(b, false, property);
                        for (size_t i = 0; i < end.size(); ++i) {
                            EXPECT_NEAR(end[i], start[i], 1e-3) << name << ": " << from << " ends and " << to
                                                                << " starts apart on " << bone << " " << property;
                        }
                    }
                }
            }
        }
    }
}

TEST(Cast, EveryMoveOfAMotherStartsAndEndsWithHerArmsAsInIdle) {
    // A mother waits with her paws up at the chest. Whatever plays before or after Idle must start and end with her
    // arms there too, or the 0.1 s blend between them snaps the arms; only the walks' own joins lie between.
    const std::vector<std::string> arms = {"arm_far", "paw_far", "arm_near", "paw_near"};
    // These steps begin where another step ends, so their start is not held to Idle. Walk_step_2
    // is in both sets and is free at both ends, while step 1 must still start, and step 3 must
    // still end, with the arms as in Idle.
    const std::set<std::string> joinedAtStart = {"Walk_step_2", "Walk_step_3", "Walk_step_2_withboy",
                                                 "Walk_step_3_withboy"};
    const std::set<std::string> joinedAtEnd = {"Walk_step_1", "Walk_step_2", "Walk_step_1_withboy",
                                               "Walk_step_2_withboy"};
    const Json none = Json::array();
    // The rotation of one bone at the first or last key, or 0 when the animation does not turn it.
    const auto rotation = [&](const Json& bones, const std::string& bone, bool last) {
        return held(bones.contains(bone) ? bones[bone].value("rotate", none) : none, last, "rotate")[0];
    };
    for (const char* name : {"Mom_1", "Mom_2", "Mom_3", "Mom_4"}) {
        const Json& animations = characters().at(name)["animations"];
        const Json idle = animations["Idle"].value("bones", Json::object());
        // Idle is among these too: its start matches itself, and its end shows that the arms come
        // back.
        for (const auto& [animation, body] : animations.items()) {
            const Json bones = body.value("bones", Json::object());
            for (const std::string& bone : arms) {
                // Idle's first key is the measure for both ends of every other move.
                const double rest = rotation(idle, bone, false);
                if (!joinedAtStart.contains(animation)) {
                    EXPECT_NEAR(rotation(bones, bone, false), rest, 1e-3)
                        << name << " " << animation << " starts " << bone << " away from Idle";
                }
                if (!joinedAtEnd.contains(animation)) {
                    EXPECT_NEAR(rotation(bones, bone, true), rest, 1e-3)
                        << name << " " << animation << " ends " << bone << " away from Idle";
                }
            }
        }
    }
}

// Goes through each animation of each character, and also checks that the keys of each track are
// in order and within its length.
TEST(Cast, NoAnimationIsAStillPoseOrACopyOfIdle) {
    for (const auto& [name, rig] : characters()) {
        const Json& animations = rig["animations"];
        ASSERT_TRUE(animations.contains("Idle")) << name;
        for (const auto& [animation, body] : animations.items()) {
            // Held in a local because items() only refers to the object; looping over the items of
            // the temporary itself would read it after it is gone.
            const Json bones = body.value("bones", Json::object());
            bool moves = false;
            for (const auto& [bone, tracks] : bones.items()) {
                for (const auto& [property, keys] : tracks.items()) {
                    // Each key is compared with the first of its track, so a track with a single
                    // key adds nothing.
                    for (const auto& key : keys) moves = moves || key != keys.front();
                }
            }
            EXPECT_TRUE(moves) << name << " " << animation << " holds still";
            // The whole body is compared, length included. A second name given to Idle would fail
            // here, since loadRig gives it the same body.
            EXPECT_TRUE(animation == "Idle" || body != animations["Idle"]) << name << " " << animation << " is Idle";
            for (const auto& [bone, tracks] : bones.items()) {
                for (const auto& [property, keys] : tracks.items()) {
                    // Starting from 0 also rules out a first key with a negative time. Equal times
                    // may follow each other: 0, 0.5, 0.5 passes and 0.5, 0.2 does not.
                    double time = 0;
                    for (const auto& key : keys) {
                        EXPECT_GE(key["time"].get<double>(), time) << name << " " << animation << " " << bone;
                        time = key["time"].get<double>();
                    }
                    // time now holds the last key's time, or 0 for a track without keys.
                    EXPECT_LE(time, body["duration"].get<double>() + 1e-6) << name << " " << animation << " " << bone;
                }
            }
        }
    }
}

// Garment slots have a slash in their names, and the last check tells them by it.
TEST(Cast, DressUpHasEveryGarmentSlotAndNoAnimationSwapsOne) {
    const Json& rig = characters().at("Dress-up");
    std::vector<std::string> wanted;
    for (int i = 1; i <= 6; ++i) {
        const std::string n = std::to_string(i);
        // Eight slots a round, 48 in all. Aprons count from 0 and the other garments from 1, so
        // round 1 asks for Apron_0 and round 6 for Apron_5.
        wanted.insert(wanted.end(), {"Cap/" + n, "Apron/Apron_" + std::to_string(i - 1), "Cloth_" + n + "/R_Hand",
                                     "Cloth_" + n + "/Shirt", "Cloth_" + n + "/L_Hand", "Cloth_" + n + "/Down_Cloth",
                                     "Shoes/Shoes_" + n + "/L", "Shoes/Shoes_" + n + "/R"});
    }
    std::map<std::string, int> place;
    // The right side is evaluated before operator[] adds the name, so the first slot gets 0, the
    // next 1, and so on down the list. A higher number is drawn later, on top.
    for (const auto& slot : rig["slots"]) place[slot["name"].get<std::string>()] = static_cast<int>(place.size());
    for (const auto& slot : wanted) EXPECT_TRUE(place.contains(slot)) << slot;
    // Aprons go over tops and bottoms, caps over the head.
    EXPECT_GT(place["Apron/Apron_0"], place["Cloth_6/Shirt"]);
    // Compared across sets, because it is not enough for a top to lie over the bottoms of its own
    // set.
    EXPECT_GT(place["Cloth_1/Shirt"], place["Cloth_6/Down_Cloth"]);
    EXPECT_GT(place["Cap/1"], place["head"]);
    for (const auto& [animation, body] : rig["animations"].items()) {
        const Json slots = body.value("slots", Json::object());
        for (const auto& [slot, tracks] : slots.items()) {
            // Faces and other plain slots may be keyed; a key on a garment would change what the
            // character is wearing while the animation plays.
            EXPECT_EQ(slot.find('/'), std::string::npos) << animation << " keys the garment " << slot;
        }
    }
}

}  // namespace
