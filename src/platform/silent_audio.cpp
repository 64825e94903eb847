#include "platform/silent_audio.h"

#include <filesystem>
#include <system_error>

#include "engine/core/log.h"

namespace platform {
namespace {

// Nothing is heard, but a missing file is still reported, as it would be with sound.
bool present(const std::string& path, const char* kind) {
    if (path.empty()) return false;
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error)) return true;
    engine::log(std::string("missing ") + kind + " " + path);
    return false;
}

}  // namespace

std::uint32_t SilentAudio::playEffect(const std::string& path, bool) {
    if (!present(path, "sound")) return 0;
    return ++lastVoice_;
}

bool SilentAudio::playMusic(const std::string& path, bool) {
    return present(path, "music");
}

}  // namespace platform
