#include "tests/support/failing_library_malloc.h"

#include <cstdint>
#include <cstdlib>

#include <link.h>

// A program that has this file replaces `malloc`, which C libraries call where C++ code calls `operator new`.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
#define REPLACES_MALLOC 1
#endif

namespace tavo::test {
namespace {

struct Countdown {
    std::uintptr_t begin = 0;
    std::uintptr_t end = 0;
    long chosen = 0;
    long count = 0;
};

Countdown countdown;

struct Search {
    std::string_view library;
    std::uintptr_t begin = 0;
    std::uintptr_t end = 0;
};

int findCode(dl_phdr_info* info, std::size_t /*size*/, void* data) {
    Search& search = *static_cast<Search*>(data);
    if (std::string_view(info->dlpi_name).find(search.library) == std::string_view::npos) {
        return 0;
    }
    for (int n = 0; n < info->dlpi_phnum; ++n) {
        const ElfW(Phdr)& header = info->dlpi_phdr[n];
        if (header.p_type == PT_LOAD && (header.p_flags & PF_X) != 0) {
            search.begin = info->dlpi_addr + header.p_vaddr;
            search.end = search.begin + header.p_memsz;
        }
    }
    return 1;
}

}  // namespace

bool canFailMalloc() {
#ifdef REPLACES_MALLOC
    return true;
#else
    return false;
#endif
}

bool failMallocOf(std::string_view library, long chosen) {
    Search search{.library = library};
    dl_iterate_phdr(findCode, &search);
    countdown = {.begin = search.begin, .end = search.end, .chosen = chosen};
    return search.begin != 0;
}

long mallocsCounted() {
    return countdown.count;
}

}  // namespace tavo::test

#ifdef REPLACES_MALLOC
// NOLINTNEXTLINE(bugprone-reserved-identifier): the C library's own allocator, which the replacement hands on to
extern "C" void* __libc_malloc(std::size_t size);

extern "C" void* malloc(std::size_t size) {
    using tavo::test::countdown;
    const auto caller = reinterpret_cast<std::uintptr_t>(__builtin_return_address(0));
    if (countdown.chosen > 0 && caller >= countdown.begin && caller < countdown.end &&
        ++countdown.count == countdown.chosen) {
        return nullptr;
    }
    return __libc_malloc(size);
}
#endif
