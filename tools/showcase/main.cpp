// Shows the scene toolkit at work without a window: writes pictures of a bare game scene at a few moments, and of
// the iris that takes it to the next one.
//
//     build/release/showcase OUT_FOLDER

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "app/host_bridge.h"
#include "app/stored_settings.h"
#include "engine/audio/audio.h"
#include "engine/host/recording_host.h"
#include "engine/scene/director.h"
#include "engine/storage/settings_store.h"
#include "globals/layout.h"
#include "platform/folders.h"
#include "platform/offscreen_graphics.h"
#include "platform/silent_audio.h"
#include "showcase_scene.h"
#include "toolkit/screen.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 768;
constexpr float kFrame = 1.0f / 60;
constexpr int kWideShift = 110;

struct Moment {
    float at;
    const char* name;
};
// Seconds into the scene, in rising order: the clock only runs forward, so a moment earlier than
// the one before it would be shot without a further frame.
constexpr Moment kScene[] = {{0.3f, "sparkle"}, {1.0f, "confetti"}, {1.8f, "confetti-late"}, {2.6f, "hints"}};
// Seconds from the scene change, not from the start: the clock stands near 2.6 by then, so the
// first of these falls near 2.85.
constexpr Moment kIris[] = {{0.25f, "iris-closing"}, {0.5f, "iris-closed"}, {0.8f, "iris-opening"}};

}  // namespace

// The argument is ignored: whichever screen is asked for, the answer is a new showcase scene.
std::unique_ptr<engine::Scene> makeScene(Screen) {
    return GameScene::scene<ShowcaseScene>();
}

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: showcase OUT_FOLDER\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    const auto resources = platform::findResources(platform::programFolder());
    if (!resources) {
        std::fprintf(stderr, "showcase: no Resources beside the program; build the game first\n");
        return 2;
    }
    auto graphics = platform::makeOffscreenGraphics(kWidth, kHeight, (*resources / "fonts" / "Quicksand-Bold.ttf"));
    if (!graphics) return 2;
    engine::Director director(*graphics);
    director.files().addSearchPath(resources->string());
    director.files().setWritablePath(out.string());
    platform::SilentAudio device;
    engine::Audio audio(device, director.files());
    engine::RecordingHost host;
    engine::SettingsStore settings;
    demoClass::setHost(&host);
    useStoredSettings(&settings);
    I5_Width = kWideShift;

    float clock = 0;
    // Plays fixed frames of a sixtieth of a second, so a picture does not depend on how fast the
    // machine runs. The clock may pass `time` by up to a frame, and the next call goes on from
    // there.
    auto playUntil = [&](float time) {
        for (; clock < time; clock += kFrame) director.frame(kFrame);
    };
    auto shoot = [&](const char* name) {
        director.draw();
        const std::string path = (out / (std::string(name) + ".png")).string();
        if (!graphics->writePng(graphics->readTarget(0), path, false))
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
        std::printf("%s\n", path.c_str());
    };

    director.runWithScene(makeScene(Screen::levels));
    for (const Moment& moment : kScene) {
        playUntil(moment.at);
        shoot(moment.name);
    }
    goTo(Screen::levels);
    // The last picture may have left the clock slightly past 2.6, so the iris is timed from where
    // the clock really stands.
    const float irisStart = clock;
    for (const Moment& moment : kIris) {
        playUntil(irisStart + moment.at);
        shoot(moment.name);
    }
    // The host and the settings are locals of this function, so their pointers are withdrawn
    // before they are destroyed.
    demoClass::setHost(nullptr);
    useStoredSettings(nullptr);
    return 0;
}
