#pragma once

#include <cstddef>
#include <string_view>

namespace varnekrules_54_0 {

/// One step of a date pattern: the digits of a part of the date, or one character.
struct DatePatternElement {
    enum class Kind {
        Part,
        Literal,
        StrayLetter,  ///< A pattern letter that makes no part, as in "yy". It stands for itself.
    };

    Kind kind;
    /// The part's letter, or the character.
    char character;
    /// How many digits the part has at least and at most.
    std::size_t minDigits = 0;
    std::size_t maxDigits = 0;
    /// The limit for the first digit when it has the most.
    char maxFirstDigit = '9';
};

/// Removes the first element from a pattern, which must not be empty.
DatePatternElement takeDatePatternElement(std::string_view& pattern);

}  // namespace varnekrules_54_0
