// Scales, turns, fades, frame animations and progress.
#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/actions/actions.h"
#include "engine/scene/director.h"
#include "engine/scene/progress_timer.h"
#include "engine/scene/sprite.h"

namespace engine {
namespace {

class Scale : public Action {
public:
    Scale(float seconds, Vec2 scale) : Action(seconds), to_(scale) {}

    void update(float progress) override {
        target()->setScale(mix(from_.x, to_.x, progress), mix(from_.y, to_.y, progress));
    }

protected:
    // Read when the step is reached, not when it is made, so a scale nested in a sequence goes on
    // from what the steps before it left.
    void start() override { from_ = {target()->scaleX(), target()->scaleY()}; }

private:
    Vec2 to_;
    Vec2 from_;
};

class Rotate : public Action {
public:
    Rotate(float seconds, float degrees, bool relative) : Action(seconds), degrees_(degrees), relative_(relative) {}

    void update(float progress) override { target()->setRotation(mix(from_, to_, progress)); }

protected:
    void start() override {
        // A relative turn is not shortened: 720 makes two full turns.
        if (relative_) {
            from_ = target()->rotation();
            to_ = from_ + degrees_;
            return;
        }
        // The start is brought within one turn, keeping its sign: 725 becomes 5. From 350 to 10
        // the difference is -340, which becomes 20, so the node ends at 370. A difference of
        // exactly 180 is left as it is.
        from_ = std::fmod(target()->rotation(), 360.0f);
        float turn = degrees_ - from_;
        if (turn > 180) {
            turn -= 360;
        } else if (turn < -180) {
            turn += 360;
        }
        to_ = from_ + turn;
    }

private:
    float degrees_;
    bool relative_;
    float from_ = 0;
    float to_ = 0;
};

class Fade : public Action {
public:
    Fade(float seconds, std::uint8_t opacity) : Action(seconds), to_(opacity) {}

    void update(float progress) override {
        // An overshooting easing can leave 0..255, and the cast would then wrap: 260 would become
        // 4.
        const float value = std::clamp(mix<float>(from_, to_, progress), 0.0f, 255.0f);
        target()->setOpacity(static_cast<std::uint8_t>(std::lround(value)));
    }

protected:
    void start() override { from_ = target()->opacity(); }

private:
    std::uint8_t to_;
    std::uint8_t from_ = 0;
};

class Animate : public Action {
public:
    // The base reads the frame count before frames_ takes the list over. Without frames the
    // duration is 0.
    Animate(std::vector<TexturePtr> frames, float secondsEach)
        : Action(secondsEach * static_cast<float>(frames.size())), frames_(std::move(frames)) {}

    void update(float progress) override {
        if (frames_.empty()) return;
        const auto count = static_cast<long>(frames_.size());
        // Of 4 frames, progress 0.5 gives index 2; progress 1 gives 4, which the clamp brings back
        // to 3.
        const long index = std::clamp(static_cast<long>(std::floor(progress * count)), 0L, count - 1);
        // A picture is set only when the index changes. start() puts shown_ back to -1, so a
        // repeated pass sets its first one again.
        if (index == shown_) return;
        shown_ = index;
        if (auto* sprite = dynamic_cast<Sprite*>(target())) sprite->setFrame(frames_[static_cast<std::size_t>(index)]);
    }

protected:
    void start() override { shown_ = -1; }

private:
    std::vector<TexturePtr> frames_;
    long shown_ = -1;
};

class Progress : public Action {
public:
    Progress(float seconds, std::optional<float> from, float to) : Action(seconds), start_(from), to_(to) {}

    void update(float progress) override {
        if (bar_) bar_->setPercentage(mix(from_, to_, progress));
    }

protected:
    // On a node that is not a progress timer bar_ is null, and the step only takes its time.
    // Without a given start the present percentage is read here, as the step is reached.
    void start() override {
        bar_ = dynamic_cast<ProgressTimer*>(target());
        if (bar_) from_ = start_.value_or(bar_->percentage());
    }

private:
    ProgressTimer* bar_ = nullptr;
    std::optional<float> start_;
    float to_;
    float from_ = 0;
};

}  // namespace

std::unique_ptr<Action> scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

std::unique_ptr<Action> scaleTo(float seconds, float x, float y) {
    return std::make_unique<Scale>(seconds, Vec2{x, y});
}

std::unique_ptr<Action> rotateTo(float seconds, float degrees) {
    return std::make_unique<Rotate>(seconds, degrees, false);
}

std::unique_ptr<Action> rotateBy(float seconds, float degrees) {
    return std::make_unique<Rotate>(seconds, degrees, true);
}

std::unique_ptr<Action> fadeTo(float seconds, std::uint8_t opacity) {
    return std::make_unique<Fade>(seconds, opacity);
}

// Starts from the opacity the node has, not from 0: a node at 255 stays as it is.
std::unique_ptr<Action> fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}

std::unique_ptr<Action> fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

std::unique_ptr<Action> animateTextures(std::vector<TexturePtr> frames, float secondsEach) {
    return std::make_unique<Animate>(std::move(frames), secondsEach);
}

std::unique_ptr<Action> animate(const std::vector<std::string>& files, float secondsEach) {
    std::vector<TexturePtr> frames;
    frames.reserve(files.size());
    // Load is called as the action is made, not when the step is reached.
    for (const std::string& file : files) frames.push_back(Director::current().textures().load(file));
    return animateTextures(std::move(frames), secondsEach);
}

std::unique_ptr<Action> progressTo(float seconds, float percentage) {
    return std::make_unique<Progress>(seconds, std::nullopt, percentage);
}

std::unique_ptr<Action> progressFromTo(float seconds, float from, float to) {
    return std::make_unique<Progress>(seconds, from, to);
}

}  // namespace engine
