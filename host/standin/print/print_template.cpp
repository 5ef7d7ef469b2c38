#include "host/standin/print/print_template.h"

#include <cstddef>
#include <limits>
#include <optional>

#include "host/standin/print/pdf_document.h"
#include "host/standin/print/print_failure.h"

namespace tavo::standin {
namespace {

constexpr std::string_view referenceStart = "${";

constexpr std::pair<std::string_view, LayoutKind> layoutClasses[] = {
    {"XMLHaruLaufdatenbereich", LayoutKind::Area},  {"XMLHaruDruckRechteck", LayoutKind::Rectangle},
    {"XMLHaruDruckZeile", LayoutKind::Row},         {"XMLHaruDruckText", LayoutKind::Text},
    {"XMLHaruDruckTextFrei", LayoutKind::FreeText},
};

/// What a template may set for the engine to draw: places and widths on the page, in millimetres, and font sizes in
/// points up to the largest that a PDF is made with. libharu takes a size as a float, in which a smaller one than
/// that of `fontSizes` is 0 or all but.
constexpr Bounds acrossThePage{0, PdfDocument::pageWidth};
constexpr Bounds downThePage{0, PdfDocument::pageHeight};
constexpr Bounds widthOnThePage{0, PdfDocument::pageWidth, true};
constexpr Bounds fontSizes{std::numeric_limits<float>::min(), PdfDocument::largestFontSize};

constexpr std::pair<std::string_view, Bounds> drawnNumbers[] = {
    {"xpos", acrossThePage},       {"ypos", downThePage},     {"breite", widthOnThePage}, {"randLinks", acrossThePage},
    {"randRechts", acrossThePage}, {"randOben", downThePage}, {"randUnten", downThePage}, {"fontgroesse", fontSizes},
};

std::string expand(std::string_view text, const print2::FormatStateVariables& variables) {
    std::string expanded;
    while (true) {
        const std::size_t start = text.find(referenceStart);
        const std::size_t end = text.find('}', start);
        if (end == std::string_view::npos) {
            return expanded.append(text);
        }
        // A backslash defers a reference until the pages are counted. That is when the margins are set anyway.
        const bool deferred = start > 0 && text[start - 1] == '\\';
        const std::size_t nameStart = start + referenceStart.size();
        expanded.append(text.substr(0, deferred ? start - 1 : start))
            .append(variables.getStringVariable(text.substr(nameStart, end - nameStart)).value_or(""));
        text.remove_prefix(end + 1);
    }
}

}  // namespace

PrintTemplate::PrintTemplate(std::string_view xml) : xml_(xml), root_(parseTemplate(xml)) {
    if (root_.name != "tavoprint") {
        throw TemplateError("its root is <" + root_.name + ">, not <tavoprint>");
    }
    collectOwnTexts(root_);
    checkDrawnNumbers(root_, drawnElementNames());
}

LayoutKind PrintTemplate::kindOf(const TemplateElement& element) const {
    if (const std::optional<LayoutKind> kind = drawnKindOf(root_.childWith("elementname", element.name))) {
        return *kind;
    }
    throw TemplateError("the stand-in engine cannot draw <" + element.name + '>');
}

std::optional<LayoutKind> PrintTemplate::drawnKindOf(const TemplateElement& registration) {
    for (const auto& [name, kind] : layoutClasses) {
        if (name == registration.text("klassenname")) {
            return kind;
        }
    }
    return std::nullopt;
}

std::string PrintTemplate::textOf(const TemplateElement& element, const print2::FormatStateVariables& variables) const {
    const std::string_view name = element.text("inhalt");
    const std::string value = variables.getStringVariable(name).value_or("");
    return ownTexts_.contains({name, value}) ? expand(value, variables) : value;
}

std::set<std::string_view> PrintTemplate::drawnElementNames() const {
    // As in `kindOf`, the first registration of a name counts.
    std::set<std::string_view> registered;
    std::set<std::string_view> drawn;
    for (const TemplateElement& child : root_.children) {
        if (const std::string_view name = child.text("elementname");
            registered.insert(name).second && drawnKindOf(child)) {
            drawn.insert(name);
        }
    }
    return drawn;
}

void PrintTemplate::checkDrawnNumbers(const TemplateElement& element, const std::set<std::string_view>& drawn) const {
    if (drawn.contains(element.name)) {
        for (const auto& [attribute, bounds] : drawnNumbers) {
            element.number(attribute, 0, bounds);
        }
    }
    for (const TemplateElement& child : element.children) {
        checkDrawnNumbers(child, drawn);
    }
}

void PrintTemplate::collectOwnTexts(const TemplateElement& element) {
    if (const std::string_view text = element.text("varstringwert"); text.find(referenceStart) != text.npos) {
        ownTexts_.emplace(element.text("varname"), text);
    }
    for (const TemplateElement& child : element.children) {
        collectOwnTexts(child);
    }
}

}  // namespace tavo::standin
