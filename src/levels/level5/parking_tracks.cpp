/*
 * Decides what a finger does to the tracks, without drawing anything: touchBegan picks a track and
 * its head, touchMoved lengthens, shortens or clears it cell by cell, and touchEnded reports
 * whether all trolleys are joined to their stands. The calls return Effects for the scene to act
 * on. A track is held twice, as cells by step and as steps by cell, and the two must change
 * together. Tags tell which cells are taken and in which direction, and the head is the cell from
 * which the next step is measured.
 */
#include "levels/level5/parking_tracks.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using engine::Vec2;

struct DirectionRow {
    int code;
    float trolleyRotation;  // The trolley faces its first step.
    Vec2 backOff;           // Unit offset from the start cell's centre, against the step.
    float straightRotation;
    float linkRotation;
    bool linkFlipped;
    float standRotation;  // The stand opens towards the track that arrives.
};

// In the order in which a move is tried: right, left, up, down.
constexpr DirectionRow kDirections[] = {
    {kRight, 90, {-1, 0}, 90, 90, false, 90},
    {kLeft, -90, {1, 0}, 90, -90, true, -90},
    {kUp, 0, {0, -1}, 0, 0, false, 0},
    {kDown, 180, {0, 1}, 0, 180, true, 180},
};

// An unknown code falls back to the row for right. The calls in extend do not reach that, as
// touchMoved drops kNoDirection first.
const DirectionRow& row(int code) {
    for (const DirectionRow& candidate : kDirections) {
        if (candidate.code == code) return candidate;
    }
    return kDirections[0];
}

// A bend in the cell being left: the direction the track came in by, the one it goes out by, the
// curve to draw and the trolley's turn in degrees, clockwise positive. A curve serves two ways: up
// then right and left then down both use piece 1, with turns of 90 and -90.
struct Corner {
    int from;
    int to;
    int piece;
    int turn;
};

constexpr Corner kCorners[] = {
    {kUp, kRight, 1, 90},  {kDown, kRight, 4, -90}, {kUp, kLeft, 2, -90},   {kDown, kLeft, 3, 90},
    {kRight, kUp, 3, -90}, {kLeft, kUp, 4, 90},     {kRight, kDown, 2, 90}, {kLeft, kDown, 1, -90},
};

// Relies on opposite directions having codes that differ by 2, which any renumbering has to keep.
// kNoDirection has no opposite, whatever its number.
bool opposite(int a, int b) {
    return a != kNoDirection && b != kNoDirection && (a - b == 2 || b - a == 2);
}

}  // namespace

ParkingTracks::ParkingTracks(const ParkingBoard& board)
    : cells_(board.cellCount()),
      trolleys_(board.trolleyCount()),
      hitSide_(kHitBoxPicture * board.hitBoxScale),
      trolleyScale_(board.trolleyScale) {
    // The centres are filled before the trolleys are set up, since the starting poses are placed
    // on them.
    for (int cell = 1; cell <= cells_; ++cell) {
        centres_[slot(cell)] = board.centre(cell);
        tags_[slot(cell)] = kFree;
    }
    // Half the widest step between neighbouring cells: as far as a seam reaches from a cell's centre.
    float widest = hitSide_;
    // Stops at the last column in use: the unused entries hold 0 and would add a step that is not
    // on the board.
    for (int column = 1; column < board.columns(); ++column)
        widest = std::max(widest, std::abs(board.columnX[slot(column)] - board.columnX[slot(column - 1)]));
    for (int row = 1; row < board.rows(); ++row)
        widest = std::max(widest, std::abs(board.rowY[slot(row)] - board.rowY[slot(row - 1)]));
    seamReach_ = widest / 2;
    for (int t = 1; t <= trolleys_; ++t) {
        // The board lists its trolleys from 0, while the rules number them from 1.
        const ParkedTrolley& trolley = board.trolleys[slot(t - 1)];
        starts_[slot(t)] = trolley.startCell;
        stands_[slot(t)] = trolley.standCell;
        poses_[slot(t)] = {centre(trolley.startCell), trolley.trolleyRotation};
        standRotations_[slot(t)] = trolley.standRotation;
    }
}

engine::Rect ParkingTracks::cellBox(int cell) const {
    return engine::Rect::around(centre(cell), {hitSide_, hitSide_});
}

