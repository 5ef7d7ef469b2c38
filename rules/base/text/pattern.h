#pragma once

#include <memory>
#include <string>
#include <string_view>

struct pcre2_real_match_data_8;

namespace varnekrules_54_0 {

/// A PCRE2 regular expression over UTF-8 that is anchored at both ends. Immutable, so threads may share one.
///
/// The work of one match is bounded: a text that makes the pattern backtrack beyond all reason does not match, and
/// neither does one that is not valid UTF-8.
class CompiledPattern {
public:
    /// `options` are further PCRE2 compile options. Throws `std::runtime_error` for an invalid pattern, and
    /// `std::bad_alloc` when memory runs out, in matching too.
    explicit CompiledPattern(std::string_view pattern, int options = 0);

    /// Whether the whole text matches. Use a `PatternMatcher` to read groups.
    bool matches(std::string_view text) const;

private:
    friend class PatternMatcher;
    struct Program;

    std::shared_ptr<const Program> program_;
};

/// Matches one text against one pattern, both of which must outlive it. Belongs to one thread.
class PatternMatcher {
public:
    PatternMatcher(const CompiledPattern& pattern, std::string_view subject);
    PatternMatcher(CompiledPattern&& pattern, std::string_view subject) = delete;

    /// Matches from the end of the previous match.
    bool find();
    /// Matches the whole text.
    bool matches();

    /// Group `n` of the last match, 0 being the whole match. Empty when there is no such group, when it took no part
    /// in the match, and when the match failed.
    std::string group(int n) const;
    /// The number of capture groups plus one.
    int groupCount() const;

private:
    const CompiledPattern::Program& program_;
    std::string_view subject_;
    std::unique_ptr<pcre2_real_match_data_8, void (*)(pcre2_real_match_data_8*)> matchData_;
    std::size_t offset_ = 0;
    int matchedGroups_ = 0;
};

/// The compiled form of a pattern that is not known before run time, from a process-wide cache. Thread-safe; the
/// reference is valid until the library is unloaded. Throws as `CompiledPattern` does.
const CompiledPattern& getCachedPattern(std::string_view pattern);

}  // namespace varnekrules_54_0
