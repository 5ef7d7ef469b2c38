#pragma once

#include <optional>
#include <string>

#include "rules/meta/formats/format_definition.h"
#include "rules/meta/formats/format_parameter.h"
#include "rules/values/errors/formale_fehler_constants.h"
#include "rules/values/number/rational_number.h"

namespace varnekrules_54_0 {

/// The format of a plain number or an amount of money.
class FormatDefinitionZahl final : public IFormatDefinition {
public:
    /// What can be wrong with a number, apart from having more digits than any may have.
    enum class Fault {
        UngueltigeZeichen = 1,
        ZuLang,
        MitVorzeichen,
        MitPlus,
        IstNull,
        FuehrendeNullen,
        HatDezimalTrenner,
        OhneDezimalTrenner,
        ZuvieleVorkommastellen,
        FalscheAnzahlNachkommastellen,
        NullMitVorzeichen,
        ZuKurz,
        ZuKlein,
        ZuGross,
    };

    /// The texts of the record must outlive the format. Throws std::runtime_error for a limit that is no number.
    explicit FormatDefinitionZahl(const ZahlParameter& parameter);

    PruefErgebnis pruefe(const FormatPruefKontext& kontext, const IMetaDataValidierung& meta) const override;
    std::string getNullWert(const IMetaDataValidierung& meta,
                            const DarstellungsInformation& information) const override;
    FormatTyp getTyp() const override { return FormatTyp::Zahl; }
    std::string konvertiere(std::string_view wert, const DarstellungsOptionen& darstellung, bool zuAnzeige,
                            IDefdatenSteuernummer* defdaten) const override;
    /// Throws std::runtime_error for a text that is no number.
    int vergleiche(std::string_view a, std::string_view b) const override;

    bool isVorzeichenErlaubt() const { return parameter_.vorzeichenErlaubt; }

    /// The finished message of a fault.
    std::string fehlerText(Fault fault, const FormatPruefKontext& kontext) const;

private:
    struct Digits;

    bool isWhole() const;
    bool hasFixedDecimals() const;

    std::optional<Fault> signFault(const Digits& number) const;
    std::optional<Fault> decimalsFault(const Digits& number) const;
    std::optional<Fault> digitsFault(const Digits& number) const;
    std::optional<Fault> limitsFault(std::string_view text) const;

    PruefErgebnis melde(Fault fault, const FormatPruefKontext& kontext) const;
    RuntimeFormalErrorEnum fehlerId(Fault fault) const;
    RuntimeFormalErrorEnum decimalsFehlerId() const;

    ZahlParameter parameter_;
    std::string zeroDecimals_;  ///< Empty unless the number of decimals is fixed.
    std::optional<RationalNumber> minWert_;
    std::optional<RationalNumber> maxWert_;
};

}  // namespace varnekrules_54_0
