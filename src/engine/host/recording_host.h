#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/host/host.h"

namespace engine {

/// A host for tests: it remembers every call and answers each with nothing, except for the classes it is told to
/// lack, whose calls find no method.
class RecordingHost : public Host {
public:
    struct Call {
        std::string className;
        std::string method;
        std::string signature;
        std::vector<HostValue> arguments;
    };

    std::optional<HostValue> callStatic(std::string_view className, std::string_view method, std::string_view signature,
                                        std::span<const HostValue> arguments) override;

    /// Calls to this class are recorded but find no method.
    void lackClass(std::string_view className) { lacking_.emplace(className); }

    const std::vector<Call>& calls() const { return calls_; }
    /// The calls of one method, in order.
    std::vector<Call> callsOf(std::string_view method) const;
    void clear() { calls_.clear(); }

private:
    std::vector<Call> calls_;
    std::set<std::string, std::less<>> lacking_;
};

}  // namespace engine
