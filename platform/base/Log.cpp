/*
 * Holds the one sink that trace() and warn() look up on each call; it is made on first use and
 * starts empty.
 */
#include "platform/base/Log.h"

#include <cstdio>

namespace base {
namespace {

LogSink& sinkSlot() {
    static LogSink sink;
    return sink;
}

} // namespace

void setTraceSink(LogSink sink) {
    sinkSlot() = std::move(sink);
}

void writeToStandardError(std::string_view line) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

const LogSink& detail::traceSink() {
    return sinkSlot();
}

} // namespace base
