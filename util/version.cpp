/*
 * Turns free-form version text into numbers, and compares and writes those. parse() pads its list
 * to four parts, and toString() and compare() rely on that when they index without a check. The
 * library's own product and file versions go through the same parser.
 */
#include "util/version.h"

#include <algorithm>
#include <ostream>

#include "util/text/conversions.h"

namespace tavo::util {
namespace {

constexpr std::size_t significantParts = 4;
constexpr std::string_view digits = "0123456789";

}  // namespace

bool Version::parse(std::string_view text) {
    parts_.clear();
    for (std::size_t start = text.find_first_of(digits); start != std::string_view::npos;) {
        const std::size_t end = text.find_first_not_of(digits, start);
        const auto part = parseInteger<std::int16_t>(text.substr(start, end - start));
        if (!part) {
            break;
        }
        parts_.push_back(*part);
        // Digits that reach the end of the text leave `end` at npos, from which this search finds
        // nothing, so the loop ends.
        start = text.find_first_of(digits, end);
    }
    // Must precede the resize, which hides how many were read: "1.2" gives false and 1, 2, 0, 0.
    parsed_ = parts_.size() >= significantParts;
    parts_.resize(std::max(parts_.size(), significantParts));
    return parsed_;
}

std::string Version::toString() const {
    // Equality ignores a fifth part, so "0.0.0.0.7" is written as empty too.
    if (*this == Version()) {
        return {};
    }
    std::string text = std::to_string(parts_[0]);
    for (std::size_t i = 1; i < significantParts; ++i) {
        text.append(", ").append(std::to_string(parts_[i]));
    }
    return text;
}

int Version::compare(const Version& a, const Version& b) {
    for (std::size_t i = 0; i < significantParts; ++i) {
        if (a.parts_[i] != b.parts_[i]) {
            return a.parts_[i] < b.parts_[i] ? -1 : 1;
        }
    }
    return 0;
}

std::ostream& writeVersion(std::ostream& out, const Version& version) {
    return out << version.toString();
}

Version productVersion() {
    return Version("43, 2, 4, 0");
}

Version fileVersion() {
    return Version("2025, 43, 2, 4");
}

std::string interfaceVersionText() {
    return "42.0.0.0";
}

}  // namespace tavo::util
