#pragma once

#include <string>

#include "rules/meta/formats/format_definition.h"
#include "rules/meta/formats/format_parameter.h"

namespace varnekrules_54_0 {

/// A box that is ticked or left out: it has one valid value.
class FormatDefinitionJa final : public IFormatDefinition {
public:
    explicit FormatDefinitionJa(const JaParameter& parameter);

    PruefErgebnis pruefe(const FormatPruefKontext& kontext, const IMetaDataValidierung& meta) const override;
    FormatTyp getTyp() const override { return FormatTyp::Ja; }
    std::string konvertiere(std::string_view wert, const DarstellungsOptionen& darstellung, bool zuAnzeige,
                            IDefdatenSteuernummer* defdaten) const override;
    int vergleiche(std::string_view /*a*/, std::string_view /*b*/) const override { return 0; }

private:
    std::string wertWahr_;
};

/// A choice between yes and no. Yes orders first.
class FormatDefinitionJaNein final : public IFormatDefinition {
public:
    explicit FormatDefinitionJaNein(const JaNeinParameter& parameter);

    PruefErgebnis pruefe(const FormatPruefKontext& kontext, const IMetaDataValidierung& meta) const override;
    FormatTyp getTyp() const override { return FormatTyp::JaNein; }
    std::string konvertiere(std::string_view wert, const DarstellungsOptionen& darstellung, bool zuAnzeige,
                            IDefdatenSteuernummer* defdaten) const override;
    int vergleiche(std::string_view a, std::string_view b) const override;

private:
    std::string wertWahr_;
    std::string wertFalsch_;
};

}  // namespace varnekrules_54_0
