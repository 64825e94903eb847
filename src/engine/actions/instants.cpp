// Steps without duration.
#include "engine/actions/actions.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// Its duration is the default 0 and the progress is ignored: work_ runs on every update(), so the
// holder must give it one update a pass. It keeps no state between passes, so it can be repeated.
class Instant : public Action {
public:
    explicit Instant(std::function<void(Node&)> work) : work_(std::move(work)) {}
    void update(float) override { work_(*target()); }

private:
    std::function<void(Node&)> work_;
};

}  // namespace

std::unique_ptr<Action> show() {
    return std::make_unique<Instant>([](Node& node) { node.setVisible(true); });
}

std::unique_ptr<Action> hide() {
    return std::make_unique<Instant>([](Node& node) { node.setVisible(false); });
}

std::unique_ptr<Action> place(Vec2 position) {
    return std::make_unique<Instant>([position](Node& node) { node.setPosition(position); });
}

// The callback must not be empty, as calling an empty std::function throws when the step is
// reached.
std::unique_ptr<Action> call(std::function<void()> callback) {
    return std::make_unique<Instant>([callback = std::move(callback)](Node&) { callback(); });
}

std::unique_ptr<Action> removeSelf() {
    return std::make_unique<Instant>([](Node& node) { node.removeFromParent(); });
}

}  // namespace engine
