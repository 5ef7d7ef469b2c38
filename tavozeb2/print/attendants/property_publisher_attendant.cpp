/*
 * Publishes the properties of a printed field as local variables, so that a template can refer to
 * them. `onStart` reads the mode from the parameters and has to run before the fields, because
 * `getExportName` chooses by it: a property keeps its own name or gets one from the table.
 * `onField` then stores each property with the type that its value holds.
 */
#include "tavozeb2/print/attendants/property_publisher_attendant.h"

#include <algorithm>
#include <iterator>
#include <variant>

#include "tavozeb2/diagnostics/log.h"
#include "tavozeb2/print/data_item_access.h"
#include "tavozeb2/print/print_variables.h"
#include "util/text/letter_case.h"

namespace tavo::print2 {
namespace {

using Host = DataItemSetTaVoData2;

struct PropertyMapping {
    std::string_view property;
    std::string_view exportName;
};

// Used in mapping mode only. An entry with `notExported` is left out silently, whereas a property
// without any entry is reported as an error, so a property that is not wanted still needs its line
// here.
constexpr PropertyMapping propertyMap[] = {
    {Host::getPropertyFeldkennung(), "feld.kennung"},
    {Host::getPropertyKennzahl(), "feld.kennzahl"},
    {Host::getPropertyKennzahl_ignoriert(), "feld.kennzahlIgnoriert"},
    {Host::getPropertyLfdnr_vordruck(), "feld.lfdnrvordruck"},
    {Host::getPropertyMzi(), "feld.mzi"},
    {Host::getPropertySachbereich(), "feld.sachbereich"},
    {Host::getPropertySonderdruck(), "feld.sonderdruck"},
    {Host::getPropertyUntersachbereich(), "feld.untersachbereich"},
    {Host::getPropertyWert(), "feld.wert"},
    {Host::getPropertyWertlaenge(), "feld.wert.laenge"},
    {Host::getPropertyFormat(), "feld.format"},
    {Host::getPropertyAnzahlnachkommastellen(), "feld.anzahlNachkommastellen"},
    {Host::getPropertyFeldformat(), PropertyPublisherAttendant::notExported},
    {Host::getPropertyReferenzId(), PropertyPublisherAttendant::notExported},
};

/// Both are prefixes: there is one such property for each index of a field.
constexpr PropertyMapping indexMapping{Host::getPropertyIndex(), "feld.index."};

// The index prefix is tested first, since those names are open-ended and have no entry in the
// table. What follows the prefix is kept: the prefix with "2" behind it becomes "feld.index.2".
std::optional<std::string> mappedName(std::string_view property) {
    if (property.starts_with(indexMapping.property)) {
        return std::string(indexMapping.exportName).append(property.substr(indexMapping.property.size()));
    }
    const auto* mapping = std::ranges::find(propertyMap, property, &PropertyMapping::property);
    return mapping != std::end(propertyMap) ? std::optional<std::string>(mapping->exportName) : std::nullopt;
}

// The variant decides which setter is called, so a number stays a number in the variables. A value
// of another type is logged and skipped, and the remaining properties are still published.
void publish(FormatStateVariables& locals, std::string_view exportName, const Property& property) {
    if (const auto* text = std::get_if<std::string>(&property.value)) {
        locals.setStringVariable(exportName, *text);
    } else if (const auto* number = std::get_if<int>(&property.value)) {
        locals.setIntVariable(exportName, *number);
    } else if (const auto* count = std::get_if<unsigned>(&property.value)) {
        locals.setUnsignedVariable(exportName, *count);
    } else {
        zeb2::logWarning("Unerwartete Typinformation, Property nicht exportiert: ", property.name);
    }
}

}  // namespace

void PropertyPublisherAttendant::onStart(FormatState& /*state*/) {
    // The case of the parameter does not matter: "mapping" works like "MAPPING". Any other text
    // selects passing the names through.
    const bool mapping = util::utf8str::toUpper(readText(getParameters(), "exportModus")) == "MAPPING";
    mode_ = mapping ? ExportMode::Mapping : ExportMode::Durchreichen;
}

void PropertyPublisherAttendant::onField(FormatState& state, const DataField& field) {
    FormatStateVariables* locals = state.getVariables(VariableScope::Local);
    const AbstractDataItem* item = requireDataItem(field);
    // Both are needed, the variables as the target and the item as the source; if one is missing,
    // the field publishes nothing.
    if (locals == nullptr || item == nullptr) {
        return;
    }
    for (const Property& property : item->getProperties()) {
        const auto exportName = getExportName(property.name);
        if (!exportName) {
            zeb2::logError("Fehlende Information, worunter die Property [", property.name,
                           "] veroeffentlicht werden soll - wird ignoriert");
        } else if (*exportName != notExported) {
            publish(*locals, *exportName, property);
        }
    }
}

// An empty optional means that no name is known, which `onField` logs. That differs from
// `notExported`, a name that is known and tells it to stay silent.
std::optional<std::string> PropertyPublisherAttendant::getExportName(std::string_view property) const {
    switch (mode_) {
        case ExportMode::Durchreichen: return std::string(property);
        case ExportMode::Mapping: return mappedName(property);
    }
    // Reached only if `mode_` holds a value outside the enumeration, as both cases return.
    zeb2::logError("Unbekannter Exportmodus: ", static_cast<int>(mode_));
    return std::nullopt;
}

}  // namespace tavo::print2
