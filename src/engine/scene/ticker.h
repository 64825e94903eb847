#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Node;

/// What moves the nodes on in time: their update() calls, timers and actions, in that order each step; and the
/// nodes taken out of the tree, kept until the end of the frame.
class Ticker {
public:
    static Ticker& instance();
    ~Ticker();

    /// One step of a frame; a long frame is fed in as a few steps.
    void tick(float seconds);
    /// Frees the nodes removed during the frame, and closes it.
    void endFrame();
    void keepUntilEndOfFrame(std::unique_ptr<Node> node);
    /// The action pass under way, or the last one.
    unsigned pass() const { return pass_; }

    void schedule(Node& node, const std::string& key, std::function<void(float)> callback, float interval,
                  unsigned repeats, float delay);
    void unschedule(const Node& node, const std::string& key);
    void unscheduleAll(const Node& node);
    bool isScheduled(const Node& node, const std::string& key) const;

    void addUpdate(Node& node);
    void removeUpdate(const Node& node);
    void addActionNode(Node& node);
    /// The node is going away: drops everything that points at it.
    void forget(const Node& node);

private:
    struct Timer {
        Node* node;
        std::string key;
        std::function<void(float)> callback;
        float interval;
        unsigned repeatsLeft;
        float remaining;
        // The frame from which it may run: a timer asked for at once from inside a step waits for the next frame,
        // not for the next step of a long one.
        unsigned firstFrame;
        float sinceLast = 0;
        bool alive = true;
    };
    Ticker() = default;
    Timer* find(const Node& node, const std::string& key) const;
    void runTimers(float seconds);
    void runActions(float seconds);
    void compact();

    std::vector<std::unique_ptr<Timer>> timers_;  // In the order asked.
    std::vector<Node*> updating_;
    std::vector<Node*> acting_;
    std::vector<std::unique_ptr<Node>> removed_;
    unsigned pass_ = 0;
    unsigned frame_ = 0;
    int ticking_ = 0;
    bool stale_ = false;
};

}  // namespace engine
