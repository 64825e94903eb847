// The photo: the dressed shopkeeper without the wardrobe's controls, shown in a frame in a popup, and the framed
// picture saved for the gallery. It all happens inside the camera's tap, before the next frame is drawn.

#include "app/host_bridge.h"
#include "engine/actions/actions.h"
#include "engine/audio/audio.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/render_texture.h"
#include "engine/scene/sprite.h"
#include "levels/level8/dressup_scene.h"
#include "toolkit/setting_panel.h"
#include "toolkit/timed_actions.h"

using engine::Vec2;

namespace {

constexpr Vec2 kOutOfView{3000, 3000};
constexpr float kAutoHide = 5.0f;
constexpr float kBackdropFade = 0.5f;
constexpr float kOpenSound = 0.39f;
constexpr float kExitSound = 0.36f;
constexpr float kSlideOut = 1.0f;
constexpr Vec2 kSlideBy{2000, 0};
constexpr float kCameraRest = 1.0f;
// The photo fills the frame's window, and the frame grows to fill the saved picture.
constexpr float kPhotoScaleX = 0.68f;
constexpr float kPhotoScaleY = 0.65f;
constexpr float kFramedScale = 1.45f;

}  // namespace

void phase8_dressup::photoClick() {
    popupOpen_ = true;
    engine::Audio::current().playEffect("CAMERA CLICK.mp3");
    // The popup comes into view with the next frame, so neither capture below sees it.
    photoPopup_->setVisible(true);
    photoPopup_->setPosition(kOutOfView);
    photoPopup_->run(engine::moveTo(0, {0, 0}));
    scheduleOnce(&phase8_dressup::auto_hide, kAutoHide);
    popupBackdrop_->run(engine::together(engine::fadeTo(kBackdropFade, 255),
                                         FxSoundAction::create("pop up Window open.mp3", kOpenSound, 0)));
    engine::Director::current().textures().removeUnused();
    // Only a picture that was written whole goes to the gallery.
    if (takePhoto()) demoClass::saveToGallry(kPhotoFile);
}

bool phase8_dressup::takePhoto() {
    engine::Director& director = engine::Director::current();
    const engine::Size window = director.windowSize();
    const int width = static_cast<int>(window.width);
    const int height = static_cast<int>(window.height);

    // One screen-sized target serves both pictures.
    engine::RenderTexture target(width, height);

    // The scene as it shows, but unsqueezed by a banner and without any control.
    engine::Image shot;
    {
        engine::Scene* running = director.runningScene();
        const float squeeze = running ? running->scaleY() : 1;
        if (running) running->setScaleY(1);
        const bool panelShown = settingPanel()->isVisible();
        const bool doneShown = doneButton_->isVisible();
        settingPanel()->setVisible(false);
        doneButton_->setVisible(false);
        const bool wardrobeShown = cameraButton_->isVisible();
        hideControls(true);
        target.render(*this);
        hideControls(!wardrobeShown);
        settingPanel()->setVisible(panelShown);
        doneButton_->setVisible(doneShown);
        if (running) running->setScaleY(squeeze);
        shot = target.image();
    }

    // The photo is made from the picture in memory, so no older file can stand in for it.
    if (newestPhoto_) newestPhoto_->removeFromParent();
    engine::TexturePtr picture =
        engine::makeTexture(director.graphics(), shot, {0, "", window, {0, 0, window.width, window.height}});
    shot = {};  // a whole screen of pixels, not kept while the framed photo is drawn and written
    auto photo = std::make_unique<engine::Sprite>(std::move(picture));
    const engine::Size frame = photoFrame_->contentSize();
    photo->setPosition({frame.width / 2, frame.height / 2});
    photo->setScale(kPhotoScaleX, kPhotoScaleY);
    newestPhoto_ = photoFrame_->add(std::move(photo), -1);

    // The frame alone, grown to fill the picture, away from the popup and the layer that hold it.
    target.clear({0, 0, 0, 0});
    engine::Node darkroom;
    photoFrame_->moveTo(darkroom, 2);
    photoFrame_->setScale(kFramedScale);
    target.render(*photoFrame_);
    photoFrame_->setScale(1);
    photoFrame_->moveTo(*photoPopup_, 2);
    closeButton_->setLocalZOrder(2);  // Back over the frame's corner.
    return target.saveToFile(director.files().writablePath() + kPhotoFile);
}

void phase8_dressup::auto_hide() {
    popupOpen_ = false;
    popupBackdrop_->stopAllActions();
    popupBackdrop_->setOpacity(0);
    cameraButton_->run(engine::wait(kCameraRest));
    photoPopup_->run(engine::sequence(
        engine::together(engine::moveBy(kSlideOut, kSlideBy), FxSoundAction::create("Photo Exit.mp3", kExitSound, 0)),
        engine::hide()));
}
