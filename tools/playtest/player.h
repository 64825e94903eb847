#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/application.h"
#include "engine/core/geometry.h"
#include "monkey.h"
#include "options.h"
#include "timing.h"

namespace engine {
class Director;
class Graphics;
class Node;
class Scene;
}  // namespace engine

namespace playtest {

/// A route that could not go on. The player adds the scene, the step and the seed when it is reported.
class RouteFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Plays the game the way a child would: one finger in design points, on a fixed time step, through the calls the
/// desktop shell makes. Routes are written against it.
class Player {
public:
    static constexpr float kStep = 1.0f / 60;

    /// `drawing` is where every frame is drawn and shown, for screenshots and timing; null to skip drawing.
    Player(engine::Application& game, engine::Director& director, const Options& options, engine::Graphics* drawing);
    ~Player();

    // Time.
    void wait(float seconds);
    /// Plays on until `done` holds; fails the route after `timeout` game seconds.
    void waitUntil(const std::function<bool()>& done, float timeout, std::string_view what);
    /// Until the scene named `name` runs and has finished entering.
    void waitForScene(std::string_view name, float timeout = 15);
    /// Until every picture asked to be saved is written and handed over. A file is written away from the game's
    /// thread, in real time, while the game would go on: the player waits for it outside game time, so that the route
    /// plays the same however busy the machine is, and plays the frames that begin it and hand it over.
    void waitForPictureFiles(std::string_view what);

    // The finger.
    void tap(engine::Vec2 point);
    void press(engine::Vec2 point, float seconds);
    void drag(engine::Vec2 from, engine::Vec2 to, float seconds);
    void dragAlong(std::span<const engine::Vec2> path, float seconds);
    void back();

    // What there is to see.
    engine::Director& director() { return director_; }
    /// The running scene once it has finished entering; null during a transition.
    engine::Scene* scene() const;
    std::string sceneName() const;
    /// Points worth touching: the centres of the visible pictures of the running scene, front first.
    std::vector<engine::Vec2> touchablePoints() const;
    /// The name of every scene that has run so far, each once, in the order they first came.
    const std::vector<std::string>& scenesSeen() const { return scenesSeen_; }

    /// Names what the route does next, for the report of a failure. In a run of several rounds the random draws
    /// start again at each step, from the seed and the step's name: every round then plays and shows the same from
    /// its first step on, though the first round begins at a first launch and the others where the last one ended.
    void step(std::string description);
    const std::string& currentStep() const { return step_; }
    /// Saves what the player sees now, under the route's running number and `name`, when --shots is on.
    void shot(const std::string& name);
    /// Copies a file that the game wrote into its own folder beside the screenshots, when --shots is on.
    void keep(const std::string& file, const std::string& name);
    [[noreturn]] void fail(const std::string& problem) const;

    /// When the program started, for the time to the first frame.
    void startedAt(std::chrono::steady_clock::time_point start) { started_ = start; }
    float playedSeconds() const { return static_cast<float>(frames_) * kStep; }
    std::uint64_t seed() const { return options_.seed; }
    /// Of the seconds played, those of random play.
    float monkeySeconds() const { return static_cast<float>(monkeyFrames_) * kStep; }
    const Timing& timing() const { return timing_; }

private:
    /// The next screenshot's file, numbered in the route's order.
    std::string shotFile(const std::string& name);
    engine::Application& game_;
    engine::Director& director_;
    const Options& options_;
    engine::Graphics* drawing_;
    Timing timing_;
    std::string step_ = "start";
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
    long frames_ = 0;
    long monkeyFrames_ = 0;
    int shots_ = 0;
    bool fingerDown_ = false;
    const engine::Scene* lastScene_ = nullptr;
    std::vector<std::string> scenesSeen_;
    const engine::Scene* lastNoted_ = nullptr;
    struct LoopOwner {
        const engine::Scene* scene;
        std::string name;
    };
    std::map<std::uint32_t, LoopOwner> loopOwners_;  // By the loop's id.
    const engine::Scene* loopsCheckedIn_ = nullptr;
    float monkeyBudget_ = 0;
    bool builtLastFrame_ = false;
    bool pendingAfterFrame_ = false;  // The frame just played asked for another scene.
    double buildMilliseconds_ = 0;
    double inputMilliseconds_ = 0;  // Spent in the game's touch handlers since the last frame.

    void frame();
    void advance();
    /// The scene that a change brings: the one running, or the one its transition brings.
    std::string arrivingName() const;
    void checkHealth() const;
    void onSceneChange();
    /// Adds the running scene to those seen, also during random play.
    void noteScene();
    /// Fails when a looping sound that a scene started still sounds after it has gone.
    void checkLoops();
    void finger(engine::TouchPhase phase, engine::Vec2 point);
};

}  // namespace playtest
