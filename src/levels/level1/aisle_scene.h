#pragma once

// The aisle, the first scene of level 1: bin the five rotten foods, restock their places from the worker's
// trolley, then scroll along both stalls and fetch the customer's five wished foods into the baby cart.
// One class over several files: layout (aisle_scene), touches (aisle_play), stage flow (aisle_flow),
// characters and bees (aisle_characters), voices, hints and sparkles (aisle_voices).

#include <array>
#include <cstdint>

#include "engine/core/geometry.h"
#include "levels/level1/food_catalogue.h"
#include "toolkit/game_scene.h"

namespace engine {
class Action;
class Layer;
class SkeletonNode;
class Sprite;
}  // namespace engine
class HintAnimation;
class ParticleSetup;

/// The aisle's hint layer (a child of the scrolling aisle) and celebration layer, while the aisle runs.
extern HintAnimation* Hint_phase1;
extern ParticleSetup* partical_pase1;

class Phase_1 : public GameScene {
public:
    static constexpr int kSlots = level1::kSlots;
    static constexpr int kFoods = level1::kStallFoods;
    template <class T>
    using Slots = std::array<T, kSlots + 1>;
    template <class T>
    using Foods = std::array<T, kFoods + 1>;

    bool init() override;
    void onExit() override;

    /// Only re-arms the moment at which input comes back; the aisle switches it off itself where it must.
    void SetTouchOffWithDuration(float seconds) override;
    void setTouchON();

    // Stage flow.
    void trolly_Anter();
    void Penal_open();
    void chack_Food();
    void Scroll_penal_Chack();
    void touch_point_true();
    void setZOrder_class();
    void Replase_view();

    // Characters and bees.
    void Character_Woking();
    void Idal_Effect();
    void Main_idealAnimation();
    void Baby_Idal_Animation();
    void Bees_Animation();

    // Voices, effects, hints and sparkles.
    void inisound();
    void Appriton_Sound();
    void Wrong_Appriton_Sound();
    void setVocalON();
    void Customer_Rendom_Sound();
    void Boy_Sound();
    void Bin_Close();
    void Food_IN_put();
    void trolly_Sound();
    void Tool_Partical();
    void Hint_Animation();

    // What the scripted player and the tests look at.
    int progress_() const { return progress; }
    int stageHeldKind() const { return heldKind; }
    int held() const { return heldItem; }
    int found() const { return foundCount; }
    int slotFood(int slot) const { return slotItem[static_cast<std::size_t>(slot)]; }
    int wishedKind(int slot) const { return wishKind[static_cast<std::size_t>(slot)]; }
    bool isTaken(int food) const { return taken[static_cast<std::size_t>(food)]; }
    std::uint32_t buzz() const { return buzzId; }
    engine::Layer* aisle() const { return worldLayer; }
    engine::Sprite* rotten(int slot) const { return rottenFood[static_cast<std::size_t>(slot)]; }
    engine::Sprite* fresh(int slot) const { return freshFood[static_cast<std::size_t>(slot)]; }
    engine::Sprite* food(int index) const { return stallFood[static_cast<std::size_t>(index)]; }
    engine::Sprite* trolleySprite() const { return trolley; }
    engine::Sprite* cart() const { return babyCart; }
    engine::Sprite* right() const { return rightButton; }
    engine::Sprite* left() const { return leftButton; }
    engine::Sprite* arrow() const { return pointerArrow; }
    engine::Sprite* bin() const { return binSensor; }
    engine::Sprite* cartDrop() const { return cartSensor; }
    const engine::SkeletonNode* shopper() const { return customer; }
    /// Where stall food `index` stands, on the scene layer.
    engine::Vec2 placeOnScene(int index) const;

protected:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onBackKey() override;

private:
    // Layout.
    void drawKinds();
    void addStalls();
    void addBin();
    void addCharacters();
    void addTrolley();
    void addWishPanel();
    void addBabyCart();

