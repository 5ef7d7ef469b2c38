#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tavo::zeb2 {

/// The XML answer of the select-list service: the values of some fields, ordered by field.
class SelectListDocument {
public:
    /// A field that is there already keeps its values.
    void add(std::string_view feldkennung, const std::vector<std::string>& values) {
        lists_.emplace(feldkennung, values);
    }

    /// Appends the document; nothing at all when it has no list.
    void writeTo(std::string& output) const;

private:
    std::map<std::string, std::vector<std::string>, std::less<>> lists_;
};

}  // namespace tavo::zeb2
