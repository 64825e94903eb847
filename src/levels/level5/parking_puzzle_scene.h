#pragma once

// One trolley-parking puzzle: the child draws a track from every trolley to the stand of its colour; the solved
// board is driven, praised and followed by the next puzzle. Its rules live in ParkingTracks; this class draws them.

#include <array>
#include <cstdint>
#include <memory>

#include "levels/level5/parking_tracks.h"
#include "toolkit/game_scene.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class ParticleSetup;

class Phase5_TrolyParking : public GameScene {
public:
    bool init() override;

    const ParkingTracks& tracks() const { return *tracks_; }
    int currentLevel() const { return currentLevel_; }
    bool isLevelDone() const { return isLevelDone_; }
    engine::Sprite* trolySprite(int trolley) const { return trolySprite_[slot(trolley)]; }
    engine::Sprite* standSprite(int trolley) const { return standSprite_[slot(trolley)]; }
    engine::Sprite* boxSprite(int cell) const { return boxSprite_[slot(cell)]; }
    engine::Sprite* trackPiece(int cell) const { return trackPiece_[slot(cell)]; }
    engine::Sprite* trackLink(int cell) const { return trackLink_[slot(cell)]; }
    engine::Sprite* touchMarker() const { return touchMarker_; }
    engine::Sprite* hintHand() const { return hintHand_; }
    engine::Label* levelLabel() const { return levelLabel_; }
    int arrivedCount() const { return arrivedCount_; }

    void trolyRunAction();
    void trolyArriveParticle(engine::Sprite* trolley);
    void NextLevel();
    void Appreciation();

protected:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onBackKey() override;

private:
    static std::size_t slot(int index) { return static_cast<std::size_t>(index); }

    void addBoard();
    void addTrolleys();
    void readAheadTracks();
    void showHandOnFirstPuzzle();
    void addIntroPopup();
    /// Shows the tracks, trolleys, stands and marker as the rules have them now.
    void drawTracks();
    void react(const ParkingTracks::Effects& effects);
    /// Input off with no timer to bring it back: the next puzzle, or the end of the level, does that.
    void lockUntilDriven();

    std::unique_ptr<ParkingTracks> tracks_;
    int currentLevel_ = 1;
    bool isLevelDone_ = false;
    int arrivedCount_ = 0;
    std::uint32_t moveSoundId_ = 0;
    std::uint32_t musicSoundId_ = 0;

    ParticleSetup* parkingParticle_ = nullptr;
    engine::Sprite* levelMap_ = nullptr;
    std::array<engine::Sprite*, kCellSlots> boxSprite_{};
    std::array<engine::Sprite*, kCellSlots> trackPiece_{};
    std::array<engine::Sprite*, kCellSlots> trackLink_{};
    std::array<engine::Sprite*, kTrolleySlots> trolySprite_{};
    std::array<engine::Sprite*, kTrolleySlots> standSprite_{};
    engine::Sprite* touchMarker_ = nullptr;
    engine::Sprite* hintHand_ = nullptr;
    engine::Label* levelLabel_ = nullptr;
    engine::Sprite* popupBack_ = nullptr;
    engine::Sprite* popupSmall_ = nullptr;
};
