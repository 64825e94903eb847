#pragma once

namespace engine {

class Node;
constexpr int kNoActionTag = -1;

/// Something a node does over time: a move, a fade, a wait, or a script of such steps.
///
/// A game action derives from it and overrides the three hooks: start() when its node reaches it, update() with the
/// progress (0 to 1, beyond both inside an overshooting easing) and stop() when it ends or is stopped. The hooks of
/// an action without duration run once, in the frame in which it is reached.
class Action {
public:
    explicit Action(float seconds = 0) : duration_(seconds > 0 ? seconds : 0) {}
    virtual ~Action() = default;
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;

    float duration() const { return duration_; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    /// The node that runs it; null until it has started.
    Node* target() const { return target_; }

    virtual void update(float progress);

    // The driving side: the node that runs the action, or the action that holds it, calls these in order.
    void begin(Node& target);
    /// Moves the action on by `seconds`; the last step gives update(1) exactly.
    virtual void step(float seconds);
    virtual bool isDone() const { return done_; }
    /// Runs the stop hook once, if the start hook ran.
    void end();
    bool hasStarted() const { return started_; }
    bool hasEnded() const { return ended_; }
    double elapsed() const { return elapsed_; }

protected:
    virtual void start() {}
    virtual void stop() {}
    void setDuration(float seconds) { duration_ = seconds; }
    void markDone() { done_ = true; }

private:
    friend class Node;
    float duration_;
    double elapsed_ = 0;
    Node* target_ = nullptr;
    int tag_ = kNoActionTag;
    unsigned bornPass_ = 0;
    bool started_ = false;
    bool ended_ = false;
    bool done_ = false;
};

}  // namespace engine
