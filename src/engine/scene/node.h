#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace engine {

class Action;
class Canvas;
class Scene;

constexpr int kNoTag = -1;

/// A thing in the scene tree: placed in its parent's space, owning its children, running actions and timers.
///
/// A child counts from its parent's lower left corner (the parent's content rectangle). Positive angles turn
/// clockwise. Opacity is an exact byte and does not cascade to the children. Negative z draws behind the parent;
/// equal z draws in the order of adding, and setting z puts a node last among its equals.
class Node {
public:
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // The tree. A parent owns its children; a node that is removed, or moved to another parent, inside a callback
    // or a touch handler stays valid to the end of the frame.
    Node* addChild(std::unique_ptr<Node> child, int z = 0, int tag = kNoTag);
    template <class T>
    T* add(std::unique_ptr<T> child, int z = 0, int tag = kNoTag) {
        return static_cast<T*>(addChild(std::move(child), z, tag));
    }
    /// Takes the node out of its parent's tree, stopping its actions and timers and those of its children.
    void removeFromParent();
    void removeAllChildren();
    /// Moves this node to another parent, keeping its actions and timers.
    void moveTo(Node& newParent, int z);
    Node* parent() const { return parent_; }
    Scene* scene() const;
    const std::vector<Node*>& children() const;
    Node* childByTag(int tag) const;
    bool isRunning() const;  // In the tree of the running scene, or of a scene in a transition.

    // Placement.
    Vec2 position() const { return position_; }
    virtual void setPosition(Vec2 position);
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor);
    Size contentSize() const { return contentSize_; }
    void setContentSize(Size size);
    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    float scale() const { return scale_.x; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float x, float y);
    void setScaleX(float x) { setScale(x, scale_.y); }
    void setScaleY(float y) { setScale(scale_.x, y); }
    float rotation() const { return rotation_; }
    void setRotation(float degrees);
    int localZOrder() const { return z_; }
    void setLocalZOrder(int z);

    // Looks.
    bool isVisible() const { return visible_; }
    void setVisible(bool visible);
    std::uint8_t opacity() const { return opacity_; }
    void setOpacity(std::uint8_t opacity);
    Color color() const { return color_; }  // Multiplies the pictures; its alpha is ignored.
    void setColor(Color color);

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // Spaces. "World" is design space: the window holds 0..1024 x 0..768, y up.
    Affine toParent() const;
    Affine toWorld() const;
    Vec2 toWorld(Vec2 local) const;
    /// The origin when a scale of 0 has collapsed the node: never NaN.
    Vec2 toLocal(Vec2 world) const;
    /// The content rectangle in the parent's space, with anchor, scale and rotation, edges included. It ignores the
    /// children, visibility and opacity, and at scale 0 it contains and meets nothing.
    virtual Rect boundingBox() const;

    // Actions. An action does nothing inside the call that starts it; what is started before the node is running
    // waits until it is.
    Action* run(std::unique_ptr<Action> action);
    void stopAllActions();
    void stopActionsByTag(int tag);
    Action* actionByTag(int tag) const;
    int runningActions() const;

    // Timers: a timer is this node and its callback. Asking again while one is pending keeps its due time and sets
    // the interval anew; delay 0 is the next frame. `repeats` is the number of calls after the first, or kForever.
    static constexpr unsigned kForever = 0xffffffffu;
    template <class T>
    void scheduleOnce(void (T::*callback)(float), float delay) {
        scheduleTimer(key(callback), bind(callback), 0, 0, delay);
    }
    template <class T>
    void scheduleOnce(void (T::*callback)(), float delay) {
        scheduleTimer(key(callback), bind(callback), 0, 0, delay);
    }
    template <class T>
    void schedule(void (T::*callback)(float), float interval = 0, unsigned repeats = kForever, float delay = 0) {
        scheduleTimer(key(callback), bind(callback), interval, repeats, delay);
    }
    template <class T>
    void schedule(void (T::*callback)(), float interval = 0, unsigned repeats = kForever, float delay = 0) {
        scheduleTimer(key(callback), bind(callback), interval, repeats, delay);
    }
    template <class F>
    requires std::is_member_function_pointer_v<F>
    void unschedule(F callback) { unscheduleTimer(key(callback)); }
    template <class F>
    requires std::is_member_function_pointer_v<F>
    bool isScheduled(F callback) const { return isTimerScheduled(key(callback)); }
    /// A timer under a name, for callbacks that are not members.
    void scheduleOnce(std::function<void(float)> callback, float delay, const std::string& name);
    void unschedule(const std::string& name);
    bool isScheduled(const std::string& name) const;
    /// Cancels this node's timers, not its children's.
    void unscheduleAll();

    /// Called every frame, before the actions, while scheduleUpdate() is on.
    virtual void update(float seconds);
    void scheduleUpdate();
    void unscheduleUpdate();

    // Life in a running scene.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExit();

    /// Draws this node alone, in its own space; the tree walk does the children.
    virtual void draw(Canvas& canvas, const Affine& toDesign);

    // Used by the tree walk.
    void visit(Canvas& canvas, const Affine& parentToDesign);

protected:
    /// Identity of a timer callback: the member function's bytes.
    using TimerKey = std::string;
    template <class F>
    static TimerKey key(F callback) {
        TimerKey bytes(sizeof(callback), '\0');
        std::memcpy(bytes.data(), &callback, sizeof(callback));
        return bytes;
    }
    template <class T>
    std::function<void(float)> bind(void (T::*callback)(float)) {
        T* self = static_cast<T*>(this);
        return [self, callback](float seconds) { (self->*callback)(seconds); };
    }
    template <class T>
    std::function<void(float)> bind(void (T::*callback)()) {
        T* self = static_cast<T*>(this);
        return [self, callback](float) { (self->*callback)(); };
    }
    void scheduleTimer(const TimerKey& key, std::function<void(float)> callback, float interval, unsigned repeats,
                       float delay);
    void unscheduleTimer(const TimerKey& key);
    bool isTimerScheduled(const TimerKey& key) const;

    /// A layer or a scene places its lower left corner at its position, and still scales and turns about its anchor.
    void setPositionIsCorner(bool corner);

private:
    Node* parent_ = nullptr;
    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    int z_ = 0;
    bool visible_ = true;
    std::uint8_t opacity_ = 255;
    Color color_;
    int tag_ = kNoTag;
    std::string name_;

    std::vector<Node*> children_;  // Owned; sorted by z, equal z in order of adding.
    std::vector<std::unique_ptr<Action>> actions_;
    mutable Affine toParent_;
    mutable bool transformDirty_ = true;
    bool positionIsCorner_ = false;
    bool running_ = false;
    bool updating_ = false;
    bool inActionList_ = false;
    bool steppingActions_ = false;
    bool hasTimers_ = false;

    friend class Ticker;
    friend class Director;
    void insertChild(Node* child);
    void detachChild(Node* child);
    void stepActions(float seconds, unsigned pass);
    void dropEndedActions();
    void cleanup();
    void enterTree();
    void exitTree();
};

}  // namespace engine
