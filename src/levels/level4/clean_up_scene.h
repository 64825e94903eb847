#pragma once

// Level 4: the child cleans the shop with four tools in two stages (litter picker and mop, then duster and hand
// vacuum), and then shelves the six boxes that a truck brings, each under the sign that shows its product.
//
// Tables of like nodes are indexed from 1, as the tools, targets and boxes are numbered: entry 0 stays empty.

#include <array>
#include <cstdint>

#include "engine/core/geometry.h"
#include "levels/level4/shelf_designs.h"
#include "toolkit/game_scene.h"

namespace engine {
class ParticleSystem;
class SkeletonNode;
class Sprite;
}  // namespace engine
class HintAnimation;

/// The scene's own hint layer: the hand that slides from a box to its shelf. Valid only while the scene runs.
extern HintAnimation* hint_Phase4;

class Phase4 : public GameScene {
public:
    static constexpr int kGarbage = 7;
    static constexpr int kPuddles = 3;
    static constexpr int kCobwebs = 5;
    static constexpr int kFloorDust = 3;
    static constexpr int kBoxes = 6;
    static constexpr int kTools = 4;
    /// One arrow layer for each target of the tool in hand, or for each shelf spot.
    static constexpr int kArrowLayers = 7;
    /// What is in hand: `Active_Tool` holds a tool number 1 to 4, or this for a box.
    static constexpr int kBoxInHand = 6;
    /// Node opacities that carry state: a tool, target, box or spot still to do, and one that is done.
    static constexpr std::uint8_t kOpen = 255;
    static constexpr std::uint8_t kDone = 250;

    template <class T, int N>
    using Table = std::array<T, N + 1>;

    bool init() override;

    // Scenery: the dust bin, the sparkles, the working particles, the tool pulses, the truck and the boxes.
    void Tool_Partical();
    void Bin_Partical();
    void Dust_Bin_Move();
    void Partical_Hide();
    void Bin_Close();
    void Dust_Put_Sound();
    void Rendum_Scal();
    void Scale_Second_Item();
    void Truck_Anter();
    void Truck_Effect();
    void Idal_Effect();
    void Move_Box(int spot);
    void Box_Truck_Move();

    // Voices, hints and the end of the level.
    void Start_Sound();
    void Penal_Sound();
    void last_Sound();
    void Appriton_Sound();
    void Wrong_Appriton_Sound();
    void Round_Indigation();
    void Hint_Box();
    void view_Complate();

    // What the tests and the scripted player look at.
    int activeTool() const { return Active_Tool; }
    int boxesShelved() const { return Boxes_Shelved; }
    const ShelfDesigns& shelves() const { return Shelf_Designs; }
    engine::Sprite* toolIcon(int tool) const { return Tool_Item[tool]; }
    engine::Sprite* toolInHand(int tool) const;
    engine::Sprite* garbage(int i) const { return Garbage[i]; }
    engine::Sprite* puddle(int i) const { return Puddle[i]; }
    engine::Sprite* cobweb(int i) const { return Cobweb[i]; }
    engine::Sprite* floorDust(int i) const { return Floor_Dust[i]; }
    engine::Sprite* box(int i) const { return Box_Truck[i]; }
    engine::Sprite* shelvedBox(int i) const { return Box_Shelved[i]; }
    engine::Sprite* spotRing(int spot) const { return Box_Round[spot]; }
    engine::Sprite* binMouth() const { return Bin_Mouth; }
    engine::Sprite* truckFront() const { return Truck_Front; }
    engine::ParticleSystem* lastSparkle() const { return Sparkle; }
    engine::Vec2 garbageHome(int i) const { return Garbage_Location[i]; }
    /// Where the tool icons stand in the panel: the upper one of a stage and the lower one.
    static engine::Vec2 upperIconIn();
    static engine::Vec2 lowerIconIn();
    /// Where box 1..6 lies on the arrived truck.
    static engine::Vec2 boxHome(int i);
    float cobwebAlpha(int i) const { return Cobweb_Alpha[i]; }
    float floorDustAlpha(int i) const { return Floor_Dust_Alpha[i]; }

protected:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onBackKey() override;

private:
    // The bin's parts where they stand while the bin is in, and while it waits off the left edge; it slides between.
    static constexpr engine::Vec2 kBinIn{74, 190}, kBinTopIn{10, 228}, kBinMouthIn{24, 237};
    static constexpr engine::Vec2 kBinOut{-574, 190}, kBinTopOut{-510, 228}, kBinMouthOut{-524, 237};
    static constexpr float kBinSlide = 0.5f;

    // The builder's groups, in the order they are laid out.
    void addShelves();
    void addBoxes();
    void addCobwebs();
    void addGarbage();
    void addFloor();
    void addToolPanel();
    void addToolsAndBin();
    void addTruck();
    void addParticles();
    void startToolEntry();

