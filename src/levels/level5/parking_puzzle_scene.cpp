/*
 * Builds one parking puzzle: first the rules object, then the sprites that mirror it, then the
 * title, voice and hand that introduce it. The global Phase5_Level picks the board, and
 * ParkingTracks supplies positions, rotations and cell numbers, so the board and trolleys can be
 * added only once it exists. Sprites are stored under the same cell and trolley numbers as in the
 * rules, counted from 1, which lets the touch code redraw them by number.
 */
#include "levels/level5/parking_puzzle_scene.h"

#include <algorithm>
#include <string>

#include "app/stored_settings.h"
#include "engine/actions/actions.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/director.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/storage/settings_store.h"
#include "globals/navigation.h"
#include "toolkit/hint_animation.h"
#include "toolkit/particle_setup.h"
#include "toolkit/scene_helpers.h"
#include "toolkit/timed_actions.h"

namespace {

using engine::Vec2;

// Outlasts the title, which is gone after 1.5 + 0.25 = 1.75 seconds, and the first 1.25 seconds of
// the voice that starts at that moment.
constexpr float kStartLock = 3.0f;
constexpr Vec2 kCentre{512, 384};
constexpr int kParticleZ = 100;
constexpr int kHitBoxZ = 1;
constexpr int kLinkZ = 10;
constexpr int kPieceZ = 11;
constexpr int kStandZ = 15;
constexpr int kTrolleyZ = 20;
constexpr int kMarkerZ = 100;
// The middle of the bottom edge, so a link swings about the cell's centre and reaches out from it
// towards the next cell.
constexpr Vec2 kLinkAnchor{0.5f, 0};
constexpr float kHandScale = 0.7f;
constexpr Vec2 kHandAnchor{0.05f, 0.95f};

constexpr const char* kVoice = "TIME TO ARRANGE THE CARDS PROPERLY.mp3";
constexpr float kVoiceAt = 1.75f;
constexpr float kVoiceSeconds = 2.14f;

// The first puzzle's hand glides from the trolley to its stand until a trolley is touched.
constexpr float kHandFrom = 2.5f;
constexpr float kHandPause = 0.25f;
constexpr float kHandGlide = 0.75f;
// One glide takes 0.25 + 0.75 + 0.25 + 0.25 = 1.5 seconds, so 1000 of them last 25 minutes unless
// a touch stops them.
constexpr unsigned kHandGlides = 1000;

constexpr int kPopupZ = 1500;
constexpr float kVeilScale = 3;
constexpr float kPanelScaleX = 1.2f;
constexpr const char* kLabelFont = "Arial Rounded MT Bold";
constexpr float kLabelSize = 50;
constexpr float kPopupShownFor = 1.5f;
constexpr float kPopupShrink = 0.25f;

// The colour is the trolley's number: the stand of trolley 2 is Ph5_size1_color2_stand.png.
std::string picture(int colour, const char* part) {
    return "Ph5_size1_color" + std::to_string(colour) + "_" + part + ".png";
}

}  // namespace

bool Phase5_TrolyParking::init() {
    start({.analyticsName = "Phase5_TrolyParking", .newLockReplaces = true});
    // A number below 1 becomes 1 and one above 20 becomes 20, so the board lookup gets a puzzle
    // that exists.
    currentLevel_ = std::clamp(Phase5_Level, 1, kParkingPuzzles);
    runningView = 5;
    SetTouchOffWithDuration(kStartLock);
    parkingParticle_ = add(ParticleSetup::create(), kParticleZ);

    tracks_ = std::make_unique<ParkingTracks>(parkingBoard(currentLevel_));
    addBoard();
    addTrolleys();
    touchMarker_ = createSprite(this, picture(1, "touch"), ParkingTracks::kMarkerParked, kMarkerZ);
    hintHand_ = createSprite(this, HintAnimation::kHandPicture, ParkingTracks::kMarkerParked, kMarkerZ);
    hintHand_->setScale(kHandScale);
    hintHand_->setAnchor(kHandAnchor);
    hintHand_->setVisible(false);

    run(engine::sequence(engine::wait(kVoiceAt), FxSoundAction::create(kVoice, kVoiceSeconds, 0)));
    showHandOnFirstPuzzle();
    addIntroPopup();
    return true;
}

