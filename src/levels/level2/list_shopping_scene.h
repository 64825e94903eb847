#pragma once

// The list shopping of level 2: in three turns a mother pushes her kitten in a trolley into the shop, thinks of a
// chore, and the child fills the trolley with the three goods the chore needs. Then the checkout counter follows.

#include <array>
#include <cstdint>

#include "engine/core/geometry.h"
#include "levels/level2/shelf_stock.h"
#include "toolkit/game_scene.h"

namespace engine {
class Layer;
class SkeletonNode;
class Sprite;
}  // namespace engine
class HintAnimation;
class ParticleSetup;
class Phase2_popup;

class Phase2_View2_shoppingView : public GameScene {
public:
    /// The good lands in the trolley once its own position is inside this zone.
    static constexpr engine::Rect kTrolleyZone{250, 125, 150, 130};
    /// A tap here opens the thought bubble again: the mother's head. The mothers stand so low in the trolley that
    /// the zone reaches down to their chins, and the goods that her head hides cannot be picked through it.
    static constexpr engine::Rect kThoughtZone{35, 330, 115, 220};
    /// The panel's close: a wait, the drop off the screen, and the time it stays down before the next turn opens it.
    static constexpr float kPanelDropAfter = 0.5f, kPanelDrop = 0.5f, kPanelStaysDown = 4.25f;
    static constexpr float kNextTurnAfterClose = kPanelDropAfter + kPanelDrop + kPanelStaysDown;

    bool init() override;

    // The turns.
    void showHandIndication();
    void HintPanelOpen();
    void HintPanelClose();
    static void replaceSCene();
    void charactorComeIn();
    void charactorGoOut();

    // The characters.
    void char_walkAnimation();
    void char_idealAnimation();
    void baby_idealAnimation();
    void char_ToolComplateAnimation();
    void appreciationVocal();
    void setVocalOn();

    // The thought bubble.
    void openHintPopUp();
    void resetHintPopUpTag();

    int turnNo() const { return turnNo_; }
    int mainBunch() const { return mainBunch_; }
    int trolleyCount() const { return trolleyCount_; }
    int slotItem(int s) const { return slotItem_[s]; }
    engine::Sprite* good(int item, int copy) const { return mainItem_[item][copy]; }
    engine::Sprite* hintBubble(int s) const { return hintBubble_[s]; }
    engine::Sprite* hintBtn(int s) const { return hintBtn_[s]; }
    engine::Sprite* hintTick(int s) const { return hintTick_[s]; }
    engine::Sprite* hintItem(int s) const { return hintItem_[s]; }
    engine::SkeletonNode* mom() const { return mom_; }
    HintAnimation* hintLayer() const { return hintLayer_; }
    Phase2_popup* popupLayer() const { return popupLayer_; }
    bool isPopupOpen() const { return isPopupOpen_ != 0; }

protected:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    /// Leaves for the level screen with nothing of this scene left to run or sound.
    void onBackKey() override;

private:
    /// The hand shows the way again this often.
    static constexpr float kHandHintEvery = 2.75f;

    // Each customer's trolley waits off the left edge, her baby in its seat.
    static constexpr float kTrolleyOffX = -768;
    static constexpr engine::Vec2 kBabyAt{230, 145};
    static constexpr float kBabyScale = 0.55f;

    void addTrolley();
    void addGoods();
    void addHintPanel();

    void peek(int slot);
    void pickUp(int item, int copy);
    void putInTrolley(int slot);
    void sendHeldHome();
    void checkDoneItem(int slot);
    void checkDoneHint();
    engine::Sprite* goodInSlot(int slot) const;
    engine::Vec2 ringPlace() const;

    engine::Vec2 touchPos_;
    engine::Vec2 panelTouchPos_;
    int mainBunch_ = 0;
    int turnNo_ = 0;
    int trolleyCount_ = 0;
    int selectedItem_ = 0;
    int selectedCopy_ = 0;
    int randChar_ = 0;
    int isPopupOpen_ = 0;
    std::uint32_t vocalLock_ = 0;
    std::array<int, level2::kSlots + 1> slotItem_{};

    ParticleSetup* particleLayer_ = nullptr;
    Phase2_popup* popupLayer_ = nullptr;
    HintAnimation* hintLayer_ = nullptr;
    engine::Sprite* bg_ = nullptr;
    std::array<std::array<engine::Sprite*, level2::kCopies + 1>, level2::kItems + 1> mainItem_{};
    std::array<std::array<engine::Sprite*, level2::kCopies + 1>, level2::kItems + 1> mainItemShadow_{};
    engine::Sprite* hintPanel_ = nullptr;
    std::array<engine::Sprite*, level2::kSlots + 1> hintItem_{};
    std::array<engine::Sprite*, level2::kSlots + 1> hintBubble_{};
    std::array<engine::Sprite*, level2::kSlots + 1> hintBtn_{};
    std::array<engine::Sprite*, level2::kSlots + 1> hintTick_{};
    engine::Layer* trolleyFrontLayer_ = nullptr;
    engine::Layer* trolleyBackLayer_ = nullptr;
    std::array<engine::Sprite*, 5> trolleyTyre_{};
    engine::SkeletonNode* baby_ = nullptr;
    engine::SkeletonNode* mom_ = nullptr;
    engine::Sprite* hand_ = nullptr;
};
