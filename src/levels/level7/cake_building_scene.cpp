/*
 * Runs the table on which cakes are made: each cake gets a flavour, cream, decoration and
 * lettering picked from thumbnails on a side panel. init draws a shape, then lays out the table
 * and panel, builds the thumbnails and hidden cake sprites, and slides the first cake in; the
 * later steps use what the earlier ones set. A pick reaches the cake through Set_texture, which
 * reads the item from the record of the current category. Meanwhile Done_check looks once a second
 * whether the current cake is complete.
 */
#include "levels/level7/cake_building_scene.h"

#include <string>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/input/event_dispatcher.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/director.h"
#include "engine/scene/sprite.h"
#include "globals/navigation.h"
#include "levels/level7/cake_records.h"
#include "levels/level7/choice_scene.h"
#include "levels/level7/side_panel.h"
#include "toolkit/particle_setup.h"
#include "toolkit/scene_helpers.h"
#include "toolkit/screen.h"
#include "toolkit/timed_actions.h"

namespace {

using engine::Vec2;
using namespace bakery;

constexpr int kBurstsZ = 200, kSparkleZ = 22;

// The work table.
constexpr Vec2 kTable{514, 218};
constexpr Vec2 kDisplayStand{353, 498};
constexpr Vec2 kSmallPlates[] = {{}, {168, 613}, {357, 560}, {547, 615}};
constexpr Vec2 kWorkPlate{357, 183};
constexpr Vec2 kOffStage{-200, 254};
constexpr Vec2 kOnThePlate{362, 232};
constexpr float kCakeIn = 0.6f;
constexpr float kSparkleScale = 1.5f;
constexpr Vec2 kSparkleOnCake{445, 348};

// The side panel, as the gift wrapping has it; the cake's thumbnails stand two points further right.
constexpr float kThumbX = 799;
constexpr float kFirstThumbs = 2.5f, kLaterThumbs = 0.5f;
constexpr float kObjectInWait = 0.5f, kObjectIn = 0.31f;

// Where the layers of a cake lie on its base, by shape.
struct CakeLayout {
    Vec2 cream, decoration, lettering, creamFront;
};
// Indexed by shape, 1 or 2, in the base's own coordinates because the layers are its children.
// Shape 2 has no creamFront, since buildCake makes a front rim for shape 1 alone.
constexpr CakeLayout kLayouts[] = {
    {}, {{193, 222}, {200, 262}, {210, 275}, {197, 206}}, {{213, 178}, {215, 220}, {215, 230}, {}}};
// Drawing order on the base. Set_texture lifts the cream from kCreamZ to kFrontZ for creams that
// cover the toppings.
enum LayerZ { kCreamZ = 1, kDecorationZ = 2, kLetteringZ = 3, kFrontZ = 4 };

constexpr float kStartVoice = 0.8f, kDonePoll = 1.0f;
constexpr const char* kPraise[] = {"",
                                   "AMAZING .mp3",
                                   "COOL .mp3",
                                   "DELICIOUS .mp3",
                                   "FANTASTIC .mp3",
                                   "LOVELY .mp3",
                                   "SUPERB .mp3",
                                   "WOW .mp3",
                                   "VERY YUMMY .mp3",
                                   "TERRIFIC .mp3",
                                   "THAT'S AWESOME .mp3",
                                   "THAT'S NICE .mp3"};
constexpr float kToGiftWrapping = 0.1f;

// Indexed by category; the two numbers are shape and item, so shape 2 with item 3 of the creams
// gives ph7_thumb_cake2_cream03.png.
const char* const kThumbFormats[] = {"", "ph7_thumb_cake%d_flavour0%d.png", "ph7_thumb_cake%d_cream0%d.png",
                                     "ph7_thumb_cake%d_decoration0%d.png", "ph7_thumb_cake%d_text0%d.png"};

int drawShape() {
    // The lowest bit gives 0 or 1, so the shape is 1 or 2, matching kLayouts.
    return static_cast<int>(engine::arc4random() & 1) + 1;
}

}  // namespace

phase7_cakeview1::phase7_cakeview1() : WorkTable(kPraise) {}

