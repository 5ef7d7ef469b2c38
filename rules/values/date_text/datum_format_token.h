#pragma once

#include <string_view>

namespace varnekrules_54_0 {

/// A letter of date patterns, with the zeros that stand for its part when that is unknown.
class DatumFormatToken {
public:
    static const DatumFormatToken year;
    static const DatumFormatToken month;
    static const DatumFormatToken day;
    static const DatumFormatToken hour;

    /// The token of 'J' (Jahr), 'M' (Monat) or 'T' (Tag). Throws `std::runtime_error` for any other letter.
    static DatumFormatToken fromOrderLetter(char letter);

    constexpr char letter() const { return letter_; }
    constexpr std::string_view placeholder() const { return placeholder_; }
    constexpr bool occursIn(std::string_view pattern) const { return pattern.find(letter_) != std::string_view::npos; }

    bool operator==(const DatumFormatToken&) const = default;

private:
    constexpr DatumFormatToken(char letter, std::string_view placeholder)
        : letter_(letter), placeholder_(placeholder) {}

    char letter_;
    std::string_view placeholder_;
};

inline constexpr DatumFormatToken DatumFormatToken::year{'y', "0000"};
inline constexpr DatumFormatToken DatumFormatToken::month{'M', "00"};
inline constexpr DatumFormatToken DatumFormatToken::day{'d', "00"};
inline constexpr DatumFormatToken DatumFormatToken::hour{'H', "00"};

}  // namespace varnekrules_54_0
