#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace audio {

/// Discards standard error while it lives. ALSA and the MP3 decoder each print a page about a failure that we
/// report in one line, and neither can be told not to through the libraries that wrap them.
class QuietStandardError {
public:
    QuietStandardError() : _saved(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
        if (_saved < 0)
            return;
        if (const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC); nowhere >= 0) {
            dup2(nowhere, STDERR_FILENO);
            close(nowhere);
        }
    }
    ~QuietStandardError() {
        if (_saved < 0)
            return;
        dup2(_saved, STDERR_FILENO);
        close(_saved);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int _saved;
};

} // namespace audio
