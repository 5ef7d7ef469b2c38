/*
 * Free functions that answer questions about a field by combining look-ups of
 * IMetaDataValidierung, without state of their own.
 */
#include "rules/meta/meta_data_validierung.h"

#include <stdexcept>

#include "rules/base/text/strings.h"
#include "rules/meta/formats/format_definition_string.h"

namespace varnekrules_54_0 {

long getMaxIndexZuEbene(std::string_view uniqueName, int level, const IMetaDataValidierung& meta) {
    const std::vector<long>& maxIndices = meta.getMaxIndicesZuFeldname(uniqueName);
    // Levels count from 0: of three levels, 2 is the last valid one and 3 throws.
    if (level < 0 || level >= std::ssize(maxIndices)) {
        throw std::out_of_range("invalid vector subscript");
    }
    return maxIndices[level];
}

int getMaxUSBZuFeld(std::string_view name, const IMetaDataValidierung& meta) {
    // A leading slash marks a path, which must become a unique name before getMaxUSB can take it.
    return meta.getMaxUSB(name.starts_with('/') ? meta.getUniqueName(name) : name);
}

const std::string& getEnumerationsWertZuFeld(const IMetaDataValidierung& meta, std::string_view uniqueName,
                                             std::string_view wert, std::string_view spalte) {
    // The cast gives null for an unknown field as well as for another kind of format, so both end
    // in the empty text.
    const auto* format = dynamic_cast<const FormatDefinitionString*>(meta.getFormatDefinition(uniqueName));
    return format != nullptr ? format->getEnumerationsWert(wert, spalte) : emptyText();
}

bool isZahlFeld(std::string_view uniqueName, const IMetaDataValidierung& meta) {
    const IFormatDefinition* format = meta.getFormatDefinition(uniqueName);
    return format != nullptr && format->getTyp() == FormatTyp::Zahl;
}

}  // namespace varnekrules_54_0
