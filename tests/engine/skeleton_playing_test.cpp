/*
 * Checks how a Skeleton turns animations into a pose, without a scene or graphics. Each test makes
 * its own skeleton over the shared cat data, starts or queues animations on numbered tracks, moves
 * time on with update, and then reads bones, drawn parts or track state. Keys are applied on top
 * of the setup pose, higher tracks override lower ones, and a change of animation blends over a
 * tenth of a second. Most expected numbers follow from the setup pose and the time played, so a
 * change to the cat fixture changes them too.
 */
#include "engine/skeleton/skeleton.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace engine {
namespace {

constexpr int kTrack = 1;

std::shared_ptr<const SkeletonData> cat() {
    // Loaded on the first call and shared from then on. The data is const, so skeletons cannot
    // disturb each other through it.
    static const auto data = [] {
        const std::string folder = std::string(std::getenv("GROCERY_TEST_DATA")) + "/animated";
        return SkeletonData::load(folder + "/cat.json", folder + "/cat.atlas");
    }();
    return data;
}

const BonePose& bone(const Skeleton& skeleton, const char* name) {
    // The name must be one the cat has, as the index found is used unchecked.
    return skeleton.pose().bones[skeleton.data().findBone(name)];
}

const char* playing(const Skeleton& skeleton, int track = kTrack) {
    const Animation* animation = skeleton.current(track);
    // An empty track gives "", so the result can go straight into a string comparison.
    return animation ? animation->name.c_str() : "";
}

const DrawnPart* drawn(const Skeleton& skeleton, const char* slot) {
    const SlotData& data = skeleton.data().slots[skeleton.findSlot(slot)];
    for (const DrawnPart& part : skeleton.drawnParts()) {
        // A drawn part points at its attachment but does not tell its slot. The slot is found by
        // testing whether that pointer lies within the slot's own attachment array. A slot that
        // shows nothing gives null.
        if (part.attachment >= data.attachments.data() &&
            part.attachment < data.attachments.data() + data.attachments.size()) {
            return &part;
        }
    }
    return nullptr;
}

TEST(SkeletonPose, BoundsCoverTheDrawnPartsOnly) {
    Skeleton skeleton(cat());
    // Body 0..100 high, eyes up to 170, the hand on the upturned arm at x 15..25: the hat is not shown.
    EXPECT_EQ(skeleton.bounds({}), (Rect{-30, 0, 60, 170}));
    const Affine placed = Affine::placing({100, 50}, 0, {0.5f, 0.5f});
    EXPECT_EQ(skeleton.bounds(placed), (Rect{85, 50, 30, 85}));

    EXPECT_TRUE(skeleton.setAttachment("hat", "hat"));
    EXPECT_EQ(skeleton.bounds({}).top(), 220);
    // A part at alpha 0 does not count as drawn, so the top falls from the hat's 220 back to 170.
    skeleton.setSlotAlpha(skeleton.findSlot("hat"), 0);
    EXPECT_EQ(skeleton.bounds({}).top(), 170);
    skeleton.setSlotAlpha(skeleton.findSlot("hat"), 1);

    EXPECT_FALSE(skeleton.setAttachment("hat", "crown"));
    EXPECT_FALSE(skeleton.setAttachment("tail", "hat"));
    // An empty name is valid and clears the slot, unlike an unknown one, which is refused. With
    // the body gone, the lowest part left begins at 110.
    EXPECT_TRUE(skeleton.setAttachment("body", ""));
    EXPECT_EQ(skeleton.bounds({}).y, 110);
    skeleton.setToSetupPose();
    EXPECT_EQ(skeleton.bounds({}), (Rect{-30, 0, 60, 170}));

    for (const char* slot : {"body", "eyes", "hand"}) skeleton.setSlotAlpha(skeleton.findSlot(slot), 0);
    // With nothing drawn the box is empty but still sits at the skeleton's placed origin.
    EXPECT_EQ(skeleton.bounds(placed), (Rect{100, 50, 0, 0}));
}

TEST(SkeletonPose, KeysApplyRelativeToTheSetupPoseThroughTheirCurves) {
    struct Case {
        const char* animation;
        float time;
        const char* bone;
        BonePose expected;
    };
    // The expected fields are x, y, rotation and the two scales. Hop lifts the body by 40 from its
    // setup height of 100, so the ease value 0.0198 at 0.1 s gives 100.79. Wave turns the arm by
    // 100 from its setup angle of 90, and its curve gives 0.8024 at half time, hence 170.24.
    const Case cases[] = {
        {"Nod", 0.5f, "head", {0, 50, 45, 1, 1}},       // Angles add.
        {"Nod", 7, "head", {0, 50, 90, 1, 1}},          // The last key holds.
        {"Hop", 0.5f, "body", {0, 120, 0, 1, 1}},       // Ease is half way at half time.
        {"Hop", 0.1f, "body", {0, 100.79f, 0, 1, 1}},   // ...and slow out.
        {"Hop", 1.5f, "body", {0, 120, 0, 1, 1}},       // Linear after the middle key.
        {"Grow", 0.5f, "arm", {20, 0, 90, 2, 1.5f}},    // Scales multiply.
        {"Wave", 0.5f, "arm", {20, 0, 170.24f, 1, 1}},  // Bézier keys.
        {"Point", 0.5f, "arm", {20, 0, 0, 1, 1}},       // A single key holds all along.
    };
    for (const Case& c : cases) {
        // A fresh skeleton for each case, so no earlier animation is blended into the result.
        Skeleton skeleton(cat());
        skeleton.setAnimation(kTrack, c.animation, false);
        skeleton.update(c.time);
        const BonePose& pose = bone(skeleton, c.bone);
        const std::string where = std::string(c.animation) + " at " + std::to_string(c.time);
        EXPECT_NEAR(pose.x, c.expected.x, 0.01f) << where;
        EXPECT_NEAR(pose.y, c.expected.y, 0.01f) << where;
        EXPECT_NEAR(pose.rotation, c.expected.rotation, 0.01f) << where;
        EXPECT_NEAR(pose.scaleX, c.expected.scaleX, 0.001f) << where;
        EXPECT_NEAR(pose.scaleY, c.expected.scaleY, 0.001f) << where;
    }
}

TEST(SkeletonPose, SlotKeysSwapPicturesAndTheGameAlphaSurvives) {
    Skeleton skeleton(cat());
    const int eyes = skeleton.findSlot("eyes");
    skeleton.setSlotAlpha(eyes, 0.5f);
    skeleton.setAnimation(kTrack, "Blink", false);
    skeleton.update(0.1f);
    EXPECT_FLOAT_EQ(drawn(skeleton, "eyes")->alpha, 0.5f);  // Stepped alpha: 1 until the next key.
    EXPECT_EQ(drawn(skeleton, "eyes")->attachment->name, "open");
    EXPECT_EQ(drawn(skeleton, "hat"), nullptr);
    EXPECT_FLOAT_EQ(drawn(skeleton, "hand")->alpha, 0.8f);  // The setup alpha.
    // Updates add up: this reaches 0.25 s and the next one 0.45 s.
    skeleton.update(0.15f);
    EXPECT_EQ(drawn(skeleton, "eyes")->attachment->name, "shut");
    skeleton.update(0.2f);
    EXPECT_EQ(drawn(skeleton, "eyes")->attachment->name, "open");
    // The animation's alpha of 0.5 is multiplied by the game's 0.5, so neither replaces the other.
    EXPECT_FLOAT_EQ(drawn(skeleton, "eyes")->alpha, 0.25f);
    EXPECT_NE(drawn(skeleton, "hat"), nullptr);

    skeleton.setToSetupPose();
    skeleton.clearTracks();
    skeleton.setAnimation(kTrack, "Nod", true);
    skeleton.update(1);
    // Back to the game's 0.5 alone: resetting the pose drops the animated alpha but not the one
    // set through setSlotAlpha.
    EXPECT_FLOAT_EQ(drawn(skeleton, "eyes")->alpha, 0.5f);
    EXPECT_FLOAT_EQ(skeleton.slotAlpha(eyes), 0.5f);
}

TEST(SkeletonTracks, QueuedEntriesHandOverOnTheBeat) {
    Skeleton skeleton(cat());
    skeleton.setAnimation(kTrack, "Nod", true);
    skeleton.addAnimation(kTrack, "Grow", false);
    skeleton.update(0.7f);
    EXPECT_STREQ(playing(skeleton), "Nod");
    EXPECT_EQ(skeleton.queued(kTrack), 1u);
    skeleton.update(0.5f);  // One cycle of Nod ends at 1.0 s: Grow has played 0.2 s.
    EXPECT_STREQ(playing(skeleton), "Grow");
    EXPECT_EQ(skeleton.queued(kTrack), 0u);
    // Grow widens the arm from 1 to 3 in one second, so 0.2 s gives 1.4. The blend from Nod, 0.1 s
    // long, is over by then.
    EXPECT_NEAR(bone(skeleton, "arm").scaleX, 1.4f, 1e-4);
    EXPECT_FALSE(skeleton.isDone(kTrack));
    skeleton.update(5);
    EXPECT_TRUE(skeleton.isDone(kTrack));
    EXPECT_EQ(bone(skeleton, "arm").scaleX, 3);  // A finished track holds its pose.

    skeleton.addAnimation(kTrack, "Nod", false);  // On a finished track: at once.
    EXPECT_EQ(skeleton.queued(kTrack), 0u);
    skeleton.update(0.25f);
    EXPECT_STREQ(playing(skeleton), "Nod");
    EXPECT_NEAR(bone(skeleton, "head").rotation, 22.5f, 1e-3);

    skeleton.addAnimation(3, "Wave", false);  // On an empty track: at once.
    EXPECT_STREQ(playing(skeleton, 3), "Wave");
    EXPECT_EQ(skeleton.queued(3), 0u);
    // A track that was never used can be asked about and reports an empty queue.
    EXPECT_EQ(skeleton.queued(7), 0u);
}

TEST(SkeletonTracks, AFollowerQueuedLateStartsAtItsBeginning) {
    struct Case {
        const char* what;
        float delay;
        float stillNodding;  // After it is queued, 2.5 s into the loop.
        float growing;       // Then, when Grow has played 0.2 s.
    };
    // Nod's cycle lasts one second, so at 2.5 s the running cycle ends at 3.0. In the first case
    // 0.4 s more reaches 2.9, still Nod, and another 0.3 s reaches 3.2, which is 0.2 s into Grow.
    // In the second case the delay of 0.3 s passed long ago. Grow still starts from its beginning
    // and does not skip the overdue time, or the arm would already be at its full 3.
    const Case cases[] = {
        {"behind the third cycle of a loop: when that cycle ends", 0, 0.4f, 0.3f},
        {"after its delay has passed: at once", 0.3f, 0, 0.2f},
    };
    for (const Case& c : cases) {
        Skeleton skeleton(cat());
        skeleton.setAnimation(kTrack, "Nod", true);
        skeleton.update(2.5f);
        skeleton.addAnimation(kTrack, "Grow", false, c.delay);
        // Zero marks the case where the follower starts at once, with no time left to see Nod.
        if (c.stillNodding > 0) {
            skeleton.update(c.stillNodding);
            EXPECT_STREQ(playing(skeleton), "Nod") << c.what;
        }
        skeleton.update(c.growing);
        EXPECT_STREQ(playing(skeleton), "Grow") << c.what;
        EXPECT_NEAR(bone(skeleton, "arm").scaleX, 1.4f, 1e-4) << c.what;
    }
}

TEST(SkeletonTracks, DelaySetAndUnknownNames) {
    Skeleton skeleton(cat());
    skeleton.setAnimation(kTrack, "Nod", true);
    // A delay is counted from the start of the entry before it, so Hop cuts in at 0.3 s without
    // waiting for Nod's cycle to end.
    skeleton.addAnimation(kTrack, "Hop", false, 0.3f);
    skeleton.update(0.35f);
    EXPECT_STREQ(playing(skeleton), "Hop");

    skeleton.addAnimation(kTrack, "Grow", false);
    skeleton.setAnimation(kTrack, "Wave", false);  // Drops Grow from the queue.
    skeleton.update(5);
    EXPECT_STREQ(playing(skeleton), "Wave");

    // Unknown animations and negative tracks are ignored: Wave keeps playing and nothing is queued
    // behind it.
    skeleton.setAnimation(kTrack, "Jump", true);
    skeleton.addAnimation(kTrack, "Jump", true);
    skeleton.setAnimation(-1, "Nod", true);
    skeleton.update(1);
    EXPECT_STREQ(playing(skeleton), "Wave");
    EXPECT_NEAR(bone(skeleton, "arm").rotation, 190, 1e-3);

    Skeleton zero(cat());
    zero.setAnimation(kTrack, "Still", false);
    zero.addAnimation(kTrack, "Nod", false);  // A zero-length entry is finished at once.
    EXPECT_STREQ(playing(zero), "Nod");
}

TEST(SkeletonTracks, ChangesBlendOverATenthOfASecond) {
    Skeleton skeleton(cat());
    skeleton.setAnimation(kTrack, "Nod", false);
    skeleton.update(2);
    EXPECT_EQ(bone(skeleton, "head").rotation, 90);
    skeleton.setAnimation(kTrack, "Grow", false);  // Grow leaves the head at its setup angle.
    // No time has passed since the change, so the blend still shows the old pose in full and the
    // head does not jump.
    EXPECT_EQ(bone(skeleton, "head").rotation, 90);
    skeleton.update(0.05f);
    EXPECT_NEAR(bone(skeleton, "head").rotation, 45, 1e-3);
    // Half way through the blend the old side counts as the arm's setup scale of 1 and Grow has
    // reached 1.1, which gives 1.05.
    EXPECT_NEAR(bone(skeleton, "arm").scaleX, mix(1.0f, 1.1f, 0.5f), 1e-4);
    skeleton.update(0.05f);
    // Exact, because at 0.1 s the blend is complete and nothing of Nod remains.
    EXPECT_EQ(bone(skeleton, "head").rotation, 0);
    EXPECT_NEAR(bone(skeleton, "arm").scaleX, 1.2f, 1e-4);
}

TEST(SkeletonTracks, HigherTracksWinAndClearedTracksHold) {
    Skeleton skeleton(cat());
    skeleton.setAnimation(0, "Wave", true);
    skeleton.setAnimation(0 + 1, "Point", false);
    skeleton.setAnimation(2, "Nod", false);
    skeleton.update(0.5f);
    // Wave and Point both turn the arm. Point is on the higher track, so its angle of 0 stands,
    // while Nod's head is untouched by the others.
    EXPECT_NEAR(bone(skeleton, "arm").rotation, 0, 1e-4);
    EXPECT_NEAR(bone(skeleton, "head").rotation, 45, 1e-4);

    skeleton.clearTrack(2);
    skeleton.update(1);
    EXPECT_STREQ(playing(skeleton, 2), "");
    // Clearing a track stops its animation but leaves the bones where it put them.
    EXPECT_NEAR(bone(skeleton, "head").rotation, 45, 1e-4);

    skeleton.clearTracks();
    skeleton.update(0.25f);
    EXPECT_NEAR(bone(skeleton, "arm").rotation, 0, 1e-4);
    // An empty track counts as done.
    EXPECT_TRUE(skeleton.isDone(0));

    // Held poses stay until this call, which puts the arm back to 90 and the head to 0.
    skeleton.setToSetupPose();
    EXPECT_EQ(bone(skeleton, "arm").rotation, 90);
    EXPECT_EQ(bone(skeleton, "head").rotation, 0);
}

TEST(SkeletonQueries, DurationsAndNames) {
    const Skeleton skeleton(cat());
    EXPECT_EQ(skeleton.duration("Hop"), 2);
    // An unknown name gives a duration of 0, the same as an animation with no length, so
    // hasAnimation is the way to tell them apart.
    EXPECT_EQ(skeleton.duration("hop"), 0);
    EXPECT_EQ(skeleton.duration(""), 0);
    EXPECT_TRUE(skeleton.hasAnimation("Blink"));
    EXPECT_FALSE(skeleton.hasAnimation("Blink "));
    EXPECT_EQ(skeleton.findSlot("tail"), -1);
    EXPECT_STREQ(playing(skeleton), "");
}

}  // namespace
}  // namespace engine
