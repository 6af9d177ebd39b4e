// What the server's network thread spends on decoding one request, of the largest that the game sends and of the
// costliest that a stranger can.

#include "platform/net/Codec.h"
#include "platform/net/Protocol.h"
#include "tests/testserver/Samples.h"

#include <benchmark/benchmark.h>

namespace {

using namespace testserver;

/// A frame of 1 MiB full of the smallest values there are.
net::Request tinyValues() {
    return net::ExtensionRequest{"x", {{"a", net::ServerArray(262'000, false)}}};
}

/// The most tracked events that the server keeps of a batch, each of the most fields that the game gives one.
net::Request trackingBatch() {
    net::ServerObject event = samples::trackedEvent("7d1c2a60-5be9-4bc6-a3a8-1f0e9c4b2d17", 12);
    event.put("DataVar", std::string(256, 'x'));
    return net::ExtensionRequest{net::protocol::CACHED_TRACKING_REQUEST,
                                 {{"VID", -1}, {"Array", net::ServerArray(500, event)}, {"IsCurrentVisit", true}}};
}

net::Request photoScore() {
    const display::Bitmap photo = samples::photo();
    return samples::score(900, &photo);
}

void decodeRequest(benchmark::State& state, net::Request (*make)()) {
    const std::string message = net::encodeRequest(make())->substr(4);
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(net::decodeRequest(message));
    state.counters["bytes"] = static_cast<double>(message.size());
}
BENCHMARK_CAPTURE(decodeRequest, tinyValues, tinyValues)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decodeRequest, trackingBatch, trackingBatch)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decodeRequest, photoScore, photoScore)->Unit(benchmark::kMillisecond);

} // namespace
