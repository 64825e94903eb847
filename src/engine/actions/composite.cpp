/*
 * Runs actions made of other actions: a holder owns its steps, begins them on its own node and
 * turns its own progress or seconds into theirs. A step goes through begin(), updates and end() in
 * that order, and a looped one does so again for its next pass. A callback inside a step can stop
 * the holder in the middle of a call, which is why hasEnded() is asked before anything more is
 * run.
 */
#include "engine/actions/composite.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {
namespace {

// Seconds in Sequence and Together, a fraction of a pass in Repeat. A time that rounding leaves
// just short of a boundary counts as reaching it: 0.9999995 ends a step of 1.
constexpr double kBoundarySlack = 1e-6;

class RepeatForever;
// A loop without end has no place among steps that end: run it on the node itself.
[[maybe_unused]] bool endless(const Actions& steps);

class Sequence : public Action {
public:
    explicit Sequence(Actions steps) : steps_(std::move(steps)) {
        assert(!endless(steps_));
        float total = 0;
        for (const auto& step : steps_) {
            // Running sums of the lengths: steps of 1, 0 and 2 seconds start at 0, 1 and 1, and
            // the whole lasts 3.
            starts_.push_back(total);
            total += step->duration();
        }
        setDuration(total);
    }

    void update(float progress) override {
        if (steps_.empty()) return;
        const double time = static_cast<double>(progress) * duration();
        while (!hasEnded()) {
            Action& current = *steps_[current_];
            if (!currentBegun_) {
                // Set before begin(), so that a stop coming from inside begin() still ends this
                // step.
                currentBegun_ = true;
                current.begin(*target());
                if (hasEnded()) return;
            }
            const double start = starts_[current_];
            const double length = current.duration();
            const bool last = current_ + 1 == steps_.size();
            // One update can finish several steps: with lengths 1, 0 and 2, time 1 ends the first,
            // runs the second and begins the third. The last step is left open, since an easing
            // may carry it past 1 and back.
            if (!last && time >= start + length - kBoundarySlack) {
                current.update(1);
                if (hasEnded()) return;
                current.end();
                ++current_;
                currentBegun_ = false;
                continue;
            }
            if (length <= 0) {
                if (!current.hasEnded()) {
                    current.update(1);
                    current.end();
                }
                return;
            }
            // Past either end (inside an overshooting easing) the current step is carried on beyond 0..1. From the
            // sequence's end on, the last step counts back from that end, so that the end gives it 1 exactly whatever
            // the float sums of the step lengths make of the total. Before the end it counts from its own start: a
            // long last step (a repeat of many turns) takes the earlier steps' few seconds out of a float total.
            const double local = last && progress >= 1 ? 1 + (static_cast<double>(progress) - 1) * duration() / length
                                                       : (time - start) / length;
            // With lengths 1 and 2, progress 0.5 is time 1.5, which gives the second step (1.5 -
            // 1) / 2 = 0.25.
            current.update(static_cast<float>(local));
            return;
        }
    }

protected:
    void start() override {
        current_ = 0;
        currentBegun_ = false;
    }
    // Earlier steps have ended and later ones have not begun, so the current one is all there is
    // to end. An empty sequence never sets the flag and so never indexes steps_.
    void stop() override {
        if (currentBegun_) steps_[current_]->end();
    }

private:
    Actions steps_;
    std::vector<float> starts_;
    std::size_t current_ = 0;
    bool currentBegun_ = false;
};

class Together : public Action {
public:
    explicit Together(Actions steps) : steps_(std::move(steps)) {
        assert(!endless(steps_));
        float longest = 0;
        for (const auto& step : steps_) longest = std::max(longest, step->duration());
        setDuration(longest);
    }

    // Steps of 1 and 2 seconds at progress 0.75 are at time 1.5: the first gets 1 and is ended,
    // the second gets 0.75. The longest are left to stop(), so that an overshooting easing can
    // take them past 1 and back.
    void update(float progress) override {
        const double time = static_cast<double>(progress) * duration();
        for (std::size_t i = 0; i < steps_.size() && !hasEnded(); ++i) {
            Action& step = *steps_[i];
            if (step.hasEnded()) continue;
            const bool longest = step.duration() >= duration();
            if (step.duration() <= 0 || (!longest && time >= step.duration() - kBoundarySlack)) {
                step.update(1);
                // If the update stopped the holder, stop() has ended this step already.
                if (!hasEnded()) step.end();
            } else {
                step.update(static_cast<float>(time / step.duration()));
            }
        }
    }

protected:
    void start() override {
        for (const auto& step : steps_) {
            step->begin(*target());
            if (hasEnded()) return;
        }
    }
    void stop() override {
        for (const auto& step : steps_) step->end();
    }

private:
    Actions steps_;
};

class Repeat : public Action {
public:
    // The base reads the duration before inner_ takes the action over, as bases are initialised
    // first.
    Repeat(std::unique_ptr<Action> inner, unsigned times)
        : Action(static_cast<float>(static_cast<double>(inner->duration()) * times)),
          inner_(std::move(inner)),
          times_(times) {}

