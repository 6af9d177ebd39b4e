#pragma once

#include <functional>
#include <sstream>
#include <string_view>

namespace base {

using LogSink = std::function<void(std::string_view line)>;

/// Where the trace log goes. Without a sink, which is how a program starts, tracing costs one test.
void setTraceSink(LogSink sink);

/// A sink that writes lines to standard error.
void writeToStandardError(std::string_view line);

namespace detail {
const LogSink& traceSink();

template <typename... Parts>
std::string join(const Parts&... parts) {
    std::ostringstream line;
    line.precision(15);
    ((line << std::boolalpha) << ... << parts);
    return std::move(line).str();
}
} // namespace detail

/// Writes the parts, one after another, as one line of the trace log.
template <typename... Parts>
void trace(const Parts&... parts) {
    if (const LogSink& sink = detail::traceSink())
        sink(detail::join(parts...));
}

/// Like trace(), for what a player should hear of: without a trace log the line goes to standard error.
template <typename... Parts>
void warn(const Parts&... parts) {
    const LogSink& sink = detail::traceSink();
    (sink ? sink : writeToStandardError)(detail::join(parts...));
}

} // namespace base
