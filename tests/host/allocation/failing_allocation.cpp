#include "tests/host/allocation/failing_allocation.h"

#include <algorithm>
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

/// Whether the chosen allocation has come; it then fails.
bool failsNow(bool mayAnswerNull) {
    if (countdown.counting && ++countdown.seen.count == countdown.chosen) {
        countdown.seen.failed = true;
        countdown.seen.failedWithNull = mayAnswerNull;
        return true;
    }
    return false;
}

/// Null only for an allocation that may fail without throwing.
void* answer(void* memory, bool mayAnswerNull) {
    if (memory == nullptr && !mayAnswerNull) {
        throw std::bad_alloc();
    }
    return memory;
}

void* allocate(std::size_t size, bool mayAnswerNull) {
    if (failsNow(mayAnswerNull)) {
        return answer(nullptr, mayAnswerNull);
    }
    // The sanitizers take this for the program's own allocator, so it must not allocate with `new` itself.
    return answer(std::malloc(size == 0 ? 1 : size), mayAnswerNull);
}

void* allocateAligned(std::size_t size, std::align_val_t alignment, bool mayAnswerNull) {
    if (failsNow(mayAnswerNull)) {
        return answer(nullptr, mayAnswerNull);
    }
    // aligned_alloc wants a size that is a multiple of the alignment.
    const auto align = static_cast<std::size_t>(alignment);
    const std::size_t rounded = std::max<std::size_t>(1, (size + align - 1) / align) * align;
    return answer(std::aligned_alloc(align, rounded), mayAnswerNull);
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
using tavo::standin::test::allocateAligned;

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

void* operator new(std::size_t size, std::align_val_t alignment) {
    return allocateAligned(size, alignment, false);
}

void* operator new[](std::size_t size, std::align_val_t alignment) {
    return allocateAligned(size, alignment, false);
}

void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t& /*tag*/) noexcept {
    return allocateAligned(size, alignment, true);
}

void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t& /*tag*/) noexcept {
    return allocateAligned(size, alignment, true);
}

void operator delete(void* memory, std::align_val_t /*alignment*/) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, std::align_val_t /*alignment*/) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/, std::align_val_t /*alignment*/) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, std::size_t /*size*/, std::align_val_t /*alignment*/) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::align_val_t /*alignment*/, const std::nothrow_t& /*tag*/) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, std::align_val_t /*alignment*/, const std::nothrow_t& /*tag*/) noexcept {
    std::free(memory);
}
