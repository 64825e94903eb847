// The desktop program: reads the options, finds its files, opens the window and the devices, and plays the game.

#include <chrono>
#include <cstdio>
#include <exception>
#include <random>
#include <string_view>
#include <vector>

#include "app/launch.h"
#include "engine/core/asset_error.h"
#include "engine/core/log.h"
#include "engine/core/message_box.h"
#include "engine/core/random.h"
#include "engine/storage/settings_store.h"
#include "platform/desktop_host.h"
#include "platform/folders.h"
#include "platform/mixer_audio.h"
#include "platform/options.h"
#include "platform/window.h"

#ifndef GROCERY_VERSION
// Used when the build defines no version, so that the version option still has something to print.
#define GROCERY_VERSION "0"
#endif

namespace {

// Returns the exit code 1, so that a caller can report and leave in one statement.
int fail(const std::string& problem) {
    std::fprintf(stderr, "grocery-house: %s\n", problem.c_str());
    return 1;
}

// Sets up what the game needs before the game itself. The locals go in reverse order, so even when
// an exception ends play the game is destroyed while the host, the sound, the window and the
// settings still exist.
int play(const platform::Options& options, std::chrono::steady_clock::time_point startedAt) {
    if (options.verbose) {
        // Each line with the seconds since the start, which is what a slow start or a stall shows by.
        engine::setLogSink([startedAt](std::string_view line) {
            const std::chrono::duration<double> since = std::chrono::steady_clock::now() - startedAt;
            // The length is passed along because a string_view need not end in a zero byte.
            std::fprintf(stderr, "%7.3f %.*s\n", since.count(), static_cast<int>(line.size()), line.data());
        });
    }
    std::random_device entropy;
    // One draw gives 32 bits, so two fill the seed, one in each half. A seed from the options
    // replaces both, and logging it lets a run be started again with the same number.
    const std::uint64_t seed = options.seed ? *options.seed : (std::uint64_t{entropy()} << 32) | entropy();
    engine::seedRandom(seed);
    engine::log("seed " + std::to_string(seed));

    const auto programFolder = platform::programFolder();
    const auto resources = platform::findResources(programFolder);
    // Checked before the window opens, as the window is given a font from this folder.
    if (!resources) {
        return fail("cannot find the game's Resources folder beside " + programFolder.string() +
                    " or in ../share/grocery-house/Resources");
    }
    const auto data = platform::dataFolder(platform::systemEnvironment);
    engine::log("files from " + resources->string() + ", data in " + data.string());
    engine::SettingsStore settings(data / "settings.json");

    // Holds either the text of a problem or the window. It owns the window that the reference
    // below points to, so it has to stay in scope until play returns.
    auto opened = platform::Window::open(options, (*resources / "fonts" / "Quicksand-Bold.ttf").string());
    if (auto* problem = std::get_if<std::string>(&opened)) return fail(*problem);
    platform::Window& window = *std::get<std::unique_ptr<platform::Window>>(opened);
    engine::setMessageBoxHandler([&window](std::string_view text, std::string_view title) {
        window.showMessage(std::string(text), std::string(title));
    });
    // Declared after the window's owner and therefore destroyed before it. The handler keeps a
    // reference to the window, and a destructor clears it on an exception as well as on a normal
    // return.
    struct ForgetWindow {
        ~ForgetWindow() { engine::setMessageBoxHandler({}); }
    } forgetWindow;  // Before the window goes, however play ends.

    auto audio = platform::openAudioDevice(!options.verbose);
    engine::log("sound ready");
    platform::DesktopHost host(data, platform::picturesFolder(platform::systemEnvironment));
    const GameSetup setup{.graphics = window.graphics(),
                          .audio = *audio,
                          .host = host,
                          .settings = settings,
                          .resources = *resources,
                          .writable = data,
                          .language = platform::localeLanguage(platform::systemEnvironment),
                          .seed = seed,
                          .verbose = options.verbose};
    auto game = makeGame(setup);
    window.run(*game, startedAt);
    // The game goes before the flush, so a setting it changes while shutting down would still be
    // written.
    game.reset();
    settings.flush();
    return 0;
}

int run(int argc, char** argv) {
    const auto startedAt = std::chrono::steady_clock::now();
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const auto parsed = platform::parseOptions(arguments);
    if (const auto* problem = std::get_if<std::string>(&parsed)) {
        // The 1 from fail is dropped: bad options exit with 2, which tells them apart from a
        // failure in play.
        fail(*problem);
        return 2;
    }
    const auto& options = std::get<platform::Options>(parsed);
    // Help and version are answered before play, so neither needs the resources or a window; with
    // both given, help wins.
    if (options.help) {
        std::fputs(platform::usage().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("grocery-house %s\n", GROCERY_VERSION);
        return 0;
    }
    return play(options, startedAt);
}

}  // namespace

int main(int argc, char** argv) {
    // When a handler runs, the locals of play are already destroyed, window included, so the
    // problem is reported on stderr. Asset errors print their own text; other standard exceptions
    // get "stopped: " in front.
    try {
        return run(argc, argv);
    } catch (const engine::AssetError& error) {
        return fail(error.what());
    } catch (const std::exception& error) {
        return fail(std::string("stopped: ") + error.what());
    }
}
