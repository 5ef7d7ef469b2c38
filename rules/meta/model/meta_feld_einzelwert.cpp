// What a field does with a single value, outside any validation run: check it, convert it, say how long it is shown.

#include <algorithm>
#include <stdexcept>

#include "rules/base/data/daten_impl.h"
#include "rules/base/data/ergebnis_facade.h"
#include "rules/base/logging/validation_logger.h"
#include "rules/base/text/strings.h"
#include "rules/base/text/utf8.h"
#include "rules/meta/darstellungs_optionen.h"
#include "rules/meta/formats/format_definition_datum.h"
#include "rules/meta/getters.h"
#include "rules/meta/model/meta_datenart_vz_app.h"
#include "rules/meta/model/meta_feld.h"

namespace varnekrules_54_0 {
namespace {

// Values of these types are not checked by `validiere` unless it is given a `defdaten`.
bool needsDefdaten(std::string_view typeName) {
    return typeName == "Steuernummer" || typeName == "Laenderkuerzel" || typeName == "Bundesfinanzamtsnummer" ||
           typeName == "Bundessteuernummer";
}

// Must agree with the cases in `getAnzeigeLaenge`, which treats whatever is neither `Ja` nor
// `JaNein` as a date and would throw `std::bad_cast` for another format.
bool lengthDependsOnDisplay(FormatTyp typ) {
    return typ == FormatTyp::Datum || typ == FormatTyp::DatumBereich || typ == FormatTyp::Ja ||
           typ == FormatTyp::JaNein;
}

int codePoints(std::string_view text) {
    return static_cast<int>(utf8Length(text));
}

}  // namespace

// Has three outcomes: true for a valid value, `NichtPruefbar` when the type needs a `defdaten`
// that is not there, and an exception for an invalid value.
boost::any MetaFeld::validiere(const std::vector<boost::any>& params) const {
    if (params.empty()) {
        throw std::runtime_error("Unerwarteter Fehler beim Aufruf des internen Schluessels MetaFeld::KEY_Validierung.");
    }
    // Throws `boost::bad_any_cast` if the parameter is not a `std::string`.
    const auto& wert = boost::any_cast<const std::string&>(params[0]);
    // The parameter must hold exactly this pointer type; a pointer to a derived class is not
    // converted and throws. A null pointer counts as none given.
    auto* defdaten = params.size() > 1 ? boost::any_cast<IDefdatenSteuernummer*>(params[1]) : nullptr;
    if (defdaten == nullptr && needsDefdaten(valueOf(*format_, keys::feld::feldtyp))) {
        return ValidType::NichtPruefbar;
    }
    const RtExternalIdentifier identifier(info_.pfadName, 1, 1, 1);
    // Tests whether there is an error, not its text, so an error with an empty message still
    // counts.
    if (findeFehler(wert, identifier, erzeugeDarstellungsOptionen(nullptr), defdaten)) {
        throw std::runtime_error("Der Wert '" + wert + "' ist fuer das Feld '" + info_.pfadName + "' nicht gueltig.");
    }
    return true;
}

std::optional<std::string> MetaFeld::pruefeEinzelwert(std::string_view wert, const DarstellungsOptionen& darstellung,
                                                      IDefdatenSteuernummer* defdaten) const {
    return findeFehler(wert, RtExternalIdentifier(getName(), 1, 1, noUsb), darstellung, defdaten);
}

std::optional<std::string> MetaFeld::findeFehler(std::string_view wert, const IIdentifier& identifier,
                                                 const DarstellungsOptionen& darstellung,
                                                 IDefdatenSteuernummer* defdaten) const {
    // Results, logger and data are made afresh for each call, so a check sees no other values of a
    // data set and its entries go no further than this function.
    ErgebnisFacade ergebnis;
    LoggerImpl silence;
    const ValidationLogger logger(silence);
    const DatenImpl daten;
    const FormatPruefKontext kontext(wert, identifier, ergebnis, false, darstellung, defdaten, logger, daten);
    if (format_->pruefe(kontext, root_.getMetaDataValidierung()) != PruefErgebnis::Fehler) {
        return std::nullopt;
    }
    // Only the first entry is reported. This relies on the format having added one whenever it
    // answers `Fehler`. The text is copied out before `ergebnis` goes.
    return ergebnis.getEintraege().front().text;
}

std::string MetaFeld::konvertiereWert(std::string_view wert, const DarstellungsInformation* darstellung, bool zuAnzeige,
                                      IDefdatenSteuernummer* defdaten) const {
    // Comes before the check, so such a value is returned as it is, whatever the display
    // information says.
    if (info_.ohneInhaltspruefung) {
        return std::string(wert);
    }
    const DarstellungsOptionen options = erzeugeDarstellungsOptionen(darstellung);
    // The value is checked in the form it arrives in: on the way to the display that is the
    // default form, on the way back the displayed one. The conversion itself gets the caller's
    // options in both directions.
    const std::optional<std::string> error =
        zuAnzeige ? pruefeEinzelwert(wert, erzeugeDarstellungsOptionen(nullptr), defdaten)
                  : pruefeEinzelwert(wert, options, defdaten);
    if (error) {
        throw FormalUngueltigException("Der Wert '" + std::string(wert) +
                                       "' ist mit der gegebenen Darstellungsinformation formal ungueltig: " + *error);
    }
    return format_->konvertiere(wert, options, zuAnzeige, defdaten);
}

boost::any MetaFeld::getLaenge(std::string_view key, const std::vector<boost::any>& params) const {
    if (params.size() > 1) {
        throw std::runtime_error("Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter darf hoechstens 1 sein");
    }
    // For formats whose length does not depend on the display, a parameter is ignored without a
    // look at its type.
    if (params.empty() || !lengthDependsOnDisplay(format_->getTyp())) {
        return getWert(key);
    }
    const auto* information = boost::any_cast<DarstellungsInformation>(&params.front());
    if (information == nullptr) {
        throw std::runtime_error("Falscher Datentyp fuer Parameter (erwartet: DarstellungsInformation).");
    }
    return getAnzeigeLaenge(*information, key);
}

int MetaFeld::getAnzeigeLaenge(const DarstellungsInformation& information, std::string_view key) const {
    const DarstellungsOptionen options = erzeugeDarstellungsOptionen(&information);
    // Any other key is taken to ask for the shortest length.
    const bool longest = key == keys::feld::maxLaenge;
    if (format_->getTyp() == FormatTyp::Ja) {
        const auto yes = options.wertWahr();
        // There is just one text, so its length serves as both minimum and maximum. Without a text
        // in the options the format answers the requested key.
        return yes ? codePoints(*yes) : valueOf(*format_, Key<int>{key});
    }
    if (format_->getTyp() == FormatTyp::JaNein) {
        const int yes = codePoints(options.wertWahr().value_or(valueOf(*format_, keys::feld::wertWahr)));
        const int no = codePoints(options.wertFalsch().value_or(valueOf(*format_, keys::feld::wertFalsch)));
        // With "yes" and "no" the maximum is 3 and the minimum 2. A text missing from the options
        // was replaced by the format's own, each independently of the other.
        return longest ? std::max(yes, no) : std::min(yes, no);
    }
    // A date range passes this cast as well, so the range has to be told apart afterwards, before
    // the plain date lengths are used.
    const std::string& pattern = dynamic_cast<const FormatDefinitionDatum&>(*format_).getDatumFormat();
    if (const auto* range = dynamic_cast<const FormatDefinitionDatumBereich*>(format_.get())) {
        return longest ? options.maxBereichAnzeigeLaenge(pattern, range->getTrenner())
                       : options.minBereichAnzeigeLaenge(pattern, range->getTrenner());
    }
    return longest ? options.maxAnzeigeLaenge(pattern) : options.minAnzeigeLaenge(pattern);
}

int MetaFeld::getJahr() const {
    const std::string* vz = findValue(root_, keys::datenart::vz);
    // A root without this key gives `defaultJahr`.
    return vz != nullptr ? toInt(*vz) : defaultJahr;
}

DarstellungsOptionen MetaFeld::erzeugeDarstellungsOptionen(const DarstellungsInformation* information) const {
    // Reading the separator makes the field's keys if they are not there yet, so this must not be
    // called while `entity` is filling them. Null information stands for the default display.
    return {valueOf(entity(), keys::feld::dezimalTrenner),
            information != nullptr ? *information : DarstellungsInformation(), getJahr()};
}

}  // namespace varnekrules_54_0
