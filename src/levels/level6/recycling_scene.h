#pragma once

// Level 6, the recycling yard: a truck brings waste to sort into the blue, orange and red machines; switched on,
// the machines make new goods, which the child loads into a mother's trolley. Two truckloads, then the next level.

#include <array>
#include <cstdint>

#include "engine/core/geometry.h"
#include "toolkit/game_scene.h"

namespace engine {
class Node;
class SkeletonNode;
class Sprite;
}  // namespace engine
class HintAnimation;
class ParticleSetup;

class Phase6 : public GameScene {
public:
    bool init() override;

    // What the scripted player and the tests look at.
    engine::Sprite* truckItem(int code) const;
    engine::Sprite* productSprite(int machine) const { return product[machine]; }
    engine::Sprite* lampSprite(int machine) const { return lamp[machine]; }
    engine::Node* trolley() const { return trolleyLayer; }
    engine::SkeletonNode* currentMother() const { return mother; }
    int held() const { return selectedItem; }
    int dropped() const { return droppedItems; }
    int rounds() const { return roundsDone; }
    /// The product that pulses to be picked first.
    int pulsing() const { return pulsingProduct; }
    bool itemsLocked() const { return touchLocked; }
    bool lampsOpen() const { return lampTouchEnabled; }
    /// Waste taken in by a machine stays inside it and can never be picked again.
    bool isAccepted(const engine::Sprite* item) const;

    // Sounds.
    void truckSound();
    void StopTruckSound();
    void trollySOund();
    void stopTrollySound();
    void binopenSOund();
    void entryVocal();

protected:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onBackKey() override;
    void onExit() override;

private:
    // The layout.
    void addMachines();
    void addTrolley();
    void addMother();
    void addTruck();

    // A round: the truck with its waste, the drops, the machines.
    void funrandomItemGenerate();
    void changeOrder();
    void binopenAnimation();
    void driveAway();

    // Lamps, products and the trolley.
    void funlightTouchON();
    void BegunRedlightmethod();
    void callMother();
    void toolparticle();
    /// The hand shows the way from the products to the trolley, over and over, from the end of `delay`.
    void productHint(float delay);
    void recycleditemTouchON();
    void MoveRecycledItemMethod();
    void closeOutlet(int k);
    void recycleditedorderchange();
    void sendTrolleyAway();
    void next_char();

    // Voices, characters and hints.
    void appre();
    void wrongVocal();
    void funTouchON();
    void animationON();
    void BegunbinitemMethod();
    void MovebluebinitemMethod();
    void driverReaction(const char* animation);
    void idealanimation();
    void chardriveanimation();
    void truck_breakAnim();
    void OnewayHint();
    void secondOnewayHint();
    void RoundHint(engine::Vec2 position, float delay, int k);
    void HideRoundHint(int k);

    // Touches.
    void pickTruckItems();
    void tapLamp();
    void pickProducts();
    void carryTruckItem();
    void carryProduct();
    void acceptItem(engine::Sprite& item);
    void placeProduct(int k);
    void letGo();
    void putBackTruckItem();
    void putBackProduct();
    /// The first red waste pulses: it is the one to take first.
    void pulseWaste();
    /// The drawn product pulses: the goods to carry to the trolley.
    void pulseProduct();

    engine::Sprite* machineBody(int k) const;
    engine::Sprite* outlet(int k) const;

    int runningMachine = 0;
    int selectedItem = 0;
    std::array<int, 4> lastProductPicture{};
    std::array<int, 7> itemPicture{};
    int droppedItems = 0;
    int machinesRun = 0;
    std::array<int, 4> productPicture{};
    int roundsDone = 0;
    int pulsingProduct = 0;
    int placedProducts = 0;
    int orangeDropped = 0;
    int redDropped = 0;
    int blueDropped = 0;
    bool lampTouchEnabled = false;
    bool touchLocked = false;
    bool animationLocked = false;
    engine::Vec2 touchPoint;
    engine::Vec2 blueMachineTouch;
    engine::Vec2 orangeMachineTouch;
    engine::Vec2 redMachineTouch;

    engine::Node* trolleyLayer = nullptr;
    engine::Sprite* background = nullptr;
    engine::Sprite* blueMachine = nullptr;
    engine::Sprite* orangeMachine = nullptr;
    engine::Sprite* redMachine = nullptr;
    std::array<engine::Sprite*, 4> lamp{};
    engine::Sprite* blueOutlet = nullptr;
    engine::Sprite* orangeOutlet = nullptr;
    engine::Sprite* redOutlet = nullptr;
    std::array<engine::Sprite*, 4> outletBox{};
    std::array<engine::Sprite*, 4> product{};
    std::array<engine::Sprite*, 5> trolleyTyre{};
    std::array<engine::Sprite*, 3> blueItem{};
    std::array<engine::Sprite*, 3> redItem{};
    std::array<engine::Sprite*, 4> orangeItem{};
    engine::Sprite* truckCab = nullptr;
    engine::Sprite* truckBack = nullptr;
    engine::Sprite* truckFrontTyre = nullptr;
    engine::Sprite* truckMiddleTyre = nullptr;
    std::array<engine::Sprite*, 3> truckBackTyre{};
    std::array<engine::Sprite*, 4> ring{};
    int redProductPlaced = 0;
    int blueProductPlaced = 0;
    int orangeProductPlaced = 0;
    float motherIdleDelay = 0;
    std::uint32_t trolleySoundId = 0;
    std::uint32_t truckSoundId = 0;
    engine::SkeletonNode* mother = nullptr;
    engine::SkeletonNode* driver = nullptr;
    int motherNumber = 0;
    bool firstItemDropped = false;
    bool firstProductPlaced = false;

    HintAnimation* phase6Hint = nullptr;
    ParticleSetup* phase6Par = nullptr;
};
