// The photo: what it shows, where it goes, and how its popup leaves.

#include "dressup_stage.h"
#include "engine/scene/scene.h"
#include "toolkit/setting_panel.h"

namespace level8::testing {
namespace {

TEST_F(DressUpStage, APhotoIsFramedSavedAndHandedToTheGalleryByItsBareName) {
    phase8_dressup& room = open();
    tap(*room.cameraButton());
    ASSERT_TRUE(room.isPopupOpen());
    ASSERT_NE(room.newestPhoto(), nullptr);
    EXPECT_EQ(room.newestPhoto()->parent(), room.photoFrame());
    photoSaved();
    EXPECT_EQ(graphics_.lastWrittenPath, (writable_ / phase8_dressup::kPhotoFile).string());
    EXPECT_FALSE(graphics_.lastWrittenWithAlpha);
    const auto saved = host_.callsOf("SaveImageToGallery");
    ASSERT_EQ(saved.size(), 1u);
    ASSERT_EQ(saved[0].arguments.size(), 1u);
    EXPECT_EQ(std::get<std::string>(saved[0].arguments[0]), "Image_Save.png");
    // The controls are back as they were; only the popup is new.
    EXPECT_TRUE(room.cameraButton()->isVisible());
    EXPECT_TRUE(room.doneButton()->isVisible());
    EXPECT_TRUE(room.settingPanel()->isVisible());
    EXPECT_TRUE(room.categoryButton(1)->isVisible());
}

// A photo once came from reading back a file whose writing was never checked: a full disk crashed the game or
// showed and saved an older picture.
// The photo once kept the layer's x scale of 0.85: in a 1280 x 768 window the shopkeeper's head was 208 pixels wide
// in the file against 265 on the screen.
TEST_F(DressUpStage, ThePhotoInThePopupAndTheFileKeepsTheProportionsOfTheScreen) {
    graphics_.setDrawableSize({1280, 768});
    phase8_dressup& room = open();
    tap(*room.cameraButton());
    photoSaved();
    const engine::Sprite& photo = *room.newestPhoto();
    EXPECT_EQ(photo.texture()->pixelWidth, 1280);
    EXPECT_EQ(photo.texture()->pixelHeight, 768);
    // Drawn as uniformly as the scene was, the window stretches it as it stretched the scene.
    const engine::Affine shown = photo.toWorld();
    EXPECT_NEAR(shown.xAxis.x / shown.yAxis.y, 1, 1e-4);
    // It lies behind the frame's picture, sticking out nowhere, and fills the opening drawn in the picture.
    const engine::Rect inFrame = photo.boundingBox();
    const engine::Size frame = room.photoFrame()->contentSize();
    const engine::Rect opening{38, 44, 631, 442};
    EXPECT_GE(inFrame.x, 0);
    EXPECT_LE(inFrame.right(), frame.width);
    EXPECT_GE(inFrame.y, 0);
    EXPECT_LE(inFrame.top(), frame.height);
    EXPECT_LE(inFrame.x, opening.x);
    EXPECT_GE(inFrame.right(), opening.right());
    EXPECT_LE(inFrame.y, opening.y);
    EXPECT_GE(inFrame.top(), opening.top());
    // The file is the frame as the popup shows it, no smaller than the photo's own pixels.
    const engine::Affine frameShown = room.photoFrame()->toWorld();
    const float onScreen = frame.width * frameShown.xAxis.x * 1280 / 1024 / (frame.height * frameShown.yAxis.y);
    const engine::Size file = graphics_.lastWrittenSize;
    EXPECT_NEAR(file.width / file.height, onScreen, 0.003f);
    EXPECT_GE(file.width, 1280);
    EXPECT_GE(file.height, 768);
}

TEST_F(DressUpStage, APhotoThatCannotBeWrittenStillShowsButIsNotSaved) {
    phase8_dressup& room = open();
    graphics_.writesSucceed = false;
    tap(*room.cameraButton());
    photoSaved();
    EXPECT_TRUE(room.isPopupOpen());
    ASSERT_NE(room.newestPhoto(), nullptr);
    EXPECT_EQ(room.newestPhoto()->contentSize().width, 1024);
    EXPECT_EQ(hostCalls("SaveImageToGallery"), 0u);
}

TEST_F(DressUpStage, TheFrameHoldsOnlyTheNewestPhoto) {
    phase8_dressup& room = open();
    tap(*room.cameraButton());
    photoSaved();
    tap(*room.closeButton());
    seconds(0.5f);
    tap(*room.cameraButton());
    photoSaved();
    EXPECT_EQ(room.photoFrame()->children().size(), 1u);
    EXPECT_EQ(hostCalls("SaveImageToGallery"), 2u);
}

TEST_F(DressUpStage, WhileThePhotoShowsOnlyItsCloseButtonAnswers) {
    phase8_dressup& room = open();
    tap(*room.cameraButton());
    tap(*room.categoryButton(3));
    tap(*room.doneButton());
    EXPECT_EQ(room.currentCategory(), 1);
    EXPECT_GT(room.doneButton()->scale(), 0);
    tap(*room.closeButton());
    EXPECT_FALSE(room.isPopupOpen());
    EXPECT_FALSE(room.photoPopup()->isVisible());
    tapAndRest(*room.categoryButton(3));
    EXPECT_EQ(room.currentCategory(), 3);
}

// Closing the photo within half a second once left the backdrop fading in over the scene, and in the next photo.
TEST_F(DressUpStage, ClosingThePhotoAtOnceTakesTheBackdropAway) {
    phase8_dressup& room = open();
    tap(*room.cameraButton());
    seconds(0.1f);
    tap(*room.closeButton());
    seconds(1);
    EXPECT_EQ(room.popupBackdrop()->opacity(), 0);
    EXPECT_EQ(audio_.count("Photo Exit.mp3"), 0);
    seconds(5);
    EXPECT_FALSE(room.photoPopup()->isVisible()) << "the automatic close was cancelled and nothing slides";
}

TEST_F(DressUpStage, AnUnclosedPhotoSlidesAwayAndRestsTheCamera) {
    phase8_dressup& room = open();
    tap(*room.cameraButton());
    photoSaved();
    seconds(5.1f);
    EXPECT_FALSE(room.isPopupOpen());
    EXPECT_EQ(room.popupBackdrop()->opacity(), 0);
    EXPECT_EQ(audio_.count("Photo Exit.mp3"), 1);
    tap(*room.cameraButton());
    photoSaved();
    EXPECT_EQ(hostCalls("SaveImageToGallery"), 1u) << "the camera rests while the photo slides out";
    seconds(1.1f);
    EXPECT_FALSE(room.photoPopup()->isVisible());
    tap(*room.cameraButton());
    photoSaved();
    EXPECT_EQ(hostCalls("SaveImageToGallery"), 2u);
}

TEST_F(DressUpStage, APhotoUnderTheBannerIsUnsqueezedAndTheSqueezeComesBack) {
    phase8_dressup& room = open();
    engine::Scene& running = *game_->runningScene();
    running.setScaleY(0.9f);
    tap(*room.cameraButton());
    photoSaved();
    EXPECT_FLOAT_EQ(running.scaleY(), 0.9f);
    EXPECT_EQ(hostCalls("SaveImageToGallery"), 1u);
}

}  // namespace
}  // namespace level8::testing
