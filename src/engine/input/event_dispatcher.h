#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/app/application.h"
#include "engine/input/listeners.h"

namespace engine {

class Node;

/// Hands the player's input to the listeners of the nodes in the running scene, front-most first (by drawing
/// order: higher z, then later added).
///
/// Scenes get one finger at a time: a second finger is ignored while the first landed or moved within the last
/// 0.5 s; otherwise the first ends where it lies and the second begins. At most one move is delivered a frame. While
/// the dispatcher is off, or a transition runs, every event is dropped, ends included; a finger still down when
/// input comes back resumes its moves.
class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    /// A listener lives as long as its owner, and hears only while the owner runs.
    ListenerId addTouch(Node& owner, TouchListener listener);
    ListenerId addKey(Node& owner, KeyListener listener);
    ListenerId addAcceleration(Node& owner, AccelerationListener listener);
    void removeAll(const Node& owner);

    /// The game's switch for all input.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    // The director's side.
    void setRoot(Node* root) { root_ = root; }
    void setSuspended(bool suspended) { suspended_ = suspended; }
    bool isSuspended() const { return suspended_; }
    void touch(TouchPhase phase, int finger, Vec2 point);
    void keyReleased(int code);
    void acceleration(float x, float y, float z);
    /// Moves the clock on and delivers the move that came since the last frame.
    void beginFrame(float seconds);

    static void forgetOwner(const Node& owner);

private:
    enum class Kind { touch, key, acceleration };
    struct Entry {
        ListenerId id;
        Kind kind;
        Node* owner;
        TouchListener touch;
        KeyListener key;
        AccelerationListener acceleration;
        bool alive = true;
    };
    struct Finger {
        Touch touch;
        double lastActive = 0;
        std::vector<ListenerId> claimers;
        bool movePending = false;
    };

    bool delivering() const { return enabled_ && !suspended_; }
    ListenerId add(Node& owner, Entry entry);
    Entry* find(ListenerId id);
    bool hears(const Entry& entry) const;
    std::vector<Entry*> frontFirst(Kind kind);
    void begin(int finger, Vec2 point);
    void deliverMove();
    void finish(bool cancelled);
    void compact();

    std::vector<std::unique_ptr<Entry>> entries_;
    std::optional<Finger> active_;
    std::vector<int> ignored_;
    Node* root_ = nullptr;
    double now_ = 0;
    ListenerId nextId_ = 1;
    int dispatching_ = 0;
    bool enabled_ = true;
    bool suspended_ = false;
};

}  // namespace engine
