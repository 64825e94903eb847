/*
 * Routes touches, key releases and acceleration to listeners owned by nodes, front-most first. One
 * finger is followed at a time: its landing picks the claimers, its moves are stored and sent from
 * beginFrame, and its end goes to the claimers at once. Handlers may add or remove listeners
 * meanwhile, because removal just marks an entry dead and erasing waits until no dispatch is
 * running. A process-wide list of dispatchers lets forgetOwner drop a node's listeners from all of
 * them.
 */
#include "engine/input/event_dispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/scene/node.h"

namespace engine {
namespace {

// A finger that landed or moved this recently keeps a second finger out.
constexpr double kFingerHoldsFor = 0.5;

std::vector<EventDispatcher*>& dispatchers() {
    static auto* all = new std::vector<EventDispatcher*>;  // Never freed: nodes may go after the other statics.
    return *all;
}

// Numbers a subtree: children with negative z, the node itself, then the other children. It relies
// on children sorted by z, as the first loop stops at the first one that is not negative. Leaf
// children with z -1, 0 and 2 get ranks 0, 2 and 3, and their parent gets 1.
void rankInDrawingOrder(const Node& node, std::unordered_map<const Node*, int>& ranks, int& next) {
    const auto& children = node.children();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->localZOrder() < 0; ++i) rankInDrawingOrder(*children[i], ranks, next);
    ranks[&node] = next++;
    for (; i < children.size(); ++i) rankInDrawingOrder(*children[i], ranks, next);
}

}  // namespace

EventDispatcher::EventDispatcher() {
    dispatchers().push_back(this);
}

EventDispatcher::~EventDispatcher() {
    std::erase(dispatchers(), this);
}

void EventDispatcher::forgetOwner(const Node& owner) {
    for (EventDispatcher* dispatcher : dispatchers()) dispatcher->removeAll(owner);
}

ListenerId EventDispatcher::add(Node&, Entry entry) {
    entry.id = nextId_++;
    // Each entry has its own allocation, so the pointers gathered by frontFirst stay valid when a
    // handler adds a listener and the vector grows.
    entries_.push_back(std::make_unique<Entry>(std::move(entry)));
    return entries_.back()->id;
}

ListenerId EventDispatcher::addTouch(Node& owner, TouchListener listener) {
    return add(owner, Entry{0, Kind::touch, &owner, std::move(listener), {}, {}});
}

ListenerId EventDispatcher::addKey(Node& owner, KeyListener listener) {
    return add(owner, Entry{0, Kind::key, &owner, {}, std::move(listener), {}});
}

ListenerId EventDispatcher::addAcceleration(Node& owner, AccelerationListener listener) {
    return add(owner, Entry{0, Kind::acceleration, &owner, {}, {}, std::move(listener)});
}

void EventDispatcher::removeAll(const Node& owner) {
    bool any = false;
    for (auto& entry : entries_) {
        if (entry->owner == &owner) {
            entry->alive = false;
            // A dead entry can outlast its node while a dispatch runs, so the pointer is cleared.
            // hears tests alive first and does not reach the null.
            entry->owner = nullptr;
            any = true;
        }
    }
    if (any) compact();
}

void EventDispatcher::compact() {
    // Erasing during a dispatch would free entries that a running loop still points to. With
    // nested dispatches the outermost one cleans up when its count is back at 0.
    if (dispatching_ == 0) std::erase_if(entries_, [](const auto& entry) { return !entry->alive; });
}

// Claimers are kept as ids and looked up here, since an entry may be freed between two events of
// the same finger.
EventDispatcher::Entry* EventDispatcher::find(ListenerId id) {
    for (auto& entry : entries_) {
        if (entry->alive && entry->id == id) return entry.get();
    }
    return nullptr;
}

bool EventDispatcher::hears(const Entry& entry) const {
    return entry.alive && entry.owner->isRunning();
}

std::vector<EventDispatcher::Entry*> EventDispatcher::frontFirst(Kind kind) {
    std::unordered_map<const Node*, int> ranks;
    int next = 0;
    // Without a root all listeners rank 0, and the latest added comes first.
    if (root_) rankInDrawingOrder(*root_, ranks, next);
    std::vector<std::pair<int, Entry*>> ranked;
    for (const auto& owned : entries_) {
        Entry* entry = owned.get();
        if (entry->kind != kind || !hears(*entry)) continue;
        const auto rank = ranks.find(entry->owner);
        if (root_ && rank == ranks.end()) continue;  // Not in the scene being shown.
        ranked.emplace_back(rank == ranks.end() ? 0 : rank->second, entry);
    }
    // Front-most first; of one node's listeners the later added first.
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second->id > b.second->id;
    });
    std::vector<Entry*> result;
    result.reserve(ranked.size());
    for (const auto& [rank, entry] : ranked) result.push_back(entry);
    return result;
}

