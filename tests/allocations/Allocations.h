#pragma once

#include <cstddef>

namespace allocations {

/// How often this thread has used `new`. A program that asks gets an allocator that counts.
std::size_t count();

} // namespace allocations
