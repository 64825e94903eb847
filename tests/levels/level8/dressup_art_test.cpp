// What play needs of the wardrobe's art: every garment attached to its slot and left alone by the animations, the
// aprons worn over tops and bottoms, and pictures of the sizes the touches and the flying picture rely on.

#include "dressup_stage.h"
#include "engine/render/texture_cache.h"
#include "engine/skeleton/skeleton_data.h"
#include "platform/offscreen_graphics.h"

namespace level8::testing {
namespace {

using namespace wardrobe;

// Each test loads the skeleton straight from the baked files, without launching the game.
std::shared_ptr<const engine::SkeletonData> dressUpSkeleton() {
    const std::string folder = GROCERY_RESOURCES;
    return engine::SkeletonData::load(folder + "/Dress-up.json", folder + "/Dress-up.atlas");
}

TEST(DressUpArt, EveryGarmentIsAttachedAndNoAnimationKeysIt) {
    const auto skeleton = dressUpSkeleton();
    for (int category = 1; category <= kCategories; ++category) {
        for (const std::string& slot : slotsOf(category)) {
            const int index = skeleton->findSlot(slot);
            // A slot that is not found has a negative index. The test must stop here, since the
            // casts below would turn -1 into a huge subscript.
            ASSERT_GE(index, 0) << slot;
            // Zero is a valid attachment index, so only a negative one means the slot has no
            // picture.
            EXPECT_GE(skeleton->slots[static_cast<std::size_t>(index)].attachment, 0) << slot << " has no picture";
            for (const engine::Animation& animation : skeleton->animations) {
                const auto& touched = animation.touched.slots;
                // An empty list means the animation touches no slot at all. Otherwise the list is
                // indexed by slot, and a zero entry means this slot is left alone. An animation
                // that keyed a garment could overrule what the child has put on or taken off.
                EXPECT_TRUE(touched.empty() || touched[static_cast<std::size_t>(index)] == 0)
                    << animation.name << " keys " << slot;
            }
        }
    }
}

TEST(DressUpArt, ApronsAreWornOverTopsAndBottoms) {
    const auto skeleton = dressUpSkeleton();
    // Slots are compared by their index, which is the order they are painted in: a later slot
    // covers an earlier one. Starting at -1 lets the first slot found replace it.
    int lastShirtOrBottom = -1;
    for (const std::string& slot : slotsOf(kBottom))
        lastShirtOrBottom = std::max(lastShirtOrBottom, skeleton->findSlot(slot));
    // Set 1 is the everyday shirt and sets 2 to 6 are the five tops. Only the shirt slots count
    // here; the hand slots of a set are not compared with the aprons.
    for (int set = 1; set <= 6; ++set)
        lastShirtOrBottom = std::max(lastShirtOrBottom, skeleton->findSlot("Cloth_" + std::to_string(set) + "/Shirt"));
    for (const std::string& apron : slotsOf(kApron)) EXPECT_GT(skeleton->findSlot(apron), lastShirtOrBottom) << apron;
}

TEST(DressUpArt, TheSkeletonHasEveryMoveTheSceneAsksFor) {
    const auto skeleton = dressUpSkeleton();
    for (const char* move : {"Speaking", "Idle", "Idle_EB", "Happy", "Happy_Up", "Happy_Down", "Happy_Left", "Down",
                             "Laughing", "Wear_Cloth"}) {
        // The scene looks its moves up by name, so a renamed move shows up here as null. A move
        // that exists but lasts no time is refused as well.
        const engine::Animation* animation = skeleton->findAnimation(move);
        ASSERT_NE(animation, nullptr) << move;
        EXPECT_GT(animation->duration, 0) << move;
    }
}

// The saved photo is the frame's picture and nothing around it: its corner stars were once centred on the picture's
// edge, and cut in half by it.
TEST(DressUpArt, TheFramesCornerStarsLieWholeInsideItsPicture) {
    // The device is only needed to decode the PNG, so its own 8 x 8 size has no bearing on the
    // picture read.
    const auto device = platform::makeSoftwareGraphics(8, 8, "");
    ASSERT_TRUE(device);
    const auto frame = device->readPng(std::string(GROCERY_RESOURCES) + "/1x/phase8_photo_frame.png");
    ASSERT_TRUE(frame);
    // Round its edge, three pixels deep, there is only the frame's cream.
    constexpr int kRing = 3;
    int other = 0;
    for (int y = 0; y < frame->height; ++y)
        for (int x = 0; x < frame->width; ++x) {
            // Skips the inside of the picture. With a width of 100, the columns 0 to 2 and 97 to
            // 99 are checked on every row, and the columns between only on the top and bottom
            // three rows.
            if (x >= kRing && y >= kRing && x < frame->width - kRing && y < frame->height - kRing) continue;
            // Pixels are packed row by row, four bytes each. The cast comes before the
            // multiplication so that the index is computed in the wider type.
            const std::uint8_t* p = &frame->rgba[(static_cast<std::size_t>(y) * frame->width + x) * 4];
            // Each colour channel may be off by three, so a red of 248 to 254 passes and 247
            // counts as other. The alpha must be exactly 255.
            if (std::abs(p[0] - 0xfb) > 3 || std::abs(p[1] - 0xe6) > 3 || std::abs(p[2] - 0xc6) > 3 || p[3] != 255)
                ++other;
        }
    EXPECT_EQ(other, 0);
}

TEST_F(DressUpStage, ThumbnailsAreNoTallerThanNinetyAndSizeTheFlyingPicture) {
    // Only the texture cache is needed, so there is no wait for the panel to grow in.
    open(0.1f);
    engine::TextureCache& textures = game_->textures();
    for (int category = 1; category <= kCategories; ++category) {
        // The first item's picture sets the size that each thumbnail of its category must match
        // exactly.
        const engine::Size first = textures.load(firstItemFile(category))->size;
        for (int item = 1; item <= itemCount(category); ++item) {
            const engine::Size size = textures.load(thumbnailFile(category, item))->size;
            EXPECT_LE(size.height, 90) << thumbnailFile(category, item);
            EXPECT_EQ(size.width, first.width) << thumbnailFile(category, item);
            EXPECT_EQ(size.height, first.height) << thumbnailFile(category, item);
        }
        // A button swaps between these two pictures, and equal sizes keep it from changing size
        // when it does.
        const engine::Size off = textures.load(categoryButtonFile(category, false))->size;
        const engine::Size on = textures.load(categoryButtonFile(category, true))->size;
        EXPECT_EQ(off.width, on.width);
        EXPECT_EQ(off.height, on.height);
    }
    const engine::Size caps = textures.load(thumbnailFile(kCap, 1))->size;
    const engine::Size everyday = textures.load("phase8_Default_top.png")->size;
    EXPECT_EQ(everyday.width, caps.width);
    EXPECT_EQ(everyday.height, caps.height);
}

TEST_F(DressUpStage, NothingToBeTouchedOverlapsOnceTheWardrobeHasGrown) {
    // The default wait of open lets the growing finish. Controls measured while still small could
    // hide an overlap.
    phase8_dressup& room = open();
    std::vector<const engine::Node*> controls{room.cameraButton(), room.doneButton(), room.upArrow(), room.downArrow()};
    // The list holds the four buttons at 0 to 3, the five categories at 4 to 8 and the four caps
    // of page one at 9 to 12. A failure names its pair by these numbers.
    for (int category = 1; category <= kCategories; ++category) controls.push_back(room.categoryButton(category));
    for (int item = 1; item <= kPageSize; ++item) controls.push_back(room.thumbnail(kCap, item));
    for (std::size_t a = 0; a < controls.size(); ++a)
        for (std::size_t b = a + 1; b < controls.size(); ++b)
            EXPECT_FALSE(controls[a]->boundingBox().meets(controls[b]->boundingBox())) << a << " and " << b;
}

}  // namespace
}  // namespace level8::testing
