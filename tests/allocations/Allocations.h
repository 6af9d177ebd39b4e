#pragma once

#include <cstddef>

namespace allocations {

/// How often this thread has used `new`. A program that asks gets an allocator that counts.
std::size_t count();

/// While one lives on a thread, what the thread allocates through `new`, or through allocate(), is tallied until it is
/// freed, on whatever thread that is.
class Tally {
public:
    Tally();
    Tally(const Tally&) = delete;
    Tally& operator=(const Tally&) = delete;
    ~Tally();
};

/// The bytes tallied and not yet freed.
std::size_t tallied();
/// The largest single allocation tallied so far.
std::size_t largestTallied();

/// For another allocator to go through, such as a library's: what it allocates is tallied as `new` would be.
void* allocate(std::size_t size);
void* reallocate(void* memory, std::size_t size);
void release(void* memory);

} // namespace allocations