bool phase7_cakeview1::init() {
    start({.analyticsName = "phase7_cakeview1"});
    runningView = phase7_selectionView::kCakeBranch;
    plateBursts_ = add(ParticleSetup::create(), kBurstsZ);
    finaleBurst_ = add(ParticleSetup::create(), kBurstsZ);
    engine::Director::current().events().setEnabled(true);
    scheduleOnce(&phase7_cakeview1::Start_vocal, kStartVoice);
    schedule(&phase7_cakeview1::Done_check, kDonePoll);

    category_ = flavour;
    // The shape must be drawn before create_Thumb, which builds file names and layouts from it.
    cakeShape_ = drawShape();
    Cake_type[1] = cakeShape_;
    currentCake_ = 1;
    clearCakes();

    addWorkTable();
    addPanel();
    selectedButton(flavour);
    create_Thumb();
    cake_action();
    return true;
}

void phase7_cakeview1::addWorkTable() {
    addBackground("ph7_bg_ipad.png");
    createSprite(this, "ph7_table_ipad.png", kTable)->setScaleX(kWideBackgroundScaleX);
    sparkle_ = AddParticle(this, ParticleSetup::kStepParticles, kParkedPoint, true, false, kSparkleZ);
    sparkle_->setScale(kSparkleScale);
    createSprite(this, "ph7_view1_cake_platecake_stand.png", kDisplayStand);
    // kSmallPlates holds places 1 to 3, so raising kCakes beyond 3 needs more of them.
    for (int plate = 1; plate <= kCakes; ++plate) createSprite(this, "ph7_small_plate.png", kSmallPlates[plate]);
    createSprite(this, "ph7_view1_cake_plate.png", kWorkPlate);
}

void phase7_cakeview1::addPanel() {
    const side_panel::Parts parts = side_panel::addSidePanel(*this, "ph7_view1_panel%d_off.png", 0);
    up_ = parts.up;
    down_ = parts.down;
    done_ = parts.done;
    tabs_ = parts.tabs;
    panel_.setArrows(up_, down_);
}

// All four tabs go off before one goes on, so at most one is lit; a number outside 1 to 4 lights
// none, but the arrows still return to the first page.
void phase7_cakeview1::selectedButton(int tab) {
    for (int t = 1; t <= 4; ++t) tabs_[t]->setTexture(numbered("ph7_view1_panel%d_off.png", t));
    if (tab >= 1 && tab <= 4) tabs_[tab]->setTexture(numbered("ph7_view1_panel%d_on.png", tab));
    panel_.firstPageArrows();
}

void phase7_cakeview1::create_Thumb() {
    // Every run makes a new set for the shape; the earlier thumbnails stay hidden, the finished cakes on their plates.
    for (int category = flavour; category <= lettering; ++category) {
        std::vector<engine::Sprite*> items;
        for (int i = 1; i <= itemCount(category); ++i) {
            engine::Sprite* item = createSprite(this, numbered(kThumbFormats[category], cakeShape_, i),
                                                {rightEdge(kThumbX), side_panel::kSlotY[i]});
            item->setScale(0);
            items.push_back(item);
        }
        panel_.setCategory(category, std::move(items));
    }
    // buildCake replaces the stored pointers of every cake, so after a change of shape the arrays
    // no longer lead to the sprites of cakes finished before.
    for (int cake = 1; cake <= kCakes; ++cake) buildCake(cake);
    // The first cake's flavours appear after 2.5 s, those of later cakes after 0.5 s; the
    // thumbnails of the other categories keep scale 0 here.
    const float appear = currentCake_ == 1 ? kFirstThumbs : kLaterThumbs;
    for (int i = 1; i <= PagedThumbnails::kPerPage; ++i) {
        panel_.thumbnail(flavour, i)->run(engine::sequence(engine::wait(appear), engine::scaleTo(0, 1)));
    }
    selectedButton(flavour);
    category_ = flavour;
}

