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
TEST_F(DressUpStage, APhotoThatCannotBeWrittenStillShowsButIsNotSaved) {
    phase8_dressup& room = open();
    graphics_.writesSucceed = false;
    tap(*room.cameraButton());
    EXPECT_TRUE(room.isPopupOpen());
    ASSERT_NE(room.newestPhoto(), nullptr);
    EXPECT_EQ(room.newestPhoto()->contentSize().width, 1024);
    EXPECT_EQ(hostCalls("SaveImageToGallery"), 0u);
}

TEST_F(DressUpStage, TheFrameHoldsOnlyTheNewestPhoto) {
    phase8_dressup& room = open();
    tap(*room.cameraButton());
    tap(*room.closeButton());
    seconds(0.5f);
    tap(*room.cameraButton());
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
    seconds(5.1f);
    EXPECT_FALSE(room.isPopupOpen());
    EXPECT_EQ(room.popupBackdrop()->opacity(), 0);
    EXPECT_EQ(audio_.count("Photo Exit.mp3"), 1);
    tap(*room.cameraButton());
    EXPECT_EQ(hostCalls("SaveImageToGallery"), 1u) << "the camera rests while the photo slides out";
    seconds(1.1f);
    EXPECT_FALSE(room.photoPopup()->isVisible());
    tap(*room.cameraButton());
    EXPECT_EQ(hostCalls("SaveImageToGallery"), 2u);
}

TEST_F(DressUpStage, APhotoUnderTheBannerIsUnsqueezedAndTheSqueezeComesBack) {
    phase8_dressup& room = open();
    engine::Scene& running = *game_->runningScene();
    running.setScaleY(0.9f);
    tap(*room.cameraButton());
    EXPECT_FLOAT_EQ(running.scaleY(), 0.9f);
    EXPECT_EQ(hostCalls("SaveImageToGallery"), 1u);
}

}  // namespace
}  // namespace level8::testing