void EventDispatcher::touch(TouchPhase phase, int finger, Vec2 point) {
    const bool ignoredFinger = std::find(ignored_.begin(), ignored_.end(), finger) != ignored_.end();
    switch (phase) {
        case TouchPhase::began:
            if (ignoredFinger || (active_ && active_->touch.finger == finger)) return;
            if (active_) {
                // A finger last active at 10.0 keeps out one that lands at 10.3 but gives way to
                // one at 10.5. The time advances just in beginFrame.
                if (now_ - active_->lastActive < kFingerHoldsFor) {
                    // The refused finger stays ignored until it lifts, even if the active one ends
                    // before that.
                    ignored_.push_back(finger);
                    return;
                }
                finish(false);  // A resting finger gives way: it ends where it lies.
            }
            begin(finger, point);
            return;
        case TouchPhase::moved:
            if (ignoredFinger || !active_ || active_->touch.finger != finger) return;
            // Moves overwrite each other until the next frame, so handlers get the latest point
            // once instead of every step.
            active_->touch.location = point;
            active_->lastActive = now_;
            active_->movePending = true;
            return;
        case TouchPhase::ended:
        case TouchPhase::cancelled:
            if (ignoredFinger) {
                std::erase(ignored_, finger);
                return;
            }
            // This also drops the lift of a finger that gave way earlier, whose claimers have
            // already heard its end.
            if (!active_ || active_->touch.finger != finger) return;
            active_->touch.location = point;
            // A move still pending is not sent separately; the end carries the last point.
            finish(phase == TouchPhase::cancelled);
            return;
    }
}

void EventDispatcher::begin(int finger, Vec2 point) {
    if (!delivering()) {
        ignored_.push_back(finger);  // Landed while input was off: nobody hears this finger.
        return;
    }
    active_ = Finger{{finger, point, point, point}, now_, {}, false};
    ++dispatching_;
    for (Entry* entry : frontFirst(Kind::touch)) {
        // An earlier handler in this loop may have removed this listener.
        if (!entry->alive || !entry->touch.onBegan) continue;
        if (!entry->touch.onBegan(active_->touch)) continue;
        if (!active_) break;  // The handler ended input for this finger.
        active_->claimers.push_back(entry->id);
        // Swallowing counts only for a listener that claimed the touch; one that declined lets it
        // through to those behind.
        if (entry->touch.swallows) break;
    }
    --dispatching_;
    compact();
}

void EventDispatcher::deliverMove() {
    Finger& finger = *active_;
    finger.movePending = false;
    // Touch and claimers are copied because a handler may end the finger, which would leave the
    // reference above dangling.
    const Touch touch = finger.touch;
    const std::vector<ListenerId> claimers = finger.claimers;
    ++dispatching_;
    for (const ListenerId id : claimers) {
        Entry* entry = find(id);
        if (entry && hears(*entry) && entry->touch.onMoved) entry->touch.onMoved(touch);
    }
    --dispatching_;
    // Updated after the handlers, so that during the call previous is still the point before this
    // move.
    if (active_) active_->touch.previous = touch.location;
    compact();
}

void EventDispatcher::finish(bool cancelled) {
    // The finger is taken out before any handler runs, so a handler that causes further touch
    // events finds no active finger and cannot end this one twice.
    Finger finger = std::move(*active_);
    active_.reset();
    ++dispatching_;
    if (delivering()) {
        for (const ListenerId id : finger.claimers) {
            Entry* entry = find(id);
            if (!entry || !hears(*entry)) continue;  // Its scene has gone meanwhile.
            // A listener without onCancelled hears a cancelled touch as an ordinary end.
            auto& handler = cancelled && entry->touch.onCancelled ? entry->touch.onCancelled : entry->touch.onEnded;
            if (handler) handler(finger.touch);
        }
    } else {
        // With input off the claimers get onLetGo without a point, whether or not their node is
        // running, so they can still drop what they hold.
        for (const ListenerId id : finger.claimers) {
            Entry* entry = find(id);
            if (entry && entry->touch.onLetGo) entry->touch.onLetGo();
        }
    }
    --dispatching_;
    compact();
}

void EventDispatcher::beginFrame(float seconds) {
    now_ += seconds;
    if (active_ && active_->movePending) {
        if (delivering()) {
            deliverMove();
        } else {
            // The move is discarded, but previous catches up, so the next one delivered does not
            // include the distance covered while input was off.
            active_->movePending = false;
            active_->touch.previous = active_->touch.location;
        }
    }
}

void EventDispatcher::keyReleased(int code) {
    if (!delivering()) return;
    ++dispatching_;
    // The list is a snapshot: a listener added by a handler waits for the next key. Nothing
    // swallows a key, so each listener still alive gets it.
    for (Entry* entry : frontFirst(Kind::key)) {
        if (entry->alive && entry->key.onReleased) entry->key.onReleased(code);
    }
    --dispatching_;
    compact();
}

void EventDispatcher::acceleration(float x, float y, float z) {
    if (!delivering()) return;
    ++dispatching_;
    // Delivered like a key: front-most first, to each listener still alive when its turn comes.
    for (Entry* entry : frontFirst(Kind::acceleration)) {
        if (entry->alive && entry->acceleration.onAcceleration) entry->acceleration.onAcceleration(x, y, z);
    }
    --dispatching_;
    compact();
}

}  // namespace engine
