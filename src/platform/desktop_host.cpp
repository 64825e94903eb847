/*
 * Answers the calls that the game makes to its host application. The constructor fills a table
 * that pairs a class, method and signature with a function, and callStatic searches it, logs the
 * call and runs the match. Most entries do nothing more; the two that save go through savePicture,
 * which copies a file into the pictures folder. The table is not changed after construction.
 */
#include "platform/desktop_host.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/core/log.h"
#include "engine/host/host_classes.h"

namespace platform {
namespace {

namespace classes = engine::host_classes;

// The visitor picks the text by the type held. Strings are quoted, so an empty argument still
// shows in the log.
std::string describe(const engine::HostValue& value) {
    struct Describe {
        std::string operator()(std::monostate) const { return "nothing"; }
        std::string operator()(bool flag) const { return flag ? "true" : "false"; }
        std::string operator()(int number) const { return std::to_string(number); }
        std::string operator()(float number) const { return std::to_string(number); }
        std::string operator()(const std::string& text) const { return "\"" + text + "\""; }
    };
    return std::visit(Describe{}, value);
}

// Local time as eight digits, a dash and six digits: 15 characters and the terminator, well within
// the 32. Two calls in the same second give the same text, which is why savePicture can add a
// number.
std::string timeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// One write may take only part of the bytes, so the loop goes on from where the last one stopped:
// after 4096 of 10000 bytes it offers the remaining 5904. An error, or a write that takes nothing,
// ends it with false.
bool writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written <= 0) return false;
        done += static_cast<std::size_t>(written);
    }
    return true;
}

}  // namespace

DesktopHost::DesktopHost(std::filesystem::path writableFolder, std::filesystem::path picturesFolder)
    : writableFolder_(std::move(writableFolder)), picturesFolder_(std::move(picturesFolder)) {
    const auto nothing = [](const std::string&) {};
    // The function holds this object's address, so the host has to stay where it was built for as
    // long as its table is used.
    const auto save = [this](const std::string& picture) {
        if (const auto saved = savePicture(picture)) {
            engine::log("host: the picture is saved as " + saved->string());
        } else {
            engine::log("host: cannot save the picture " + picture + " in " + picturesFolder_.string());
        }
    };
    methods_ = {
        {classes::kActivity, "showMore", classes::kActivitySignature, nothing},
        {classes::kActivity, "hideMore", classes::kActivitySignature, nothing},
        {classes::kActivity, "mainScreenTrue", classes::kActivitySignature, nothing},
        {classes::kActivity, "mainScreenFalse", classes::kActivitySignature, nothing},
        {classes::kActivity, "getInstance", classes::kActivitySignature, nothing},
        {classes::kActivity, "call_multilang", classes::kTextSignature, nothing},
        {classes::kBaseActivity, "showInterstitialAd", classes::kVoidSignature, nothing},
        {classes::kBridge, "SaveImageAndroidJNI", classes::kTextSignature, save},
        {classes::kBridge, "SaveImageToGallery", classes::kTextSignature, save},
        {classes::kAnalytics, "setTrackerWithTrackingId", classes::kTextSignature, nothing},
        {classes::kAnalytics, "sendScreen", classes::kTextSignature, nothing},
    };
}

// All three names must match exactly. An engaged result means that the method was found and run,
// even if saving failed inside it; an empty one means that there is no such method.
std::optional<engine::HostValue> DesktopHost::callStatic(std::string_view className, std::string_view method,
                                                         std::string_view signature,
                                                         std::span<const engine::HostValue> arguments) {
    std::string call = "host: " + std::string(className) + "." + std::string(method) + std::string(signature);
    for (const engine::HostValue& argument : arguments) call += " " + describe(argument);

    for (const Method& candidate : methods_) {
        if (candidate.className != className || candidate.name != method || candidate.signature != signature) continue;
        engine::log(call);
        // Only the first argument is handed on, and only if it is a string. Otherwise the function
        // gets an empty string, which savePicture turns down.
        const std::string* text = arguments.empty() ? nullptr : std::get_if<std::string>(&arguments.front());
        candidate.run(text ? *text : std::string());
        return engine::HostValue{};
    }
    engine::log(call + ": no such method");
    return std::nullopt;
}

std::optional<std::filesystem::path> DesktopHost::savePicture(const std::string& source) const {
    if (source.empty()) return std::nullopt;
    // A bare "shot.png" is looked up in the writable folder, but a name with a slash is used as it
    // stands.
    const std::filesystem::path from =
        source.find('/') == std::string::npos ? writableFolder_ / source : std::filesystem::path(source);
    std::ifstream in(from, std::ios::binary);
    if (!in) return std::nullopt;
    // The source is read whole before a target is created, so one that cannot be opened leaves no
    // empty file behind.
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in.good() && !in.eof()) return std::nullopt;

    std::error_code error;
    // The error is not looked at here: if the folder is still missing, the open below fails and
    // ends the search.
    std::filesystem::create_directories(picturesFolder_, error);
    const std::string stem = "grocery-house-" + timeStamp();
    std::string extension = from.extension().string();
    if (extension.empty()) extension = ".png";
    // The first try has no number, then come "-2", "-3" and so on. Only a name already taken leads
    // to another try; other errors end the search at once.
    for (int n = 1; n < 10000; ++n) {
        const std::filesystem::path to = picturesFolder_ / (stem + (n == 1 ? "" : "-" + std::to_string(n)) + extension);
        // Creating the file claims its name, so a picture already there is never written over.
        const int fd = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return std::nullopt;
        }
        const bool written = writeAll(fd, bytes);
        // close stands first in the test so that it runs even after a failed write. Its own
        // failure counts too, as some write errors only show up there, and the incomplete copy is
        // then removed.
        if (::close(fd) != 0 || !written) {
            std::filesystem::remove(to, error);
            return std::nullopt;
        }
        return to;
    }
    return std::nullopt;
}

}  // namespace platform
