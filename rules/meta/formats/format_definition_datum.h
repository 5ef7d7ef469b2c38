#pragma once

#include <string>

#include "rules/meta/formats/format_definition.h"
#include "rules/meta/formats/format_parameter.h"

namespace varnekrules_54_0 {

/// The format of a date, which may be partly known.
class FormatDefinitionDatum : public IFormatDefinition {
public:
    explicit FormatDefinitionDatum(const DatumParameter& parameter);

    PruefErgebnis pruefe(const FormatPruefKontext& kontext, const IMetaDataValidierung& meta) const override;
    FormatTyp getTyp() const override { return FormatTyp::Datum; }
    std::string konvertiere(std::string_view wert, const DarstellungsOptionen& darstellung, bool zuAnzeige,
                            IDefdatenSteuernummer* defdaten) const override;
    /// A partly known date orders after the last day that it may stand for.
    int vergleiche(std::string_view a, std::string_view b) const override;

    /// The pattern of the internal form, such as "yyyyMMdd".
    const std::string& getDatumFormat() const { return pattern_; }
    bool istTeilbekannt() const { return teilbekanntheit_ != Teilbekanntheit::Bekannt; }

protected:
    bool hatZusatzPruefung() const { return zusatzPruefung_; }
    /// Sets the settings that `getWert` answers.
    void describe(std::string_view typeName, std::string_view pattern, std::size_t length);

private:
    std::string pattern_;
    bool zusatzPruefung_;
    Teilbekanntheit teilbekanntheit_;
};

/// The format of a range of two fully known dates.
class FormatDefinitionDatumBereich final : public FormatDefinitionDatum {
public:
    explicit FormatDefinitionDatumBereich(const DatumBereichParameter& parameter);

    PruefErgebnis pruefe(const FormatPruefKontext& kontext, const IMetaDataValidierung& meta) const override;
    FormatTyp getTyp() const override { return FormatTyp::DatumBereich; }
    std::string konvertiere(std::string_view wert, const DarstellungsOptionen& darstellung, bool zuAnzeige,
                            IDefdatenSteuernummer* defdaten) const override;
    /// Ranges order by their start alone.
    int vergleiche(std::string_view a, std::string_view b) const override;

    /// What stands between start and end in the internal form.
    const std::string& getTrenner() const { return trenner_; }
    YearCrossing getBereichOption() const { return option_; }

private:
    std::string trenner_;
    YearCrossing option_;
};

}  // namespace varnekrules_54_0