    // Play.
    void pointAt(engine::Vec2 onScene);
    void parkArrow();
    void sendHeldHome();
    void scrollRight();
    void scrollLeft();
    /// What both scrolls do first: the arrow and the hint go, the trolley sounds and the scroll is under way.
    void beginScroll();
    /// The aisle slides `by` points as the customer walks `walk`; what stands in front of it stays.
    void slidePage(float by, const char* walk);
    void binRotten(int k);
    void placeFresh(int k, engine::Vec2 place);
    void acceptIntoCart(int i);
    void endStageOne();
    void endStageTwo();
    void win();
    engine::Vec2 lifted(engine::Vec2 point) const;

    Slots<engine::Vec2> freshPos{{{}, {225, 132}, {158, 145}, {216, 132}, {145, 140}, {222, 136}}};
    float shopkeeperIdleWait = 0;
    float babyIdleWait = 0;
    engine::Sprite* background1 = nullptr;
    engine::Sprite* background2 = nullptr;
    engine::Sprite* stall1Down = nullptr;
    engine::Sprite* stall1Up = nullptr;
    engine::Sprite* stall2Down = nullptr;
    engine::Sprite* stall2Up = nullptr;
    Foods<engine::Sprite*> stallFood{};
    Slots<engine::Sprite*> rottenFood{};
    Slots<engine::Sprite*> freshFood{};
    std::array<engine::Sprite*, 3> bee{};
    engine::Sprite* trolleyFront = nullptr;
    engine::Sprite* trolleyBack = nullptr;
    engine::Sprite* trolley = nullptr;
    std::array<engine::Sprite*, 5> tyre{};
    engine::Sprite* babyCart = nullptr;
    engine::Vec2 touchPoint;
    engine::Vec2 trolleyTouchPoint;
    engine::SkeletonNode* shopkeeper = nullptr;
    engine::SkeletonNode* baby = nullptr;
    engine::SkeletonNode* customer = nullptr;
    engine::Sprite* pointerArrow = nullptr;
    engine::Sprite* scrollArrow = nullptr;
    int heldItem = 0;
    int lastAccepted = 0;
    int lastAction = 0;
    int foundCount = 0;
    Slots<int> rottenKind{};
    Slots<int> wishKind{};
    int heldKind = 0;
    int hintSlot = 0;
    int hintMode = 0;
    int lastRefilledSlot = 0;
    int groupCount = 0;
    int groupFirst = 0;
    engine::Layer* worldLayer = nullptr;
    Foods<bool> taken{};
    Foods<bool> wanted{};
    Slots<bool> binned{};
    Slots<int> slotItem{};
    int progress = 0;
    int scrolling = 0;
    bool scrollPressed = false;  // A scroll button is down under the finger, at its pressed size.
    int page = 0;
    int scrollPromptOn = 0;
    int idleLoopOn = 0;
    std::array<bool, level1::kKinds + 1> kindWanted{};
    Slots<bool> refillPending{};
    engine::Sprite* wishPanel = nullptr;
    Slots<engine::Sprite*> panelFood{};
    Slots<engine::Sprite*> bubble{};
    Slots<engine::Sprite*> tick{};
    engine::Sprite* rightButton = nullptr;
    engine::Sprite* leftButton = nullptr;
    engine::Sprite* babyCartBack = nullptr;
    engine::Sprite* babyCartFront = nullptr;
    engine::Sprite* cartSensor = nullptr;
    Slots<engine::Vec2> tickPos{};
    Foods<engine::Vec2> homePos{};
    engine::Sprite* binBack = nullptr;
    engine::Sprite* binFront = nullptr;
    engine::Sprite* binLid = nullptr;
    engine::Sprite* binSensor = nullptr;
    std::uint32_t binSoundId = 0;
    std::uint32_t instructionVoiceId = 0;
    int voiceLock = 0;
    std::uint32_t requestVoiceId = 0;
    std::uint32_t buzzId = 0;
};
