/*
 * Copies each call into owned strings and values, as the views passed in may not outlast it.
 * Recording comes before the check for lacking classes.
 */
#include "engine/host/recording_host.h"

namespace engine {

std::optional<HostValue> RecordingHost::callStatic(std::string_view className, std::string_view method,
                                                   std::string_view signature, std::span<const HostValue> arguments) {
    calls_.push_back({std::string(className), std::string(method), std::string(signature),
                      std::vector<HostValue>(arguments.begin(), arguments.end())});
    if (lacking_.contains(className)) return std::nullopt;
    // A filled optional holding std::monostate: the method was found but gave no result.
    return HostValue{};
}

std::vector<RecordingHost::Call> RecordingHost::callsOf(std::string_view method) const {
    std::vector<Call> found;
    for (const Call& call : calls_) {
        if (call.method == method) found.push_back(call);
    }
    return found;
}

}  // namespace engine
