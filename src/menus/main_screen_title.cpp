// The game's title: one picture in ten of the popup's languages, or the English title built from its letters.

#include <algorithm>
#include <string>

#include "engine/actions/actions.h"
#include "engine/scene/sprite.h"
#include "globals/language.h"
#include "menus/main_screen.h"
#include "toolkit/scene_helpers.h"

namespace {

// Each id here becomes part of a file name, so id 10 loads Title_10.png; adding an id needs a
// picture of that name. The order does not matter, because the lookup tries each entry in turn.
constexpr int kSinglePictureLanguages[] = {2, 10, 15, 19, 21, 26, 29, 34, 41, 54};
constexpr int kTitleZ = 10;

constexpr engine::Vec2 kPicturePoint{536, 620};
// The drop goes 25 past the resting point (590 against 615), and the spring then brings the
// background back.
constexpr engine::Vec2 kBackgroundDrop{535, 590};
constexpr engine::Vec2 kBackgroundRest{535, 615};
constexpr float kBackgroundStartScaleY = 0.8f;
constexpr float kSpringSeconds = 0.2f;
constexpr float kSpringScaleSeconds = 0.3f;
constexpr float kGrowSeconds = 0.3f;

constexpr float kPictureDropSeconds = 2.0f;
constexpr float kPictureGrowsAt = 2.5f;
constexpr float kCompositeDropSeconds = 1.0f;
constexpr float kCompositeFollowUp = 1.5f;

constexpr float kPulseScale = 0.95f;
constexpr float kPulseInSeconds = 0.5f;
constexpr float kPulseOutSeconds = 0.2f;
constexpr float kHopSeconds = 1.0f;
constexpr float kHopHeight = 20;
constexpr float kHopPause = 1.0f;

constexpr float kPlayGrowSeconds = 0.5f;
constexpr float kPlayPulseScale = 1.1f;
constexpr float kPlayPulseSeconds = 0.5f;
constexpr float kPlayReleaseSeconds = 0.2f;
constexpr float kPlayPause = 2.0f;

// The composite title: where each letter group lands and how it waits.
constexpr engine::Vec2 kCompositeStart{536, 658};
struct Piece {
    engine::Vec2 position;
    int z;
};
// Entry i belongs to titlePieces_[i] and to the picture numbered i + 1, so the order counts:
// entries 0 to 4 turn in, 5 grows together with the back, and 6 grows last. The table has to be at
// least as long as titlePieces_, because the building loop indexes it by that array's size.
constexpr Piece kPieces[] = {{{443, 675}, 11}, {{498, 702}, 10}, {{532, 695}, 10}, {{578, 694}, 11},
                             {{622, 669}, 11}, {{536, 617}, 11}, {{532, 547}, 12}};
constexpr int kTurnedPieces = 5;
constexpr float kPieceTurn = 90;
constexpr float kBackGrowsAfter = 1.0f;
constexpr float kPiecesTurnAfter = 1.2f;
constexpr float kPieceTurnSeconds = 0.3f;
// These are absolute angles, not steps, so the list has to end in 0 for the letters to come to
// rest upright.
constexpr float kRockAngles[] = {5, 0, 5, 0};
constexpr float kRockSeconds = 0.2f;
constexpr float kLastPieceAfter = 1.5f;

// The spring lasts as long as its longer half, 0.3 s. A drop of 2.0 s thus settles at 2.3 s,
// before the single picture grows at 2.5 s; a drop of 1.0 s settles at 1.3 s, before the
// composite's follow-up at 1.5 s.
std::unique_ptr<engine::Action> dropAndSpring(float dropSeconds) {
    return engine::sequence(
        engine::moveTo(dropSeconds, kBackgroundDrop),
        engine::together(engine::moveTo(kSpringSeconds, kBackgroundRest), engine::scaleTo(kSpringScaleSeconds, 1, 1)));
}

}  // namespace

void MainScreen::buildTitle() {
    const bool singlePicture = std::find(std::begin(kSinglePictureLanguages), std::end(kSinglePictureLanguages),
                                         LanguageID) != std::end(kSinglePictureLanguages);
    if (singlePicture) {
        buildSinglePictureTitle();
    } else {
        buildCompositeTitle();
    }
}

void MainScreen::buildSinglePictureTitle() {
    engine::Sprite* picture =
        createSprite(titleLayer_, "Title_" + std::to_string(LanguageID) + ".png", kPicturePoint, kTitleZ);
    // Only slot 0 is filled on this path; the other slots and titleBack_ are left as they were, so
    // code that touches them must belong to the composite title.
    titlePieces_[0] = picture;
    // With no height the picture is invisible until its scaleTo starts.
    picture->setScaleY(0);
    titleBackground_->setScaleY(kBackgroundStartScaleY);
    titleBackground_->run(dropAndSpring(kPictureDropSeconds));
    picture->run(engine::sequence(engine::wait(kPictureGrowsAt), engine::scaleTo(kGrowSeconds, 1, 1)));
    growInPlayButtonAndHop(kPictureGrowsAt);
}