    void step(float seconds) override {
        if (inner_->duration() > 0) {
            Action::step(seconds);
            return;
        }
        // Without duration: one pass a frame.
        if (passes_ >= times_) {
            markDone();
            return;
        }
        inner_->update(1);
        if (hasEnded()) return;
        inner_->end();
        if (++passes_ >= times_) {
            markDone();
        } else {
            inner_->begin(*target());
        }
    }

    bool isDone() const override { return inner_->duration() > 0 ? Action::isDone() : passes_ >= times_; }

    void update(float progress) override {
        const double length = inner_->duration();
        if (times_ == 0) return;
        if (length <= 0) {
            // Without duration, among other steps: one pass each time the holder reaches it.
            if (progress >= 1 && passes_ < times_) step(0);
            return;
        }
        const double time = static_cast<double>(progress) * length * times_;
        const double reached = std::floor(time / length + kBoundarySlack);
        // An inner action of 2 seconds, 3 times: progress 0.5 is time 3, so wanted is 1 and the
        // second pass gets (3 - 2) / 2 = 0.5. At progress 1 the clamp keeps 3 at 2, so the third
        // pass gets 1 and no fourth begins.
        const auto wanted = static_cast<unsigned>(std::clamp(reached, 0.0, static_cast<double>(times_ - 1)));
        // Passes that a long frame jumps over are still finished and begun one by one, so that
        // their steps run.
        while (passes_ < wanted) {
            inner_->update(1);
            if (hasEnded()) return;
            inner_->end();
            ++passes_;
            inner_->begin(*target());
            if (hasEnded()) return;
        }
        inner_->update(static_cast<float>((time - passes_ * length) / length));
    }

protected:
    void start() override {
        passes_ = 0;
        if (times_ > 0) inner_->begin(*target());
    }
    void stop() override { inner_->end(); }

private:
    std::unique_ptr<Action> inner_;
    unsigned times_;
    unsigned passes_ = 0;
};

// Driven by step() alone: its duration stays 0 and it passes no update() on, so a holder would
// take it for a step without duration.
class RepeatForever : public Action {
public:
    explicit RepeatForever(std::unique_ptr<Action> inner) : inner_(std::move(inner)) {}

    void step(float seconds) override {
        inner_->step(seconds);
        if (hasEnded() || !inner_->isDone()) return;
        // What the pass ran over goes into the next: a 2-second pass at 2.5 leaves 0.5. After a
        // very long frame fmod drops whole passes, 3.5 becoming 1.5.
        const double left = inner_->elapsed() - inner_->duration();
        inner_->end();
        if (hasEnded()) return;
        inner_->begin(*target());
        if (hasEnded() || inner_->duration() <= 0) return;  // A pass without duration waits for the next frame.
        inner_->step(static_cast<float>(std::fmod(std::max(left, 0.0), inner_->duration())));
    }

    bool isDone() const override { return false; }

protected:
    void start() override { inner_->begin(*target()); }
    void stop() override { inner_->end(); }

private:
    std::unique_ptr<Action> inner_;
};

// Defined below RepeatForever because dynamic_cast needs the complete class. A nested sequence or
// together checks its own steps when made.
bool endless(const Actions& steps) {
    return std::any_of(steps.begin(), steps.end(),
                       [](const auto& step) { return dynamic_cast<const RepeatForever*>(step.get()) != nullptr; });
}

}  // namespace

std::unique_ptr<Action> sequence(Actions steps) {
    return std::make_unique<Sequence>(std::move(steps));
}

std::unique_ptr<Action> together(Actions steps) {
    return std::make_unique<Together>(std::move(steps));
}

std::unique_ptr<Action> repeat(std::unique_ptr<Action> action, unsigned times) {
    return std::make_unique<Repeat>(std::move(action), times);
}

std::unique_ptr<Action> repeatForever(std::unique_ptr<Action> action) {
    return std::make_unique<RepeatForever>(std::move(action));
}

}  // namespace engine
