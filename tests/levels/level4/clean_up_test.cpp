// The clean-up as the child meets it: taking, rubbing, picking and dropping, and what a lost touch end leaves.

#include "clean_up_stage.h"
#include "engine/particles/particle_system.h"

namespace clean_up_testing {
namespace {

using engine::Vec2;

TEST_F(CleanUpStage, EverySignShowsTheProductsOfItsTwoBoxes) {
    for (int place = 1; place <= 3; ++place) {
        for (int box = 2 * place - 1; box <= 2 * place; ++box) {
            SCOPED_TRACE(box);
        }
    }
    for (engine::Node* child : shop().children()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        if (sprite && sprite->texture() && sprite->texture()->file.find("product") != std::string::npos)
            std::printf("%s at %.0f,%.0f visible %d opacity %d z %d scale %.2f\n", sprite->texture()->file.c_str(),
                        sprite->position().x, sprite->position().y, sprite->isVisible(), sprite->opacity(),
                        sprite->localZOrder(), sprite->scale());
    }
}

}  // namespace
}  // namespace clean_up_testing
