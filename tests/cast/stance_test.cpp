// The baked characters measured as the scenes show them: how tall they stand, how far they reach behind their origin
// (a scene walks them off the screen by that much), and where their heads and paws are while they stand at a counter
// or a trolley. Each animation is caught at many moments, since a pose between keys can reach further than the keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_data.h"

namespace {

using engine::Affine;
using engine::Rect;
using engine::Skeleton;
using engine::SkeletonData;

std::shared_ptr<const SkeletonData> baked(const std::string& name) {
    const std::string folder = GROCERY_RESOURCES;
    return SkeletonData::load(folder + "/" + name + ".json", folder + "/" + name + ".atlas");
}

// The picture that one slot draws now, or nothing.
const engine::DrawnPart* drawn(const Skeleton& skeleton, const std::string& slot) {
    const int index = skeleton.findSlot(slot);
    if (index < 0) return nullptr;
    const auto& attachments = skeleton.data().slots[static_cast<std::size_t>(index)].attachments;
    for (const engine::DrawnPart& part : skeleton.drawnParts()) {
        for (const auto& attachment : attachments) {
            if (part.attachment == &attachment) return &part;
        }
    }
    return nullptr;
}

// What one slot covers in skeleton space now; empty when it draws nothing.
Rect partBox(const Skeleton& skeleton, const std::string& slot) {
    const engine::DrawnPart* part = drawn(skeleton, slot);
    return part ? part->toSkeleton.bounds(part->attachment->rect) : Rect{};
}

// The lowest point of a round part: the ellipse that fills its picture, as turned now.
float roundBottom(const Skeleton& skeleton, const std::string& slot) {
    const engine::DrawnPart* part = drawn(skeleton, slot);
    if (!part) return std::numeric_limits<float>::infinity();
    const Rect& rect = part->attachment->rect;
    const engine::Vec2 centre = part->toSkeleton(rect.centre());
    const float across = part->toSkeleton.xAxis.y * rect.width / 2, up = part->toSkeleton.yAxis.y * rect.height / 2;
    return centre.y - std::sqrt(across * across + up * up);
}

// The middle of the bottom edge of a slot's picture as turned now: for a leg, the middle of its sole.
engine::Vec2 solePoint(const Skeleton& skeleton, const std::string& slot) {
    const engine::DrawnPart* part = drawn(skeleton, slot);
    if (!part) return {0, std::numeric_limits<float>::infinity()};
    const Rect& rect = part->attachment->rect;
    return part->toSkeleton({rect.centre().x, rect.y});
}

float sole(const Skeleton& skeleton, const std::string& slot) {
    return solePoint(skeleton, slot).y;
}

struct Reach {
    float left = std::numeric_limits<float>::infinity();
    float right = -std::numeric_limits<float>::infinity();
    float top = -std::numeric_limits<float>::infinity();
    float lowestTop = std::numeric_limits<float>::infinity();
    float headBottom = std::numeric_limits<float>::infinity();  // The lowest the head's picture comes.
    float pawLow = std::numeric_limits<float>::infinity();      // Both paws' centres, lowest and highest.
    float pawHigh = -std::numeric_limits<float>::infinity();
};

// Plays each animation through once and keeps the extremes of every moment.
Reach measure(const std::string& name, const std::vector<std::string>& animations) {
    const auto data = baked(name);
    Reach reach;
    for (const std::string& animation : animations) {
        Skeleton skeleton(data);
        EXPECT_TRUE(skeleton.hasAnimation(animation)) << name << " " << animation;
        skeleton.setAnimation(1, animation, false);
        const float length = skeleton.duration(animation);
        constexpr int kMoments = 40;
        for (int i = 0; i <= kMoments; ++i) {
            skeleton.update(i == 0 ? 0.2f : length / kMoments);  // The first step lets the 0.1 s blend end.
            const Rect all = skeleton.bounds(Affine{});
            for (const engine::DrawnPart& part : skeleton.drawnParts()) {
                // Pictures are round-ended cut-outs: the ellipse filling each one is nearer its ink, once turned,
                // than the corners of its box.
                const Rect& rect = part.attachment->rect;
                const engine::Vec2 centre = part.toSkeleton(rect.centre());
                const float across = part.toSkeleton.xAxis.x * rect.width / 2;
                const float up = part.toSkeleton.yAxis.x * rect.height / 2;
                const float half = std::sqrt(across * across + up * up);
                reach.left = std::min(reach.left, centre.x - half);
                reach.right = std::max(reach.right, centre.x + half);
            }
            reach.top = std::max(reach.top, all.top());
            reach.lowestTop = std::min(reach.lowestTop, all.top());
            reach.headBottom = std::min(reach.headBottom, roundBottom(skeleton, "head"));
            for (const char* paw : {"paw_near", "paw_far"}) {
                const Rect box = partBox(skeleton, paw);
                if (box.empty()) continue;
                reach.pawLow = std::min(reach.pawLow, box.centre().y);
                reach.pawHigh = std::max(reach.pawHigh, box.centre().y);
            }
        }
    }
    return reach;
}

const std::vector<std::string> kMothers = {"Mom_1", "Mom_2", "Mom_3", "Mom_4"};

TEST(Stance, WhatTheScenesAskOfEachCharacterFits) {
    struct Ask {
        std::vector<std::string> who;
        std::vector<std::string> animations;
        float tallLeast, tallMost;  // Skeleton units, at every moment of those animations.
        float behindMost;           // Units left of the origin it may reach (a mirrored one: right).
        bool mirrored;
        const char* scene;
    };
    // Only the walks count for how far behind it reaches: that is how the scenes take a character off the screen.
    const std::vector<std::string> walks = {"Walk_step_1", "Walk_step_2", "Walk_step_3"};
    const std::vector<Ask> asks = {
        {kMothers, walks, 610, 660, 108, false, "the aisle and the food counter walk her off to the left"},
        {{"Shopkeeper"}, walks, 635, 690, 126, true, "the shelf puzzle walks him off mirrored"},
    };
    for (const Ask& ask : asks) {
        for (const std::string& who : ask.who) {
            const Reach reach = measure(who, ask.animations);
            const float behind = ask.mirrored ? reach.right : -reach.left;
            EXPECT_LE(behind, ask.behindMost) << who << ": " << ask.scene;
            EXPECT_GE(reach.lowestTop, ask.tallLeast) << who << " stands too short";
            EXPECT_LE(reach.top, ask.tallMost) << who << " stands too tall";
        }
    }
}

TEST(Stance, MothersShowTheirPawsOverTheGiftBox) {
    // Gift wrapping stands her at (570,100) at 0.9 behind a box whose top is at y 432; while she waits her paws rest
    // near y 476, and her head never sinks behind the box, not even when she laughs or is sad.
    constexpr float kScale = 0.9f, kFeet = 100, kBoxTop = 432, kPaws = 476;
    const std::vector<std::string> waiting = {"Idle", "Idle_EB", "Right", "Left", "Up", "Down"};
    const std::vector<std::string> reacting = {"Laughing", "Happy", "Sad"};
    for (const std::string& who : kMothers) {
        for (const std::string& animation : waiting) {
            const Reach reach = measure(who, {animation});
            EXPECT_GT(kFeet + kScale * reach.pawLow, kBoxTop) << who << "'s paws drop behind the box in " << animation;
            EXPECT_LT(std::fabs(kFeet + kScale * (reach.pawLow + reach.pawHigh) / 2 - kPaws), 30)
                << who << " " << animation;
        }
        std::vector<std::string> all = waiting;
        all.insert(all.end(), reacting.begin(), reacting.end());
        EXPECT_GT(kFeet + kScale * measure(who, all).headBottom, kBoxTop) << who << "'s head sinks into the box";
    }
}

TEST(Stance, AWaitingMotherKeepsHerRaisedPawClearOfHerCheek) {
    // While she waits and looks about, her far paw is held up beside her jaw and drawn behind the head: tipping the
    // head into it would hide it behind the cheek. Measured in the head's picture, the paw's middle stays outside the
    // oval that fills it, with a margin: 1 is on the oval.
    constexpr float kClear = 1.6f;
    for (const std::string& who : kMothers) {
        const auto data = baked(who);
        for (const char* animation : {"Idle", "Idle_EB", "Right", "Left", "Up", "Down"}) {
            Skeleton skeleton(data);
            skeleton.setAnimation(1, animation, false);
            const float length = skeleton.duration(animation);
            float nearest = std::numeric_limits<float>::infinity();
            constexpr int kMoments = 40;
            for (int i = 0; i <= kMoments; ++i) {
                skeleton.update(i == 0 ? 0.2f : length / kMoments);
                const engine::DrawnPart* head = drawn(skeleton, "head");
                const engine::DrawnPart* paw = drawn(skeleton, "paw_far");
                ASSERT_TRUE(head && paw) << who;
                const auto into = head->toSkeleton.inverse();
                ASSERT_TRUE(into) << who;
                const Rect& face = head->attachment->rect;
                const engine::Vec2 at = (*into)(paw->toSkeleton(paw->attachment->rect.centre())) - face.centre();
                const float x = at.x / (face.width / 2), y = at.y / (face.height / 2);
                nearest = std::min(nearest, x * x + y * y);
            }
            EXPECT_GT(nearest, kClear) << who << "'s far paw slides behind her cheek in " << animation;
        }
    }
}

// A leg's paw as turned now: the round bottom of its picture, as wide as the leg, which rolls on the floor.
struct Paw {
    engine::Vec2 middle;  // The middle of the round bottom.
    float radius = 0;
    float angle = 0;  // Radians, counter-clockwise.
    float lowest() const { return middle.y - radius; }
};

Paw paw(const Skeleton& skeleton, const std::string& leg) {
    const engine::DrawnPart* part = drawn(skeleton, leg);
    if (!part) return {{0, std::numeric_limits<float>::infinity()}};
    const Rect& rect = part->attachment->rect;
    const engine::Vec2 across = part->toSkeleton.xAxis;
    return {part->toSkeleton({rect.centre().x, rect.y + rect.width / 2}),
            rect.width / 2 * std::sqrt(across.x * across.x + across.y * across.y), std::atan2(across.y, across.x)};
}

TEST(Stance, AWalkingMotherStandsOnHerFootAndStridesAtTheScenesPace) {
    // The scenes carry a walking mother at 220 (the food counter) to 280 (the gift table, the recycling yard) of her
    // own units a second. Through the walk they play, the paw she stands on, the lower one, stays on the floor and
    // rolls back under her at that pace, so that it stays put on the floor while she moves on. The far paw stands a
    // little higher than the near one, further back on the floor: each is measured from where it stands still.
    constexpr float kSlowest = 220, kFastest = 280, kOffTheFloor = 3;
    constexpr float kMoment = 0.01f;
    for (const std::string& who : kMothers) {
        const auto data = baked(who);
        Skeleton skeleton(data);
        const float floorNear = paw(skeleton, "leg_near").lowest(), floorFar = paw(skeleton, "leg_far").lowest();
        skeleton.setAnimation(1, "Walk_step_1", false);
        for (int i = 0; i < 2; ++i) skeleton.addAnimation(1, "Walk_step_2", false);
        skeleton.addAnimation(1, "Walk_step_3", false);
        const float length =
            skeleton.duration("Walk_step_1") + 2 * skeleton.duration("Walk_step_2") + skeleton.duration("Walk_step_3");
        float rolled = 0, time = 0, off = 0;
        int before = -1;  // The leg she stood on a moment ago: 0 the near one, 1 the far one.
        Paw last;
        skeleton.update(0);
        for (float now = 0; now < length - kMoment / 2; now += kMoment) {
            const Paw near = paw(skeleton, "leg_near"), far = paw(skeleton, "leg_far");
            const float nearUp = near.lowest() - floorNear, farUp = far.lowest() - floorFar;
            const int down = nearUp <= farUp ? 0 : 1;
            const Paw& standing = down == 0 ? near : far;
            off = std::max(off, std::fabs(std::min(nearUp, farUp)));
            if (down == before) {
                // The point of the paw on the floor moves with the paw's middle and rolls round it.
                rolled -= standing.middle.x - last.middle.x + standing.radius * (standing.angle - last.angle);
                time += kMoment;
            }
            before = down;
            last = standing;
            skeleton.update(kMoment);
        }
        ASSERT_GT(time, length / 2) << who;
        const float pace = rolled / time;
        EXPECT_GE(pace, kSlowest) << who << " walks slower than the scenes carry her: her feet skate";
        EXPECT_LE(pace, kFastest) << who << " walks faster than the scenes carry her: her feet skate";
        EXPECT_LT(off, kOffTheFloor) << who << "'s standing paw leaves the floor by " << off;
    }
}

TEST(Stance, IdlesBreatheAndSwayWhereAChildSeesIt) {
    // Standing still, a grown-up's head rises with each breath and sways, by at least this share of its height,
    // while both feet stay where they stand.
    constexpr float kLeast = 0.015f;
    for (const std::string who :
         {"Shopkeeper", "MainCharacter", "Cat_Yelow", "Dress-up", "Sket_back", "cat_1", "cat_2"}) {
        const auto data = baked(who);
        Skeleton skeleton(data);
        const float tall = skeleton.bounds(Affine{}).top();
        const float near = sole(skeleton, "leg_near"), far = sole(skeleton, "leg_far");
        skeleton.setAnimation(1, "Idle", false);
        const float length = skeleton.duration("Idle");
        std::vector<engine::Vec2> head;
        float feet = 0;
        constexpr int kMoments = 40;
        for (int i = 0; i <= kMoments; ++i) {
            skeleton.update(i == 0 ? 0 : length / kMoments);
            head.push_back(partBox(skeleton, "head").centre());
            feet = std::max(
                {feet, std::fabs(sole(skeleton, "leg_near") - near), std::fabs(sole(skeleton, "leg_far") - far)});
        }
        const Rect travel = Rect::enclosing(head);
        EXPECT_GE(travel.height, kLeast * tall) << who << " hardly breathes";
        EXPECT_GE(travel.width, kLeast * tall) << who << " hardly sways";
        EXPECT_LT(feet, 1) << who << "'s feet move while he stands";
    }
}

TEST(Stance, JoyAndLaughterKeepTheFeetOnTheFloor) {
    // They hop, crouch, shake with laughter and tap a foot, but no foot ever sinks through the floor they stand on
    // (or the skateboard's deck).
    struct Row {
        std::string who;
        std::vector<std::string> reactions;
    };
    std::vector<Row> rows = {{"Dress-up", {"Happy_Up", "Happy_Down", "Happy_Left", "Happy", "Laughing"}}};
    for (const std::string who : {"Shopkeeper", "MainCharacter", "Cat_Yelow", "Sket_back", "cat_1", "cat_2", "Mom_1",
                                  "Mom_2", "Mom_3", "Mom_4"}) {
        rows.push_back({who, {"Happy", "Laughing"}});
    }
    for (const auto& [who, reactions] : rows) {
        const auto data = baked(who);
        const Skeleton standing(data);
        const float floor = std::min(sole(standing, "leg_near"), sole(standing, "leg_far"));
        for (const std::string& reaction : reactions) {
            Skeleton skeleton(data);
            skeleton.setAnimation(1, reaction, false);
            const float length = skeleton.duration(reaction);
            float lowest = floor;
            constexpr int kMoments = 40;
            for (int i = 0; i <= kMoments; ++i) {
                skeleton.update(i == 0 ? 0 : length / kMoments);
                lowest = std::min({lowest, sole(skeleton, "leg_near"), sole(skeleton, "leg_far")});
            }
            EXPECT_GT(lowest, floor - 1) << who << " " << reaction << ": a foot sinks " << floor - lowest
                                         << " into the floor";
        }
    }
}

TEST(Stance, TheSkateboarderRidesWithHisFeetOnTheDeckAndTheWheelsTurning) {
    // His walks and steps are rides: at every moment both feet stand on the deck, neither floating above it nor
    // sunk into it, and the wheels roll.
    const std::vector<std::string> rides = {"Walk_step_1",
                                            "Walk_step_2",
                                            "Walk_step_3",
                                            "Walk_step_1_withboy",
                                            "Walk_step_2_withboy",
                                            "Walk_step_3_withboy",
                                            "One_Step_Walk_WithBaby",
                                            "BackWalk_With_Baby"};
    const auto data = baked("Sket_back");
    const auto feet = [](const Skeleton& skeleton) {
        const float deck = partBox(skeleton, "board").top();
        return std::pair{sole(skeleton, "leg_near") - deck, sole(skeleton, "leg_far") - deck};
    };
    const auto standing = feet(Skeleton(data));
    for (const std::string& ride : rides) {
        Skeleton skeleton(data);
        ASSERT_TRUE(skeleton.hasAnimation(ride)) << ride;
        skeleton.setAnimation(1, ride, false);
        const float length = skeleton.duration(ride);
        std::set<std::string> wheels;
        float sinks = 0, floats = 0;  // Below and above where the feet stand on the deck.
        constexpr int kMoments = 40;
        for (int i = 0; i <= kMoments; ++i) {
            skeleton.update(i == 0 ? 0.1f : length / kMoments);
            const auto [near, far] = feet(skeleton);
            for (const float off : {near - standing.first, far - standing.second}) {
                sinks = std::max(sinks, -off);
                floats = std::max(floats, off);
            }
            const engine::DrawnPart* wheel = drawn(skeleton, "wheel_left");
            wheels.insert(wheel ? wheel->attachment->name : "");
        }
        EXPECT_LT(sinks, 3) << ride << ": a foot sinks " << sinks << " into the deck";
        EXPECT_LT(floats, 3) << ride << ": a foot floats " << floats << " above the deck";
        EXPECT_GE(wheels.size(), 3u) << ride << ": the board does not roll";
    }
}

}  // namespace

