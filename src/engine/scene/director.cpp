/*
 * Keeps the stack of scenes and sets the order of work within a frame. A request to replace, push
 * or pop is only noted and announced; applyChange carries it out at the start of the next frame,
 * before anything ticks. There is room for one request, so a later one in the same frame overrides
 * the earlier. A transition sits on the stack like a scene until it is finished, and then its
 * incoming scene takes its place.
 */
#include "engine/scene/director.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "engine/scene/ticker.h"
#include "engine/scene/transition.h"

namespace engine {
namespace {

Director* currentDirector = nullptr;

// Above this many pixels a point, the pictures baked at two pixels a point are used.
constexpr float kDenseScreen = 1.5f;
// Repeated float subtraction can leave a tiny remainder, which must not cost a further step.
constexpr float kNoTimeLeft = 1e-6f;

}  // namespace

Director::Director(Graphics& graphics)
    : previous_(currentDirector),
      graphics_(graphics),
      textures_(graphics, files_),
      canvas_(graphics),
      pictures_(graphics) {
    // The newest director is the current one; its destructor gives the place back to the one
    // before.
    currentDirector = this;
    resized(graphics.drawableSize());
}

Director::~Director() {
    while (!stack_.empty()) {
        leave(std::move(stack_.back()));
        stack_.pop_back();
    }
    next_.reset();
    // Ends the frame for the scenes that leave has just handed to the Ticker, while current()
    // still gives this director.
    Ticker::instance().endFrame();
    if (currentDirector == this) currentDirector = previous_;
}

Director& Director::current() {
    assert(currentDirector && "there is no director");
    return *currentDirector;
}

void Director::replaceScene(std::unique_ptr<Scene> scene) {
    next_ = std::move(scene);
    change_ = Change::replace;
    if (sceneChanged_ && next_) sceneChanged_(runningScene(), *next_);
}

void Director::pushScene(std::unique_ptr<Scene> scene) {
    next_ = std::move(scene);
    change_ = Change::push;
    if (sceneChanged_ && next_) sceneChanged_(runningScene(), *next_);
}

void Director::popScene() {
    next_.reset();
    change_ = Change::pop;
    // With a single scene there is none below to announce; applyChange then empties the stack and
    // sets finished_.
    if (sceneChanged_ && stack_.size() >= 2) sceneChanged_(runningScene(), *stack_[stack_.size() - 2]);
}

void Director::leave(std::unique_ptr<Scene> scene) {
    if (!scene) return;
    if (scene->isRunning()) scene->onExit();
    std::vector<Scene*> parts{scene.get()};
    // A transition dropped halfway takes along the scenes it still holds, and each of them gets
    // its own cleanup.
    if (auto* transition = dynamic_cast<Transition*>(scene.get())) {
        parts.push_back(transition->incoming());
        parts.push_back(transition->outgoing());
    }
    for (Scene* part : parts) {
        if (part) part->cleanup();
    }
    Ticker::instance().keepUntilEndOfFrame(std::move(scene));
    scenesLeft_ = true;
}

void Director::enter(Scene& scene) {
    // A transition does not become the root for events and gets no finishing call:
    // handOverFromTransition does both for the incoming scene.
    const bool transition = dynamic_cast<Transition*>(&scene) != nullptr;
    if (!transition) {
        events_.setSuspended(false);
        events_.setRoot(&scene);
    }
    scene.onEnter();
    if (!transition) scene.onEnterTransitionDidFinish();
}

// The top of the stack must be a Transition, as applyChange has checked, since the cast below does
// not. The incoming scene is taken out before the transition leaves, or leave would clean it up
// too.
void Director::handOverFromTransition() {
    std::unique_ptr<Scene> top = std::move(stack_.back());
    stack_.pop_back();
    auto& transition = static_cast<Transition&>(*top);
    std::unique_ptr<Scene> incoming = transition.takeIncoming();
    if (sceneChanged_ && incoming) sceneChanged_(&transition, *incoming);
    leave(transition.takeOutgoing());
    leave(std::move(top));
    events_.setSuspended(false);
    if (!incoming) return;
    events_.setRoot(incoming.get());
    stack_.push_back(std::move(incoming));
    stack_.back()->onEnterTransitionDidFinish();
}

void Director::applyChange() {
    // Settled first, so that a change asked for meanwhile applies to the scene that came in and
    // not to the finished transition.
    if (const auto* transition = dynamic_cast<Transition*>(runningScene()); transition && transition->isFinished()) {
        handOverFromTransition();
    }
    // Cleared before the change is carried out, so that a request made in the new scene's onEnter
    // stays for the next frame.
    const Change change = std::exchange(change_, Change::none);
    switch (change) {
        case Change::none: return;
        case Change::replace: {
            if (!next_) return;
            std::unique_ptr<Scene> old;
            if (!stack_.empty()) {
                old = std::move(stack_.back());
                stack_.pop_back();
            }
            if (auto* transition = dynamic_cast<Transition*>(next_.get())) {
                if (auto* unfinished = dynamic_cast<Transition*>(old.get())) {
                    // A change during a change starts from the scene that was coming in.
                    std::unique_ptr<Scene> coming = unfinished->takeIncoming();
                    leave(std::move(old));
                    old = std::move(coming);
                    // The new transition is to start from a running scene, and the unfinished one
                    // may not have entered this one yet.
                    if (old && !old->isRunning()) old->onEnter();
                }
                transition->setOutgoing(std::move(old));
            } else {
                leave(std::move(old));
            }
            stack_.push_back(std::move(next_));
            enter(*stack_.back());
            return;
        }
        case Change::push:
            if (!next_) return;
            // The scene below exits but gets no cleanup: it stays on the stack, and a pop enters
            // it again.
            if (Scene* below = runningScene()) below->onExit();
            stack_.push_back(std::move(next_));
            enter(*stack_.back());
            return;
        case Change::pop:
            if (stack_.empty()) return;
            leave(std::move(stack_.back()));
            stack_.pop_back();
            if (stack_.empty()) {
                finished_ = true;  // Nothing left to show.
            } else {
                enter(*stack_.back());
            }
            return;
    }
}

void Director::frame(float seconds) {
    applyChange();
    pictures_.handOver();
    events_.beginFrame(seconds);
    if (!paused_) {
        // A long frame, or the first after a pause, is fed in as a few short steps and the rest is dropped.
        float left = std::max(seconds, 0.0f);
        int steps = 0;
        // Were kLongestStep 0.1, a frame of 0.25 would tick 0.1, 0.1 and 0.05, if kMostSteps
        // allows three. A frame of zero or negative length still ticks once, with 0.
        do {
            const float step = std::min(left, kLongestStep);
            Ticker::instance().tick(step);
            left -= step;
        } while (left > kNoTimeLeft && ++steps < kMostSteps);
    }
    // Comes before the purge, because a scene kept until the end of the frame may still hold its
    // textures.
    Ticker::instance().endFrame();
    // The pictures that only a scene just left drew go with it, so that a level holds one scene's pictures at a time:
    // one a frame, since freeing a large one takes a while.
    if (scenesLeft_) scenesLeft_ = textures_.removeOneUnused();
}

void Director::draw() {
    canvas_.begin(0, graphics_.drawableSize());
    graphics_.clear({0, 0, 0, 255});
    if (Scene* scene = runningScene()) scene->visit(canvas_, Affine{});
    canvas_.end();  // The shell presents the frame: the scripted player reads it back instead.
}

void Director::resized(Size drawablePixels) {
    // The tighter side decides: ratios of 2.0 across and 1.4 down give 1.4, below kDenseScreen, so
    // density 1.
    const float pixelsPerPoint =
        std::min(drawablePixels.width / kDesignSize.width, drawablePixels.height / kDesignSize.height);
    textures_.setDensity(pixelsPerPoint >= kDenseScreen ? 2 : 1);
}

}  // namespace engine
