// The message language of MainValidatorController.

#include <algorithm>
#include <stdexcept>

#include "rules/base/text/pattern.h"
#include "rules/base/text/strings.h"
#include "rules/engine/main_validator_controller.h"
#include "rules/engine/templates/template_text.h"

namespace varnekrules_54_0 {
namespace {

constexpr std::string_view keyPrefix = "index(";
constexpr std::string_view valueSuffix = ".Wert";

[[noreturn]] void refuse(std::string_view placeholder) {
    throw std::runtime_error("Fehlerhafte Codeerzeugung: Der Platzhalter '" + std::string(placeholder) +
                             "' kann nicht aufgeloest werden.");
}

/// The element of the state that a placeholder asks for; position 0 is the USB number.
int elementOf(const IterationState& state, std::int64_t position, std::string_view placeholder) {
    // The lower bound catches an empty state, for which `numberPlaceholder` asks for position -1.
    if (position < 0 || position >= std::ssize(state.getIndices())) {
        refuse(placeholder);
    }
    return state.getIndex(position);
}

std::string personOf(const IterationState& state, std::string_view placeholder) {
    // Element 1 is the first index after the USB number. Values other than 1 and 2 stand for no
    // person and are refused.
    switch (elementOf(state, 1, placeholder)) {
        case 1: return "steuerpflichtige Person/Ehemann/Person A";
        case 2: return "Ehefrau/Person B";
        default: refuse(placeholder);
    }
}

bool isRelativeIndex(std::string_view text) {
    // Compiled once, on the first call. Digits are needed on both sides of the sign, so "#2+1" is
    // a relative index and "#2" is not.
    static const CompiledPattern pattern(R"(#\d+[+-]\d+)");
    return pattern.matches(text);
}

/// Of "#n+m" only the sign and m count.
std::string relativeIndex(std::string_view text, int base) {
    const std::size_t sign = text.find_first_of("+-");
    const std::int64_t distance = parseInt(text.substr(sign + 1));
    // With a last index of 3, "#0+2" gives 5, "#0-1" gives 2, and "#0-5" is raised from -2 to 0.
    // The 64-bit distance widens the arithmetic beyond `int`.
    return std::to_string(std::max<std::int64_t>(text[sign] == '-' ? base - distance : base + distance, 0));
}

/// The part of a placeholder that names the field.
std::string_view referenceOf(std::string_view text) {
    // "index(Art)->Text" yields "Art" and "Feld.Wert" yields "Feld", while "Feld->Text" comes back
    // whole, column included. The result is a view into the argument, which must outlive it.
    if (text.starts_with(keyPrefix)) {
        text.remove_prefix(keyPrefix.size());
        return text.substr(0, text.find(')'));
    }
    if (text.ends_with(valueSuffix)) {
        text.remove_suffix(valueSuffix.size());
    }
    return text;
}

// The iterator expands the template within the state. A placeholder stands for one text, so only
// the first instance is used.
RtInternalIdentifier firstInstanceOf(std::string_view templateText, const IterationState& state) {
    return FieldInstanceIterator(parseIdentifierTemplate(templateText), state).firstInstance();
}

}  // namespace

std::string MainValidatorController::resolveMessagePlaceholders(const IterationState& state,
                                                                std::string_view message) const {
    // Splitting at the dollar signs puts plain text at even positions and placeholders at odd
    // ones: "a $x$ b" becomes "a ", "x" and " b". If the number of dollar signs is odd, the text
    // after the last one is treated as a placeholder as well. Resolved parts are not split again,
    // so a dollar sign inside an inserted value stays plain text.
    std::vector<std::string> parts = split(message, '$');
    for (std::size_t position = 1; position < parts.size(); position += 2) {
        parts[position] = resolvePlaceholder(parts[position], state);
    }
    return join(parts, "");
}

std::string MainValidatorController::resolvePlaceholder(std::string_view placeholder,
                                                        const IterationState& state) const {
    // Tested before trimming, so "$$" is a dollar sign, whereas "$ $" goes on to
    // `fieldPlaceholder` with an empty text.
    if (placeholder.empty()) {
        return "$";
    }
    const std::string text = trim(placeholder, " ");
    if (text.starts_with('#')) {
        return numberPlaceholder(text, state);
    }
    if (text.starts_with(keyPrefix)) {
        return keyPlaceholder(text, state, referenceOf(text));
    }
    return fieldPlaceholder(text, state);
}

std::string MainValidatorController::numberPlaceholder(std::string_view text, const IterationState& state) const {
    // The fixed names have to be tested before the general forms, since `indexPlaceholder` would
    // take them for field templates.
    if (text == "#LfdNr.AnlageNBez") {
        return personOf(state, text);
    }
    if (text == "#Usb") {
        return store_.getUsbNummerierung().externalUsbText(elementOf(state, 0, text));
    }
    if (isRelativeIndex(text)) {
        return relativeIndex(text, elementOf(state, std::ssize(state.getIndices()) - 1, text));
    }
    return indexPlaceholder(text, state);
}

std::string MainValidatorController::indexPlaceholder(std::string_view text, const IterationState& state) const {
    const std::string_view reference = text.substr(1);
    // A number asks for an index of the state, and anything else is read as a field template.
    // Adding 1 skips the USB number, so "#0" reads element 1; widening first keeps the largest
    // `int` from overflowing.
    if (const std::optional<int> level = tryParseInt(reference)) {
        return intToString(elementOf(state, std::int64_t{*level} + 1, text));
    }
    const RtInternalIdentifier instance = store_.resolveSemanticIndex(firstInstanceOf(reference, state));
    // `lastIndexOf` is asked only about an instance that has at least one index.
    if (instance.getIndices().empty()) {
        refuse(text);
    }
    return lastIndexOf(instance) == notAvailableIndex ? "?" : intToString(lastIndexOf(instance));
}

std::string MainValidatorController::keyPlaceholder(std::string_view text, const IterationState& state,
                                                    std::string_view field) const {
    const std::string key = keyOf(field, state);
    // Without a key the placeholder becomes an empty text and not an error, whichever form was
    // asked for.
    if (key.empty()) {
        return {};
    }
    if (text.ends_with(valueSuffix)) {
        try {
            return meta_.getMetaFeld(field).konvertiereWert(key, &parameters_.darstellung, true, parameters_.defdaten);
        } catch (const FormalUngueltigException&) {
            // A key that its format rejects shows as nothing, so one bad input value does not cost
            // the whole message.
            return {};
        }
    }
    const std::size_t marker = text.find(columnMarker);
    // "index(F)" that asks for neither the value nor a column has no meaning.
    if (marker == std::string_view::npos) {
        refuse(text);
    }
    return getEnumerationsWertZuFeld(meta_, field, key, text.substr(marker + columnMarker.size()));
}

std::string MainValidatorController::keyOf(std::string_view field, const IterationState& state) const {
    if (!state.getKey().empty()) {
        return state.getKey();
    }
    // The field's first row in the group instance that the state stands on.
    const std::size_t levels = meta_.getMaxIndices(meta_.getMetaFeld(field)).size();
    // Starting at 1 leaves out the state's USB number.
    IndexVector indices = subVector(state.getIndices(), 1, levels);
    indices.push_back(1);
    return store_.getValue({std::string(field), std::move(indices), noUsb});
}

std::string MainValidatorController::fieldPlaceholder(std::string_view text, const IterationState& state) const {
    const RtInternalIdentifier instance = firstInstanceOf(referenceOf(text), state);
    if (text.ends_with(valueSuffix)) {
        return valueText(instance);
    }
    // `referenceOf` left the column in the reference, so the instance was built with it and no
    // enumeration lookup follows here.
    if (text.find(columnMarker) != std::string_view::npos) {
        return store_.getValue(instance);
    }
    // These dollar signs stay in the finished message, because resolved parts are not scanned
    // again.
    return '$' + store_.getDaten().getFeldbezeichnung(reportedIdentifier(instance)) + '$';
}

std::string MainValidatorController::valueText(const RtInternalIdentifier& identifier) const {
    // An empty value counts as not given and falls through to the zero of the format; without a
    // format the text stays empty.
    if (const std::string& value = store_.getValueAsGiven(identifier); !value.empty()) {
        return value;
    }
    const IFormatDefinition* format = meta_.getFormatDefinition(identifier.getName());
    return format != nullptr ? format->getNullWert(meta_, parameters_.darstellung) : std::string();
}

}  // namespace varnekrules_54_0
