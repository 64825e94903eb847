#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/host/host.h"

namespace platform {

/// The host application on the desktop. It shows no advertisement and sends nothing anywhere: sharing and saving
/// to the gallery put the picture in the user's Pictures folder, and the other methods are only logged. The back key
/// on the title asks the activity for "getInstance", which leaves the game running: the window's close button quits.
class DesktopHost : public engine::Host {
public:
    /// Pictures named without a folder are found in `writableFolder`.
    DesktopHost(std::filesystem::path writableFolder, std::filesystem::path picturesFolder);

    std::optional<engine::HostValue> callStatic(std::string_view className, std::string_view method,
                                                std::string_view signature,
                                                std::span<const engine::HostValue> arguments) override;

    /// Copies the picture at `source` into the Pictures folder under a name that no file there has yet.
    /// Nothing when it could not be copied whole.
    std::optional<std::filesystem::path> savePicture(const std::string& source) const;

private:
    struct Method {
        std::string_view className;
        std::string_view name;
        std::string_view signature;
        std::function<void(const std::string& argument)> run;
    };

    std::filesystem::path writableFolder_;
    std::filesystem::path picturesFolder_;
    std::vector<Method> methods_;
};

}  // namespace platform
