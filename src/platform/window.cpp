/*
 * Opens the SDL window and runs the game in it, one frame after another. open() starts SDL's
 * video, makes the window and its renderer, and hands them over in an Impl, whose destructor takes
 * them down again. run() then repeats one cycle: drain the events, check the mouse button, tell of
 * a new size, advance, draw, present, wait. Events pass through Impl::handle(), which sends
 * pointers to Touches and the window's comings and goings to the application; it needs the
 * application and touches that run() sets up first.
 */
#include "platform/window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

#include "engine/core/log.h"
#include "platform/quiet_stderr.h"
#include "platform/renderer_graphics.h"
#include "platform/touches.h"

namespace platform {
namespace {

constexpr const char* kTitle = "Pebble Plaza Grocery House";
constexpr double kFramePeriod = 1.0 / 60;
constexpr int kSmallestWidth = 320;
constexpr int kSmallestHeight = 240;

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Takes the first variable that is set and not empty, Wayland before X, and gives it as in
// "DISPLAY=:0". An empty variable counts as unset.
std::string displayName() {
    for (const char* variable : {"WAYLAND_DISPLAY", "DISPLAY"}) {
        if (const char* value = std::getenv(variable); value && *value) {
            return std::string(variable) + "=" + value;
        }
    }
    return "neither DISPLAY nor WAYLAND_DISPLAY is set";
}

}  // namespace

struct Window::Impl {
    SDL_Window* window = nullptr;
    std::unique_ptr<RendererGraphics> graphics;

    engine::Application* application = nullptr;
    // Set after the first frame is presented; until then windowEvent() heeds nothing but size
    // changes.
    bool shown = false;
    // Minimised makes run() block until an event comes. Background is the wider state, entered on
    // a mere loss of focus too: pointer presses are ignored, but frames go on.
    bool minimised = false;
    bool background = false;
    std::optional<Touches> touches;

    // Also cleans up when open() fails after making the Impl, so `window` and `graphics` may still
    // be null. The graphics hold the window's renderer and therefore go before the window. SDL as
    // a whole is shut down only if no other subsystem is still running.
    ~Impl() {
        graphics.reset();
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    }

    // A point of the window, from 0 to 1 across it.
    std::pair<float, float> across(int x, int y) const {
        // The window's size is used, not the drawable size, because SDL gives mouse positions in
        // window units; the two differ on a high-density screen. At x = 200 in a window 800 wide
        // the result is 0.25. The floor of 1 keeps the division from meeting a zero.
        int width = 1;
        int height = 1;
        SDL_GetWindowSize(window, &width, &height);
        return {static_cast<float>(x) / static_cast<float>(std::max(width, 1)),
                static_cast<float>(y) / static_cast<float>(std::max(height, 1))};
    }

    void mouse(engine::TouchPhase phase, int x, int y) {
        const auto [acrossX, acrossY] = across(x, y);
        touches->mouse(phase, acrossX, acrossY);
    }

    // A button held as the window went away may have been let go elsewhere: the events may never say so, and then
    // swallow the next press in the window. The pointer itself still tells.
    void checkMouseButton() {
        // Going to the background has cancelled the mouse, and no press may begin again until the
        // window is back.
        if (background) return;
        int x = 0;
        int y = 0;
        const bool eventsHoldIt = (SDL_GetMouseState(&x, &y) & SDL_BUTTON_LMASK) != 0;
        const auto [acrossX, acrossY] = across(x, y);
        touches->checkMouseButton(
            eventsHoldIt, [] { return (SDL_GetGlobalMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) != 0; }, acrossX,
            acrossY);
    }

    // Losing focus and being minimised often come as a pair; the flag lets the application hear of
    // it once. Held pointers are cancelled first, so the application gets their ends before it is
    // told that it is in the background.
    void toBackground() {
        if (background) return;
        background = true;
        touches->cancelAll();
        application->enteredBackground();
    }