// Where a point lies against the ellipse that fills a slot's picture as drawn now: below 1 inside, above 1 outside.
float insideOf(const Skeleton& skeleton, const std::string& slot, engine::Vec2 point) {
    const engine::DrawnPart* part = drawn(skeleton, slot);
    if (!part) return std::numeric_limits<float>::infinity();
    const Rect& rect = part->attachment->rect;
    const engine::Vec2 centre = part->toSkeleton(rect.centre());
    const engine::Affine& m = part->toSkeleton;
    // Back into the picture's own space, where the ellipse is a circle of radius 1.
    const float dx = point.x - centre.x, dy = point.y - centre.y;
    const float det = m.xAxis.x * m.yAxis.y - m.yAxis.x * m.xAxis.y;
    const float u = (dx * m.yAxis.y - dy * m.yAxis.x) / det / (rect.width / 2);
    const float v = (dy * m.xAxis.x - dx * m.xAxis.y) / det / (rect.height / 2);
    return std::sqrt(u * u + v * v);
}

TEST(Stance, TheDriverHoldsARoundWheelAndWavesWhereHeIsSeen) {
    // The steering wheel's rim lies at 0.83 of its picture's half width (the rest is its outline). While he drives,
    // brakes, idles, laughs or looks, both paws hold the rim, and the wheel turns as a round wheel. In his happy
    // moves the far paw lets go and waves clear of his head and the wheel, inside the cab's window, while the near
    // paw keeps hold.
    constexpr float kRim = 0.83f, kOffRim = 0.2f;
    const auto data = baked("Driver");
    struct Move {
        const char* name;
        bool waves;
    };
    const Move moves[] = {{"Idle", false},     {"Idle_EB", false}, {"Drive_EB", false},
                          {"carbreak", false}, {"Laugh", false},   {"Left", false},
                          {"Happy", true},     {"Happy_EB", true}, {"Happy_Left", true}};
    for (const Move& move : moves) {
        Skeleton skeleton(data);
        ASSERT_TRUE(skeleton.hasAnimation(move.name)) << move.name;
        skeleton.setAnimation(1, move.name, false);
        const float length = skeleton.duration(move.name);
        float offRim = 0, misshapen = 0;
        float least = std::numeric_limits<float>::infinity(), most = -least;  // the wheel's turn, in radians
        bool waveSeen = false;
        constexpr int kMoments = 60;
        for (int i = 0; i <= kMoments; ++i) {
            skeleton.update(i == 0 ? 0.2f : length / kMoments);
            const engine::DrawnPart* wheel = drawn(skeleton, "wheel");
            ASSERT_NE(wheel, nullptr);
            const engine::Affine& m = wheel->toSkeleton;
            const float across = std::hypot(m.xAxis.x, m.xAxis.y), up = std::hypot(m.yAxis.x, m.yAxis.y);
            misshapen = std::max({misshapen, std::fabs(across / up - 1),
                                  std::fabs(m.xAxis.x * m.yAxis.x + m.xAxis.y * m.yAxis.y) / (across * up)});
            least = std::min(least, std::atan2(m.xAxis.y, m.xAxis.x));
            most = std::max(most, std::atan2(m.xAxis.y, m.xAxis.x));
            for (const char* paw : {"paw_near", "paw_far"}) {
                const engine::Vec2 at = partBox(skeleton, paw).centre();
                const bool letGo = move.waves && std::string(paw) == "paw_far";
                if (!letGo) {
                    offRim = std::max(offRim, std::fabs(insideOf(skeleton, "wheel", at) - kRim));
                } else if (insideOf(skeleton, "head", at) > 1.05f && insideOf(skeleton, "wheel", at) > 1.05f &&
                           at.x > -30 && at.x < 146 && at.y > 215 && at.y < 338) {
                    waveSeen = true;
                }
            }
        }
        EXPECT_LT(offRim, kOffRim) << move.name << ": a paw leaves the wheel's rim";
        EXPECT_LT(misshapen, 0.01f) << move.name << ": the wheel is not drawn round";
        if (std::string(move.name) == "Drive_EB") {
            EXPECT_GT((most - least) * 180 / 3.14159f, 40) << "the wheel stands";
        }
        if (move.waves) {
            EXPECT_TRUE(waveSeen) << move.name << ": the wave is hidden behind his head or the wheel";
        }
    }
}

