/*
 * Replaces the global `new` and `delete` with versions that put a Header in front of each block.
 * The header records the size and whether a Tally was alive on the allocating thread, so release()
 * takes back what allocate() added, even on another thread. The count of calls and of live tallies
 * is kept per thread, while the byte totals are atomics shared between threads.
 */
#include "tests/allocations/Allocations.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

/// Before each block, keeping the alignment of malloc().
struct alignas(std::max_align_t) Header {
    std::size_t size;
    bool isTallied;
};

thread_local std::size_t counted = 0;
thread_local int tallies = 0;
std::atomic<std::size_t> talliedBytes = 0;
std::atomic<std::size_t> largest = 0;

Header* headerOf(void* memory) {
    return static_cast<Header*>(memory) - 1;
}

} // namespace

std::size_t allocations::count() {
    return counted;
}

allocations::Tally::Tally() {
    ++tallies;
}

allocations::Tally::~Tally() {
    --tallies;
}

std::size_t allocations::tallied() {
    return talliedBytes;
}

std::size_t allocations::largestTallied() {
    return largest;
}

void* allocations::allocate(std::size_t size) {
    auto* header = static_cast<Header*>(std::malloc(sizeof(Header) + size));
    if (!header)
        return nullptr;
    *header = {size, tallies > 0};
    if (header->isTallied) {
        talliedBytes += size;
        std::size_t seen = largest;
        // A failed exchange loads the current value into `seen`, so the loop ends once another
        // thread has stored a size at least as large.
        while (size > seen && !largest.compare_exchange_weak(seen, size)) {
        }
    }
    return header + 1;
}

void allocations::release(void* memory) {
    if (!memory)
        return;
    Header* header = headerOf(memory);
    if (header->isTallied)
        talliedBytes -= header->size;
    std::free(header);
}

void* allocations::reallocate(void* memory, std::size_t size) {
    void* moved = allocate(size);
    // When allocate() fails, the old block is left untouched and still belongs to the caller.
    if (moved && memory) {
        std::memcpy(moved, memory, std::min(size, headerOf(memory)->size));
        release(memory);
    }
    return moved;
}

void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
    // The throwing form comes through here too, so one `new` counts once.
    ++counted;
    return allocations::allocate(std::max<std::size_t>(size, 1));
}

void* operator new(std::size_t size) {
    if (void* memory = operator new(size, std::nothrow))
        return memory;
    throw std::bad_alloc();
}

// Not inlined, or the compiler sees memory from `new` go to free() and objects.
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    allocations::release(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t /*size*/) noexcept {
    allocations::release(memory);
}
