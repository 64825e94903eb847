// The shopkeeper's family in front of the shop: where each stands, how it idles and how it answers a tap.

#include <string>

#include "engine/actions/actions.h"
#include "engine/audio/audio.h"
#include "engine/scene/sprite.h"
#include "engine/skeleton/skeleton_node.h"
#include "menus/main_screen.h"
#include "toolkit/idle_loop.h"
#include "toolkit/scene_helpers.h"
#include "toolkit/timed_actions.h"

namespace {

constexpr const char* kIdleTail[] = {"Idle_EB", "Idle", "Idle"};  // Queued after each random pick.
constexpr float kReactionLock = 4.0f;

// One row holds all that sets a character apart. `skeleton` is a bare name: addCharacters adds
// ".json" and ".atlas", and characterSkeletons hands it out as it is.
struct Character {
    const char* skeleton;
    engine::Vec2 position;
    int z;
    float scale;
    const char* firstAnimation;
    // Refers to an array that lives as long as the table row it was written in. A row filled from
    // a temporary list would be left pointing at nothing, so keep the lists inside the table.
    std::initializer_list<const char*> idleList;
    const char* reaction;
    const char* reactionSound;
};

// In the order of the screen's list: the skateboarder, the yellow cat, the shopkeeper, the mother, the baby.
const Character kCharacters[MainScreen::kCharacterCount] = {
    {"Sket_back",
     {1800, 90},
     3,
     0.72f,
     "Idle_EB",
     {"Idle_EB", "Idle", "Left", "Right"},
     "Happy",
     "Sket bord back_happy.mp3"},
    {"Cat_Yelow", {740, 217}, 0, 0.3f, "Idle", {"Idle_EB", "Idle", "Right", "Left"}, "Jump", "Cat Red _Jump.mp3"},
    {"MainCharacter",
     {536, 60},
     0,
     0.33f,
     "Idle",
     {"Idle_EB", "Idle", "Jump", "Happy", "Idle_EB", "Idle"},
     "Tap",
     "Dog_Tap.mp3"},
    {"Mom_2",
     {100, 36},
     0,
     0.7f,
     "Idle",
     {"Idle_Eb", "Idle", "Right", "Left", "Down"},
     "Laughing",
     "Mom2_Laughing.mp3"},
    {"cat_baby_front",
     {263, 166},
     2,
     0.5f,
     "Idle",
     {"Idle_EB", "Idle", "Right", "Left", "Down"},
     "Happy_Clapping",
     "Cat baby front_Happy_Clapping.mp3"},
};

// Who answers first where characters overlap.
constexpr int kTapOrder[] = {3, 2, 1, 4, 5};

// The skateboarder starts at x 1800 with the same y, so he rolls in level, from 0.5 s to 1.0 s.
constexpr engine::Vec2 kSkateboardStop{923, 90};
constexpr float kRollInAt = 0.5f;
constexpr float kRollInSeconds = 0.5f;
// Well after he has stopped at 1.0 s, so the shadow at {925, 94} does not lie there waiting for
// him.
constexpr float kSliderShadowAt = 2.0f;

struct Prop {
    const char* picture;
    engine::Vec2 position;
    int z;
    float scaleX, scaleY;
};
constexpr float kTyreScale = 0.8f;
constexpr Prop kShadows[] = {{"DropShadow.png", {113, 77}, 0, 0.3f, 0.3f},
                             {"DropShadow.png", {541, 80}, 0, 0.3f, 0.3f},
                             {"DropShadow.png", {741, 224}, 0, 0.2f, 0.2f}};
constexpr Prop kTrolleyShadow{"Phase6_trollysadow.png", {303, 122}, 0, 0.8f, 0.8f};
constexpr Prop kSliderShadow{"Slider_Shdow.png", {925, 94}, 0, 0.8f, 0.8f};
constexpr engine::Vec2 kTyrePoints[] = {{258, 142}, {382, 135}, {241, 126}, {365, 115}};
constexpr int kTyreZ = 1;
constexpr int kFrontTyreZ = 4;
// Back and front share one position and enclose the baby by z: back part 1, baby 2, front part 3,
// near tyres 4. The far tyres also have z 1 but are added earlier, so the back part covers them. A
// change to one of these values has to keep the order.
constexpr Prop kCartBack{"Phase1_Baby_Cahrt_back-part.png", {281, 195}, 1, 0.8f, 0.8f};
constexpr Prop kCartFront{"Phase1_Baby_Cahrt_front-part.png", {281, 195}, 3, 0.8f, 0.8f};

engine::Sprite* addProp(engine::Node& parent, const Prop& prop) {
    engine::Sprite* sprite = createSprite(&parent, prop.picture, prop.position, prop.z);
    sprite->setScale(prop.scaleX, prop.scaleY);
    return sprite;
}

}  // namespace