TEST(Stance, TheKittensClapAtTheChestWithPawsThatMeet) {
    // Seen from the front, each clap brings the paws together above the middle of the body, where they touch
    // without passing into each other, and opens them well apart between claps.
    for (const char* kitten :
         {"cat_baby_front", "cat_baby_front_1", "cat_baby_front_2", "cat_baby_front_3", "cat_baby_front_4"}) {
        Skeleton skeleton(baked(kitten));
        ASSERT_TRUE(skeleton.hasAnimation("Happy_Clapping")) << kitten;
        skeleton.setAnimation(1, "Happy_Clapping", false);
        const float length = skeleton.duration("Happy_Clapping");
        // The ellipse that fills a paw's picture, across: its middle and its half width.
        const auto across = [&](const char* slot) {
            const engine::DrawnPart* part = drawn(skeleton, slot);
            const Rect& rect = part->attachment->rect;
            const engine::Affine& m = part->toSkeleton;
            return std::pair{m(rect.centre()), std::hypot(m.xAxis.x * rect.width / 2, m.yAxis.x * rect.height / 2)};
        };
        int claps = 0;
        bool apart = true;
        float widest = 0, deepest = std::numeric_limits<float>::infinity();
        constexpr int kMoments = 140;
        for (int i = 0; i <= kMoments; ++i) {
            skeleton.update(i == 0 ? 0.2f : length / kMoments);
            const auto [left, leftHalf] = across("paw_l");
            const auto [right, rightHalf] = across("paw_r");
            const float gap = (right.x - rightHalf) - (left.x + leftHalf);
            widest = std::max(widest, gap);
            deepest = std::min(deepest, gap);
            if (apart && gap < 2) {
                ++claps;
                EXPECT_GT(std::min(left.y, right.y), partBox(skeleton, "body").centre().y)
                    << kitten << ": clap " << claps << " is below the chest";
            }
            apart = gap > 20 || (apart && gap >= 2);
        }
        EXPECT_GE(claps, 3) << kitten << ": the paws do not meet";
        EXPECT_GT(deepest, -8) << kitten << ": the paws pass into each other";
        EXPECT_GT(widest, 80) << kitten << ": the claps are small";
    }
}
