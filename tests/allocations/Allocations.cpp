#include "tests/allocations/Allocations.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {
thread_local std::size_t counted = 0;
}

std::size_t allocations::count() {
    return counted;
}

void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
    ++counted;
    return std::malloc(std::max<std::size_t>(size, 1));
}

void* operator new(std::size_t size) {
    if (void* memory = operator new(size, std::nothrow))
        return memory;
    throw std::bad_alloc();
}

// Not inlined, or the compiler sees memory from `new` go to free() and objects.
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}
