#include "rules/values/date_text/date_pattern_element.h"

#include <array>

namespace varnekrules_54_0 {
namespace {

using enum DatePatternElement::Kind;

struct Spelling {
    std::string_view text;
    DatePatternElement element;
};

// A longer spelling stands before its own beginning.
constexpr auto spellings = std::to_array<Spelling>({
    {"yyyy", {Part, 'y', 4, 4, '9'}},
    {"MM", {Part, 'M', 2, 2, '1'}},
    {"M", {Part, 'M', 1, 2, '1'}},
    {"dd", {Part, 'd', 2, 2, '3'}},
    {"d", {Part, 'd', 1, 2, '3'}},
    {"HH", {Part, 'H', 2, 2, '2'}},
    {"mm", {Part, 'm', 2, 2, '5'}},
    {"ss", {Part, 's', 2, 2, '5'}},
    {"'T'", {Literal, 'T'}},
    {"y", {StrayLetter, 'y'}},
    {"H", {StrayLetter, 'H'}},
    {"m", {StrayLetter, 'm'}},
    {"s", {StrayLetter, 's'}},
});

}  // namespace

DatePatternElement takeDatePatternElement(std::string_view& pattern) {
    const char first = pattern.front();
    for (const Spelling& spelling : spellings) {
        if (spelling.text.front() == first && pattern.starts_with(spelling.text)) {
            pattern.remove_prefix(spelling.text.size());
            return spelling.element;
        }
    }
    pattern.remove_prefix(1);
    return {Literal, first};
}

}  // namespace varnekrules_54_0
