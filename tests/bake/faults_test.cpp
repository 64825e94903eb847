/*
 * Bakes small broken fixtures one after another and checks that each stops with a BakeError whose
 * text equals the one in the table, and that no picture list is there afterwards.
 */
#include <gtest/gtest.h>

#include "bake/bake.h"
#include "bake/error.h"
#include "bake/support.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

struct Fault {
    const char* fixture;
    const char* message;  // the one line, whole
};

TEST(BakeFaults, StopWithOneLineNamingTheFileAndThePicture) {
    // Paths in the messages are relative to the copied root, so the name of the temporary folder
    // does not show up in them.
    const Fault faults[] = {
        {"twice", "art/a.svg: id \"leaf\" is defined twice"},
        {"twice_included", "art/b.svg: id \"leaf\" is defined twice (also in art/a.svg)"},
        {"twice_in_picture", "art/a.svg: tree.png: id \"leaf\" is defined twice"},
        {"undefined", "art/a.svg: tree.png: uses id \"bark\", which is not defined"},
        {"same_file", "art/b/b.svg: {fig,pear}.png: \"1x/pear.png\" is also made by art/a.svg (pear.png)"},
        {"not_xml", "art/a.svg: line 3: Error parsing end element tag"},
        {"no_size", "art/a.svg: pear.png: width and height must be numbers of points above 0"},
        {"path_name", "art/a.svg: ../pear.png: \"../pear.png\" is not a plain .png file name"},
        {"missing_include", "art/a.svg: includes \"gone.svg\", which is missing"},
        {"rig_picture",
         "art/cast/cat.rig.json: attachment head/head: picture \"hed\" is not a drawing in art/cast/cat.svg"},
        {"rig_bone", "art/cast/cat.rig.json: slot \"head\" is on bone \"neck\", which is not a bone"},
    };
    for (const Fault& fault : faults) {
        // The temporary folder is named after the test, so each pass uses the same path; this copy
        // has to be destroyed at the end of the pass, before the next one is made.
        testing::FixtureCopy copy(std::string("faults/") + fault.fixture);
        const fs::path out = copy.root() / "out";
        try {
            bakeAll({copy.root() / "art", copy.root() / "sound", out, 2, nullptr});
            // Reached only when bakeAll returns without throwing.
            ADD_FAILURE() << fault.fixture << " baked";
        } catch (const BakeError& e) {
            EXPECT_EQ(std::string(e.what()), fault.message) << fault.fixture;
        }
        EXPECT_FALSE(fs::exists(out / "pictures.json")) << fault.fixture;
    }
}

}  // namespace
}  // namespace bake
