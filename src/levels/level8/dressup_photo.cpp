// The photo: the dressed shopkeeper without the wardrobe's controls, shown in a frame in a popup, and the framed
// picture saved for the gallery. The photo is taken inside the camera's tap, before the next frame is drawn; the
// framed picture is drawn from it a frame later, read back over the frames after that and written away from the
// game's thread, and the gallery is given the file once it is whole.

#include <cmath>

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

using engine::Size;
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
// The photo's height in the frame, just over the frame's window; its width follows from the screen's proportions,
// and the photo still lies behind the frame's picture.
constexpr float kPhotoScale = 0.58f;

int whole(float pixels) {
    return static_cast<int>(std::lround(pixels));
}

/// The whole number of pixels nearest to `outer` that leaves an even margin around `inner`, so that a picture of
/// `inner` pixels at its middle lies on whole pixels.
int aroundEvenly(int inner, float outer) {
    const int nearest = whole(outer);
    return (nearest - inner) % 2 == 0 ? nearest : nearest + 1;
}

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
    takePhoto();
}

void phase8_dressup::takePhoto() {
    engine::Director& director = engine::Director::current();
    const Size screen = director.windowSize();
    // The pictures have the screen's shape, at its height in points: the window stretches the design space onto
    // pixels of another shape, and the photo keeps what the child saw, not the design space's 4 by 3.
    const Size drawable = director.graphics().drawableSize();
    const float widthPerHeight = drawable.height > 0 ? drawable.width / drawable.height : screen.width / screen.height;
    const int height = whole(screen.height);
    const int width = whole(screen.height * widthPerHeight);

    // The scene as it shows, but unsqueezed by a banner and without any control. The photo shows the drawn picture
    // itself, which is never read back.
    engine::TexturePtr picture;
    {
        engine::RenderTexture target(width, height, screen);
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
        picture = target.texture();
    }

    // The photo covers the screen's points, and is unsqueezed by the layer's x scale, as the screen is.
    if (newestPhoto_) newestPhoto_->removeFromParent();
    auto photo = std::make_unique<engine::Sprite>(std::move(picture));
    const Size frame = photoFrame_->contentSize();
    photo->setPosition({frame.width / 2, frame.height / 2});
    photo->setScale(kPhotoScale / scaleX(), kPhotoScale);
    newestPhoto_ = photoFrame_->add(std::move(photo), -1);

    // Only a picture that was written whole goes to the gallery; the scene may have gone by then, and then nothing
    // is drawn.
    director.pictures().write(
        [this, here = std::weak_ptr<const bool>(here_)] { return here.expired() ? nullptr : framedPhoto(); },
        director.files().writablePath() + kPhotoFile, false,
        [](bool written) {
            if (written) demoClass::saveToGallry(kPhotoFile);
        });
}

engine::TexturePtr phase8_dressup::framedPhoto() {
    // The frame alone, as the popup shows it, but grown until the photo in it has the screen's own pixels: in the
    // saved picture the shopkeeper is as large as the child saw him. Drawn away from the popup and the layer that
    // hold it.
    const Size screen = engine::Director::current().windowSize();
    const engine::Texture& picture = *newestPhoto_->texture();
    const int width = picture.pixelWidth;
    const int height = picture.pixelHeight;
    const Size frame = photoFrame_->contentSize();
    const Vec2 shown{newestPhoto_->scaleX(), newestPhoto_->scaleY()};
    const int framedWidth = aroundEvenly(width, frame.width * static_cast<float>(width) / (screen.width * shown.x));
    const int framedHeight =
        aroundEvenly(height, frame.height * static_cast<float>(height) / (screen.height * shown.y));
    const Vec2 grown{static_cast<float>(framedWidth) / frame.width, static_cast<float>(framedHeight) / frame.height};
    engine::RenderTexture framed(framedWidth, framedHeight);
    engine::Node darkroom;
    const Vec2 place = photoFrame_->position();
    photoFrame_->moveTo(darkroom, 2);
    photoFrame_->setPosition({static_cast<float>(framedWidth) / 2, static_cast<float>(framedHeight) / 2});
    photoFrame_->setScale(grown.x, grown.y);
    // Rounding the picture's size moves the photo's scale by a hair: it is set to one of its pixels a pixel.
    newestPhoto_->setScale(static_cast<float>(width) / (screen.width * grown.x),
                           static_cast<float>(height) / (screen.height * grown.y));
    framed.render(*photoFrame_);
    newestPhoto_->setScale(shown.x, shown.y);
    photoFrame_->setScale(1);
    photoFrame_->setPosition(place);
    photoFrame_->moveTo(*photoPopup_, 2);
    closeButton_->setLocalZOrder(2);  // Back over the frame's corner.
    return framed.texture();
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