    void toForeground() {
        // The callers clear `minimised` before they call; with it still set this would do nothing.
        if (!background || minimised) return;
        background = false;
        application->enteredForeground();
    }

    void windowEvent(const SDL_WindowEvent& event, bool& sized) {
        // While the window is being opened, the display may hide and show it again: that is no going away.
        if (!shown && event.event != SDL_WINDOWEVENT_SIZE_CHANGED) return;
        switch (event.event) {
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN:
                minimised = true;
                toBackground();
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_MAXIMIZED:
                minimised = false;
                toForeground();
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST: toBackground(); break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                minimised = false;
                toForeground();
                break;
            // Only noted here: run() calls resized() once per cycle, however many size events a
            // drag of the window's edge has queued.
            case SDL_WINDOWEVENT_SIZE_CHANGED: sized = true; break;
            default: break;
        }
    }

    // False when the program should end.
    bool handle(const SDL_Event& event, bool& sized) {
        using engine::TouchPhase;
        switch (event.type) {
            case SDL_QUIT: return false;
            case SDL_WINDOWEVENT: windowEvent(event.window, sized); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Mouse events that SDL makes up from touches are skipped, since the same touch
                // already arrives as a finger event.
                if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
                if (background) break;
                mouse(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::began : TouchPhase::ended, event.button.x,
                      event.button.y);
                break;
            case SDL_MOUSEMOTION:
                if (event.motion.which == SDL_TOUCH_MOUSEID) break;
                // Needs no test for the background: the mouse was lifted on the way there, and
                // Touches drops a move without a press.
                mouse(TouchPhase::moved, event.motion.x, event.motion.y);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                if (background) break;
                const TouchPhase phase = event.type == SDL_FINGERDOWN     ? TouchPhase::began
                                         : event.type == SDL_FINGERMOTION ? TouchPhase::moved
                                                                          : TouchPhase::ended;
                // SDL already gives finger positions from 0 to 1 across the window, so across() is
                // not needed.
                touches->finger(event.tfinger.fingerId, phase, event.tfinger.x, event.tfinger.y);
                break;
            }
            case SDL_KEYUP:
                // Escape on a keyboard and the back button of a device both become the game's one
                // back key, acted on at release.
                if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) {
                    application->keyReleased(engine::kBackKey);
                }
                break;
            default: break;
        }
        return true;
    }
};

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

// Defined here because destroying the unique_ptr needs the complete Impl, which the header only
// declares.
Window::~Window() = default;

std::variant<std::unique_ptr<Window>, std::string> Window::open(const Options& options, const std::string& fontFile) {
    // SDL consults the render hints as the renderer and its textures are made, so they are set
    // before either exists.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // The touch screen is read as fingers, the mouse as the mouse: neither pretends to be the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_APP_NAME, kTitle);

    int started = 0;
    {
        // The inner block ends the guard's life right after SDL has started; `started` is declared
        // outside it to survive.
        const QuietStderr quiet;
        started = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
    if (started != 0) {
        return "no display (" + displayName() + "): " + SDL_GetError();
    }
    // Without a display SDL falls back on drawing in memory, where nobody would see the game.
    const std::string driver = SDL_GetCurrentVideoDriver();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    // Drawing in memory is accepted only when SDL_VIDEODRIVER names that very driver: "dummy"
    // asked for and "dummy" chosen goes on, while an unset variable ends here.
    if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
        // No Impl exists yet, so the subsystems are given back by hand. The returns further down
        // leave that to its destructor.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return "no display (" + displayName() + ")";
    }
    engine::log("showing on " + driver + " (" + displayName() + ")");
    auto impl = std::make_unique<Impl>();
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Rect place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width, options.height};
    if (options.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        // Made as large as the screen, it fills it even where no window manager makes it full-screen.
        SDL_GetDisplayBounds(0, &place);
    }
    impl->window = SDL_CreateWindow(kTitle, place.x, place.y, place.w, place.h, flags);
    // The message is put together before `impl` is destroyed, so SDL_GetError() still speaks of
    // the failed call.
    if (!impl->window) return "cannot open a window on the display (" + displayName() + "): " + SDL_GetError();
    SDL_SetWindowMinimumSize(impl->window, kSmallestWidth, kSmallestHeight);

    // Any accelerated driver that SDL finds is tried first, and drawing on the processor is the
    // fallback.
    SDL_Renderer* renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) return std::string("cannot draw in the window: ") + SDL_GetError();
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    // The flag only chooses the words of the log; run() keeps its own clock in either case.
    engine::log(
        std::string("drawing with ") + info.name +
        ((info.flags & SDL_RENDERER_PRESENTVSYNC) ? ", waiting for the screen where it can" : ", paced by the clock"));
    impl->graphics = std::make_unique<RendererGraphics>(renderer, nullptr, fontFile);
    // The constructor is private, out of reach of std::make_unique.
    return std::unique_ptr<Window>(new Window(std::move(impl)));
}

