#pragma once

// The rules of drawing tracks on a parking board, with nothing on screen: which cell a finger takes, how a track
// grows, shortens, is cleared or picked up again, how each cell's track piece looks and where each trolley stands.
// The puzzle scene feeds it touches and draws what it says.

#include <array>

#include "engine/core/geometry.h"
#include "levels/level5/parking_boards.h"
#include "toolkit/scene_helpers.h"

/// Direction codes of a step, as kept in a cell's tag.
enum ParkingDirection { kNoDirection = 0, kRight = 1, kUp = 2, kLeft = 3, kDown = 4 };

class ParkingTracks {
public:
    /// The cell's tag while no track passes it.
    static constexpr int kFree = 100;
    /// The hit box picture, square; boxes of neighbouring cells must not overlap at any board's scale.
    static constexpr float kHitBoxPicture = 126;
    /// The trolley picture from above, facing up at rotation 0.
    static constexpr engine::Size kTrolleyPicture{80, 96};
    static constexpr engine::Vec2 kTrolleyAnchor{0.55f, 0.5f};
    /// How far a trolley stands back from its start cell's centre once its first step is made.
    static constexpr float kTrolleyBackOff = 22;
    /// A finger must be this far past the head along a row or column to take the next cell.
    static constexpr float kStepReach = 80;
    /// Where the finger marker waits, off the board.
    static constexpr engine::Vec2 kMarkerParked = kParkedPoint;

    /// How a cell's two track sprites look.
    struct CellLook {
        bool pieceShown = false;
        int piece = 0;  // 0 straight, 1..4 a corner.
        float pieceRotation = 0;
        bool pieceRaised = false;  // Corners sit one point above the centre.
        bool linkShown = false;
        float linkRotation = 180;
        bool linkFlipped = false;
        int colour = 1;
    };

    struct TrolleyPose {
        engine::Vec2 position;
        float rotation = 0;
    };

    /// What a touch did that the scene shows or plays.
    struct Effects {
        bool selected = false;   // A trolley was picked up: the hand and the corner buttons go.
        bool moveSound = false;  // The track grew, shrank or was cleared.
        int standReached = 0;    // This trolley's track has just reached its stand.
        bool lifted = false;     // A finger lifted on a board that is still open.
        bool solved = false;     // It lifted with every track on its stand.
    };

    explicit ParkingTracks(const ParkingBoard& board);

    Effects touchBegan(engine::Vec2 point);
    Effects touchMoved(engine::Vec2 point);
    Effects touchEnded(engine::Vec2 point);
    /// After the last puzzle nothing changes the board any more.
    void freeze() { frozen_ = true; }

    int trolleyCount() const { return trolleys_; }
    int cellCount() const { return cells_; }
    engine::Vec2 centre(int cell) const { return centres_[slot(cell)]; }
    /// The hit box of a cell, and the box of a trolley's picture as it stands now.
    engine::Rect cellBox(int cell) const;
    engine::Rect trolleyBox(int trolley) const;
    float hitBoxSide() const { return hitSide_; }

    int tag(int cell) const { return tags_[slot(cell)]; }
    const CellLook& look(int cell) const { return looks_[slot(cell)]; }
    const TrolleyPose& trolleyPose(int trolley) const { return poses_[slot(trolley)]; }
    float standRotation(int trolley) const { return standRotations_[slot(trolley)]; }
    int startCell(int trolley) const { return starts_[slot(trolley)]; }
    int standCell(int trolley) const { return stands_[slot(trolley)]; }

    int trackLength(int trolley) const { return trackLength_[slot(trolley)]; }
    /// The cell of step 1..trackLength(); step 1 is the start cell.
    int trackBox(int trolley, int step) const { return trackBox_[slot(trolley)][slot(step)]; }
    /// The turn in degrees made on step − 1's cell to head into `step`; 0 past the track's end.
    int trackDirection(int trolley, int step) const { return trackDirection_[slot(trolley)][slot(step)]; }
    /// The step at which the trolley's track passes the cell, 0 when it does not.
    int boxStep(int trolley, int cell) const { return boxStep_[slot(trolley)][slot(cell)]; }
    bool isTrackComplete(int trolley) const { return complete_[slot(trolley)]; }
    bool allComplete() const;

    int currentTroly() const { return currentTroly_; }
    int headBox() const { return headBox_; }
    engine::Vec2 headPoint() const { return headPoint_; }
    int lastDirection() const { return lastDirection_; }
    /// The finger marker: whether it follows the finger, and where it is.
    bool markerFollows() const { return markerFollows_; }
    engine::Vec2 markerPosition() const { return markerPosition_; }

private:
    static std::size_t slot(int index) { return static_cast<std::size_t>(index); }

    void restart(int trolley, Effects& effects);
    void resume(int trolley, int step, Effects& effects);
    /// A press on step `step` of a drawn track.
    void takeTrack(int trolley, int step, engine::Vec2 point, Effects& effects);
    void pickUpAtStand(int trolley, Effects& effects);
    void clear(int trolley);
    void extend(int trolley, int cell, int direction, Effects& effects);
    void shorten(int trolley, int cell, Effects& effects);
    /// Steps from `firstStep` on leave the track; the cell before them keeps its piece and link.
    void cutFrom(int trolley, int firstStep);
    void startAlone(int trolley);
    void makeHead(int cell);
    int directionTo(engine::Vec2 point) const;
    bool isOtherTrolleysEnd(int trolley, int cell) const;

    int cells_;
    int trolleys_;
    float hitSide_;
    float seamReach_ = 0;
    float trolleyScale_;
    bool frozen_ = false;

    std::array<engine::Vec2, kCellSlots> centres_{};
    std::array<int, kCellSlots> tags_{};
    std::array<CellLook, kCellSlots> looks_{};
    std::array<int, kTrolleySlots> starts_{};
    std::array<int, kTrolleySlots> stands_{};
    std::array<TrolleyPose, kTrolleySlots> poses_{};
    std::array<float, kTrolleySlots> standRotations_{};
    std::array<std::array<int, kCellSlots>, kTrolleySlots> trackBox_{};
    std::array<std::array<int, kCellSlots>, kTrolleySlots> trackDirection_{};
    std::array<std::array<int, kCellSlots>, kTrolleySlots> boxStep_{};
    std::array<int, kTrolleySlots> trackLength_{};
    std::array<bool, kTrolleySlots> complete_{};

    int currentTroly_ = 0;
    int headBox_ = 0;
    engine::Vec2 headPoint_;
    int lastDirection_ = kNoDirection;
    bool markerFollows_ = false;
    engine::Vec2 markerPosition_ = kMarkerParked;
};
