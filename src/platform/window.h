#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <variant>

#include "engine/app/application.h"
#include "engine/render/graphics.h"
#include "platform/options.h"

namespace platform {

/// The game's window and its frame loop: it turns mouse, touch screen, keys and the window's comings and goings
/// into calls on the application, and paces the frames at 60 a second without keeping the processor busy.
class Window {
public:
    /// Opens the window that the options ask for; the one line that says why when there is no display.
    static std::variant<std::unique_ptr<Window>, std::string> open(const Options& options, const std::string& fontFile);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    engine::Graphics& graphics();

    /// Runs `application` until it has finished or the window is closed. The drawable size at the start is
    /// graphics().drawableSize(); later changes are told through resized().
    void run(engine::Application& application, std::chrono::steady_clock::time_point startedAt);

    /// Shows a small message window over the game.
    void showMessage(const std::string& text, const std::string& title);

private:
    struct Impl;
    explicit Window(std::unique_ptr<Impl> impl);

    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
