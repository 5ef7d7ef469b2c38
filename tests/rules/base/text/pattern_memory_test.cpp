#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

#include <gtest/gtest.h>
#include <link.h>

#include "rules/base/text/pattern.h"

// The sanitizers bring an allocator of their own, which this program cannot replace.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
#define REPLACES_MALLOC 1
#endif

namespace {

/// The code of the PCRE2 library, whose allocations are counted; the chosen one fails.
struct Library {
    std::uintptr_t begin = 0;
    std::uintptr_t end = 0;
};
Library pcre2;
long count = 0;
long chosen = 0;

int findPcre2(dl_phdr_info* info, std::size_t /*size*/, void* /*data*/) {
    if (std::strstr(info->dlpi_name, "libpcre2-8") == nullptr) {
        return 0;
    }
    for (int n = 0; n < info->dlpi_phnum; ++n) {
        const ElfW(Phdr)& header = info->dlpi_phdr[n];
        if (header.p_type == PT_LOAD && (header.p_flags & PF_X) != 0) {
            pcre2 = {info->dlpi_addr + header.p_vaddr, info->dlpi_addr + header.p_vaddr + header.p_memsz};
        }
    }
    return 1;
}

}  // namespace

#ifdef REPLACES_MALLOC
extern "C" void* __libc_malloc(std::size_t size);

extern "C" void* malloc(std::size_t size) {
    const auto caller = reinterpret_cast<std::uintptr_t>(__builtin_return_address(0));
    if (chosen > 0 && caller >= pcre2.begin && caller < pcre2.end && ++count == chosen) {
        return nullptr;
    }
    return __libc_malloc(size);
}
#endif

namespace varnekrules_54_0::test {
namespace {

/// Fails each allocation of PCRE2 in `call` in turn: each time it throws std::bad_alloc or answers as it does when
/// none fails.
template <typename Call>
void expectEachFailureThrows(Call call) {
#ifndef REPLACES_MALLOC
    GTEST_SKIP() << "the sanitizer's allocator cannot be replaced";
#endif
    dl_iterate_phdr(findPcre2, nullptr);
    ASSERT_NE(pcre2.begin, 0U);
    const bool expected = call();
    for (chosen = 1;; ++chosen) {
        count = 0;
        bool threw = false;
        bool answer = false;
        try {
            answer = call();
        } catch (const std::bad_alloc&) {
            threw = true;
        }
        if (count < chosen) {
            break;
        }
        EXPECT_TRUE(threw || answer == expected) << "allocation " << chosen;
    }
    chosen = 0;
    EXPECT_GT(count, 0) << "PCRE2 allocated nothing";
}

TEST(PatternMemory, ALackOfMemoryFailsNoText) {
    const CompiledPattern digits("[0-9]{5}");
    expectEachFailureThrows([&] { return digits.matches("12345"); });
}

TEST(PatternMemory, ALackOfMemoryMakesNoPatternInvalid) {
    expectEachFailureThrows([] { return CompiledPattern("(a|b)+[0-9]{2}").matches("ab12"); });
}

}  // namespace
}  // namespace varnekrules_54_0::test
