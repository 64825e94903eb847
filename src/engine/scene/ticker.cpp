/*
 * Moves nodes on by walking three lists in each step, and holds removed nodes until the frame
 * ends. Callbacks may add or remove entries during a walk, so removal only nulls a pointer or
 * marks a timer dead, and compact() sweeps them out once no step is under way. The lists hold
 * plain node pointers, so a node must be forgotten before it is freed.
 */
#include "engine/scene/ticker.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace engine {
namespace {

// Repeated subtraction of step lengths leaves rounding crumbs; without the slack a timer due now
// could slip to the next step.
constexpr float kDueSlack = 1e-5f;
// A repeating timer that fell behind catches up by at most this many calls a step.
constexpr int kMostCallsPerStep = 4;

}  // namespace

Ticker& Ticker::instance() {
    static Ticker ticker;
    return ticker;
}

Ticker::~Ticker() {
    removed_.clear();
}

void Ticker::tick(float seconds) {
    ++ticking_;
    // The count is fixed first, so nodes added by an update wait for the next step. An index is
    // used since adding may move the vector's storage.
    const std::size_t count = updating_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Node* node = updating_[i];
        if (node && node->running_) node->update(seconds);
    }
    runTimers(seconds);
    runActions(seconds);
    // Must come before compact(), which does nothing while a step is counted as under way.
    --ticking_;
    compact();
}

void Ticker::runTimers(float seconds) {
    const std::size_t count = timers_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The reference stays good when a callback schedules more timers, because the vector holds
        // pointers and the timers themselves do not move.
        Timer& timer = *timers_[i];
        if (!timer.alive || !timer.node->running_) continue;
        // Counted even while `firstFrame` holds the timer back, so the first call is told of that
        // time too.
        timer.sinceLast += seconds;
        if (timer.firstFrame > frame_) continue;
        timer.remaining -= seconds;
        // With interval 0.1 and 0.1 remaining, a step of 0.25 leaves -0.15: two calls bring it to
        // 0.05. The first gets the time since the last call, the second gets 0. `alive` is checked
        // each round as the callback may unschedule its own timer.
        for (int calls = 0; timer.alive && timer.remaining <= kDueSlack && calls < kMostCallsPerStep; ++calls) {
            // The count is of repeats after the first call, so 2 gives three calls.
            if (timer.repeatsLeft == 0) {
                timer.alive = false;  // A one-shot is over before it runs, so that it can ask for itself again.
                stale_ = true;
            } else if (timer.repeatsLeft != Node::kForever) {
                --timer.repeatsLeft;
            }
            const float since = timer.sinceLast;
            timer.sinceLast = 0;
            timer.callback(since);
            // A timer without an interval stays due and runs once a step; looping on would only
            // use up the catch-up calls.
            if (timer.interval <= 0) {
                timer.remaining = 0;
                break;
            }
            timer.remaining += timer.interval;
        }
        // Drops a backlog of more than one interval, so that a long stall does not cause bursts
        // for many steps after it.
        if (timer.remaining < -timer.interval) timer.remaining = 0;
    }
}

void Ticker::runActions(float seconds) {
    ++pass_;
    const std::size_t count = acting_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Node* node = acting_[i];
        if (node && node->running_) node->stepActions(seconds, pass_);
    }
}

void Ticker::compact() {
    if (ticking_ > 0) return;
    if (stale_) {
        std::erase_if(timers_, [](const auto& timer) { return !timer->alive; });
        stale_ = false;
    }
    std::erase(updating_, nullptr);
    // A node with no actions left leaves the list, and its flag is cleared so that addActionNode()
    // can put it back.
    std::erase_if(acting_, [](Node* node) {
        if (!node) return true;
        node->dropEndedActions();
        if (!node->actions_.empty()) return false;
        node->inActionList_ = false;
        return true;
    });
}

void Ticker::endFrame() {
    ++frame_;
    // Freeing a node can free others that it held; take the list first.
    while (!removed_.empty()) {
        auto batch = std::move(removed_);
        removed_.clear();
    }
}

void Ticker::keepUntilEndOfFrame(std::unique_ptr<Node> node) {
    removed_.push_back(std::move(node));
}

Ticker::Timer* Ticker::find(const Node& node, const std::string& key) const {
    for (const auto& timer : timers_) {
        if (timer->alive && timer->node == &node && timer->key == key) return timer.get();
    }
    return nullptr;
}

void Ticker::schedule(Node& node, const std::string& key, std::function<void(float)> callback, float interval,
                      unsigned repeats, float delay) {
    // Asking again for a live key changes only the interval: the new callback, repeats and delay
    // are ignored, and the time already running goes on.
    if (Timer* pending = find(node, key)) {
        pending->interval = interval;
        return;
    }
    node.hasTimers_ = true;
    // Only a timer without delay is held to the next frame; one with a delay starts counting in
    // the remaining steps of this one.
    const unsigned firstFrame = delay <= 0 && ticking_ > 0 ? frame_ + 1 : frame_;
    timers_.push_back(
        std::make_unique<Timer>(Timer{&node, key, std::move(callback), interval, repeats, delay, firstFrame}));
}

void Ticker::unschedule(const Node& node, const std::string& key) {
    if (Timer* pending = find(node, key)) {
        // Marked and not erased, since the caller may be this timer's own callback, which must not
        // be destroyed while it runs.
        pending->alive = false;
        stale_ = true;
        compact();
    }
}

void Ticker::unscheduleAll(const Node& node) {
    if (!node.hasTimers_) return;
    for (auto& timer : timers_) {
        if (timer->node == &node) timer->alive = false;
    }
    stale_ = true;
    compact();
}

bool Ticker::isScheduled(const Node& node, const std::string& key) const {
    return find(node, key) != nullptr;
}

void Ticker::addUpdate(Node& node) {
    if (std::find(updating_.begin(), updating_.end(), &node) == updating_.end()) updating_.push_back(&node);
}

void Ticker::removeUpdate(const Node& node) {
    // Nulling keeps the places of the other nodes, so a walk in progress neither skips nor repeats
    // one.
    std::replace(updating_.begin(), updating_.end(), const_cast<Node*>(&node), static_cast<Node*>(nullptr));
    compact();
}

void Ticker::addActionNode(Node& node) {
    if (node.inActionList_) return;
    node.inActionList_ = true;
    acting_.push_back(&node);
}

void Ticker::forget(const Node& node) {
    unscheduleAll(node);
    if (node.updating_) removeUpdate(node);
    if (node.inActionList_) {
        std::replace(acting_.begin(), acting_.end(), const_cast<Node*>(&node), static_cast<Node*>(nullptr));
        compact();
    }
}

}  // namespace engine
