#include "host/standin/print/print_template.h"

#include <cstddef>

#include "host/standin/print/print_failure.h"

namespace tavo::standin {
namespace {

constexpr std::string_view referenceStart = "${";

constexpr std::pair<std::string_view, LayoutKind> layoutClasses[] = {
    {"XMLHaruLaufdatenbereich", LayoutKind::Area},  {"XMLHaruDruckRechteck", LayoutKind::Rectangle},
    {"XMLHaruDruckZeile", LayoutKind::Row},         {"XMLHaruDruckText", LayoutKind::Text},
    {"XMLHaruDruckTextFrei", LayoutKind::FreeText},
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
}

LayoutKind PrintTemplate::kindOf(const TemplateElement& element) const {
    const std::string_view className = root_.childWith("elementname", element.name).text("klassenname");
    for (const auto& [name, kind] : layoutClasses) {
        if (name == className) {
            return kind;
        }
    }
    throw TemplateError("the stand-in engine cannot draw <" + element.name + '>');
}

std::string PrintTemplate::textOf(const TemplateElement& element, const print2::FormatStateVariables& variables) const {
    const std::string_view name = element.text("inhalt");
    const std::string value = variables.getStringVariable(name).value_or("");
    return ownTexts_.contains({name, value}) ? expand(value, variables) : value;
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
