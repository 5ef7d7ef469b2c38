#pragma once

#include <optional>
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

/// A parsed print template. What is amiss with it throws a `TemplateError`: a place, width or font size that cannot
/// be drawn as soon as it is read, the rest when it is drawn.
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
    /// The kind of a "registrierklasse", when the engine can draw it.
    static std::optional<LayoutKind> drawnKindOf(const TemplateElement& registration);

    /// The names of the elements that the engine can draw.
    std::set<std::string_view> drawnElementNames() const;
    void checkDrawnNumbers(const TemplateElement& element, const std::set<std::string_view>& drawn) const;
    void collectOwnTexts(const TemplateElement& element);

    std::string xml_;
    TemplateElement root_;
    /// (variable, text) for every text of the template that refers to a variable.
    std::set<std::pair<std::string_view, std::string_view>> ownTexts_;
};

}  // namespace tavo::standin
