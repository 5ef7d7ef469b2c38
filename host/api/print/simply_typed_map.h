#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tavo::print2 {

/// Texts by name: the parameters that a template gives a print object, or the variables that a fixation exports.
class SimplyTypedMap {
public:
    using Entries = std::map<std::string, std::string, std::less<>>;

    SimplyTypedMap() = default;
    SimplyTypedMap(std::initializer_list<Entries::value_type> entries) : entries_(entries) {}

    std::optional<std::string> getStringVariable(std::string_view name) const;
    void setStringVariable(std::string_view name, std::string_view value);

    const Entries& getEntries() const { return entries_; }

private:
    Entries entries_;
};

}  // namespace tavo::print2