void MainScreen::buildCompositeTitle() {
    titleBack_ = createSprite(titleLayer_, "MainScreen_Title_Back.png", kCompositeStart, kTitleZ);
    titleBack_->setScaleY(0);
    for (std::size_t i = 0; i < titlePieces_.size(); ++i) {
        engine::Sprite* piece =
            createSprite(titleLayer_, "MainScreen_Title_" + std::to_string(i + 1) + ".png", kCompositeStart, kTitleZ);
        piece->setScaleY(0);
        // The point and z order given to createSprite were only a start; the table's values
        // replace both.
        piece->setPosition(kPieces[i].position);
        piece->setLocalZOrder(kPieces[i].z);
        // These pieces are hidden twice, by zero height and by zero opacity. TitleEntry restores
        // the height at once, and it is the opacity that keeps them unseen until they turn.
        if (i < kTurnedPieces) {
            piece->setRotation(kPieceTurn);
            piece->setOpacity(0);
        }
        titlePieces_[i] = piece;
    }
    // The last piece is flat in both directions, so it grows out of a point, while the back and
    // piece 5 only grow in height.
    titlePieces_[6]->setScaleX(0);
    // TitleEntry uses titleBack_ and the pieces without checking them, so it must not run before
    // the loop above has filled them.
    scheduleOnce(&MainScreen::TitleEntry, 2.0f);
}

void MainScreen::TitleEntry() {
    titleBackground_->setScaleY(kBackgroundStartScaleY);
    titleBackground_->run(dropAndSpring(kCompositeDropSeconds));
    for (engine::Sprite* grows : {titleBack_, titlePieces_[5]}) {
        grows->setScaleY(0);
        grows->run(engine::sequence(engine::wait(kBackGrowsAfter), engine::scaleTo(kGrowSeconds, 1, 1)));
    }
    for (int i = 0; i < kTurnedPieces; ++i) {
        engine::Sprite* piece = titlePieces_[static_cast<std::size_t>(i)];
        piece->setScaleY(1);
        engine::Actions rock;
        rock.push_back(engine::wait(kPiecesTurnAfter));
        rock.push_back(engine::together(engine::rotateTo(kPieceTurnSeconds, 0), engine::fadeIn(kPieceTurnSeconds)));
        for (const float angle : kRockAngles) rock.push_back(engine::rotateTo(kRockSeconds, angle));
        piece->run(engine::sequence(std::move(rock)));
    }
    titlePieces_[6]->run(engine::sequence(engine::wait(kLastPieceAfter), engine::scaleTo(kGrowSeconds, 1, 1)));
    growInPlayButtonAndHop(kCompositeFollowUp);
}

// The delay counts from the call, not from the building of the screen. Both callers pass the
// moment when their last picture starts to grow, so the button starts with it.
void MainScreen::growInPlayButtonAndHop(float delay) {
    // Two pulses of 0.7 s each overlap the first hop. They can run side by side because one
    // changes the scale and the other the position.
    titleLayer_->run(engine::sequence(
        engine::wait(delay),
        engine::repeat(
            engine::sequence(engine::scaleTo(kPulseInSeconds, kPulseScale), engine::scaleTo(kPulseOutSeconds, 1)), 2)));
    // A jump by {0, 0} lands where it began, so endless hops do not shift the layer.
    titleLayer_->run(engine::sequence(
        engine::wait(delay),
        engine::repeat(engine::sequence(engine::jumpBy(kHopSeconds, {0, 0}, kHopHeight, 1), engine::wait(kHopPause)),
                       engine::kRepeatWithoutEnd)));
    playButton_->setScale(0);
    // The endless part has to come last in the sequence, since nothing after it would get a turn.
    // One round takes 0.5 + 0.2 + 2.0 = 2.7 s.
    playButton_->run(engine::sequence(
        engine::wait(delay), engine::elasticOut(engine::scaleTo(kPlayGrowSeconds, 1)),
        engine::repeat(
            engine::sequence(engine::elasticOut(engine::scaleTo(kPlayPulseSeconds, kPlayPulseScale)),
                             engine::elasticOut(engine::scaleTo(kPlayReleaseSeconds, 1)), engine::wait(kPlayPause)),
            engine::kRepeatWithoutEnd)));
}
