#include "platform/window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

using namespace std::chrono_literals;

constexpr const char* kFont = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";

/// Counts what the window's loop asks of it, and ends a few frames after it was brought back.
class CountingGame : public engine::Application {
public:
    void launched() override {}
    void frame(float) override {}
    void draw() override {
        ++draws;
        if (background) ++drawsInBackground;
        if (cameBack && ++drawsSinceBack >= 3) done = true;
    }
    void touch(engine::TouchPhase, int, engine::Vec2) override {}
    void keyReleased(int) override {}
    void acceleration(float, float, float) override {}
    void enteredBackground() override { background = true; }
    void enteredForeground() override {
        background = false;
        cameBack = true;
    }
    void resized(engine::Size) override {}
    bool finished() const override { return done; }

    std::atomic<int> draws = 0;
    std::atomic<int> drawsInBackground = 0;
    std::atomic<bool> background = false;
    std::atomic<bool> cameBack = false;
    int drawsSinceBack = 0;
    std::atomic<bool> done = false;
};

void sendWindowEvent(SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(id);
    SDL_PushEvent(&event);
}

/// Waits up to five seconds for `reached`.
template <class Condition>
bool waitFor(Condition reached) {
    for (auto waited = 0ms; waited < 5s; waited += 5ms) {
        if (reached()) return true;
        std::this_thread::sleep_for(5ms);
    }
    return reached();
}

// A window that has lost the focus but is still in sight shows a paused game: it draws again only when the display
// asks for its picture, and goes on drawing every frame once the focus is back.
TEST(WindowTest, APausedGameDrawsOnlyWhenTheWindowMustBeRedrawn) {
#if defined(__SANITIZE_ADDRESS__)
    // The system's display and GL libraries keep memory to the end.
    __lsan_disable();
#endif
    // Drawn in memory, so that no display's own focus and exposures come between.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    platform::Options options;
    options.width = 320;
    options.height = 240;
    auto opened = platform::Window::open(options, kFont);
    unsetenv("SDL_VIDEODRIVER");
    if (auto* problem = std::get_if<std::string>(&opened)) GTEST_SKIP() << *problem;
    auto window = std::move(std::get<std::unique_ptr<platform::Window>>(opened));

    CountingGame game;
    int drawsWhilePaused = -1;
    int drawsAfterExposure = -1;
    std::thread display([&] {
        const bool running = waitFor([&] { return game.draws >= 3; });
        sendWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
        if (running && waitFor([&] { return game.background.load(); })) {
            std::this_thread::sleep_for(300ms);  // some 18 frames' time
            drawsWhilePaused = game.drawsInBackground;
            sendWindowEvent(SDL_WINDOWEVENT_EXPOSED);
            waitFor([&] { return game.drawsInBackground > drawsWhilePaused; });
            std::this_thread::sleep_for(100ms);
            drawsAfterExposure = game.drawsInBackground;
        }
        sendWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
        if (!waitFor([&] { return game.done.load(); })) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
    });
    window->run(game, std::chrono::steady_clock::now());
    display.join();
    window.reset();
#if defined(__SANITIZE_ADDRESS__)
    __lsan_enable();
#endif

    // The frame that saw the focus go may still be drawn; none after it until the exposure, and one for it.
    EXPECT_GE(drawsWhilePaused, 0);
    EXPECT_LE(drawsWhilePaused, 1);
    EXPECT_EQ(drawsAfterExposure, drawsWhilePaused + 1);
    EXPECT_TRUE(game.done) << "the game did not draw again once the focus came back";
}

}  // namespace
