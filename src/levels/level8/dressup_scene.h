#pragma once

// Level 8, the last level: the child dresses the shopkeeper from a wardrobe of five categories, takes framed photos
// for the gallery and ends the game with the done button.

#include <array>

#include "engine/core/geometry.h"
#include "levels/level8/wardrobe.h"
#include "toolkit/game_scene.h"
#include "toolkit/paged_thumbnails.h"

namespace engine {
class Layer;
class ParticleSystem;
class SkeletonNode;
class Sprite;
}  // namespace engine
class ParticleSetup;

class phase8_dressup : public GameScene {
public:
    bool init() override;

    // What the child can touch, for the scripted player and the tests.
    engine::Sprite* categoryButton(int category) const { return categoryButtons_[at(category)]; }
    engine::Sprite* thumbnail(int category, int item) const { return panel_.thumbnail(category, item); }
    engine::Sprite* upArrow() const { return upArrow_; }
    engine::Sprite* downArrow() const { return downArrow_; }
    engine::Sprite* cameraButton() const { return cameraButton_; }
    engine::Sprite* doneButton() const { return doneButton_; }
    engine::Sprite* closeButton() const { return closeButton_; }
    engine::Sprite* photoFrame() const { return photoFrame_; }
    engine::Sprite* popupBackdrop() const { return popupBackdrop_; }
    engine::Sprite* newestPhoto() const { return newestPhoto_; }
    engine::Layer* photoPopup() const { return photoPopup_; }
    engine::SkeletonNode* shopkeeper() const { return shopkeeper_; }
    int currentCategory() const { return currentCategory_; }
    int chosenItem(int category) const { return chosen_[at(category)]; }
    bool isPopupOpen() const { return popupOpen_; }
    bool isTouchLocked() const { return touchLock_; }

    /// Where the photo lands in the writable folder before the host takes it to the gallery.
    static constexpr const char* kPhotoFile = "Image_Save.png";

    // The wardrobe and the shopkeeper (dressup_outfit.cpp).
    void selectedButton(int category);
    void Hide_all();
    void HideSlot(int category);
    void Set_texture();
    void Random_appreciation();
    void Sound_active();
    void Random_expression();
    void Start_vocal();
    void funTouchoN();

    // The photo (dressup_photo.cpp).
    void photoClick();
    void auto_hide();

    // Play (dressup_touch.cpp).
    void Done_check();

protected:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onBackKey() override;

private:
    static std::size_t at(int number) { return static_cast<std::size_t>(number); }

    // Layout (dressup_layout.cpp).
    void addPhotoPopup();
    void addWardrobe();
    void addShopkeeper();

    // Play.
    void closePopup();
    void lockTouches();
    void pickItem(int category, int item);
    void finish();
    void armExpression(float seconds);
    void hideControls(bool hidden);

    // Photo.
    bool takePhoto();

    float expressionInterval_ = 0;
    engine::SkeletonNode* shopkeeper_ = nullptr;
    engine::ParticleSystem* sparkle_ = nullptr;
    ParticleSetup* bursts_ = nullptr;
    engine::Sprite* cameraButton_ = nullptr;
    engine::Sprite* categoryStrip_ = nullptr;
    engine::Sprite* itemPanel_ = nullptr;
    engine::Sprite* upArrow_ = nullptr;
    engine::Sprite* downArrow_ = nullptr;
    std::array<engine::Sprite*, wardrobe::kCategories + 1> categoryButtons_{};
    PagedThumbnails panel_;  // The thumbnails, by category and item, and the two arrows.
    engine::Sprite* flyingPicture_ = nullptr;
    engine::Sprite* cameraFlash_ = nullptr;
    engine::Sprite* doneButton_ = nullptr;
    engine::Vec2 touchPoint_;
    engine::Layer* photoPopup_ = nullptr;
    engine::Sprite* popupBackdrop_ = nullptr;
    engine::Sprite* photoFrame_ = nullptr;
    engine::Sprite* closeButton_ = nullptr;
    engine::Sprite* newestPhoto_ = nullptr;
    int currentCategory_ = wardrobe::kCap;
    std::array<int, wardrobe::kCategories + 1> chosen_{};
    std::array<bool, wardrobe::kCategories + 1> chosenOnce_{};
    int praiseDraw_ = 0;
    int praiseLock_ = 0;
    int expressionDraw_ = 0;
    bool popupOpen_ = false;
    bool touchLock_ = false;
};
