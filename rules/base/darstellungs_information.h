#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace varnekrules_54_0 {

/// A display setting has a value that the runtime cannot work with.
class UngueltigeDarstellungsInformationException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// How a caller wants values shown to its users: texts by key and qualifier. Operations without a qualifier use the
/// empty one. `DarstellungsOptionen` turns the texts into typed settings.
class DarstellungsInformation {
public:
    /// Replaces an earlier value. Throws `std::runtime_error` for an empty key.
    void setWert(std::string_view key, std::string_view qualifier, std::string_view value);
    void setWert(std::string_view key, std::string_view value) { setWert(key, {}, value); }

    /// The stored value, or "null" when there is none.
    const std::string& getWert(std::string_view key, std::string_view qualifier = {}) const;

    /// Tells a stored "null" from an absent value.
    bool contains(std::string_view key) const { return find(key, {}) != nullptr; }
    bool empty() const { return values_.empty(); }

private:
    const std::string* find(std::string_view key, std::string_view qualifier) const;

    std::map<std::pair<std::string, std::string>, std::string> values_;
};

}  // namespace varnekrules_54_0