    // The tools.
    void takeTool(int tool);
    void moveGarbagePicker();
    void dropIntoBin();
    void rub();
    void finishTarget(int j);
    void finishTool();
    void endStage(int lastTool);
    void releaseTool();
    void sendToolHome(int tool);
    void resetRings(int tool);
    engine::Sprite* target(int tool, int j) const;
    engine::Sprite* targetRing(int tool, int j) const;
    /// A target's ring pulses without end while its tool or box is in hand.
    void pulseRing(engine::Sprite* ring);
    /// A tool's icon pulses from the end of `delay`: the tool to take next.
    void pulseIcon(engine::Sprite* icon, float delay);
    void pulsePair(int first);

    // The boxes.
    void takeBox(int box);
    void dragBox();
    void releaseBox();
    void freeBoxBelow();

    /// What a touch end does; a new take does it first, as an end can be lost.
    void putBack();

    Table<engine::Sprite*, kBoxes> Panel_Product{};
    Table<engine::Sprite*, kGarbage> Garbage{};
    Table<engine::Sprite*, kPuddles> Puddle{};
    Table<engine::Sprite*, kCobwebs> Cobweb{};
    Table<engine::Sprite*, kFloorDust> Floor_Dust{};
    Table<engine::Sprite*, kGarbage> Garbage_Round{};
    Table<engine::Sprite*, kPuddles> Puddle_Round{};
    Table<engine::Sprite*, kCobwebs> Cobweb_Round{};
    Table<engine::Sprite*, kFloorDust> Floor_Dust_Round{};
    Table<engine::Sprite*, kBoxes> Box_Round{};
    engine::Sprite* Bin_Round = nullptr;
    engine::Sprite* Tool_Panel = nullptr;
    Table<engine::Sprite*, kTools> Tool_Item{};
    engine::Sprite* Picker = nullptr;
    engine::Sprite* Mop = nullptr;
    engine::Sprite* Duster = nullptr;
    engine::Sprite* Vacuum = nullptr;
    engine::Sprite* Picker_Closed = nullptr;
    Table<engine::Sprite*, kGarbage> Picker_Garbage{};
    engine::Sprite* Picker_Jaw = nullptr;
    engine::Sprite* Mop_Head = nullptr;
    engine::Sprite* Duster_Tip = nullptr;
    engine::Sprite* Vacuum_Nozzle = nullptr;
    engine::Sprite* Bin_Mouth = nullptr;
    engine::Sprite* Bin_Back = nullptr;
    engine::Sprite* Bin_Front = nullptr;
    engine::Sprite* Bin_Top = nullptr;
    engine::Sprite* Truck_Front = nullptr;
    engine::Sprite* Truck_Back = nullptr;
    engine::Sprite* Truck_Front_Back_Tyre = nullptr;
    engine::Sprite* Truck_Front_Tyre = nullptr;
    Table<engine::Sprite*, 3> Truck_Back_Tyre{};
    engine::SkeletonNode* Truck_Driver = nullptr;
    Table<engine::Sprite*, kBoxes> Box_Truck{};
    Table<engine::Sprite*, kBoxes> Box_Shelved{};
    engine::ParticleSystem* Water_Particle = nullptr;
    engine::ParticleSystem* Floor_Dust_Particle = nullptr;
    engine::ParticleSystem* Duster_Particle = nullptr;
    engine::ParticleSystem* Sparkle = nullptr;
    Table<HintAnimation*, kArrowLayers> Hint{};

    engine::Vec2 Touch_Location;
    Table<engine::Vec2, kGarbage> Garbage_Location{};
    Table<engine::Vec2, kPuddles> Puddle_Location{};
    Table<engine::Vec2, kCobwebs> Cobweb_Location{};
    Table<engine::Vec2, kFloorDust> Floor_Dust_Location{};
    Table<engine::Vec2, kBoxes> Box_Truck_Location{};

    ShelfDesigns Shelf_Designs;
    Table<int, kBoxes> Box_Product{};
    int Active_Tool = 0;
    int Picked_Garbage = 0;
    bool Holding_Garbage = false;
    int Dragged_Box = 0;
    int Boxes_Shelved = 0;
    int Pulse_Tool = 0;
    int Garbage_Count = 0;
    int Puddle_Count = 0;
    int Cobweb_Count = 0;
    int Floor_Dust_Count = 0;
    Table<float, kFloorDust> Floor_Dust_Alpha{};
    Table<float, kCobwebs> Cobweb_Alpha{};
    Table<int, kTools> Tool_Voice_Said{};
    std::uint32_t Tool_Voice_Id = 0;
    std::uint32_t Start_Voice_Id = 0;
    std::uint32_t Mop_Sound_Id = 0;
    std::uint32_t Duster_Sound_Id = 0;
    std::uint32_t Vacuum_Sound_Id = 0;  // 0 while the vacuum is silent.
    bool Vacuum_Moved = false;          // The vacuum was moved since the last particle tick.
    std::uint32_t Truck_Sound_Id = 0;
    std::uint32_t Bin_Close_Id = 0;
    std::uint32_t Dust_Put_Id = 0;
    int Mop_Sound_On = 0;
    int Duster_Sound_On = 0;
    int Wrong_Spot = 0;
};
