// The puzzle's one finger: the rules decide, and the board shows what they decided.

#include <string>

#include "engine/actions/actions.h"
#include "engine/audio/audio.h"
#include "engine/scene/sprite.h"
#include "levels/level5/parking_puzzle_scene.h"
#include "toolkit/particle_setup.h"
#include "toolkit/setting_panel.h"

namespace {

constexpr const char* kMoveSound = "trolly move.mp3";
constexpr float kLiftLock = 0.1f;
constexpr float kDriveAfter = 0.2f;
constexpr float kStandBurstDelay = 0.1f;
constexpr float kCornerRaise = 1;

std::string piecePicture(int colour, int piece) {
    return "Ph5_size1_color" + std::to_string(colour) + "_connnect_" + std::to_string(piece) + ".png";
}

}  // namespace

// Once the last puzzle is done the parked board stays as it is.
bool Phase5_TrolyParking::onTouchBegan(const engine::Touch& touch) {
    if (!isLevelDone_) react(tracks_->touchBegan(layerPoint(touch)));
    return true;
}

void Phase5_TrolyParking::onTouchMoved(const engine::Touch& touch) {
    if (!isLevelDone_) react(tracks_->touchMoved(layerPoint(touch)));
}

void Phase5_TrolyParking::onTouchEnded(const engine::Touch& touch) {
    if (!isLevelDone_) react(tracks_->touchEnded(layerPoint(touch)));
}

// One touch can set several flags, and their order matters: the lift that solves the board sets
// both lifted and solved, and the lock without a timer has to come after the short one to override
// it.
void Phase5_TrolyParking::react(const ParkingTracks::Effects& effects) {
    if (effects.selected) {
        settingPanel()->setVisible(false);
        // Stopping the glide can catch the hand in mid-board and visible, so it is also parked and
        // hidden.
        hintHand_->stopAllActions();
        hintHand_->setPosition(ParkingTracks::kMarkerParked);
        hintHand_->setVisible(false);
    }
    if (effects.moveSound) {
        engine::Audio& audio = engine::Audio::current();
        // Ends the previous move sound first, so a quick drag over several cells does not pile up
        // copies.
        audio.stopEffect(moveSoundId_);
        moveSoundId_ = audio.playEffect(kMoveSound);
    }
    if (effects.standReached > 0) {
        const int stand = tracks_->standCell(effects.standReached);
        parkingParticle_->ResetParticle(false, tracks_->centre(stand), kStandBurstDelay);
    }
    if (effects.lifted) {
        SetTouchOffWithDuration(kLiftLock);
        settingPanel()->setVisible(true);
    }
    if (effects.solved) {
        lockUntilDriven();
        scheduleOnce(&Phase5_TrolyParking::trolyRunAction, kDriveAfter);
    }
    // Needed even when no flag is set, since a plain move shifts the marker without reporting an
    // effect.
    drawTracks();
}

// Copies the whole state instead of tracking changes, so a cut, an extension and a restart need no
// drawing code of their own.
void Phase5_TrolyParking::drawTracks() {
    const ParkingTracks& rules = *tracks_;
    for (int cell = 1; cell <= rules.cellCount(); ++cell) {
        const ParkingTracks::CellLook& look = rules.look(cell);
        boxSprite_[slot(cell)]->setTag(rules.tag(cell));
        engine::Sprite& piece = *trackPiece_[slot(cell)];
        piece.setVisible(look.pieceShown);
        // A hidden piece keeps its old picture and place, which do no harm because both are
        // written again when it next shows.
        if (look.pieceShown) {
            piece.setTexture(piecePicture(look.colour, look.piece));
            piece.setRotation(look.pieceRotation);
            // Corners sit 1 unit above the centre. Writing the position for straight pieces too
            // takes that raise off a sprite last used as a corner.
            piece.setPosition(rules.centre(cell) + engine::Vec2{0, look.pieceRaised ? kCornerRaise : 0});
        }
        engine::Sprite& link = *trackLink_[slot(cell)];
        link.setVisible(look.linkShown);
        if (look.linkShown) {
            link.setTexture(piecePicture(look.colour, 0));
            link.setRotation(look.linkRotation);
            link.setFlippedX(look.linkFlipped);
        }
    }
    for (int t = 1; t <= rules.trolleyCount(); ++t) {
        engine::Sprite& trolley = *trolySprite_[slot(t)];
        // The rules still hold the pose from before the drive, so writing it now would pull a
        // moving trolley back to its start.
        if (trolley.runningActions() > 0) continue;  // Driving.
        trolley.setPosition(rules.trolleyPose(t).position);
        trolley.setRotation(rules.trolleyPose(t).rotation);
        standSprite_[slot(t)]->setRotation(rules.standRotation(t));
    }
    touchMarker_->setTag(rules.markerFollows() ? 1 : 0);
    // With no trolley selected the number is 0 and names no colour, so the marker keeps its last
    // picture.
    if (rules.markerFollows() && rules.currentTroly() > 0)
        touchMarker_->setTexture("Ph5_size1_color" + std::to_string(rules.currentTroly()) + "_touch.png");
    touchMarker_->setPosition(rules.markerPosition());
}
