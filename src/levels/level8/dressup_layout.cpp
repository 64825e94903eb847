// The dress-up scene as it is built: the changing room, the photo popup waiting unseen, the wardrobe growing in on
// the right and the shopkeeper in his everyday clothes.

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "app/host_bridge.h"
#include "engine/actions/actions.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/director.h"
#include "engine/scene/sprite.h"
#include "engine/skeleton/skeleton_node.h"
#include "globals/layout.h"
#include "globals/navigation.h"
#include "levels/level8/dressup_scene.h"
#include "toolkit/particle_setup.h"
#include "toolkit/scene_helpers.h"
#include "toolkit/setting_panel.h"

using engine::Vec2;

namespace {

constexpr float kLayerScaleX = 0.85f;
constexpr float kPanelShiftX = 50;

constexpr Vec2 kCentre{512, 384};
constexpr float kBackdropScaleX = 1.5f;
constexpr Vec2 kCloseButton{172, 631};
constexpr Vec2 kCameraButton{964, 55};
constexpr Vec2 kDoneButton{750, 700};
constexpr Vec2 kShopkeeper{418, 61};
constexpr Vec2 kShadow{-10, 40};

// The wardrobe on the right edge; its x values move out by half the wide screen's margin.
constexpr float kStripX = 952;
constexpr float kButtonX = 959;
constexpr float kPanelX = 827;
constexpr float kArrowX = 832;
constexpr float kItemX = 833;
constexpr float kPanelY = 388;
constexpr float kUpArrowY = 671;
constexpr float kDownArrowY = 115;
constexpr float kButtonsAboveY = 1200;
// Listed from 0 while categories count from 1, so it is read with category - 1. The buttons stand
// 92 apart.
constexpr float kButtonY[] = {563, 471, 379, 287, 195};

// Item places, with each category's small nudges: x offset, then y of items 1 to 6 (pages of four).
struct ThumbnailColumn {
    float dx;
    // Items 5 and 6 take the first two places of the second page: for caps they repeat 553 and
    // 457, the heights of items 1 and 2.
    float y[wardrobe::kMostItems];
};
constexpr ThumbnailColumn kThumbnailColumns[wardrobe::kCategories] = {
    {0, {553, 457, 334, 205, 553, 457}},   // caps
    {-7, {553, 447, 334, 215, 553, 447}},  // aprons
    {0, {553, 441, 334, 205, 553, 0}},     // tops
    {0, {543, 452, 314, 205, 543, 0}},     // bottoms
    {0, {553, 457, 334, 205, 553, 457}},   // shoes
};

// The timeline: the strip grows, the buttons drop, the panel grows, then the arrows and the first caps.
constexpr float kStripDelay = 0.5f;
constexpr float kButtonsDelay = 1.0f;
constexpr float kPanelDelay = 1.3f;
constexpr float kArrowsDelay = 1.5f;
// Shared by all the opening moves, which therefore overlap: the strip grows from 0.5 to 1.3 s, the
// buttons drop from 1.0 to 1.8 s, the panel grows from 1.3 to 2.1 s, and the arrows and caps from
// 1.5 to 2.3 s. A change here shifts every end.
constexpr float kGrowSeconds = 0.8f;
constexpr float kExpressionEvery = 3.0f;
constexpr float kDonePollEvery = 0.5f;
constexpr float kEntryLineDelay = 1.0f;

// The cast comes before the division, so an odd margin keeps its half: 45 moves x by 22.5, not 22.
float rightEdgeHalf(float x) {
    return x + static_cast<float>(I5_Width) / 2;
}

}  // namespace

bool phase8_dressup::init() {
    start({.analyticsName = "phase8_dressup", .layerScaleX = kLayerScaleX});
    bursts_ = add(ParticleSetup::create(), 200);
    // The dispatcher outlives a scene and may arrive switched off, as gift wrapping's accept
    // leaves it after the last box.
    engine::Director::current().events().setEnabled(true);
    runningView = 8;
    SettingPanel& panel = *settingPanel();
    panel.setPosition({panel.position().x + kPanelShiftX, panel.position().y});

    // This steady rhythm is only a beginning. Start_vocal comes at 1 s, before the first
    // expression is due at 3 s, and its armExpression replaces this timer with one as long as the
    // animation.
    schedule(&phase8_dressup::Random_expression, kExpressionEvery, kForever, kExpressionEvery);
    schedule(&phase8_dressup::Done_check, kDonePollEvery, kForever, kDonePollEvery);
    scheduleOnce(&phase8_dressup::Start_vocal, kEntryLineDelay);

    loadPictures({"phase8_bg_ipad.png", "phase8_popup_transperent.png", "phase8_photo_frame.png", "Camera_Flash.png",
                  "phase8_panel.png", "phase8_panel1.png"},
                 {"Dress-up"});
    addBackground("phase8_bg_ipad.png");
    addPhotoPopup();
    cameraFlash_ = createSprite(this, "Camera_Flash.png", kCentre, 1000);
    // Always in the scene above the rest, but unseen until its opacity is raised.
    cameraFlash_->setOpacity(0);
    // Made once and parked; Set_texture moves it to the garment's place and restarts it for each
    // item put on.
    sparkle_ = AddParticle(this, "Dressup_sparkle.plist", kParkedPoint, true, false, 22);
    cameraButton_ = createSprite(this, "phase8_camera.png", kCameraButton);
    addWardrobe();
    addShopkeeper();

    flyingPicture_ = createSprite(this, "phase8_Default_top.png", kParkedPoint, 1);
    flyingPicture_->setScale(0);
    doneButton_ = createSprite(this, "Setting_done.png", kDoneButton, 10);
    return true;
}

