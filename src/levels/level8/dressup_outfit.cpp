// What the clothes do on the shopkeeper: a garment is a slot of his skeleton that shows or not, so it follows every
// move he makes. Also his praise, his idle faces and his opening line.

#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/sprite.h"
#include "engine/skeleton/skeleton_node.h"
#include "levels/level8/dressup_scene.h"
#include "toolkit/timed_actions.h"

namespace {

constexpr float kPraiseLock = 3.0f;
constexpr const char* kSpeaking = "Speaking";
constexpr const char* kIdle = "Idle";

struct Praise {
    const char* voice;
    bool speaks;  // Whether he moves his mouth to it, in place of his reaction.
};
constexpr Praise kPraises[] = {
    {"AMAZING .mp3", true},  {"COOL .mp3", false},     {"SO PRETTY .mp3", true},   {"GOOD 1 .mp3", false},
    {"LOVELY .mp3", false},  {"SUPERB .mp3", true},    {"WOW .mp3", true},         {"LOVE THIS .mp3", true},
    {"TERRIFIC .mp3", true}, {"BEAUTIFUL .mp3", true}, {"THAT'S NICE .mp3", true},
};

struct Expression {
    const char* animation;
    const char* voice;  // Null for none.
};
// The plain idles come up twice as often as the others.
constexpr Expression kExpressions[] = {
    {"Idle", nullptr},
    {"Idle_EB", nullptr},
    {"Happy_Down", nullptr},
    {"Down", nullptr},
    {"Happy_Left", nullptr},
    {"Happy", "Shopkeepar DressUp_Happy.mp3"},
    {"Idle", nullptr},
    {"Idle_EB", nullptr},
    {"Laughing", "Shopkeepar DressUp_Laughing.mp3"},
    {"Wear_Cloth", "Shopkeepar DressUp_Wear_Cloth.mp3"},
};

// The draws take their range from the table's length, so a row can be added or removed without
// touching them.
constexpr int count(const auto& table) {
    return static_cast<int>(std::size(table));
}

}  // namespace

// Sets every button's picture from the one comparison, so it needn't know which was selected
// before.
void phase8_dressup::selectedButton(int category) {
    panel_.firstPageArrows();
    for (int button = 1; button <= wardrobe::kCategories; ++button)
        categoryButtons_[at(button)]->setTexture(wardrobe::categoryButtonFile(button, button == category));
}

void phase8_dressup::Hide_all() {
    panel_.hideAll();
}

void phase8_dressup::HideSlot(int category) {
    for (const std::string& slot : wardrobe::slotsOf(category)) shopkeeper_->setSlotAlpha(slot, 0);
}

void phase8_dressup::Set_texture() {
    const int category = currentCategory_;
    // The range is checked before chosen_ is indexed; a category outside it counts as nothing
    // chosen.
    const int item = category >= 1 && category <= wardrobe::kCategories ? chosen_[at(category)] : 0;
    if (item > 0) {
        // All slots of the category go dark before the new item's are shown, or the previous
        // garment would show along with it.
        HideSlot(category);
        for (const std::string& slot : wardrobe::slotsOfItem(category, item)) shopkeeper_->setSlotAlpha(slot, 1);
        sparkle_->setPosition(wardrobe::sparklePoint(category));
        sparkle_->resetSystem();
        const char* reaction = wardrobe::reaction(category);
        shopkeeper_->setAnimation(kCharacterTrack, reaction, false);
        // Puts off the next idle expression until the reaction has played out.
        armExpression(GetAnimationDuration(shopkeeper_, reaction));
    }
    // Comes after the reaction on purpose of order: a praise that he speaks sets its own animation
    // on the same track and arms the timer again, so speaking wins over the reaction.
    Random_appreciation();
}

void phase8_dressup::Random_appreciation() {
    engine::Audio& audio = engine::Audio::current();
    audio.playEffect("dress up sparkle.mp3");
    // Draws 1 to 11, hence the - 1 when the table is read: a draw of 11 takes the last row, index
    // 10.
    praiseDraw_ = static_cast<int>(engine::arc4random() % count(kPraises)) + 1;
    // The sparkle has already sounded, so picks within 3 s of a praise still get it, but no second
    // voice talks over the first.
    if (praiseLock_ != 0) return;
    praiseLock_ = 1;
    scheduleOnce(&phase8_dressup::Sound_active, kPraiseLock);
    const Praise& praise = kPraises[praiseDraw_ - 1];
    audio.playEffect(praise.voice);
    if (praise.speaks) {
        shopkeeper_->setAnimation(kCharacterTrack, kSpeaking, false);
        armExpression(GetAnimationDuration(shopkeeper_, kSpeaking));
    }
}

void phase8_dressup::Sound_active() {
    praiseLock_ = 0;
}

void phase8_dressup::Random_expression() {
    expressionDraw_ = static_cast<int>(engine::arc4random() % count(kExpressions)) + 1;
    const Expression& expression = kExpressions[expressionDraw_ - 1];
    shopkeeper_->setAnimation(kCharacterTrack, expression.animation, false);
    // Counts the Idle queued below as well: an expression of 2 s and an Idle of 1.5 s bring the
    // next draw after 3.5 s.
    expressionInterval_ =
        GetAnimationDuration(shopkeeper_, expression.animation) + GetAnimationDuration(shopkeeper_, kIdle);
    if (expression.voice) engine::Audio::current().playEffect(expression.voice);
    shopkeeper_->addAnimation(kCharacterTrack, kIdle, false);
    armExpression(expressionInterval_);
}

void phase8_dressup::Start_vocal() {
    // Replaces whatever plays on the track, and the timer armed next keeps idle faces away until
    // the speaking animation ends.
    shopkeeper_->setAnimation(kCharacterTrack, kSpeaking, false);
    armExpression(GetAnimationDuration(shopkeeper_, kSpeaking));
    engine::Audio::current().playEffect("NEED TO WEAR A NEW UNIFORM.mp3");
}

void phase8_dressup::funTouchoN() {
    touchLock_ = false;
}

/// Only one expression is ever waiting: the next comes when what he does now has played out.
void phase8_dressup::armExpression(float seconds) {
    // Drops the waiting call before setting the new one, so a reaction, a praise and an expression
    // can each arm it and the last one counts. The timer repeats, but each run of
    // Random_expression replaces it with one of a fitting length.
    unschedule(&phase8_dressup::Random_expression);
    schedule(&phase8_dressup::Random_expression, seconds, engine::Node::kForever, seconds);
}