std::vector<std::string> MainScreen::characterSkeletons() {
    std::vector<std::string> names;
    for (const Character& kind : kCharacters) names.emplace_back(kind.skeleton);
    return names;
}

// Fills characters_ and idleLists_, which RandomAnimation and reactCharacter read. Where z is
// equal, the order of the calls decides who is drawn on top, so shadows come first.
void MainScreen::addCharacters() {
    for (const Prop& shadow : kShadows) addProp(*this, shadow);
    addProp(*this, kTrolleyShadow);
    engine::Sprite* sliderShadow = addProp(*this, kSliderShadow);
    sliderShadow->setVisible(false);
    sliderShadow->run(engine::sequence(engine::wait(kSliderShadowAt), engine::show()));

    // Takes the number counted from 1, as character() does, and stores the node and its idle list
    // in the same slot, number - 1. RandomAnimation relies on the two matching.
    auto addCharacter = [this](int number) {
        const Character& kind = kCharacters[number - 1];
        const std::string name = kind.skeleton;
        engine::SkeletonNode* character = add(engine::SkeletonNode::create(name + ".json", name + ".atlas"), kind.z);
        character->setScale(kind.scale);
        character->setPosition(kind.position);
        // Played once, not looped, so that the moves queued by RandomAnimation can follow.
        character->setAnimation(kCharacterTrack, kind.firstAnimation, false);
        idleLists_[static_cast<std::size_t>(number - 1)].assign(kind.idleList.begin(), kind.idleList.end());
        characters_[static_cast<std::size_t>(number - 1)] = character;
    };
    for (const int number : {1, 2, 3, 4}) addCharacter(number);
    for (std::size_t i = 0; i < std::size(kTyrePoints); ++i) {
        engine::Sprite* tyre = createSprite(this, "Phase6_trollytyre.png", kTyrePoints[i], kTyreZ);
        // The negative horizontal scale mirrors the picture; its size is still 0.8 both ways.
        tyre->setScale(-kTyreScale, kTyreScale);
        // The near tyres stand in front of the cart.
        if (i >= 2) tyre->setLocalZOrder(kFrontTyreZ);
    }
    addProp(*this, kCartBack);
    addCharacter(5);
    addProp(*this, kCartFront);

    // Has to follow addCharacter(1), which sets the pointer. While this sequence runs the
    // skateboarder counts as busy, so reactCharacter passes him over until he has stopped.
    character(1)->run(engine::sequence(engine::wait(kRollInAt), engine::moveTo(kRollInSeconds, kSkateboardStop)));
}

void MainScreen::RandomAnimation() {
    for (std::size_t i = 0; i < characters_.size(); ++i) {
        engine::SkeletonNode* character = characters_[i];
        // A slot without a character is skipped, so the timer may also run when some are not
        // built.
        if (character) queueIdleMove(*character, idleLists_[i], kIdleTail);
    }
}

// Gives the tap to the first character in kTapOrder that is under the point and idle, and tells
// the caller whether anyone took it. Where shopkeeper and yellow cat overlap, the first tap makes
// the shopkeeper react, and a second within 4 s goes to the cat.
bool MainScreen::reactCharacter(engine::Vec2 point) {
    for (const int number : kTapOrder) {
        engine::SkeletonNode* tapped = character(number);
        // An action of any kind counts as busy, both the lock set below and the roll-in.
        // Animations on the skeleton's track do not count, so an idling character can still be
        // tapped.
        if (!tapped->boundingBox().contains(point) || tapped->runningActions() > 0) continue;
        const Character& kind = kCharacters[number - 1];
        // Removes the idle moves that are playing or queued; the setup pose then clears what they
        // left behind, so the reaction starts from a neutral stance.
        tapped->clearTracks();
        tapped->setToSetupPose();
        tapped->setAnimation(kCharacterTrack, kind.reaction, false);
        // Busy for the next four seconds: a second tap goes to whoever stands behind.
        tapped->run(engine::wait(kReactionLock));
        engine::Audio::current().playEffect(kind.reactionSound);
        return true;
    }
    return false;
}
