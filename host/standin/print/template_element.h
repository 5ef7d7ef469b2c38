#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/api/print/simply_typed_map.h"

namespace tavo::standin {

/// The values of a number that the engine can draw with.
struct Bounds {
    double least = 0;
    double most = 0;
    /// Whether `least` itself is refused, as a size of 0 is.
    bool aboveLeast = false;
};

/// An element of a print template, which keeps everything in attributes. What is amiss throws a `TemplateError`.
struct TemplateElement {
    std::string name{};
    print2::SimplyTypedMap attributes{};
    std::vector<TemplateElement> children{};

    /// The value of an attribute; empty when it is absent.
    std::string_view text(std::string_view attribute) const;
    double number(std::string_view attribute, double whenAbsent = 0) const;
    /// Throws a `TemplateError` when the attribute is there and outside `bounds`.
    double number(std::string_view attribute, double whenAbsent, Bounds bounds) const;

    /// Whether the attribute is "ja".
    bool flag(std::string_view attribute) const { return text(attribute) == "ja"; }

    /// The first child of that name.
    const TemplateElement& child(std::string_view childName) const;

    /// The first child whose `attribute` has the given value.
    const TemplateElement& childWith(std::string_view attribute, std::string_view value) const;

    /// The variables that the children declare, through "varname" and "varstringwert".
    print2::SimplyTypedMap variables() const;
};

/// A length or size as a template writes it.
double parseNumber(std::string_view text);

/// The root element of a template. A document type declaration is refused, so nothing outside the text is loaded.
TemplateElement parseTemplate(std::string_view xml);

}  // namespace tavo::standin
