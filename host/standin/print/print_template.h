#pragma once

#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "host/api/print/format_state_variables.h"
#include "host/standin/print/template_element.h"

namespace tavo::standin {

/// The layout elements that the engine can draw.
enum class LayoutKind {
    /// The margins within which the data run flows from page to page.
    Area,
    /// Rows at a place of their own.
    Rectangle,
    /// Texts side by side.
    Row,
    /// A text within a row; anywhere else, a row of one text.
    Text,
    /// One line at any place and angle.
    FreeText,
};

/// A parsed print template. What is amiss with it throws a `TemplateError`.
class PrintTemplate {
public:
    explicit PrintTemplate(std::string_view xml);
    PrintTemplate(const PrintTemplate&) = delete;
    PrintTemplate& operator=(const PrintTemplate&) = delete;

    const std::string& xml() const { return xml_; }
    const TemplateElement& root() const { return root_; }

    /// By the class that the template registers for the element's name.
    LayoutKind kindOf(const TemplateElement& element) const;

    /// What a layout element prints: the variable named by its "inhalt", or nothing when that is not set. Each
    /// "${name}" is replaced, once, when the value is one of the template's own texts; a value that comes from a
    /// declaration is never searched.
    std::string textOf(const TemplateElement& element, const print2::FormatStateVariables& variables) const;

private:
    void collectOwnTexts(const TemplateElement& element);

    std::string xml_;
    TemplateElement root_;
    /// (variable, text) for every text of the template that refers to a variable.
    std::set<std::pair<std::string_view, std::string_view>> ownTexts_;
};

}  // namespace tavo::standin
