#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace platform {

/// While it lives, what the system's libraries print on standard error goes nowhere: opening a display or a sound
/// card that is not there makes them print screens of it, and the program says what matters in one line itself.
class QuietStderr {
public:
    explicit QuietStderr(bool quiet = true) {
        if (!quiet) return;
        saved_ = ::dup(STDERR_FILENO);
        const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ < 0 || nowhere < 0) {
            if (nowhere >= 0) ::close(nowhere);
            return;
        }
        ::dup2(nowhere, STDERR_FILENO);
        ::close(nowhere);
    }
    ~QuietStderr() {
        if (saved_ < 0) return;
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;
};

}  // namespace platform
