// The scripted player: plays a route of the real game without a display or sound card.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "app/launch.h"
#include "engine/core/asset_error.h"
#include "engine/core/random.h"
#include "engine/host/recording_host.h"
#include "engine/render/null_graphics.h"
#include "engine/scene/director.h"
#include "engine/storage/settings_store.h"
#include "options.h"
#include "platform/folders.h"
#include "platform/mixer_audio.h"
#include "platform/offscreen_graphics.h"
#include "platform/silent_audio.h"
#include "player.h"
#include "routes.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

/// A folder of its own for the settings and screenshots of one play, removed afterwards.
class ThrowAwayFolder {
public:
    // mkdtemp writes the name it chose over the X's, so it needs a buffer of its own to change. If
    // it fails, path_ stays empty, which main checks for.
    ThrowAwayFolder() {
        std::string pattern = (fs::temp_directory_path() / "grocery-playtest-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~ThrowAwayFolder() {
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor.
        std::error_code ignored;
        if (!path_.empty()) fs::remove_all(path_, ignored);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

std::string knownRoutes() {
    std::string names;
    // Each name brings its own leading space, as the message that prints the list has none after
    // its colon.
    for (const auto& [name, route] : playtest::routes()) names += " " + name;
    return names.empty() ? " (none yet)" : names;
}

}  // namespace

// Exits with 2 when the play cannot be set up, with 1 when a route or an asset fails, and with 0
// when the route finishes.
int main(int argc, char** argv) {
    // Taken before anything else, so that the real time printed at the end includes the setup.
    const auto started = Clock::now();
    std::string error;
    const auto options = playtest::parseOptions({argv + 1, argv + argc}, error);
    if (!options) {
        std::fprintf(stderr, "playtest: %s\n%s", error.c_str(), playtest::kUsage);
        return 2;
    }
    const auto route = playtest::routes().find(options->route);
    if (route == playtest::routes().end()) {
        std::fprintf(stderr, "playtest: no route \"%s\"; the routes are:%s\n", options->route.c_str(),
                     knownRoutes().c_str());
        return 2;
    }
    const auto resources = platform::findResources(platform::programFolder());
    if (!resources) {
        std::fprintf(stderr, "playtest: no Resources folder beside the program; build the game first\n");
        return 2;
    }
    // Declared ahead of the settings store and the game, so it is destroyed after them and the
    // folder outlasts whatever uses it.
    ThrowAwayFolder writable;
    if (writable.path().empty()) {
        std::fprintf(stderr, "playtest: cannot make a folder for the settings\n");
        return 2;
    }
    if (!options->shotsFolder.empty()) {
        std::error_code problem;
        // A folder that already exists is no error here.
        fs::create_directories(options->shotsFolder, problem);
        if (problem) {
            std::fprintf(stderr, "playtest: cannot make %s: %s\n", options->shotsFolder.c_str(),
                         problem.message().c_str());
            return 2;
        }
    }

    // Drawing costs time, so it happens only when someone will look at it or measure it.
    const bool draws = options->timing || !options->shotsFolder.empty();
    std::unique_ptr<engine::Graphics> graphics;
    if (draws) {
        graphics = platform::makeOffscreenGraphics(options->width, options->height,
                                                   (*resources / "fonts" / "Quicksand-Bold.ttf").string());
        if (!graphics) {
            std::fprintf(stderr, "playtest: cannot draw in memory\n");
            return 2;
        }
    } else {
        // The null graphics get the same size as the offscreen ones would, so a play without
        // drawing still has the screen that the options ask for.
        graphics = std::make_unique<engine::NullGraphics>(engine::Size{float(options->width), float(options->height)});
    }
    platform::SilentAudio silence;
    std::unique_ptr<engine::AudioDevice> mixer;
    if (options->sound) mixer = platform::openUnheardAudioDevice();
    // Silence stands in both when no sound was asked for and when the mixer could not be opened.
    engine::AudioDevice& audio = mixer ? *mixer : silence;
    engine::RecordingHost host;
    // The folder is new for each run, so no settings carry over from an earlier one.
    engine::SettingsStore settings(writable.path() / "settings.json");
    // Seeded before the game is made, so that random draws during its making repeat with the seed
    // as well.
    engine::seedRandom(options->seed);

    // The seed is part of the message so that a failed play can be run again with the same one.
    const std::string failurePrefix = "playtest " + options->route + " (seed " + std::to_string(options->seed) + ")";
    try {
        GameSetup setup{*graphics, audio, host, settings, *resources, writable.path(), "en", options->seed, false};
        const auto game = makeGame(setup);
        engine::Director& director = engine::Director::current();
        game->launched();
        playtest::Player player(*game, director, *options, draws ? graphics.get() : nullptr);
        player.startedAt(started);
        // This inner try lies within the player's lifetime, so its handlers can report the scene
        // and the step. The outer one catches asset errors from making and launching the game,
        // when there is no player to ask yet.
        try {
            // Exists only when there are several rounds to compare; a single round skips the
            // measuring and the seeding below.
            std::optional<playtest::ResidentPeak> held;
            if (options->rounds > 1) held.emplace();
            // The game and the player are made once and serve every round, so whatever one round
            // leaves in memory is still there in the next.
            for (int round = 1; round <= options->rounds; ++round) {
                if (held) {
                    // Every round draws the same (the player seeds again at each step), so that rounds differ only
                    // in what the rounds before left behind.
                    engine::seedRandom(options->seed);
                    // The stand-in for the phone remembers every call, which no route looks back on past its round.
                    host.clear();
                    playtest::Timing::startStretch();
                    // The value is dropped, so that what came before the round stays out of the
                    // figure printed after it.
                    held->take();
                }
                // A route that goes wrong leaves by throwing RouteFailure, which also ends the
                // remaining rounds.
                route->second(player);
                if (held)
                    std::printf(
                        "round %d: peak memory %.1f MiB in the round, %.1f MiB since the start; read each millisecond, "
                        "%.1f MiB at most in the round\n",
                        round, playtest::Timing::stretchPeakMiB(), playtest::Timing::peakMemoryMiB(), held->take());
            }
            // Taken inside the try, so that a failure here is reported like one in the route.
            player.shot("end");
        } catch (const playtest::RouteFailure& failure) {
            std::fprintf(stderr, "%s failed in scene %s, at step \"%s\", after %.1f s: %s\n", failurePrefix.c_str(),
                         player.sceneName().c_str(), player.currentStep().c_str(), player.playedSeconds(),
                         failure.what());
            return 1;
        } catch (const engine::AssetError& problem) {
            std::fprintf(stderr, "%s failed in scene %s, at step \"%s\": %s\n", failurePrefix.c_str(),
                         player.sceneName().c_str(), player.currentStep().c_str(), problem.what());
            return 1;
        }
        std::printf("%s: finished in %.1f game seconds (%.1f of random play), %.1f s real time\n",
                    failurePrefix.c_str(), player.playedSeconds(), player.monkeySeconds(),
                    std::chrono::duration<double>(Clock::now() - started).count());
        // The report goes to standard output with the summary, while failures go to standard
        // error.
        if (options->timing) std::fputs(player.timing().report().c_str(), stdout);
    } catch (const engine::AssetError& problem) {
        std::fprintf(stderr, "%s failed at the start: %s\n", failurePrefix.c_str(), problem.what());
        return 1;
    }
    return 0;
}
