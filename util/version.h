#pragma once

#include <compare>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace tavo::util {

/// A version number of at least four parts. Only the first four are compared and written.
class Version {
public:
    Version() = default;
    explicit Version(std::string_view text) { parse(text); }
    Version(std::int16_t major, std::int16_t minor, std::int16_t revision, std::int16_t build)
        : parts_{major, minor, revision, build} {}

    /// Reads the runs of digits, whatever stands between them, up to the first that exceeds 32767.
    /// True when there were at least four; missing parts become 0.
    bool parse(std::string_view text);
    /// What the last parse() answered.
    bool wasParsed() const { return parsed_; }

    const std::vector<std::int16_t>& getParts() const { return parts_; }
    void setMajor(std::int16_t major) { parts_[0] = major; }
    void setMinor(std::int16_t minor) { parts_[1] = minor; }
    void setRevision(std::int16_t revision) { parts_[2] = revision; }
    void setBuild(std::int16_t build) { parts_[3] = build; }

    /// "43, 2, 4, 0"; empty when all four parts are 0.
    std::string toString() const;

    /// -1, 0 or 1.
    static int compare(const Version& a, const Version& b);
    std::weak_ordering operator<=>(const Version& other) const { return compare(*this, other) <=> 0; }
    bool operator==(const Version& other) const { return compare(*this, other) == 0; }

private:
    bool parsed_ = false;
    std::vector<std::int16_t> parts_{0, 0, 0, 0};
};

std::ostream& writeVersion(std::ostream& out, const Version& version);

inline std::ostream& operator<<(std::ostream& out, const Version& version) {
    return writeVersion(out, version);
}

/// The versions of this library.
Version productVersion();
Version fileVersion();
std::string interfaceVersionText();

}  // namespace tavo::util
