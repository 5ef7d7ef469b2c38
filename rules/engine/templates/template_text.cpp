#include "rules/engine/templates/template_text.h"

#include <optional>
#include <stdexcept>

#include "rules/base/text/strings.h"
#include "rules/engine/templates/identifier_template_builder.h"

namespace varnekrules_54_0 {
namespace {

/// Cuts `text` off at the first marker, and answers what followed it.
std::optional<std::string_view> cutAt(std::string_view& text, std::string_view marker) {
    const std::size_t position = text.find(marker);
    if (position == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view rest = text.substr(position + marker.size());
    text = text.substr(0, position);
    return rest;
}

}  // namespace

IdentifierTemplate parseIdentifierTemplate(std::string_view text) {
    IdentifierTemplateBuilder builder;
    if (const auto semanticPart = cutAt(text, "#")) {
        builder.setSemanticIndexTemplate(SemanticIndexTemplate::fromText(*semanticPart));
    }
    builder.setSuffix(cutAt(text, columnMarker).value_or(""));

    const std::vector<std::string> parts = split(trim(text, " "), '@');
    if (parts.size() < 2) {
        throw std::runtime_error("Fehlerhafte Codeerzeugung: Der Feldangabe '" + parts[0] + "' fehlt der USB.");
    }
    const LayerSpec usbRange = parseIndexRange(parts[1]);
    builder.setName(parts[0]).setUsbRange(usbRange.start, usbRange.end);
    for (const std::string& part : std::span(parts).subspan(2)) {
        const LayerSpec range = parseIndexRange(part);
        builder.addIndexRange(range.start, range.end);
    }
    return builder.build();
}

LayerSpec parseIndexRange(std::string_view text) {
    if (text == "e") {
        return {enclosingIndex, enclosingIndex};
    }
    if (text == "-2" || text == "-4" || text == "-6") {
        const int marker = parseInt(text);
        return {marker, marker};
    }
    const std::vector<std::string> bounds = split(text, '-');
    return {parseInt(bounds.front()), parseInt(bounds.back())};
}

}  // namespace varnekrules_54_0
