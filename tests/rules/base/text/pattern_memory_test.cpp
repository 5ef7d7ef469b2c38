/*
 * Shows that a lack of memory inside PCRE2 is never mistaken for a text that does not match or a
 * pattern that is invalid. The helper repeats a call and lets a later allocation fail each time,
 * until the call needs fewer allocations than the chosen number.
 */
#include <new>

#include <gtest/gtest.h>

#include "rules/base/text/pattern.h"
#include "tests/support/failing_library_malloc.h"

namespace varnekrules_54_0::test {
namespace {

/// Fails each allocation of PCRE2 in `call` in turn: each time it throws std::bad_alloc or answers as it does when
/// none fails.
template <typename Call>
void expectEachFailureThrows(Call call) {
    if (!tavo::test::canFailMalloc()) {
        GTEST_SKIP() << "the sanitizer's allocator cannot be replaced";
    }
    // The answer without any failure is the measure for all later rounds.
    const bool expected = call();
    long chosen = 1;
    for (;; ++chosen) {
        ASSERT_TRUE(tavo::test::failMallocOf("libpcre2-8", chosen));
        bool threw = false;
        bool answer = false;
        try {
            answer = call();
        } catch (const std::bad_alloc&) {
            threw = true;
        }
        const long count = tavo::test::mallocsCounted();
        // Switched off before the checks, so that the failure cannot hit anything but the call.
        // The count has to be read first.
        tavo::test::failMallocOf("libpcre2-8", 0);
        // Fewer allocations than chosen means nothing failed in this round, so each one has had
        // its turn.
        if (count < chosen) {
            break;
        }
        EXPECT_TRUE(threw || answer == expected) << "allocation " << chosen;
    }
    EXPECT_GT(chosen, 1) << "PCRE2 allocated nothing";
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
