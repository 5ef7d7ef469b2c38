/*
 * Wraps PCRE2 so that compiled patterns can be shared while the state of a match stays with one
 * matcher. A CompiledPattern owns the code and a match context with a step limit; a PatternMatcher
 * refers to both and adds its own match data, offset and group count. Running out of memory is
 * thrown as std::bad_alloc, while other match errors count as no match.
 */
#include "rules/base/text/pattern.h"

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <new>
#include <stdexcept>

// Must be defined before pcre2.h is included, as it selects the 8-bit functions and types that the
// header's forward declaration relies on.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include "rules/base/text/string_map.h"

namespace varnekrules_54_0 {
namespace {

// Values meet their pattern before their length is tested, and a few hundred chosen characters can make a harmless
// pattern backtrack for seconds. This many steps take milliseconds and are far more than a sound value needs.
constexpr std::uint32_t matchLimit = 100'000;

// The deleter is a plain function pointer, so each handle has to be created together with its
// matching free function.
template <typename T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

template <typename T>
T* allocated(T* object) {
    if (object == nullptr) {
        throw std::bad_alloc();
    }
    return object;
}

// PCRE2 refuses the null pointer of an empty view.
PCRE2_SPTR codeUnits(std::string_view text) {
    return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data());
}

Owned<pcre2_code> compile(std::string_view pattern, std::uint32_t options) {
    int error = 0;
    PCRE2_SIZE errorOffset = 0;
    pcre2_code* code =
        pcre2_compile(codeUnits(pattern), pattern.size(), options | PCRE2_ANCHORED | PCRE2_ENDANCHORED | PCRE2_UTF,
                      &error, &errorOffset, nullptr);
    if (code == nullptr) {
        if (error == PCRE2_ERROR_HEAP_FAILED) {
            throw std::bad_alloc();
        }
        throw std::runtime_error("Pattern " + std::string(pattern) + " nicht valide");
    }
    return {code, pcre2_code_free};
}

Owned<pcre2_match_context> boundedContext() {
    Owned<pcre2_match_context> context(allocated(pcre2_match_context_create(nullptr)), pcre2_match_context_free);
    pcre2_set_match_limit(context.get(), matchLimit);
    return context;
}

class PatternCache {
public:
    const CompiledPattern& get(std::string_view pattern) {
        // The lock is held while compiling, so two threads do not compile the same pattern twice.
        // An invalid pattern throws before it is inserted and is compiled anew on the next call.
        const std::lock_guard lock(mutex_);
        auto entry = patterns_.find(pattern);
        if (entry == patterns_.end()) {
            entry = patterns_.emplace(pattern, CompiledPattern(pattern)).first;
        }
        // The reference is used after the lock is released, so entries must not be erased, and the
        // map must not move them when it grows.
        return entry->second;
    }

private:
    std::mutex mutex_;
    StringMap<CompiledPattern> patterns_;
};

}  // namespace

struct CompiledPattern::Program {
    Program(std::string_view pattern, int options) : code(compile(pattern, static_cast<std::uint32_t>(options))) {}

    Owned<pcre2_code> code;
    Owned<pcre2_match_context> context = boundedContext();
};

CompiledPattern::CompiledPattern(std::string_view pattern, int options)
    : program_(std::make_shared<Program>(pattern, options)) {}

bool CompiledPattern::matches(std::string_view text) const {
    // A fresh matcher for each call keeps the match data out of the shared pattern.
    return PatternMatcher(*this, text).matches();
}

PatternMatcher::PatternMatcher(const CompiledPattern& pattern, std::string_view subject)
    : program_(*pattern.program_),
      subject_(subject),
      matchData_(allocated(pcre2_match_data_create_from_pattern(program_.code.get(), nullptr)), pcre2_match_data_free) {
}

bool PatternMatcher::find() {
    const int result = pcre2_match(program_.code.get(), codeUnits(subject_), subject_.size(), offset_, 0,
                                   matchData_.get(), program_.context.get());
    // Else a value would fail its pattern for want of memory.
    if (result == PCRE2_ERROR_NOMEMORY) {
        throw std::bad_alloc();
    }
    // PCRE2 returns the highest group that took part plus one, or a negative code for no match, an
    // exceeded limit or invalid UTF-8. For "(a)|(b)", the text "a" gives 2 and "b" gives 3.
    matchedGroups_ = std::max(0, result);
    if (matchedGroups_ == 0) {
        return false;
    }
    // The next find starts here; a failed one leaves the offset alone.
    offset_ = pcre2_get_ovector_pointer(matchData_.get())[1];
    return true;
}

bool PatternMatcher::matches() {
    // Starting over makes the result independent of earlier find calls.
    offset_ = 0;
    // The start is tested as well because \K in a pattern can move the reported start beyond 0,
    // even though the match is anchored.
    return find() && pcre2_get_ovector_pointer(matchData_.get())[0] == 0 && offset_ == subject_.size();
}

std::string PatternMatcher::group(int n) const {
    // A failed match leaves the offsets of the previous one in place.
    if (n < 0 || n >= matchedGroups_) {
        return {};
    }
    // Offsets come in pairs, group n at 2n and 2n + 1. With "(a)|(b)" on "b", group 1 lies within
    // the count but is unset.
    const PCRE2_SIZE* bounds = pcre2_get_ovector_pointer(matchData_.get()) + 2 * n;
    return bounds[0] == PCRE2_UNSET ? std::string() : std::string(subject_.substr(bounds[0], bounds[1] - bounds[0]));
}

int PatternMatcher::groupCount() const {
    // The match data was sized from the pattern, so this holds before a match has been tried.
    return static_cast<int>(pcre2_get_ovector_count(matchData_.get()));
}

const CompiledPattern& getCachedPattern(std::string_view pattern) {
    static PatternCache cache;
    return cache.get(pattern);
}

}  // namespace varnekrules_54_0
