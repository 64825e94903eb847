#pragma once

// The food counter of level 3: eight customers come one after another, each thinking of one to three of the twelve
// foods on the counter; the child drags those foods onto the plate, and a full plate goes away with its customer.

#include <array>

#include "engine/core/geometry.h"
#include "levels/level3/food_counter_orders.h"
#include "toolkit/game_scene.h"

namespace engine {
class ProgressTimer;
class SkeletonNode;
class Sprite;
}  // namespace engine
class HintAnimation;
class ParticleSetup;

class phase3_foodview : public GameScene {
public:
    static constexpr int kCustomersToServe = 8;
    static constexpr std::uint8_t kFree = 255;  // A food on the counter that can be picked up.
    static constexpr std::uint8_t kUsed = 250;  // Held, on its way home, or served.

    bool init() override;

    // The order cycle.
    void Thinking_cloud_action();
    void Character_action();
    void Random_expression();
    void Random_vocal();
    void Start_voacal();
    void Bubble_sound();
    void Appreciation();
    void Progress_action();
    void Indication();
    void touch_active();

    // What the scripted player and the tests look at.
    engine::Sprite* tableItem(int item) const { return table_item[static_cast<std::size_t>(item)]; }
    engine::Sprite* plateItem(int item) const { return plate_item[static_cast<std::size_t>(item)]; }
    engine::Sprite* cloudItem(int k) const { return cloud_item[static_cast<std::size_t>(k)]; }
    engine::Sprite* servingPlate() const { return plate; }
    engine::Sprite* thinkingCloud() const { return cloud; }
    engine::SkeletonNode* currentCustomer() const { return customer; }
    engine::ProgressTimer* progressBar() const { return progress_bar; }
    HintAnimation* hints() const { return hint_layer; }
    const food_counter::Order& order() const { return order_; }
    int servedCount() const { return served_count; }
    int customersDone() const { return customers_done; }
    int selectedItem() const { return selected_item; }
    /// Where the middle of a dragged food's picture must show for it to be judged, in the layer's points: over the
    /// plate as it stands for an order, from the front half of its face to just above its back rim, where a food rides
    /// when the finger is on the plate. What shows beside the plate, before it or over the customer is not judged.
    static constexpr engine::Rect kOverPlate{381, 240, 280, 125};

protected:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    /// Where the plate rests on the counter between customers.
    static constexpr engine::Vec2 kPlateRest{521, 374};
    /// A customer's footstep, and how long it sounds.
    static constexpr const char* kFootstep = "Mom 1_Walk_Step_2.mp3";
    static constexpr float kFootstepSeconds = 1.17f;

    void layOutCounter();
    void addTableItems();
    void addPlate();
    void addProgressDisplay();
    void resetCounter();
    void walkIn();

    void pickUp(int item);
    void sendHome(engine::Sprite& food);
    void refuse(engine::Sprite& food);
    void serve(engine::Sprite& food, int k);
    void completeOrder();
    void cheer();
    void refusalVoice();
    void onBackKey() override;
    static const char* cheerAnimation(int customer);
    /// Where the food waits on the counter.
    static engine::Vec2 tableHome(int item);
    /// 4 on the counter; the drinks' glass and the pizza stand in front of their neighbours.
    static int counterZ(int item);
    static bool hasDragPicture(int item);

    ParticleSetup* particle_layer = nullptr;
    HintAnimation* hint_layer = nullptr;
    engine::Sprite* bg_back = nullptr;
    engine::Sprite* bg_front = nullptr;
    engine::Sprite* basket = nullptr;
    engine::Sprite* dishchip_front = nullptr;
    engine::Sprite* dishchip_back = nullptr;
    engine::Sprite* cone_up = nullptr;
    engine::Sprite* cone_back = nullptr;
    engine::Sprite* coke_stand_back = nullptr;
    engine::Sprite* coke_stand_up = nullptr;
    std::array<engine::Sprite*, food_counter::kFoods + 1> table_item{};
    engine::Vec2 touch_pos;
    engine::Sprite* cloud = nullptr;
    std::array<engine::Sprite*, food_counter::kMostInOrder + 1> cloud_item{};
    engine::Sprite* cloud_puff_big = nullptr;
    engine::Sprite* cloud_puff_small = nullptr;
    engine::Sprite* plate = nullptr;
    std::array<engine::Sprite*, food_counter::kFoods + 1> plate_item{};
    engine::Sprite* progress_back = nullptr;
    engine::Sprite* count_digit = nullptr;
    engine::Sprite* total_digit = nullptr;
    engine::Sprite* count_dash = nullptr;
    engine::ProgressTimer* progress_bar = nullptr;
    engine::SkeletonNode* customer = nullptr;

    food_counter::Order order_;
    int selected_item = 0;
    int served_count = 0;
    int customer_no = 0;
    int last_customer_no = 0;
    int customers_done = 0;
    float walk_in_time = 0;
    bool hint_over = false;
    bool served_this_touch = false;
    bool order_closed = false;
    // The iris switches input on after a second, before the counter is ready: foods wait for the first touch_active.
    bool counter_open = false;
};
