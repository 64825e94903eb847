// A busy stage for measuring the engine: 300 moving pictures and 5 walking characters. Run it with --timing.

#include <string>

#include "engine/actions/actions.h"
#include "engine/core/random.h"
#include "engine/scene/director.h"
#include "engine/scene/sprite.h"
#include "engine/skeleton/skeleton_node.h"
#include "player.h"
#include "routes.h"

namespace playtest {
namespace {

using engine::Vec2;

constexpr int kPictures = 300;
constexpr int kFoodKinds = 24;
constexpr const char* kWalkers[] = {"Mom_1", "Mom_2", "Mom_3", "Mom_4", "Shopkeeper"};
constexpr float kSeconds = 20;

void bench(Player& player) {
    player.step("building the stage");
    auto stage = std::make_unique<engine::Scene>();
    stage->setName("Bench");
    std::vector<engine::Sprite*> pictures;
    for (int i = 0; i < kPictures; ++i) {
        // The remainder runs from 0 to 23, so file numbers go from 1 to 24 and start over: picture
        // 23 shows number 24, picture 24 number 1.
        const std::string file = "Shopping_machine_food-bag" + std::to_string(i % kFoodKinds + 1) + ".png";
        auto sprite = engine::Sprite::create(file);
        sprite->setPosition({engine::randomUnit() * 1024, engine::randomUnit() * 768});
        sprite->setScale(0.4f);
        const Vec2 swing{engine::randomSigned() * 120, engine::randomSigned() * 80};
        const float seconds = 0.5f + engine::randomUnit();
        // The second move undoes the first, so a picture swings about its starting point and
        // doesn't drift away over a long run. The turn below takes the same 2 * seconds as one
        // full swing.
        sprite->run(
            engine::repeatForever(engine::sequence(engine::moveBy(seconds, swing), engine::moveBy(seconds, -swing))));
        sprite->run(engine::repeatForever(engine::rotateBy(2 * seconds, 360)));
        // The stage takes ownership; the pointer kept here is good only while the stage lives.
        pictures.push_back(stage->add(std::move(sprite), i % 7));
    }
    // The five walkers stand at x = 120, 310, 500, 690 and 880.
    float x = 120;
    for (const char* name : kWalkers) {
        auto walker = engine::SkeletonNode::create(std::string(name) + ".json", std::string(name) + ".atlas");
        walker->setPosition({x, 60});
        walker->setScale(0.6f);
        walker->setAnimation(1, "Walk_step_2", true);
        stage->add(std::move(walker), 10);
        x += 190;
    }
    engine::Director::current().replaceScene(std::move(stage));

    player.step("playing");
    player.waitForScene("Bench");
    const Vec2 before = pictures.front()->position();
    player.wait(kSeconds);
    // An unchanged position alone proves nothing: with seconds = 1, a swing takes 2 s and may be
    // back at its start after 20 s. It fails only if no action is running either.
    if (pictures.front()->position() == before && pictures.front()->runningActions() == 0)
        player.fail("the pictures stood still");
}

// Registers the route during static initialization. The map's emplace keeps the first entry of a
// name, so the name must be unique.
const RouteEntry kBench("bench", bench);

}  // namespace
}  // namespace playtest
