#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// An argument to, or the result of, a call into the host application.
using HostValue = std::variant<std::monostate, bool, int, float, std::string>;

/// The application that hosts the game. The game reaches it only through static methods, looked up by class, method
/// name and a type signature in the host's own notation, such as "(Ljava/lang/String;)V".
class Host {
public:
    virtual ~Host() = default;

    /// Nothing when the host has no such method; a method without a result gives std::monostate.
    virtual std::optional<HostValue> callStatic(std::string_view className, std::string_view method,
                                                std::string_view signature, std::span<const HostValue> arguments) = 0;
};

}  // namespace engine