engine::Graphics& Window::graphics() {
    return *impl_->graphics;
}

void Window::showMessage(const std::string& text, const std::string& title) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), impl_->window);
}

void Window::run(engine::Application& application, std::chrono::steady_clock::time_point startedAt) {
    Impl& self = *impl_;
    self.application = &application;
    // Touches keeps a reference to the application, so it is made anew for each run and dropped at
    // the end.
    self.touches.emplace(application);
    application.launched();

    const Uint64 ticksPerSecond = SDL_GetPerformanceFrequency();
    // With a counter of 1,000,000,000 ticks a second, one period is 16,666,666 ticks.
    const Uint64 framePeriod = static_cast<Uint64>(static_cast<double>(ticksPerSecond) * kFramePeriod);
    Uint64 lastFrame = SDL_GetPerformanceCounter();
    Uint64 nextFrame = lastFrame;
    bool first = true;
    bool closing = false;
    while (!closing && !application.finished()) {
        bool sized = false;
        SDL_Event event;
        // Hidden, the game waits for the window to come back and costs next to nothing meanwhile.
        while (!closing && self.minimised && SDL_WaitEvent(&event)) {
            if (!self.handle(event, sized)) closing = true;
            // Restarting both clocks keeps the time spent hidden out of the next frame's step and
            // out of the deadlines.
            lastFrame = nextFrame = SDL_GetPerformanceCounter();
        }
        while (!closing && SDL_PollEvent(&event)) {
            if (!self.handle(event, sized)) closing = true;
        }
        // An event just handled may have finished the application, and then no further frame is
        // run.
        if (closing || application.finished()) break;
        // Comes after the queue is drained, because SDL's own button state changes as events are
        // taken in.
        self.checkMouseButton();
        if (sized) application.resized(self.graphics->drawableSize());

        const Uint64 now = SDL_GetPerformanceCounter();
        application.frame(static_cast<float>(static_cast<double>(now - lastFrame) / ticksPerSecond));
        lastFrame = now;
        application.draw();
        self.graphics->present();
        if (first) {
            first = false;
            self.shown = true;
            engine::log("first frame shown " + std::to_string(secondsSince(startedAt)) + " s after the start");
        }

        // Where the screen does not hold the frame back, the clock does. The deadlines keep their step, so
        // rounding the waits to milliseconds does not change the pace.
        nextFrame += framePeriod;
        const Uint64 after = SDL_GetPerformanceCounter();
        if (after < nextFrame) {
            // Multiplying before dividing keeps the precision: 10,500,000 ticks left at
            // 1,000,000,000 a second give 10 ms. The half millisecond cut off is made up later, as
            // the next deadline counts from this one, not from the waking.
            SDL_Delay(static_cast<Uint32>((nextFrame - after) * 1000 / ticksPerSecond));
        } else if (after - nextFrame > framePeriod) {
            nextFrame = after;  // Fallen behind: carry on from now rather than rush to catch up.
        }
    }
    // Both refer to the caller's application, which need not outlive this call.
    self.touches.reset();
    self.application = nullptr;
}

}  // namespace platform
