#pragma once

// The real game on a device that draws nothing, launched with the baked files, a store in memory and a host that
// remembers every call; touches and keys go in as the desktop shell sends them.

#include <gtest/gtest.h>

#include <string>

#include "globals/language.h"
#include "globals/menus.h"
#include "globals/navigation.h"
#include "platform/silent_audio.h"
#include "support/launched_stage.h"
#include "toolkit/screen.h"

namespace menus::testing {

using stage_support::kFrame;

/// Silent, but it remembers the tune that was asked for last.
class TuneRecorder : public platform::SilentAudio {
public:
    bool playMusic(const std::string& path, bool loop) override {
        tune = path;
        return SilentAudio::playMusic(path, loop);
    }
    void stopMusic() override { tune.clear(); }
    std::string tune;
};

class MenuStage : public stage_support::LaunchedStage<TuneRecorder> {
protected:
    MenuStage() : LaunchedStage("menus") {
        isLaunchFirstTime = true;
        isMultiLanguagePopupOpen = false;
        lang = lang1 = nullptr;
        IsShare = 0;
    }

    void backKey() {
        game_->keyReleased(engine::kBackKey);
        frames(1);
    }
};

}  // namespace menus::testing
