/*
 * Converts texts between UTF-8 and Punycode and applies this to the labels of domains and
 * addresses. The encoder writes the ASCII characters first and then one variable-length number for
 * each other character, in ascending order of code points; the decoder replays these numbers as
 * insertions. Both must adapt the bias by the same steps, or digits would be read with other
 * weights. Overflow and invalid digits raise PunycodeException, which the functions with an
 * optional result turn into an empty one.
 */
#include "util/text/codecs/punycode.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "util/text/letter_case.h"
#include "util/text/utf8_strings.h"

// The names n, i, k, w, delta and bias are those of RFC 3492. Its numbers have 32 bits; they are computed in 64 here
// and checked afterwards.

namespace tavo::util::utf8str {
namespace {

using Number = std::uint64_t;

constexpr Number base = 36;
constexpr Number tMin = 1;
constexpr Number tMax = 26;
constexpr Number skew = 38;
constexpr Number damp = 700;
constexpr Number initialBias = 72;
constexpr Number initialN = 0x80;
constexpr Number largestNumber = std::numeric_limits<std::uint32_t>::max();
constexpr Number largestCodePoint = 0xFFFF;
constexpr char delimiter = '-';
constexpr std::string_view digits = "abcdefghijklmnopqrstuvwxyz0123456789";

constexpr const char* decodingOverflow = "Punycode decoding: Overflow";
constexpr const char* encodingOverflow = "Punycode encoding: Overflow";

// In decoding, a 32-bit number times a factor below 36 plus another such number stays far below 64
// bits, so testing the finished result is enough.
Number checked(Number value, const char* overflowMessage, Number largest = largestNumber) {
    if (value > largest) {
        throw PunycodeException(overflowMessage);
    }
    return value;
}

Number threshold(Number k, Number bias) {
    // Clamping before subtracting keeps the unsigned difference from going below zero. With bias
    // 72, k = 36 and k = 72 give 1, and k = 108 gives 26.
    return std::clamp(k, bias + tMin, bias + tMax) - bias;
}

// Scales the last delta down to estimate the size of the next one. For a first delta of 745 and 6
// characters, 745 / 700 is 1, 1 / 6 adds 0, the loop does not run, and 36 * 1 / 39 yields bias 0.
Number adaptBias(Number delta, Number pointCount, bool firstTime) {
    delta /= firstTime ? damp : 2;
    delta += delta / pointCount;
    Number k = 0;
    for (; delta > (base - tMin) * tMax / 2; k += base) {
        delta /= base - tMin;
    }
    return k + (base - tMin + 1) * delta / (delta + skew);
}

char encodeDigit(Number digit) {
    return digits[digit];
}

/// Cuts one digit off the input.
Number readDigit(std::string_view& input) {
    // Upper-case digits count like lower-case ones. An exhausted input is refused too, so a number
    // that breaks off raises the exception.
    const std::size_t digit = input.empty() ? npos : digits.find(toLower(input.substr(0, 1)));
    if (digit == npos) {
        throw PunycodeException("Punycode decoding: Invalid source string");
    }
    input.remove_prefix(1);
    return digit;
}

/// Cuts one variable-length number off the input, and adds it to i.
Number readDelta(std::string_view& input, Number i, Number bias) {
    for (Number w = 1, k = base;; k += base) {
        const Number digit = readDigit(input);
        i = checked(i + digit * w, decodingOverflow);
        const Number t = threshold(k, bias);
        // The lowest digit comes first, and one below the threshold ends the number. With bias 72,
        // "kva" is 10 + 21 * 35 + 0 * 1225 = 745; the "a" ends it because 0 is below 26.
        if (digit < t) {
            return i;
        }
        w = checked(w * (base - t), decodingOverflow);
    }
}

void writeDelta(std::string& output, Number delta, Number bias) {
    // Digits that continue the number are at least t and the last one is below it, which is how
    // readDelta() finds the end.
    for (Number k = base; delta >= threshold(k, bias); k += base) {
        const Number t = threshold(k, bias);
        output += encodeDigit(t + (delta - t) % (base - t));
        delta = (delta - t) / (base - t);
    }
    output += encodeDigit(delta);
}

std::u16string toCodePoints(std::string_view text) {
    std::u16string codePoints;
    for (std::size_t cursor = 0; cursor < text.size();) {
        codePoints += readUtf8CodePoint(cursor, text);
    }
    return codePoints;
}

Number smallestFrom(std::u16string_view codePoints, Number n) {
    Number smallest = largestCodePoint;
    for (const Number c : codePoints) {
        if (c >= n) {
            smallest = std::min(smallest, c);
        }
    }
    return smallest;
}

std::optional<std::string> tryConvertDomainLabels(std::string_view address, LabelConverter convert) {
    try {
        return convertDomainLabels(address, convert);
    } catch (const PunycodeException&) {
        return std::nullopt;
    }
}

}  // namespace

std::string punycodeEncode(std::string_view text) {
    const std::u16string codePoints = toCodePoints(text);
    std::string output;
    for (const char16_t c : codePoints) {
        if (c < initialN) {
            output += static_cast<char>(c);
        }
    }
    const Number basicCount = output.size();
    // The delimiter follows even when no other character does, so "abc" becomes "abc-"; without
    // ASCII characters it is left out.
    if (basicCount != 0) {
        output += delimiter;
    }

    Number handled = basicCount;
    Number bias = initialBias;
    for (Number n = initialN, delta = 0; handled < codePoints.size(); ++n, ++delta) {
        const Number next = smallestFrom(codePoints, n);
        // Each code point skipped between n and the next one in use accounts for handled + 1
        // insertion places. For "bücher" this adds (0xFC - 0x80) * 6 = 744; the "b" before the "ü"
        // makes it 745, written as "kva".
        delta = checked(delta + (next - n) * (handled + 1), encodingOverflow);
        n = next;
        for (const Number c : codePoints) {
            if (c < n) {
                delta = checked(delta + 1, encodingOverflow);
            } else if (c == n) {
                writeDelta(output, delta, bias);
                bias = adaptBias(delta, handled + 1, handled == basicCount);
                delta = 0;
                ++handled;
            }
        }
    }
    return output;
}

std::string punycodeDecode(std::string_view encoded) {
    std::u16string codePoints;
    // The last delimiter is the one that counts, since "-" is no digit but may occur in the ASCII
    // part.
    if (const std::size_t basicEnd = encoded.rfind(delimiter); basicEnd != npos) {
        const std::string_view basic = encoded.substr(0, basicEnd);
        if (std::ranges::any_of(basic, [](unsigned char byte) { return byte >= initialN; })) {
            throw PunycodeException("Punycode decoding: Non-basic code points in source string");
        }
        codePoints = toCodePoints(basic);
        encoded.remove_prefix(basicEnd + 1);
    }

    for (Number n = initialN, i = 0, bias = initialBias; !encoded.empty(); ++i) {
        const Number oldI = i;
        const Number places = codePoints.size() + 1;
        i = readDelta(encoded, i, bias);
        bias = adaptBias(i - oldI, places, oldI == 0);
        // The quotient moves the code point on, and the remainder is the place of insertion. For
        // "bcher-kva", 745 / 6 adds 124 to 0x80, which is "ü", and 745 % 6 puts it at index 1. A
        // larger code point would not fit into char16_t.
        n = checked(n + i / places, decodingOverflow, largestCodePoint);
        i %= places;
        codePoints.insert(i, 1, static_cast<char16_t>(n));
    }

    std::string text;
    for (const char16_t c : codePoints) {
        writeUtf8CodePoint(text, c);
    }
    return text;
}

bool hasNonAscii(std::string_view text) {
    return std::ranges::any_of(toCodePoints(text), [](char16_t c) { return c >= initialN; });
}

std::string labelToAscii(std::string_view label) {
    return hasNonAscii(label) ? std::string(acePrefix) + punycodeEncode(toLower(label)) : std::string(label);
}

std::string labelToUnicode(std::string_view label) {
    return label.starts_with(acePrefix) ? punycodeDecode(label.substr(acePrefix.size())) : std::string(label);
}

std::string convertDomainLabels(std::string_view address, LabelConverter convert) {
    const std::size_t at = address.rfind('@');
    const std::size_t domainStart = at == npos ? 0 : at + 1;
    std::string converted(address.substr(0, domainStart));
    for (const std::string& label : split(address.substr(domainStart), ".")) {
        converted.append(convert(label)).append(".");
    }
    converted.pop_back();
    return converted;
}

std::optional<std::string> domainToAscii(std::string_view address) {
    return isValidUtf8(address) ? tryConvertDomainLabels(address, labelToAscii) : std::nullopt;
}

std::optional<std::string> domainToUnicode(std::string_view address) {
    const auto converted = tryConvertDomainLabels(address, labelToUnicode);
    // A label can decode to a surrogate, which keeps within the limit of 0xFFFF but has no
    // well-formed UTF-8.
    return converted && isValidUtf8(*converted) ? converted : std::nullopt;
}

}  // namespace tavo::util::utf8str
