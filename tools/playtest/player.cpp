/*
 * Carries out a route's actions by sending touches or keys to the game and then playing frames of
 * a fixed step. frame() is advance(), which runs, draws, times and checks one frame, followed by
 * onSceneChange(), which takes a screenshot of a newly settled scene and may hand it to the
 * monkey. Random play calls advance() directly, so it never starts another round inside itself.
 * Every check ends in fail(), which throws RouteFailure through whatever action is under way.
 */
#include "player.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/core/missing.h"
#include "engine/core/random.h"
#include "engine/render/graphics.h"
#include "engine/render/picture_writer.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/transition.h"

namespace playtest {
namespace {

using engine::TouchPhase;
using engine::Vec2;
using Clock = std::chrono::steady_clock;

constexpr int kFinger = 1;
// The monkey may take a scene elsewhere, and that scene gets a round of its own: this many rounds' worth in all.
constexpr float kMonkeyRounds = 20;
constexpr std::size_t kMostTargets = 64;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A node can be visible itself and still not show, so the whole chain of parents is walked: one
// that is hidden or scaled to zero hides everything below it.
bool shownOnScreen(const engine::Node& node) {
    for (const engine::Node* walk = &node; walk; walk = walk->parent()) {
        if (!walk->isVisible() || walk->scaleX() == 0 || walk->scaleY() == 0) return false;
    }
    return true;
}

// Children are visited last to first and before their parent, which puts what is in front ahead of
// what is behind. A parent with children A and B gives B, A, then itself.
void collectTargets(const engine::Node& node, std::vector<Vec2>& points) {
    const auto& children = node.children();
    std::for_each(children.rbegin(), children.rend(),
                  [&](const engine::Node* child) { collectTargets(*child, points); });
    const engine::Size size = node.contentSize();
    // Nodes without a size and those 900 or wider add no point of their own, but their children
    // have already been collected.
    if (size.width > 0 && size.height > 0 && size.width < 900 && shownOnScreen(node)) {
        const Vec2 centre = node.toWorld(size.centre());
        if (centre.x >= 0 && centre.x <= 1024 && centre.y >= 0 && centre.y <= 768) points.push_back(centre);
    }
}

}  // namespace

// `options` is kept by reference, like the game and the director, and must outlive the player.
// With "--monkey 30" the budget for the whole run is 600 s.
Player::Player(engine::Application& game, engine::Director& director, const Options& options, engine::Graphics* drawing)
    : game_(game), director_(director), options_(options), drawing_(drawing) {
    monkeyBudget_ = options.monkeySeconds * kMonkeyRounds;
}

Player::~Player() = default;

// Null while nothing runs, during a transition and while a scene is still entering. The waits and
// the scene checks rely on this to mean that a scene has settled.
engine::Scene* Player::scene() const {
    engine::Scene* running = director_.runningScene();
    if (!running || dynamic_cast<engine::Transition*>(running) || !running->hasFinishedEntering()) return nullptr;
    return running;
}

std::string Player::sceneName() const {
    const engine::Scene* running = director_.runningScene();
    if (!running) return "(none)";
    if (dynamic_cast<const engine::Transition*>(running)) return "(transition)";
    return running->name().empty() ? "(unnamed scene)" : running->name();
}

std::string Player::arrivingName() const {
    const auto* transition = dynamic_cast<const engine::Transition*>(director_.runningScene());
    if (!transition || !transition->incoming()) return sceneName();
    return transition->incoming()->name().empty() ? "(unnamed scene)" : transition->incoming()->name();
}

std::vector<Vec2> Player::touchablePoints() const {
    std::vector<Vec2> points;
    if (const engine::Scene* running = scene()) collectTargets(*running, points);
    // The list is ordered front first, so the cut drops the points furthest back.
    if (points.size() > kMostTargets) points.resize(kMostTargets);
    return points;
}

void Player::fail(const std::string& problem) const {
    throw RouteFailure(problem);
}

void Player::checkHealth() const {
    const auto& missing = engine::missingSoFar();
    if (!missing.empty()) fail("missing " + missing.front());
    if (game_.finished()) fail("the game ended");
}

void Player::advance() {
    // A touch that asks for another scene builds it before the frame: that frame is the new scene's build.
    const bool builtByTouch = director_.hasPendingChange() && !pendingAfterFrame_;
    // The clock covers the game's frame and then the drawing; `logic` is read in between, before
    // anything is drawn.
    const auto start = Clock::now();
    game_.frame(kStep);
    // What a touch did before the frame holds the game as long as the frame's own work.
    const double logic = millisecondsSince(start) + inputMilliseconds_;
    inputMilliseconds_ = 0;
    // A scene is built inside the frame that asks for it, and shows (or its transition starts) in the next one. That
    // frame counts as the new scene's build, not as a frame of the old one.
    pendingAfterFrame_ = director_.hasPendingChange();
    const bool built = builtByTouch || pendingAfterFrame_;
    // A build is reported one frame late, when arrivingName() can already name the new scene.
    // `buildMilliseconds_` still holds the previous frame's time here, so it must be overwritten
    // only afterwards. If frame 10 asks for a scene and takes 120 ms, frame 11 reports 120 ms
    // under the new scene's name.
    if (options_.timing && builtLastFrame_) timing_.sceneBuilt(arrivingName(), buildMilliseconds_);
    builtLastFrame_ = options_.timing && built;
    buildMilliseconds_ = logic;
    if (drawing_) {
        game_.draw();
        drawing_->present();  // Drawing is done only once the device has finished the frame.
        if (frames_ == 0) timing_.firstFrame(millisecondsSince(started_));
    }
    // Frames that build a scene are left out, so that they don't distort the figures for ordinary
    // frames.
    if (options_.timing && !built) timing_.frame(sceneName(), logic, millisecondsSince(start));
    ++frames_;
    // Noted before the checks, which can throw, so that a scene that fails at once is still among
    // those seen.
    noteScene();
    checkHealth();
    checkLoops();
}

void Player::step(std::string description) {
    // The hash must be taken before `description` is moved from in the next line.
    if (options_.rounds > 1) engine::seedRandom(options_.seed ^ std::hash<std::string>{}(description));
    step_ = std::move(description);
}

// Runs after every frame to record who started each loop, but judges the loops only once per
// settled scene. If A starts loop 7 and B starts loop 8 during the transition to B, then 7 belongs
// to A and 8 to B. When B has settled, 7 fails the route if it still sounds, and 8 passes.
void Player::checkLoops() {
    const auto& loops = engine::Audio::current().loopsPlaying();
    // A loop belongs to the scene that runs when it starts, or to the one that a transition brings.
    const engine::Scene* running = director_.runningScene();
    const auto* transition = dynamic_cast<const engine::Transition*>(running);
    const engine::Scene* owner = transition ? transition->incoming() : running;
    // Loops that have stopped are forgotten first, so that an id used again gets a new owner.
    std::erase_if(loopOwners_, [&](const auto& entry) { return !loops.contains(entry.first); });
    // try_emplace leaves a known loop with its first owner; otherwise it would pass to whichever
    // scene runs now.
    for (const auto& [id, file] : loops) loopOwners_.try_emplace(id, LoopOwner{owner, arrivingName()});

    // Once a new scene has come, whatever the old one started must have stopped.
    const engine::Scene* settled = scene();
    if (!settled || settled == loopsCheckedIn_) return;
    loopsCheckedIn_ = settled;
    for (const auto& [id, file] : loops) {
        // The loop above gave every playing id an owner, so at() finds it.
        const LoopOwner& started = loopOwners_.at(id);
        if (started.scene != settled)
            fail("the loop \"" + file + "\" that " + started.name + " started still sounds in " + sceneName());
    }
}

void Player::noteScene() {
    const engine::Scene* running = scene();
    if (!running || running == lastNoted_) return;
    lastNoted_ = running;
    // The pointer test above only skips repeated frames of one scene. A scene that is built anew
    // has to be recognised by its name.
    if (std::find(scenesSeen_.begin(), scenesSeen_.end(), sceneName()) == scenesSeen_.end())
        scenesSeen_.push_back(sceneName());
}

void Player::frame() {
    advance();
    onSceneChange();
}

void Player::onSceneChange() {
    const engine::Scene* running = scene();
    if (!running || running == lastScene_) return;
    // Set before the monkey plays, and not touched by it. If the monkey ends in another scene, the
    // next frame() sees a change.
    lastScene_ = running;
    shot(sceneName());
    if (options_.monkeySeconds <= 0 || monkeyBudget_ <= 0) return;

    // Assigned directly and not through step(), which would seed the random draws again in a run
    // of several rounds. If random play fails, `step_` keeps the monkey's text for the report.
    const std::string before = step_;
    step_ = "the monkey in " + sceneName();
    // A new monkey numbers its fingers from 1, which is also `kFinger`, so the route's finger has
    // to be up first.
    if (fingerDown_) finger(TouchPhase::ended, {});
    // The frame count gives each round a sequence of its own that can still be repeated: seed 1 at
    // frame 300 gives 301.
    Monkey monkey(options_.seed + static_cast<std::uint64_t>(frames_), [this] { return touchablePoints(); });
    for (float played = 0; played < options_.monkeySeconds && monkeyBudget_ > 0; played += kStep) {
        monkey.frame(game_, kStep);
        // advance() and not frame(), which would start a new round for each scene the monkey
        // reaches, inside this one.
        advance();
        ++monkeyFrames_;
        monkeyBudget_ -= kStep;
    }
    monkey.finish(game_);
    step_ = before;
    // A scene that the monkey reached gets its own round when the route next plays a frame.
}

// Plays whole frames until the time is covered: none for 0, exactly one for `kStep`. Random play
// that starts inside frame() doesn't count towards `seconds`.
void Player::wait(float seconds) {
    for (float played = 0; played < seconds; played += kStep) frame();
}

// `done` is asked before the first frame, so a condition that already holds costs no game time.
// The timeout counts only this loop's own steps, not random play inside them.
void Player::waitUntil(const std::function<bool()>& done, float timeout, std::string_view what) {
    for (float played = 0; !done(); played += kStep) {
        if (played > timeout)
            fail("waited " + std::to_string(static_cast<int>(timeout)) + " s for " + std::string(what));
        frame();
    }
}

void Player::waitForScene(std::string_view name, float timeout) {
    waitUntil([&] { return scene() && sceneName() == name; }, timeout, "the scene " + std::string(name));
}

void Player::waitForPictureFiles(std::string_view what) {
    constexpr auto kWriteTimeout = std::chrono::seconds(20);  // real time, on a machine busy with other work
    const engine::PictureWriter& pictures = director_.pictures();
    // The limit is in real time because no game time passes while the loop below sleeps, so a
    // limit in game seconds might never be reached.
    const auto until = std::chrono::steady_clock::now() + kWriteTimeout;
    while (pictures.busy()) {
        if (std::chrono::steady_clock::now() > until) fail(std::string(what) + " was not written");
        if (pictures.writing()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        } else {
            wait(kStep);  // the frame that begins the file, or hands it over
        }
    }
}

void Player::finger(TouchPhase phase, Vec2 point) {
    const auto start = Clock::now();
    game_.touch(phase, kFinger, point);
    // Added up, since several touches may come before the next frame; advance() charges them to
    // that frame and sets the sum back to 0.
    inputMilliseconds_ += millisecondsSince(start);
    fingerDown_ = phase == TouchPhase::began || phase == TouchPhase::moved;
}

// The finger is down for two frames, and a third plays after the lift: 3 frames, or 50 ms of game
// time.
void Player::tap(Vec2 point) {
    finger(TouchPhase::began, point);
    frame();
    frame();
    finger(TouchPhase::ended, point);
    frame();
}

void Player::press(Vec2 point, float seconds) {
    finger(TouchPhase::began, point);
    wait(seconds);
    finger(TouchPhase::ended, point);
    frame();
}

void Player::drag(Vec2 from, Vec2 to, float seconds) {
    const Vec2 path[] = {from, to};
    dragAlong(path, seconds);
}

// Moves the finger at an even speed along the whole path, whatever the lengths of its legs. An
// empty path does nothing, and a single point is pressed and lifted without a move.
void Player::dragAlong(std::span<const Vec2> path, float seconds) {
    if (path.empty()) return;
    float length = 0;
    for (std::size_t i = 1; i < path.size(); ++i) length += engine::distance(path[i - 1], path[i]);
    finger(TouchPhase::began, path.front());
    frame();
    // At least one move, even for 0 seconds, so that the finger reaches the end before it lifts.
    const int frames = std::max(1, static_cast<int>(std::ceil(seconds / kStep)));
    std::size_t leg = 1;
    float legStart = 0;
    for (int i = 1; i <= frames && path.size() > 1; ++i) {
        const float along = length * static_cast<float>(i) / static_cast<float>(frames);
        // Finds the leg that holds the distance `along`, without going past the last one. With
        // legs of 100 and 300 in 4 frames, frame 1 is at 100, the end of leg 1. Frame 2 is at 200,
        // so leg 2 starts at 100 and `t` is 100/300.
        while (leg + 1 < path.size() && along > legStart + engine::distance(path[leg - 1], path[leg])) {
            legStart += engine::distance(path[leg - 1], path[leg]);
            ++leg;
        }
        const float legLength = engine::distance(path[leg - 1], path[leg]);
        // A leg between two equal points has no length to divide by and counts as finished. The
        // minimum stops rounding from carrying the finger beyond the leg.
        const float t = legLength > 0 ? std::min(1.f, (along - legStart) / legLength) : 1.f;
        finger(TouchPhase::moved, engine::mix(path[leg - 1], path[leg], t));
        frame();
    }
    finger(TouchPhase::ended, path.back());
    frame();
}

void Player::back() {
    game_.keyReleased(engine::kBackKey);
    frame();
}

// Counts up on every call, so callers return first when no shots are wanted. Screenshots and kept
// files share the numbering: the seventh, named "Level 3/a", becomes 007-Level_3_a.png.
std::string Player::shotFile(const std::string& name) {
    char number[16];
    std::snprintf(number, sizeof number, "%03d-", ++shots_);
    std::string file = options_.shotsFolder + "/" + number;
    // isalnum is undefined for negative values, which a plain char can have, hence the cast.
    for (char c : name) file += (std::isalnum(static_cast<unsigned char>(c)) || c == '-') ? c : '_';
    return file + ".png";
}

void Player::keep(const std::string& file, const std::string& name) {
    if (!drawing_ || options_.shotsFolder.empty()) return;
    const std::string copy = shotFile(name);
    std::error_code error;
    // With an error code the copy doesn't throw its own exception, and a failure is reported as a
    // RouteFailure like any other.
    std::filesystem::copy_file(director_.files().writablePath() + file, copy,
                               std::filesystem::copy_options::overwrite_existing, error);
    if (error) fail("could not keep " + file + " as " + copy);
}

void Player::shot(const std::string& name) {
    if (!drawing_ || options_.shotsFolder.empty()) return;
    const std::string file = shotFile(name);
    // Draws without playing a frame, so a screenshot doesn't move the game's time on.
    game_.draw();
    if (!drawing_->writePng(drawing_->readTarget(0), file, false)) fail("could not write the screenshot " + file);
}

}  // namespace playtest
