#include "tests/host/allocation/failing_allocation.h"

#include <cstdlib>
#include <new>

namespace tavo::standin::test {
namespace {

struct Countdown {
    bool counting = false;
    std::size_t chosen = 0;
    Allocations seen{};
};

// Trivial, so that the first allocation of a thread needs no allocation to set it up.
thread_local Countdown countdown;

/// Null only for an allocation that may fail without throwing.
void* allocate(std::size_t size, bool mayAnswerNull) {
    if (countdown.counting && ++countdown.seen.count == countdown.chosen) {
        countdown.seen.failed = true;
        countdown.seen.failedWithNull = mayAnswerNull;
        if (mayAnswerNull) {
            return nullptr;
        }
        throw std::bad_alloc();
    }
    // The sanitizers take this for the program's own allocator, so it must not allocate with `new` itself.
    void* const memory = std::malloc(size == 0 ? 1 : size);
    if (memory == nullptr && !mayAnswerNull) {
        throw std::bad_alloc();
    }
    return memory;
}

}  // namespace

void failAllocation(std::size_t chosen) {
    countdown = {.counting = true, .chosen = chosen};
}

Allocations stopFailing() {
    countdown.counting = false;
    return countdown.seen;
}

}  // namespace tavo::standin::test

using tavo::standin::test::allocate;

void* operator new(std::size_t size) {
    return allocate(size, false);
}

void* operator new[](std::size_t size) {
    return allocate(size, false);
}

void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
    return allocate(size, true);
}

void* operator new[](std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
    return allocate(size, true);
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete[](void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

void operator delete(void* memory, const std::nothrow_t& /*tag*/) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, const std::nothrow_t& /*tag*/) noexcept {
    std::free(memory);
}
