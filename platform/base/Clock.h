#pragma once

#include "platform/base/Current.h"

#include <cstdint>

namespace base {

/// The application's only clock. It moves when the host moves it, so a test can run an hour in a blink.
class Clock : public Current<Clock> {
public:
    /// `startDate` is the calendar time at which the application started, in milliseconds since 1970 (UTC).
    explicit Clock(std::int64_t startDate = 0) : _startDate(startDate) {}

    /// Whole milliseconds since the application started.
    std::int64_t millis() const { return _micros / 1000; }
    std::int64_t micros() const { return _micros; }
    /// Milliseconds since 1970 (UTC).
    std::int64_t date() const { return _startDate + millis(); }

    void advanceMicros(std::int64_t micros) { _micros += micros; }

private:
    std::int64_t _startDate;
    std::int64_t _micros = 0;
};

/// Milliseconds since the application started.
inline std::int64_t now() {
    return Clock::current().millis();
}

} // namespace base