// The backdrop hangs on the scene and not on the popup layer, so photoClick can fade it in while
// the popup jumps into place, and auto_hide can clear it at once while the popup still slides
// away.
void phase8_dressup::addPhotoPopup() {
    photoPopup_ = add(std::make_unique<engine::Layer>(), 155);
    photoPopup_->setVisible(false);
    popupBackdrop_ = createSprite(this, "phase8_popup_transperent.png", kCentre, 50);
    popupBackdrop_->setScaleX(kBackdropScaleX);
    popupBackdrop_->setOpacity(0);
    photoFrame_ = createSprite(photoPopup_, "phase8_photo_frame.png", kCentre, 2);
    // Shares z 2 with the frame and is added after it, so it draws on top. framedPhoto takes the
    // frame out and puts it back, and has to restore this order.
    closeButton_ = createSprite(photoPopup_, "phase8_close.png", kCloseButton, 2);
}

void phase8_dressup::addWardrobe() {
    using engine::backIn;
    using engine::backInOut;
    using engine::scaleTo;
    using engine::sequence;
    using engine::wait;

    categoryStrip_ = createSprite(this, "phase8_panel.png", {rightEdgeHalf(kStripX), kPanelY});
    // Only the height starts at 0, so the strip opens vertically at its full width.
    categoryStrip_->setScaleY(0);
    categoryStrip_->run(sequence(wait(kStripDelay), backInOut(scaleTo(kGrowSeconds, 1, 1))));

    for (int category = 1; category <= wardrobe::kCategories; ++category) {
        // Every button starts with its unselected picture; the caps button is switched at the end,
        // once all exist.
        engine::Sprite* button = createSprite(this, wardrobe::categoryButtonFile(category, false),
                                              {rightEdgeHalf(kButtonX), kButtonsAboveY});
        button->run(sequence(wait(kButtonsDelay),
                             backIn(engine::moveTo(kGrowSeconds, {rightEdgeHalf(kButtonX), kButtonY[category - 1]}))));
        categoryButtons_[at(category)] = button;
    }

    itemPanel_ = createSprite(this, "phase8_panel1.png", {rightEdgeHalf(kPanelX), kPanelY});
    itemPanel_->setScaleY(0);
    itemPanel_->run(sequence(wait(kPanelDelay), backInOut(scaleTo(kGrowSeconds, 1, 1))));

    upArrow_ = createSprite(this, "phase8_top.png", {rightEdgeHalf(kArrowX), kUpArrowY});
    downArrow_ = createSprite(this, "phase8_bottom.png", {rightEdgeHalf(kArrowX), kDownArrowY});
    panel_.setArrows(upArrow_, downArrow_);
    panel_.firstPageArrows();
    for (engine::Sprite* arrow : {upArrow_, downArrow_}) {
        arrow->setScale(0);
        arrow->run(sequence(wait(kArrowsDelay), backInOut(scaleTo(kGrowSeconds, 1))));
    }

    // Added tops and bottoms first, then caps, aprons and shoes: the order in which overlapping ones draw.
    std::array<std::vector<engine::Sprite*>, wardrobe::kCategories + 1> thumbnails;
    auto addThumbnail = [&](int category, int item) {
        const ThumbnailColumn& column = kThumbnailColumns[category - 1];
        engine::Sprite* thumbnail =
            createSprite(this, wardrobe::thumbnailFile(category, item),
                         {rightEdgeHalf(kItemX) + column.dx, column.y[static_cast<std::size_t>(item - 1)]});
        thumbnail->setScale(0);
        // The loops below mix categories but go up by item, so each list ends in item order, with
        // item 1 at index 0.
        thumbnails[at(category)].push_back(thumbnail);
    };
    // The count of tops also bounds the bottoms, so the two categories must have equally many
    // items. The other three run to kMostItems.
    for (int item = 1; item <= wardrobe::itemCount(wardrobe::kTop); ++item) {
        addThumbnail(wardrobe::kTop, item);
        addThumbnail(wardrobe::kBottom, item);
    }
    for (int item = 1; item <= wardrobe::kMostItems; ++item) {
        addThumbnail(wardrobe::kCap, item);
        addThumbnail(wardrobe::kApron, item);
        addThumbnail(wardrobe::kShoes, item);
    }
    // The lists are moved into the panel here, so the local ones must not be read afterwards.
    for (int category = 1; category <= wardrobe::kCategories; ++category)
        panel_.setCategory(category, std::move(thumbnails[at(category)]));
    // Only the first page of caps grows in, along with the arrows. All other thumbnails stay at
    // scale 0 for now.
    for (int item = 1; item <= wardrobe::kPageSize; ++item)
        thumbnail(wardrobe::kCap, item)->run(sequence(wait(kArrowsDelay), scaleTo(kGrowSeconds, 1)));

    categoryButtons_[wardrobe::kCap]->setTexture(wardrobe::categoryButtonFile(wardrobe::kCap, true));
    // Set by hand together with the button's picture, since no tap opens the first category.
    // Set_texture reads it to know which garment to change.
    currentCategory_ = wardrobe::kCap;
}

void phase8_dressup::addShopkeeper() {
    shopkeeper_ = add(engine::SkeletonNode::create("Dress-up.json", "Dress-up.atlas"), 1);
    shopkeeper_->setPosition(kShopkeeper);
    // Hide first, then show: the other way round, this loop would blank the default clothes again.
    for (int category = 1; category <= wardrobe::kCategories; ++category) HideSlot(category);
    for (const std::string& slot : wardrobe::defaultOutfitSlots()) shopkeeper_->setSlotAlpha(slot, 1);
    // As his child with z -1, the shadow lies behind him and goes wherever he is moved.
    createSprite(shopkeeper_, "phase8_character_shadow.png", kShadow, -1);
}