// Turns the picture's four corners about the anchor and takes the upright box around them. At 90
// degrees a corner at (0, 100) goes to (100, 0), so a trolley that faces up at 0 points right. For
// angles between quarter turns the box is larger than the picture.
engine::Rect ParkingTracks::trolleyBox(int trolley) const {
    const TrolleyPose& pose = trolleyPose(trolley);
    const float width = kTrolleyPicture.width * trolleyScale_;
    const float length = kTrolleyPicture.height * trolleyScale_;
    const engine::Rect local{-kTrolleyAnchor.x * width, -kTrolleyAnchor.y * length, width, length};
    const float radians = pose.rotation * std::numbers::pi_v<float> / 180;
    const float c = std::cos(radians), s = std::sin(radians);
    std::array<Vec2, 4> corners = local.corners();
    for (Vec2& corner : corners) {
        // Clockwise, with y up.
        corner = pose.position + Vec2{corner.x * c + corner.y * s, -corner.x * s + corner.y * c};
    }
    return engine::Rect::enclosing(corners);
}

// Asks only that the stands are reached; cells left empty do not matter.
bool ParkingTracks::allComplete() const {
    for (int t = 1; t <= trolleys_; ++t) {
        if (!isTrackComplete(t)) return false;
    }
    return true;
}

// Trolleys are tried by number, each one's box before its track. Where they overlap, a trolley
// therefore wins over its own track, and a lower number over a higher one.
ParkingTracks::Effects ParkingTracks::touchBegan(Vec2 point) {
    Effects effects;
    if (frozen_) return effects;
    for (int t = 1; t <= trolleys_; ++t) {
        if (trolleyBox(t).contains(point)) {
            restart(t, effects);
            return effects;
        }
        for (int step = 1; step <= trackLength(t); ++step) {
            const int cell = trackBox(t, step);
            // Leaving out the start cell keeps the step at 2 or more, so resume finds a real cell
            // at step - 1.
            if (cell == startCell(t) || !cellBox(cell).contains(point)) continue;
            takeTrack(t, step, point, effects);
            return effects;
        }
    }
    // The pieces of a track meet across the seams between the cells' boxes: a press on a seam takes the nearer cell.
    int nearestTrolley = 0;
    int nearestStep = 0;
    float nearest = seamReach_;
    for (int t = 1; t <= trolleys_; ++t) {
        for (int step = 1; step <= trackLength(t); ++step) {
            const int cell = trackBox(t, step);
            const Vec2 off = point - centre(cell);
            // The larger of the two offsets gives a square reach, like the boxes. With boxes of 80
            // and a widest step of 100, seamReach_ is 50: a press 45 to the right of a centre
            // misses the box, which ends at 40, but still takes the cell.
            const float reach = std::max(std::abs(off.x), std::abs(off.y));
            if (cell == startCell(t) || reach >= nearest) continue;
            nearest = reach;
            nearestTrolley = t;
            nearestStep = step;
        }
    }
    if (nearestTrolley != 0) takeTrack(nearestTrolley, nearestStep, point, effects);
    return effects;  // Nothing touched: the last selection and its head stay.
}

void ParkingTracks::takeTrack(int trolley, int step, Vec2 point, Effects& effects) {
    markerPosition_ = point;
    if (trackBox(trolley, step) == standCell(trolley) && isTrackComplete(trolley)) {
        pickUpAtStand(trolley, effects);
    } else {
        resume(trolley, step, effects);
    }
}

// Drops the whole track and undoes the back-off by returning the trolley to the centre of its
// start cell. Its rotation stays until the next first step sets a new one.
void ParkingTracks::restart(int trolley, Effects& effects) {
    effects.selected = true;
    currentTroly_ = trolley;
    poses_[slot(trolley)].position = centre(startCell(trolley));
    cutFrom(trolley, 1);
    startAlone(trolley);
    markerFollows_ = true;  // It shows from the first move on.
    markerPosition_ = kMarkerParked;
}

// The pressed cell is cut as well: a press on step 4 of 6 leaves steps 1 to 3 with step 3 as the
// head, and the drag can then lay step 4 again or go another way.
void ParkingTracks::resume(int trolley, int step, Effects& effects) {
    effects.selected = true;
    currentTroly_ = trolley;
    markerFollows_ = true;
    complete_[slot(trolley)] = false;
    makeHead(trackBox(trolley, step - 1));
    cutFrom(trolley, step);
}

