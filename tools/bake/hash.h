#pragma once

#include <cstdint>
#include <string_view>

namespace bake {

/// A 64-bit FNV-1a digest, enough to tell whether a source changed since the last bake.
class Hash {
public:
    Hash& add(std::string_view bytes) {
        for (const unsigned char c : bytes) state_ = (state_ ^ c) * 0x100000001b3ULL;
        state_ = (state_ ^ 0xff) * 0x100000001b3ULL;  // A separator, so that "ab" + "c" differs from "a" + "bc".
        return *this;
    }
    Hash& add(std::uint64_t value) {
        for (int i = 0; i < 8; ++i) state_ = (state_ ^ ((value >> (8 * i)) & 0xff)) * 0x100000001b3ULL;
        return *this;
    }
    std::uint64_t value() const { return state_; }

private:
    std::uint64_t state_ = 0xcbf29ce484222325ULL;
};

}  // namespace bake