void Phase5_TrolyParking::addBoard() {
    const ParkingBoard& board = parkingBoard(currentLevel_);
    addBackground("Ph5_bg-ipad.png");
    levelMap_ = createSprite(this, "Ph5_LevelMap_" + std::to_string(currentLevel_) + ".png", kCentre);
    for (int cell = 1; cell <= tracks_->cellCount(); ++cell) {
        const Vec2 centre = tracks_->centre(cell);
        engine::Sprite* box = createSprite(this, "Ph5_DummyBox.png", centre, kHitBoxZ);
        box->setScale(board.hitBoxScale);
        box->setTag(ParkingTracks::kFree);
        // Stays hidden during play: the rules test touches against boxes of their own, and this
        // sprite only carries the cell's tag.
        box->setVisible(false);
        boxSprite_[slot(cell)] = box;

        engine::Sprite* piece = createSprite(this, picture(1, "connnect_0"), centre, kPieceZ);
        piece->setScale(board.trackPieceScale);
        piece->setTag(ParkingTracks::kFree);
        piece->setVisible(false);
        trackPiece_[slot(cell)] = piece;

        // Lies just under the piece, z 10 against 11, so the piece covers the end of the link at
        // the cell's centre.
        engine::Sprite* link = createSprite(this, picture(1, "connnect_0"), centre, kLinkZ);
        link->setScale(board.trackPieceScale);
        link->setAnchor(kLinkAnchor);
        link->setRotation(180);
        link->setTag(ParkingTracks::kFree);
        link->setVisible(false);
        trackLink_[slot(cell)] = link;
    }
}

void Phase5_TrolyParking::addTrolleys() {
    const ParkingBoard& board = parkingBoard(currentLevel_);
    for (int t = 1; t <= tracks_->trolleyCount(); ++t) {
        const ParkingTracks::TrolleyPose& pose = tracks_->trolleyPose(t);
        engine::Sprite* trolley = createSprite(this, picture(t, "troly"), pose.position, kTrolleyZ);
        trolley->setScale(board.trolleyScale);
        // The rules turn the trolley's touch box about this same anchor. Changing it on one side
        // only would make presses miss the picture.
        trolley->setAnchor(ParkingTracks::kTrolleyAnchor);
        trolley->setRotation(pose.rotation);
        trolley->setTag(t);
        trolySprite_[slot(t)] = trolley;

        engine::Sprite* stand =
            createSprite(this, picture(t, "stand"), tracks_->centre(tracks_->standCell(t)), kStandZ);
        stand->setScale(board.trolleyScale);
        stand->setRotation(tracks_->standRotation(t));
        stand->setTag(t);
        standSprite_[slot(t)] = stand;
    }
}

void Phase5_TrolyParking::showHandOnFirstPuzzle() {
    // Tests the stored progress, not the number of this puzzle: the hand keeps coming until puzzle
    // 1 has been solved once, which raises the progress to 2.
    if (storedSettings().getInt("Phase5_Level") != 1) return;
    using namespace engine;
    const Vec2 from = tracks_->centre(tracks_->startCell(1));
    const Vec2 to = tracks_->centre(tracks_->standCell(1));
    hintHand_->run(
        sequence(wait(kHandFrom), repeat(sequence(place(from), show(), wait(kHandPause), engine::moveTo(kHandGlide, to),
                                                  wait(kHandPause), hide(), wait(kHandPause)),
                                         kHandGlides)));
}

void Phase5_TrolyParking::addIntroPopup() {
    using namespace engine;
    popupBack_ = createSprite(this, "Phase5_popup-back-ipad.png", kCentre, kPopupZ);
    popupBack_->setScale(kVeilScale);
    popupSmall_ = createSprite(this, "Phase5_popup-small.png", kCentre, kPopupZ + 1);
    popupSmall_->setScale(kPanelScaleX, 1);
    levelLabel_ = add(Label::create("Level " + std::to_string(currentLevel_), kLabelFont, kLabelSize), kPopupZ + 2);
    levelLabel_->setPosition(kCentre);
    for (Node* node :
         {static_cast<Node*>(popupBack_), static_cast<Node*>(popupSmall_), static_cast<Node*>(levelLabel_)})
        node->run(sequence(wait(kPopupShownFor), scaleTo(kPopupShrink, 0)));
}

void Phase5_TrolyParking::lockUntilDriven() {
    // The lift that solved the board has just set a lock of 0.1 seconds. Its timer would switch
    // input on again before the drive starts at 0.2 seconds, so it is cancelled here.
    unschedule(&GameScene::switchInputOn);
    engine::Director::current().events().setEnabled(false);
}