// A finger on the stand of a finished track picks the track up whole: it stays on its stand, and dragging back
// shortens it as anywhere else.
void ParkingTracks::pickUpAtStand(int trolley, Effects& effects) {
    effects.selected = true;
    currentTroly_ = trolley;
    markerFollows_ = true;
    makeHead(standCell(trolley));
}

// A cell's tag is the direction the track came in by, or for the start cell the one it left by, so
// it can serve as the last direction. The cell must still be part of the track, because cutFrom
// resets the tag to kFree.
void ParkingTracks::makeHead(int cell) {
    headBox_ = cell;
    headPoint_ = centre(cell);
    lastDirection_ = tag(cell);
}

// With a length of 6 and firstStep 4, steps 4 to 6 are cleared and the length becomes 3; an empty
// track stays as it is. The length changes last because the loop runs up to it. complete_ is not
// touched, so a caller that breaks a finished track resets it.
void ParkingTracks::cutFrom(int trolley, int firstStep) {
    auto& boxes = trackBox_[slot(trolley)];
    for (int step = firstStep; step <= trackLength(trolley); ++step) {
        const int cell = boxes[slot(step)];
        CellLook& look = looks_[slot(cell)];
        look.pieceShown = false;
        look.linkShown = false;
        tags_[slot(cell)] = kFree;
        boxStep_[slot(trolley)][slot(cell)] = 0;
        boxes[slot(step)] = 0;
        trackDirection_[slot(trolley)][slot(step)] = 0;
    }
    if (trackLength(trolley) >= firstStep) trackLength_[slot(trolley)] = firstStep - 1;
}

void ParkingTracks::startAlone(int trolley) {
    const int start = startCell(trolley);
    trackLength_[slot(trolley)] = 1;
    trackBox_[slot(trolley)][1] = start;
    trackDirection_[slot(trolley)][1] = 0;
    boxStep_[slot(trolley)][slot(start)] = 1;
    // Marks the cell as taken until the first step writes its direction here.
    tags_[slot(start)] = 1;
    complete_[slot(trolley)] = false;
    lastDirection_ = kNoDirection;
    headBox_ = start;
    headPoint_ = centre(start);
}

// Measures from the head's centre and wants a clear move along one axis with little drift on the
// other. With boxes of 100, an offset of (80, 60) gives no direction, as both parts exceed the 50
// allowed across, so tracks never step diagonally.
int ParkingTracks::directionTo(Vec2 point) const {
    const Vec2 delta = point - headPoint_;
    const float across = hitSide_ / 2;
    if (delta.x > kStepReach && std::abs(delta.y) < across) return kRight;
    if (-delta.x > kStepReach && std::abs(delta.y) < across) return kLeft;
    if (delta.y > kStepReach && std::abs(delta.x) < across) return kUp;
    if (-delta.y > kStepReach && std::abs(delta.x) < across) return kDown;
    return kNoDirection;
}

// The tags alone would not do: the start cell and stand of a trolley not yet used are tagged kFree
// and would look open to other tracks.
bool ParkingTracks::isOtherTrolleysEnd(int trolley, int cell) const {
    for (int other = 1; other <= trolleys_; ++other) {
        if (other != trolley && (cell == startCell(other) || cell == standCell(other))) return true;
    }
    return false;
}

// Works on the last selected trolley even if this finger pressed nothing, so a drag begun on empty
// ground can carry on from the old head. A cell held by another track fits none of the branches
// below, which keeps tracks from crossing.
ParkingTracks::Effects ParkingTracks::touchMoved(Vec2 point) {
    Effects effects;
    const int t = currentTroly_;
    if (frozen_ || t == 0 || trackLength(t) == 0) return effects;
    if (markerFollows_) markerPosition_ = point;
    for (int cell = 1; cell <= cells_; ++cell) {
        // Keeps a fast finger from skipping cells: with boxes of 100 laid edge to edge, the box
        // two cells on begins 150 from the head's centre, just out of reach.
        if (!cellBox(cell).contains(point) || engine::distance(headPoint_, point) >= 1.5f * hitSide_) continue;
        if (isOtherTrolleysEnd(t, cell)) return effects;
        const int direction = directionTo(point);
        if (direction == kNoDirection) continue;
        // Only the trolley's own cell clears: its picture, once backed off, reaches a little into the next cell.
        if (cell == startCell(t)) {
            effects.moveSound = true;
            clear(t);
        } else if (tag(cell) == kFree && !isTrackComplete(t)) {
            extend(t, cell, direction, effects);
        } else if (tag(cell) != kFree && boxStep(t, cell) >= 2) {
            shorten(t, cell, effects);
        }
    }
    return effects;
}

