#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// Punycode (RFC 3492) for code points up to U+FFFF, and the "xn--" labels of internationalised domain names.

namespace tavo::util::utf8str {

inline constexpr std::string_view acePrefix = "xn--";

/// A text that is no Punycode, or whose numbers overflow.
class PunycodeException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Between UTF-8 and Punycode without the prefix. Both throw PunycodeException.
std::string punycodeEncode(std::string_view text);
std::string punycodeDecode(std::string_view encoded);

/// A malformed sequence counts as not ASCII.
bool hasNonAscii(std::string_view text);

/// An ASCII label as it is; any other lower-cased, encoded and prefixed. Throws PunycodeException.
std::string labelToAscii(std::string_view label);
/// Decodes a label that begins with the prefix, in lower case; any other stays. Throws PunycodeException.
std::string labelToUnicode(std::string_view label);

using LabelConverter = std::string (*)(std::string_view label);

/// Converts each label behind the last "@" of an address, or each label of a bare domain.
std::string convertDomainLabels(std::string_view address, LabelConverter convert);

/// The ASCII form of an address or domain; nothing when it is not well-formed UTF-8 or a label fails.
std::optional<std::string> domainToAscii(std::string_view address);
/// The Unicode form; nothing when a label fails or the result is not well-formed UTF-8.
std::optional<std::string> domainToUnicode(std::string_view address);

}  // namespace tavo::util::utf8str
