#pragma once

#include <string>

#include "rules/meta/formats/format_definition.h"
#include "rules/meta/formats/format_parameter.h"
#include "rules/meta/formats/vordefinierter_typ.h"

namespace varnekrules_54_0 {

/// A field of a predefined type, such as a tax number. An unknown type throws std::runtime_error at the check.
class FormatDefinitionVordefiniert final : public IFormatDefinition {
public:
    explicit FormatDefinitionVordefiniert(const VordefiniertParameter& parameter)
        : FormatDefinitionVordefiniert(parameter.minLaenge, parameter.maxLaenge, parameter.feldtyp) {}
    FormatDefinitionVordefiniert(int minLaenge, int maxLaenge, std::string_view feldtypName);

    PruefErgebnis pruefe(const FormatPruefKontext& kontext, const IMetaDataValidierung& meta) const override;
    FormatTyp getTyp() const override { return FormatTyp::Vordefiniert; }
    std::string konvertiere(std::string_view wert, const DarstellungsOptionen& darstellung, bool zuAnzeige,
                            IDefdatenSteuernummer* defdaten) const override;
    int vergleiche(std::string_view a, std::string_view b) const override { return compareIgnoringCase(a, b); }

    /// Checks a value in internal form and reports nothing. Lengths are not checked, and a hint counts as an error.
    PruefErgebnis pruefeWert(std::string_view wert, IDefdatenSteuernummer* defdaten) const;

    const std::string& getFeldtypName() const { return typ_.getName(); }

private:
    /// Throws std::runtime_error when the error has no key.
    std::string_view requireErrorKey(int fehlerId) const;
    PruefErgebnis pruefeLaenge(const FormatPruefKontext& kontext) const;

    VordefinierterTyp typ_;
    int minLaenge_;
    int maxLaenge_;
};

}  // namespace varnekrules_54_0
