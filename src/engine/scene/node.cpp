/*
 * Keeps the scene tree and what hangs on each node: its place, its actions and its timers. A
 * parent holds its children as raw pointers that it owns, sorted by z, and visit() draws them in
 * that order. Joining a running parent sends a subtree through enterTree(), and leaving sends it
 * through exitTree(). Timers and updates are passed on to the Ticker, while actions live in the
 * node and are moved on by stepActions(). Hooks may change these lists while they are being
 * walked, hence the loops by index and the delayed freeing.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/actions/action.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/scene.h"
#include "engine/scene/ticker.h"

namespace engine {

Node::Node() = default;

Node::~Node() {
    for (Node* child : children_) {
        // A child's destructor then finds no parent instead of one that is half destroyed.
        child->parent_ = nullptr;
        delete child;
    }
    Ticker::instance().forget(*this);
    EventDispatcher::forgetOwner(*this);
}

Node* Node::addChild(std::unique_ptr<Node> child, int z, int tag) {
    Node* added = child.release();
    // Leaves the old parent first: two lists holding the same child would both delete it.
    if (added->parent_) added->parent_->detachChild(added);
    added->z_ = z;
    // Without a tag given, one set earlier with setTag() stays.
    if (tag != kNoTag) added->tag_ = tag;
    added->parent_ = this;
    insertChild(added);
    // Comes after the linking, because enterTree() climbs the parents to find the scene.
    if (running_) added->enterTree();
    return added;
}

void Node::insertChild(Node* child) {
    // upper_bound puts the child behind its equals: a new z of 0 among 0, 0, 1 goes to index 2.
    const auto place = std::upper_bound(children_.begin(), children_.end(), child->z_,
                                        [](int z, const Node* other) { return z < other->z_; });
    children_.insert(place, child);
}

// Only unlinks: the child is neither deleted nor told to exit, and the caller becomes responsible
// for it.
void Node::detachChild(Node* child) {
    std::erase(children_, child);
    child->parent_ = nullptr;
}

void Node::removeFromParent() {
    // A node without a parent is not owned by the tree, so there is nothing to take it from.
    if (!parent_) return;
    parent_->detachChild(this);
    if (running_) exitTree();
    cleanup();
    // The ticker takes over ownership instead of the node being deleted here, since this call may
    // come from one of the node's own callbacks.
    Ticker::instance().keepUntilEndOfFrame(std::unique_ptr<Node>(this));
}

// Each pass detaches the last child, so children that an exit hook adds here meanwhile are removed
// as well.
void Node::removeAllChildren() {
    while (!children_.empty()) children_.back()->removeFromParent();
}

void Node::moveTo(Node& newParent, int z) {
    if (parent_ == &newParent) {
        setLocalZOrder(z);
        return;
    }
    const bool wasRunning = running_;
    if (parent_) parent_->detachChild(this);
    // Between two running parents neither exit nor enter is called. Otherwise the exit comes
    // before the new link and the enter after it. cleanup() is not called, which is how actions
    // and timers survive. The new parent must not lie inside this node's own subtree, or the
    // parent chain would become a loop.
    if (wasRunning && !newParent.running_) exitTree();
    z_ = z;
    parent_ = &newParent;
    newParent.insertChild(this);
    if (!wasRunning && newParent.running_) enterTree();
}

Scene* Node::scene() const {
    const Node* root = this;
    while (root->parent_) root = root->parent_;
    // Null while the topmost node is not a scene, as in a subtree still being built.
    return dynamic_cast<Scene*>(const_cast<Node*>(root));
}

const std::vector<Node*>& Node::children() const {
    return children_;
}

// Looks at direct children only; among equal tags the first in drawing order wins.
Node* Node::childByTag(int tag) const {
    for (Node* child : children_) {
        if (child->tag_ == tag) return child;
    }
    return nullptr;
}

bool Node::isRunning() const {
    return running_;
}

void Node::setPosition(Vec2 position) {
    position_ = position;
    transformDirty_ = true;
}

void Node::setAnchor(Vec2 anchor) {
    anchor_ = anchor;
    transformDirty_ = true;
}

void Node::setContentSize(Size size) {
    contentSize_ = size;
    transformDirty_ = true;
}

void Node::setScale(float x, float y) {
    scale_ = {x, y};
    transformDirty_ = true;
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    transformDirty_ = true;
}

void Node::setPositionIsCorner(bool corner) {
    positionIsCorner_ = corner;
    transformDirty_ = true;
}

void Node::setLocalZOrder(int z) {
    z_ = z;
    if (parent_) {
        // Taken out and inserted again even when z stays the same: with A and B both at 0, setting
        // A to 0 gives B, A.
        std::erase(parent_->children_, this);
        parent_->insertChild(this);
    }
}

void Node::setVisible(bool visible) {
    visible_ = visible;
}

void Node::setOpacity(std::uint8_t opacity) {
    opacity_ = opacity;
}

void Node::setColor(Color color) {
    color_ = {color.r, color.g, color.b, 255};
}

// The placement setters only mark the matrix dirty; it is rebuilt here on the next request and
// kept until another change.
Affine Node::toParent() const {
    if (transformDirty_) {
        // With anchor (0.5, 0.5) and size 100 x 40 the pivot is (50, 20). At position (200, 100),
        // unscaled and unturned, the lower left corner lands on (150, 80); with positionIsCorner_
        // it lands on (200, 100).
        const Vec2 pivot{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
        const Vec2 at = positionIsCorner_ ? position_ + pivot : position_;
        toParent_ = Affine::placing(at, rotation_, scale_) * Affine{{1, 0}, {0, 1}, -pivot};
        transformDirty_ = false;
    }
    return toParent_;
}

Affine Node::toWorld() const {
    Affine result = toParent();
    // Each ancestor multiplies from the left, so the node's own placement applies first and the
    // root's last.
    for (const Node* up = parent_; up; up = up->parent_) result = up->toParent() * result;
    return result;
}

Vec2 Node::toWorld(Vec2 local) const {
    return toWorld()(local);
}

Vec2 Node::toLocal(Vec2 world) const {
    const auto inverse = toWorld().inverse();
    return inverse ? (*inverse)(world) : Vec2{};
}

Rect Node::boundingBox() const {
    if (scale_.x == 0 || scale_.y == 0) return {position_.x, position_.y, 0, 0};
    return toParent().bounds({0, 0, contentSize_.width, contentSize_.height});
}

Action* Node::run(std::unique_ptr<Action> action) {
    Action* added = action.get();
    // stepActions() skips an action whose stamp is not below its pass: one stamped 7 is skipped in
    // pass 7 and begins in pass 8.
    added->bornPass_ = Ticker::instance().pass();
    actions_.push_back(std::move(action));
    Ticker::instance().addActionNode(*this);
    return added;
}

void Node::stepActions(float seconds, unsigned pass) {
    steppingActions_ = true;
    // NOLINTNEXTLINE(modernize-loop-convert): by index, since the loop body may add to the list.
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        // The list may reallocate while the action runs, but the action itself stays where it is,
        // so this pointer holds.
        Action* action = actions_[i].get();
        if (action->ended_ || action->bornPass_ >= pass) continue;
        if (!action->started_) action->begin(*this);
        // ended_ is read again after begin() and after step(), since either may have stopped the
        // action.
        if (!action->ended_) action->step(seconds);
        if (!action->ended_ && action->isDone()) action->end();
    }
    steppingActions_ = false;
    dropEndedActions();
}

void Node::dropEndedActions() {
    // During a walk, ended actions stay in the list, so that indices keep their meaning and the
    // action now running is not freed.
    if (steppingActions_) return;
    std::erase_if(actions_, [](const auto& action) { return action->ended_; });
}

void Node::stopAllActions() {
    // A stop hook may start or stop actions of this node: walk by index and leave the freeing for later.
    const bool wasStepping = steppingActions_;
    steppingActions_ = true;
    // NOLINTNEXTLINE(modernize-loop-convert): by index, since the loop body may add to the list.
    for (std::size_t i = 0; i < actions_.size(); ++i) actions_[i]->end();
    // Restores the earlier value instead of false: when called from inside stepActions(), the
    // freeing is left to that outer walk.
    steppingActions_ = wasStepping;
    dropEndedActions();
}

void Node::stopActionsByTag(int tag) {
    const bool wasStepping = steppingActions_;
    steppingActions_ = true;
    // NOLINTNEXTLINE(modernize-loop-convert): by index, since the loop body may add to the list.
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        if (actions_[i]->tag() == tag) actions_[i]->end();
    }
    steppingActions_ = wasStepping;
    dropEndedActions();
}

Action* Node::actionByTag(int tag) const {
    for (const auto& action : actions_) {
        // Ended actions can still be in the list until the walk is over, so they are not reported;
        // runningActions() leaves them out too.
        if (!action->ended_ && action->tag() == tag) return action.get();
    }
    return nullptr;
}

int Node::runningActions() const {
    return static_cast<int>(
        std::count_if(actions_.begin(), actions_.end(), [](const auto& action) { return !action->ended_; }));
}

void Node::scheduleTimer(const TimerKey& key, std::function<void(float)> callback, float interval, unsigned repeats,
                         float delay) {
    Ticker::instance().schedule(*this, key, std::move(callback), interval, repeats, delay);
}

void Node::unscheduleTimer(const TimerKey& key) {
    Ticker::instance().unschedule(*this, key);
}

bool Node::isTimerScheduled(const TimerKey& key) const {
    return Ticker::instance().isScheduled(*this, key);
}

void Node::scheduleOnce(std::function<void(float)> callback, float delay, const std::string& name) {
    // 0 repeats means one call. The "name:" prefix must be the same in unschedule() and
    // isScheduled() for the keys to match.
    scheduleTimer("name:" + name, std::move(callback), 0, 0, delay);
}

void Node::unschedule(const std::string& name) {
    unscheduleTimer("name:" + name);
}

bool Node::isScheduled(const std::string& name) const {
    return isTimerScheduled("name:" + name);
}

void Node::unscheduleAll() {
    Ticker::instance().unscheduleAll(*this);
}

void Node::update(float) {}

void Node::scheduleUpdate() {
    updating_ = true;
    Ticker::instance().addUpdate(*this);
}

void Node::unscheduleUpdate() {
    updating_ = false;
    Ticker::instance().removeUpdate(*this);
}

// This is where running_ is set and the children are entered, so an override needs to call it. The
// flag is set first so that a child added by a hook during the loop enters through addChild().
void Node::onEnter() {
    running_ = true;
    // NOLINTNEXTLINE(modernize-loop-convert): by index, since the loop body may add to the list.
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (!children_[i]->running_) children_[i]->onEnter();  // One added by an earlier child has entered already.
    }
}

void Node::onEnterTransitionDidFinish() {
    // NOLINTNEXTLINE(modernize-loop-convert): by index, since the loop body may add to the list.
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->onEnterTransitionDidFinish();
}

void Node::onExit() {
    running_ = false;
    // NOLINTNEXTLINE(modernize-loop-convert): by index, since the loop body may add to the list.
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (children_[i]->running_) children_[i]->onExit();
    }
}

void Node::enterTree() {
    onEnter();
    const Scene* home = scene();
    // A node that joins while its scene is still coming in gets no such call here.
    if (home && home->hasFinishedEntering()) onEnterTransitionDidFinish();
}

void Node::exitTree() {
    onExit();
}

// Stops actions, timers and updates through the whole subtree, but leaves the nodes linked to each
// other.
void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    if (updating_) unscheduleUpdate();
    // NOLINTNEXTLINE(modernize-loop-convert): by index, since the loop body may add to the list.
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->cleanup();
}

void Node::draw(Canvas&, const Affine&) {}

void Node::visit(Canvas& canvas, const Affine& parentToDesign) {
    // Hiding a node hides its whole subtree.
    if (!visible_) return;
    const Affine mine = parentToDesign * toParent();
    std::size_t i = 0;
    // Relies on the children being sorted by z, and `i` carries over to the second loop: children
    // at -1, 0 and 2 are drawn as -1, this node, 0, 2.
    for (; i < children_.size() && children_[i]->z_ < 0; ++i) children_[i]->visit(canvas, mine);
    draw(canvas, mine);
    for (; i < children_.size(); ++i) children_[i]->visit(canvas, mine);
}

}  // namespace engine
