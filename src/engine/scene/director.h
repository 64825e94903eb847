#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/app/application.h"
#include "engine/core/files.h"
#include "engine/input/event_dispatcher.h"
#include "engine/render/batch_canvas.h"
#include "engine/render/picture_writer.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/scene.h"

namespace engine {

using SceneFactory = std::function<std::unique_ptr<Scene>()>;

/// Runs the scenes: each frame it delivers input, moves the timers and actions on in short steps and draws the
/// running scene, 1024 x 768 design points stretched onto the window.
///
/// The game derives from it to add its launch and lifecycle steps; there is one at a time, Director::current().
class Director : public Application {
public:
    /// No frame feeds more than this into the timers and actions at once, nor more than kMostSteps such steps.
    static constexpr float kLongestStep = 1.0f / 30;
    static constexpr int kMostSteps = 4;

    explicit Director(Graphics& graphics);
    ~Director() override;
    static Director& current();

    Graphics& graphics() { return graphics_; }
    Files& files() { return files_; }
    TextureCache& textures() { return textures_; }
    EventDispatcher& events() { return events_; }
    /// Writes pictures to files away from the game's thread; each frame hands over those that are whole.
    PictureWriter& pictures() { return pictures_; }
    /// The design space that every scene is laid out in.
    Size windowSize() const { return kDesignSize; }

    /// The scene shown from the next frame on; the one it replaces leaves then, with its timers and actions.
    void replaceScene(std::unique_ptr<Scene> scene);
    void runWithScene(std::unique_ptr<Scene> scene) { replaceScene(std::move(scene)); }
    /// Puts a scene over the running one, which waits, and takes it off again.
    void pushScene(std::unique_ptr<Scene> scene);
    void popScene();
    /// A replace, push or pop has been asked for and takes over on the next frame.
    bool hasPendingChange() const { return change_ != Change::none; }
    /// The scene being shown (a transition while one runs); null before the first frame.
    Scene* runningScene() const { return stack_.empty() ? nullptr : stack_.back().get(); }

    /// Runs after every change is asked for: replace, push, pop, and a transition handing over to its scene.
    /// `running` is the scene shown until then.
    using SceneChangeHook = std::function<void(Scene* running, Scene& incoming)>;
    void setSceneChangeHook(SceneChangeHook hook) { sceneChanged_ = std::move(hook); }

    /// Stops timers and actions; drawing goes on.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }
    void end() { finished_ = true; }

    // Application.
    void launched() override {}
    void frame(float seconds) override;
    void draw() override;
    void touch(TouchPhase phase, int finger, Vec2 point) override { events_.touch(phase, finger, point); }
    void keyReleased(int code) override { events_.keyReleased(code); }
    void acceleration(float x, float y, float z) override { events_.acceleration(x, y, z); }
    void enteredBackground() override { pause(); }
    void enteredForeground() override { resume(); }
    void resized(Size drawablePixels) override;
    bool finished() const override { return finished_; }

private:
    enum class Change { none, replace, push, pop };
    void applyChange();
    void handOverFromTransition();
    void leave(std::unique_ptr<Scene> scene);
    void enter(Scene& scene);

    Director* previous_;
    Graphics& graphics_;
    Files files_;
    TextureCache textures_;
    EventDispatcher events_;
    BatchCanvas canvas_;
    PictureWriter pictures_;
    std::vector<std::unique_ptr<Scene>> stack_;
    std::unique_ptr<Scene> next_;
    Change change_ = Change::none;
    SceneChangeHook sceneChanged_;
    bool paused_ = false;
    bool finished_ = false;
    bool scenesLeft_ = false;  // A scene has left: the pictures only it used go, one at each frame's end.
};

}  // namespace engine
