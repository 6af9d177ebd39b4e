#pragma once

#include "platform/services/Storage.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace bench {

class Stopwatch {
public:
    double millis() const { return std::chrono::duration<double, std::milli>(Clock::now() - _start).count(); }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point _start = Clock::now();
};

inline double percentile(std::vector<double> samples, int percent) {
    std::ranges::sort(samples);
    return samples.at(std::min(samples.size() * percent / 100, samples.size() - 1));
}

/// Of a process: "self", or its id.
double residentMegabytes(const std::string& process);
/// The most it has been so far.
double peakResidentMegabytes(const std::string& process);
/// Whether it has not ended.
bool isRunning(const std::string& process);
/// The processor time that it has taken, user and system together.
double processorSeconds(const std::string& process);
/// Of the files together; one that is not there counts 0.
double fileMegabytes(const std::vector<std::filesystem::path>& files);

/// For a benchmark whose results are its counters.
inline void once(benchmark::internal::Benchmark* run) {
    run->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
}

/// Stores a run that the home screen offers to resume at the level with the most cells.
void saveRunBeforeLargestLevel(services::Storage& storage);

} // namespace bench
