#include "rules/meta/formats/format_definition_ja.h"

#include <algorithm>

#include "rules/meta/darstellungs_optionen.h"
#include "rules/meta/formats/format_fehler.h"

namespace varnekrules_54_0 {

FormatDefinitionJa::FormatDefinitionJa(const JaParameter& parameter) : wertWahr_(parameter.wertWahr) {
    set(keys::feld::feldtyp, std::string(feldtyp::ja));
    set(keys::feld::wertWahr, wertWahr_);
    set(keys::feld::minLaenge, static_cast<int>(wertWahr_.size()));
    set(keys::feld::maxLaenge, static_cast<int>(wertWahr_.size()));
}

PruefErgebnis FormatDefinitionJa::pruefe(const FormatPruefKontext& kontext,
                                         const IMetaDataValidierung& /*meta*/) const {
    const std::string_view yes = kontext.getDarstellung().wertWahr().value_or(wertWahr_);
    if (kontext.getWert() == yes) {
        return PruefErgebnis::Gueltig;
    }
    const std::string text =
        formalerFehlerText(RuntimeFormalErrorEnum::FeldJaFalsch, {{"<trueValue>", std::string(yes)}});
    return meldeFormatFehler(error_key::feldJaFalsch, text, kontext);
}

std::string FormatDefinitionJa::konvertiere(std::string_view wert, const DarstellungsOptionen& darstellung,
                                            bool zuAnzeige, IDefdatenSteuernummer* /*defdaten*/) const {
    const auto yes = darstellung.wertWahr();
    if (wert.empty() || !yes) {
        return std::string(wert);
    }
    return zuAnzeige ? std::string(*yes) : wertWahr_;
}

FormatDefinitionJaNein::FormatDefinitionJaNein(const JaNeinParameter& parameter)
    : wertWahr_(parameter.wertWahr), wertFalsch_(parameter.wertFalsch) {
    set(keys::feld::feldtyp, std::string(feldtyp::jaNein));
    set(keys::feld::wertWahr, wertWahr_);
    set(keys::feld::wertFalsch, wertFalsch_);
    set(keys::feld::minLaenge, static_cast<int>(std::min(wertWahr_.size(), wertFalsch_.size())));
    set(keys::feld::maxLaenge, static_cast<int>(std::max(wertWahr_.size(), wertFalsch_.size())));
}

PruefErgebnis FormatDefinitionJaNein::pruefe(const FormatPruefKontext& kontext,
                                             const IMetaDataValidierung& /*meta*/) const {
    const std::string_view yes = kontext.getDarstellung().wertWahr().value_or(wertWahr_);
    const std::string_view no = kontext.getDarstellung().wertFalsch().value_or(wertFalsch_);
    if (kontext.getWert() == yes || kontext.getWert() == no) {
        return PruefErgebnis::Gueltig;
    }
    const std::string text = formalerFehlerText(RuntimeFormalErrorEnum::FeldJaNeinFalsch,
                                                {{"<trueValue>", std::string(yes)}, {"<falseValue>", std::string(no)}});
    return meldeFormatFehler(error_key::feldJaNeinFalsch, text, kontext);
}

std::string FormatDefinitionJaNein::konvertiere(std::string_view wert, const DarstellungsOptionen& darstellung,
                                                bool zuAnzeige, IDefdatenSteuernummer* /*defdaten*/) const {
    if (wert.empty()) {
        return {};
    }
    const auto yes = darstellung.wertWahr();
    const auto no = darstellung.wertFalsch();
    if (yes && wert == (zuAnzeige ? wertWahr_ : *yes)) {
        return zuAnzeige ? std::string(*yes) : wertWahr_;
    }
    if (no && wert == (zuAnzeige ? wertFalsch_ : *no)) {
        return zuAnzeige ? std::string(*no) : wertFalsch_;
    }
    return std::string(wert);
}

int FormatDefinitionJaNein::vergleiche(std::string_view a, std::string_view b) const {
    return compare(a != wertWahr_, b != wertWahr_);
}

}  // namespace varnekrules_54_0