// The layers hang from the base, so moving or hiding the base takes them along. They start at
// scale 0 and show once Set_texture gives them scale 1.
void phase7_cakeview1::buildCake(int cake) {
    const CakeLayout& at = kLayouts[cakeShape_];
    engine::Sprite* base = createSprite(this, numbered("ph7_Cake%d_flavour.png", cakeShape_), kOffStage);
    base->setVisible(false);
    auto layer = [base](const std::string& file, Vec2 position, int z) {
        engine::Sprite* part = createSprite(base, file, position, z);
        part->setScale(0);
        return part;
    };
    creams_[cake] = layer(numbered("ph7_cake%d_cream01.png", cakeShape_), at.cream, kCreamZ);
    // Null for shape 2; Set_texture tests the pointer before it handles a front rim.
    creamFronts_[cake] = cakeShape_ == 1 ? layer("ph7_cake1_cream05_front.png", at.creamFront, kFrontZ) : nullptr;
    decorations_[cake] = layer(numbered("ph7_cake%d_decoration01.png", cakeShape_), at.decoration, kDecorationZ);
    letterings_[cake] = layer(numbered("ph7_cake%d_text01.png", cakeShape_), at.lettering, kLetteringZ);
    bases_[cake] = base;
}

void phase7_cakeview1::cake_action() {
    if (newShape_) {
        // The draw may give the same shape again; thumbnails and cakes are rebuilt either way.
        // This has to happen before the base is fetched below, because create_Thumb refills
        // bases_.
        cakeShape_ = drawShape();
        Hide_all();
        create_Thumb();
    }
    Cake_type[currentCake_] = cakeShape_;
    engine::Sprite* base = bases_[currentCake_];
    base->setVisible(true);
    base->run(engine::moveTo(kCakeIn, kOnThePlate));
    run(engine::sequence(engine::wait(kObjectInWait), FxSoundAction::create("OBJECT IN.mp3", kObjectIn, 0)));
}

void phase7_cakeview1::Set_texture() {
    const int k = currentCake_;
    sparkle_->setPosition(kSparkleOnCake);
    sparkle_->resetSystem();
    scheduleOnce(&phase7_cakeview1::Random_appreciation, 0);
    // The record must already hold the pick for this cake, because its number goes straight into
    // the file name.
    const int item = recordOf(category_)[k];
    switch (category_) {
        case flavour: bases_[k]->setTexture(numbered("ph7_cake%d_flavour0%d.png", cakeShape_, item)); break;
        case cream:
            creams_[k]->setScale(1);
            creams_[k]->setTexture(numbered("ph7_cake%d_cream0%d.png", cakeShape_, item));
            if (creamFronts_[k]) {
                // Creams 5 and 6 of the round cake are piped over the toppings, with a front rim.
                const bool inFront = creamInFront(cakeShape_, item);
                // Changing from cream 5 to cream 3 puts the layer back to z 1 and shrinks the rim
                // to 0, so the earlier choice leaves nothing in front.
                creams_[k]->setLocalZOrder(inFront ? kFrontZ : kCreamZ);
                creamFronts_[k]->setScale(inFront ? 1.0f : 0.0f);
                if (inFront) creamFronts_[k]->setTexture(numbered("ph7_cake1_cream0%d_front.png", item));
            }
            break;
        case decoration:
            decorations_[k]->setScale(1);
            decorations_[k]->setTexture(numbered("ph7_cake%d_decoration0%d.png", cakeShape_, item));
            break;
        default:
            letterings_[k]->setScale(1);
            letterings_[k]->setTexture(numbered("ph7_cake%d_text0%d.png", cakeShape_, item));
    }
}

// Polled every second, so a change can show up to 1 s late and both pulse calls must bear
// repetition. The range test comes first to keep a currentCake_ past the last cake from being
// looked up.
void phase7_cakeview1::Done_check() {
    // Done pulses for a cake with all four parts on it, and stops when one is taken off again.
    if (currentCake_ <= kCakes && cakeComplete(currentCake_)) {
        side_panel::pulseDone(*done_);
    } else {
        side_panel::stopDonePulse(*done_);
    }
}

void phase7_cakeview1::Start_vocal() {
    engine::Audio::current().playEffect("LET'S MAKE A WONDERFUL CAKE .mp3");
}

void phase7_cakeview1::touch() {
    engine::Director::current().events().setEnabled(true);
}

void phase7_cakeview1::Done_Enable() {
    doneLock_ = false;
}

void phase7_cakeview1::funTouchoN() {
    touchLock_ = false;
}

void phase7_cakeview1::Transition() {
    goTo(Screen::giftWrapping, kToGiftWrapping);
}