// Back into the start cell: the track is the start cell alone, and the trolley keeps the pose of its first step.
void ParkingTracks::clear(int trolley) {
    cutFrom(trolley, 1);
    startAlone(trolley);
}

// Draws on the cell being left, since its shape is known only once the way out is; the new cell
// shows no piece until the next step. Going right and then up puts piece 3 on the old head, stores
// the turn of -90 under the new step and tags the new cell kUp.
void ParkingTracks::extend(int trolley, int cell, int direction, Effects& effects) {
    CellLook& head = looks_[slot(headBox_)];
    int turn = 0;
    if (lastDirection_ == kNoDirection || lastDirection_ == direction) {
        if (lastDirection_ == kNoDirection) {
            tags_[slot(headBox_)] = direction;
            const DirectionRow& first = row(direction);
            poses_[slot(trolley)] = {centre(startCell(trolley)) + first.backOff * kTrolleyBackOff,
                                     first.trolleyRotation};
        }
        head.piece = 0;
        head.pieceRotation = row(direction).straightRotation;
        head.pieceRaised = false;
    } else if (opposite(lastDirection_, direction)) {
        // Leaves before anything has changed, so a reversal makes no sound and lays no piece.
        return;
    } else {
        for (const Corner& corner : kCorners) {
            if (corner.from == lastDirection_ && corner.to == direction) {
                head.piece = corner.piece;
                turn = corner.turn;
            }
        }
        head.pieceRotation = 0;
        head.pieceRaised = true;
    }
    effects.moveSound = true;
    head.pieceShown = true;
    head.colour = trolley;
    head.linkShown = true;
    head.linkRotation = row(direction).linkRotation;
    head.linkFlipped = row(direction).linkFlipped;

    lastDirection_ = direction;
    headPoint_ = centre(cell);
    headBox_ = cell;
    tags_[slot(cell)] = direction;
    const int step = ++trackLength_[slot(trolley)];
    boxStep_[slot(trolley)][slot(cell)] = step;
    trackBox_[slot(trolley)][slot(step)] = cell;
    trackDirection_[slot(trolley)][slot(step)] = turn;
    // From here on touchMoved refuses to extend this track until it is cut. The stand keeps its
    // new rotation even then.
    if (cell == standCell(trolley)) {
        standRotations_[slot(trolley)] = row(direction).standRotation;
        complete_[slot(trolley)] = true;
        effects.standReached = trolley;
    }
}

// Cuts the cell under the finger too: going back to step 4 of 6 leaves a length of 3, and the next
// move can lay step 4 again from the new head.
void ParkingTracks::shorten(int trolley, int cell, Effects& effects) {
    effects.moveSound = true;
    complete_[slot(trolley)] = false;
    const int step = boxStep(trolley, cell);
    makeHead(trackBox(trolley, step - 1));
    cutFrom(trolley, step);
}

// A solved board is reported on the lift, not when the last stand is reached, so the track can
// still be pulled back while the finger is down.
ParkingTracks::Effects ParkingTracks::touchEnded(Vec2) {
    Effects effects;
    if (frozen_) return effects;
    effects.lifted = true;
    markerFollows_ = false;
    markerPosition_ = kMarkerParked;
    const int t = currentTroly_;
    if (t > 0 && trackLength(t) == 1) {
        // A tap without a drag leaves no track; the start cell keeps its tag.
        trackLength_[slot(t)] = 0;
        trackBox_[slot(t)][1] = 0;
        boxStep_[slot(t)][slot(startCell(t))] = 0;
        currentTroly_ = 0;
        headBox_ = 0;
        lastDirection_ = kNoDirection;
    }
    effects.solved = allComplete();
    return effects;
}
