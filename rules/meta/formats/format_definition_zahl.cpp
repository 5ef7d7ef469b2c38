/*
 * Checks the text of a number or an amount against its settings, words and reports what is wrong,
 * and also converts, compares and supplies zero values. A check takes the text apart once, then
 * tests sign, decimals, digits and limits in that order, and the first finding ends it. Most
 * findings are a fault that selects a row of one table; the row gives the error key and, depending
 * on the settings, the catalogue text whose placeholders are then filled. The settings are
 * adjusted in the constructor and only read afterwards.
 */
#include "rules/meta/formats/format_definition_zahl.h"

#include <algorithm>
#include <variant>

#include "rules/base/text/strings.h"
#include "rules/meta/darstellungs_optionen.h"
#include "rules/meta/formats/format_fehler.h"
#include "rules/meta/meta_data_validierung.h"
#include "rules/values/number/zeb_rational_number.h"
#include "rules/values/text/zeb_string.h"

namespace varnekrules_54_0 {
namespace {

using Fault = FormatDefinitionZahl::Fault;
using Id = RuntimeFormalErrorEnum;

/// No number has more digits, whatever its format.
constexpr int maxDigits = 15;

/// The catalogue's text for a format that forbids a sign and for one that allows it.
struct Texts {
    // Must stay implicit: rows of the table pass a bare id such as Id::ZahlZuLang, which becomes a
    // pair with the same text for both cases.
    constexpr Texts(Id either) : Texts(either, either) {}
    constexpr Texts(Id withoutSign, Id withSign) : withoutSign(withoutSign), withSign(withSign) {}

    constexpr Id choose(bool signAllowed) const { return signAllowed ? withSign : withoutSign; }

    Id withoutSign;
    Id withSign;
};

/// For a plain number, the text that describes the decimals that its format asks for (decimalsFehlerId()).
struct DecimalsText {};
/// For a plain number, one pair of texts for a format without decimals and another for one with them.
struct WholeOrNot {
    Texts whole;
    Texts withDecimals;
};
using ZahlTexts = std::variant<Texts, DecimalsText, WholeOrNot>;

constexpr DecimalsText decimalsText;
constexpr Texts ohneCentFormat{Id::OhneCentFormatOhneVorzeichen, Id::OhneCentFormatMitVorzeichen};
constexpr Texts mitCentFormat{Id::MitCentFormatOhneVorzeichen, Id::MitCentFormatMitVorzeichen};
constexpr Texts istNull{Id::ZahlNichtGroesserNull, Id::ZahlNichtUngleichNull};

/// How a fault is reported: for a plain number and for an amount, which is "mit Cent" with two decimals.
struct FaultRow {
    Fault fault;
    std::string_view errorKey;
    ZahlTexts zahl;
    Texts ohneCent;
    Texts mitCent;
};

// Every fault has one row here, and rowOf() relies on that. The order of the rows is free, because
// they are found by their fault and not by position.
constexpr FaultRow faultRows[] = {
    {Fault::UngueltigeZeichen, error_key::zahlHatUngueltigeZeichen, decimalsText, ohneCentFormat, mitCentFormat},
    {Fault::ZuLang, error_key::zahlZuLang, Id::ZahlZuLang, Id::OhneCentZuLang, Id::MitCentZuLang},
    {Fault::MitVorzeichen, error_key::zahlMitVorzeichen, Id::ZahlMitVorzeichen, Id::OhneCentMitVorzeichen,
     Id::MitCentMitVorzeichen},
    {Fault::MitPlus, error_key::zahlMitPlus, Texts(Id::ZahlMitVorzeichen, Id::ZahlMitPlus),
     Texts(Id::OhneCentMitVorzeichen, Id::OhneCentMitPlus), Texts(Id::MitCentMitVorzeichen, Id::MitCentMitPlus)},
    {Fault::IstNull, error_key::zahlIstNull, istNull, istNull, istNull},
    {Fault::FuehrendeNullen, error_key::zahlHatFuehrendeNullen, Id::ZahlHatFuehrendeNullen,
     Id::OhneCentHatFuehrendeNullen, Id::MitCentHatFuehrendeNullen},
    {Fault::HatDezimalTrenner, error_key::zahlHatDezimalTrenner, Id::ZahlHatDezimalTrenner, ohneCentFormat,
     mitCentFormat},
    {Fault::OhneDezimalTrenner, error_key::zahlOhneDezimalTrenner, decimalsText, ohneCentFormat, mitCentFormat},
    {Fault::ZuvieleVorkommastellen, error_key::zahlZuvieleVorkommastellen,
     WholeOrNot{.whole = Texts(Id::ZahlZuvieleStellen, Id::ZahlZuvieleStellenMitVorzeichen),
                .withDecimals = Texts(Id::ZahlZuvieleVorkommastellen, Id::ZahlZuvieleVorkommastellenMitVorzeichen)},
     Texts(Id::OhneCentZuvieleStellen, Id::OhneCentZuvieleStellenMitVorzeichen),
     Texts(Id::MitCentZuvieleVorkommastellen, Id::MitCentZuvieleVorkommastellenMitVorzeichen)},
    {Fault::FalscheAnzahlNachkommastellen, error_key::zahlFalscheAnzahlNachkommastellen, decimalsText, ohneCentFormat,
     mitCentFormat},
    {Fault::NullMitVorzeichen, error_key::zahlNullEnthaeltVorzeichen, Id::ZahlNullEnthaeltVorzeichen,
     Id::OhneCentNullEnthaeltVorzeichen, Id::MitCentNullEnthaeltVorzeichen},
    {Fault::ZuKurz, error_key::zahlZuKurz, Id::ZahlZuKurz, Id::OhneCentZuKurz, Id::MitCentZuKurz},
    {Fault::ZuKlein, error_key::zahlZuKlein, Id::ZahlZuKlein, Id::OhneCentZuKlein, Id::MitCentZuKlein},
    {Fault::ZuGross, error_key::zahlZuGross, Id::ZahlZuGross, Id::OhneCentZuGross, Id::MitCentZuGross},
};

// Dereferences what find() answers without a test, so a new fault needs its row in the table
// first.
const FaultRow& rowOf(Fault fault) {
    return *std::ranges::find(faultRows, fault, &FaultRow::fault);
}

std::string_view feldtypOf(const ZahlParameter& parameter) {
    if (!parameter.geldbetrag) {
        return feldtyp::zahl;
    }
    // Any count but 0 selects the type with cents, -1 included.
    return parameter.nachkommastellen != 0 ? feldtyp::geldBetragMitCent : feldtyp::geldBetragOhneCent;
}

std::optional<RationalNumber> parseLimit(std::string_view text) {
    // An empty text means "no limit" and is kept from the parser.
    return text.empty() ? std::nullopt : std::optional(RationalNumber(text));
}

bool isDigits(std::string_view text) {
    // all_of() holds for an empty range, so the first test is what refuses "12," and ",5" once
    // they are split at the comma.
    return !text.empty() && std::ranges::all_of(text, isDigit);
}

}  // namespace

/// A number text taken apart: an optional sign, digits, and optionally the separator with more digits.
struct FormatDefinitionZahl::Digits {
    // The result borrows from the text, which must outlive it. With a comma as separator, "-12,50"
    // gives minus, "12" and "50", while "1,2,3" leaves "2,3" as its decimals and is refused.
    static std::optional<Digits> scan(std::string_view text, char separator) {
        Digits number{.plus = text.starts_with('+'), .minus = text.starts_with('-')};
        // Takes off one sign at most: "+-5" leaves "-5", which is no digit sequence.
        text.remove_prefix(number.plus || number.minus ? 1 : 0);
        const std::size_t point = text.find(separator);
        number.integer = text.substr(0, point);
        if (point != std::string_view::npos) {
            number.decimals = text.substr(point + 1);
            if (!isDigits(number.decimals)) {
                return std::nullopt;
            }
        }
        return isDigits(number.integer) ? std::optional(number) : std::nullopt;
    }

    // Missing decimals are an empty view, in which nothing but zeros is found either, so "0",
    // "000" and "0,00" are all zero. The sign plays no part.
    bool isZero() const {
        return integer.find_first_not_of('0') == std::string_view::npos &&
               decimals.find_first_not_of('0') == std::string_view::npos;
    }

    bool plus = false;
    bool minus = false;
    std::string_view integer{};
    std::string_view decimals{};
};

FormatDefinitionZahl::FormatDefinitionZahl(const ZahlParameter& parameter)
    : parameter_(parameter), minWert_(parseLimit(parameter.minWert)), maxWert_(parseLimit(parameter.maxWert)) {
    // A maximum alone means "from none up to the maximum": -1 and 3 become 0 and 3, so that a
    // message names 0 as the lower bound and not -1.
    if (parameter.nachkommastellen == -1 && parameter.maxNachkommastellen > 0) {
        parameter_.nachkommastellen = 0;
    }
    if (hasFixedDecimals()) {
        // Two fixed decimals give "00". The argument can be read here although parameter_ was
        // adjusted, because a fixed count is above 0 and thus was not changed.
        zeroDecimals_.assign(parameter.nachkommastellen, '0');
    }
    set(keys::feld::feldtyp, std::string(feldtypOf(parameter)));
    set(keys::feld::minLaenge, parameter.minLaenge);
    set(keys::feld::maxLaenge, parameter.maxLaenge);
    set(keys::feld::nachkommastellen, std::max(parameter.nachkommastellen, 0));
}

// With both counts at -1 a format is neither whole nor fixed; decimalsFault() then accepts any
// number of decimals.
bool FormatDefinitionZahl::isWhole() const {
    return parameter_.nachkommastellen == 0 && parameter_.maxNachkommastellen <= 0;
}

// The counts 2 and 2, or 2 and -1, are fixed; 2 and 4 are a range.
bool FormatDefinitionZahl::hasFixedDecimals() const {
    return parameter_.nachkommastellen > 0 &&
           (parameter_.maxNachkommastellen == parameter_.nachkommastellen || parameter_.maxNachkommastellen == -1);
}

PruefErgebnis FormatDefinitionZahl::pruefe(const FormatPruefKontext& kontext,
                                           const IMetaDataValidierung& /*meta*/) const {
    // The separator is that of the presentation, so the value is expected in its displayed form.
    // The later steps rely on the digits being proven here.
    const std::optional<Digits> number = Digits::scan(kontext.getWert(), kontext.getDarstellung().getDezimalTrenner());
    if (!number) {
        return melde(Fault::UngueltigeZeichen, kontext);
    }
    // A plus is refused even where signs are allowed; that setting changes only the wording.
    if (number->plus) {
        return melde(Fault::MitPlus, kontext);
    }
    // Sign and separator do not count: "-1234567890123,45" has 13 + 2 = 15 digits and passes. This
    // finding has no fault of its own, so it is reported without the table.
    if (number->integer.size() + number->decimals.size() > maxDigits) {
        const std::string text =
            formalerFehlerText(Id::ZahlStelligkeitZuLang, {{"<maxLength>", intToString(maxDigits)}});
        return meldeFormatFehler(error_key::stelligkeitZuLang, text, kontext);
    }
    if (const std::optional<Fault> fault = signFault(*number)) {
        return melde(*fault, kontext);
    }
    if (const std::optional<Fault> fault = decimalsFault(*number)) {
        return melde(*fault, kontext);
    }
    if (const std::optional<Fault> fault = digitsFault(*number)) {
        return melde(*fault, kontext);
    }
    if (const std::optional<Fault> fault = limitsFault(kontext.getWert())) {
        return melde(*fault, kontext);
    }
    return PruefErgebnis::Gueltig;
}

std::optional<Fault> FormatDefinitionZahl::signFault(const Digits& number) const {
    if (!number.minus) {
        return std::nullopt;
    }
    if (parameter_.vorzeichenErlaubt) {
        // Where zero is forbidden too, "-0" passes this step and is left for digitsFault() to
        // report as zero.
        return number.isZero() && parameter_.nullErlaubt ? std::optional(Fault::NullMitVorzeichen) : std::nullopt;
    }
    // Without signs, "-0" is reported as zero only for an amount that forbids zero; otherwise the
    // sign is the finding.
    return number.isZero() && !parameter_.nullErlaubt && parameter_.geldbetrag ? Fault::IstNull : Fault::MitVorzeichen;
}

std::optional<Fault> FormatDefinitionZahl::decimalsFault(const Digits& number) const {
    const int count = static_cast<int>(number.decimals.size());
    const int least = parameter_.nachkommastellen;
    // A fixed count may come with a maximum of -1, so the required count then serves as the upper
    // bound too.
    const int most = hasFixedDecimals() ? least : parameter_.maxNachkommastellen;
    if (count > 0 && isWhole()) {
        return Fault::HatDezimalTrenner;
    }
    if (count == 0 && least > 0) {
        return Fault::OhneDezimalTrenner;
    }
    // For two to four decimals, "1,5" fails here and "1,55" passes, while "1" has already been
    // answered above as lacking its separator.
    if (most > 0 && (count < least || count > most)) {
        return Fault::FalscheAnzahlNachkommastellen;
    }
    return std::nullopt;
}

std::optional<Fault> FormatDefinitionZahl::digitsFault(const Digits& number) const {
    // Leading zeros count as digits: with two allowed, "007" has too many digits and is not
    // reported for its zeros.
    if (parameter_.vorkommastellen >= 0 && std::ssize(number.integer) > parameter_.vorkommastellen) {
        return Fault::ZuvieleVorkommastellen;
    }
    // Comes before the test for leading zeros, so "00" is reported as zero where zero is
    // forbidden.
    if (!parameter_.nullErlaubt && number.isZero()) {
        return Fault::IstNull;
    }
    // The size test spares the single zero of "0" and "0,5".
    if (!parameter_.fuehrendeNullenErlaubt && number.integer.size() > 1 && number.integer.front() == '0') {
        return Fault::FuehrendeNullen;
    }
    return std::nullopt;
}

std::optional<Fault> FormatDefinitionZahl::limitsFault(std::string_view text) const {
    // ssize() is signed; with size(), a limit of -1 would turn into a huge unsigned number and
    // every text would be too short. Sign and separator count here: "-1,50" has length 5.
    if (std::ssize(text) < parameter_.checkedMinLaenge) {
        return Fault::ZuKurz;
    }
    if (parameter_.checkedMaxLaenge != -1 && std::ssize(text) > parameter_.checkedMaxLaenge) {
        return Fault::ZuLang;
    }
    // Both limits are inclusive: a value equal to one of them passes.
    if (minWert_ && RationalNumber(text) < *minWert_) {
        return Fault::ZuKlein;
    }
    if (maxWert_ && RationalNumber(text) > *maxWert_) {
        return Fault::ZuGross;
    }
    return std::nullopt;
}

PruefErgebnis FormatDefinitionZahl::melde(Fault fault, const FormatPruefKontext& kontext) const {
    return meldeFormatFehler(rowOf(fault).errorKey, fehlerText(fault, kontext), kontext);
}

std::string FormatDefinitionZahl::fehlerText(Fault fault, const FormatPruefKontext& kontext) const {
    const char separator = kontext.getDarstellung().getDezimalTrenner();
    // Every fault gets the full list, and a text uses just the placeholders that it names. The
    // limits are stored with a point and are shown with the separator of the presentation.
    const std::initializer_list<Platzhalter> platzhalter = {
        {"<decimalSeparator>", std::string(1, separator)},
        {"<decimalSeparatorInvalid>", separator == '.' ? "Kommata" : "Punkte"},
        {"<zeros>", zeroDecimals_},
        {"<numberOfDecimalPlaces>", intToString(parameter_.nachkommastellen)},
        {"<maxNumberOfDecimalPlaces>", intToString(parameter_.maxNachkommastellen)},
        {"<numberOfDigitsBeforeDecimalPoint>", intToString(parameter_.vorkommastellen)},
        {"<minLength>", intToString(parameter_.checkedMinLaenge)},
        {"<maxLength>", intToString(parameter_.checkedMaxLaenge)},
        {"<minValue>", replaceChar(parameter_.minWert, '.', separator)},
        {"<maxValue>", replaceChar(parameter_.maxWert, '.', separator)},
    };
    // The field name is filled in here because callers may use this message directly; when melde()
    // passes it on, meldeFormatFehler() looks for the name again.
    return ersetzeFeldName(formalerFehlerText(fehlerId(fault), platzhalter), kontext.getDaten(),
                           kontext.getIdentifier());
}

Id FormatDefinitionZahl::fehlerId(Fault fault) const {
    const FaultRow& row = rowOf(fault);
    const bool signAllowed = parameter_.vorzeichenErlaubt;
    if (parameter_.geldbetrag) {
        // Only exactly two decimals select the texts with cents, unlike in feldtypOf().
        return (parameter_.nachkommastellen == 2 ? row.mitCent : row.ohneCent).choose(signAllowed);
    }
    if (std::holds_alternative<DecimalsText>(row.zahl)) {
        return decimalsFehlerId();
    }
    if (const auto* texts = std::get_if<WholeOrNot>(&row.zahl)) {
        return (isWhole() ? texts->whole : texts->withDecimals).choose(signAllowed);
    }
    // The other two alternatives have returned by now, so get() cannot throw.
    return std::get<Texts>(row.zahl).choose(signAllowed);
}

Id FormatDefinitionZahl::decimalsFehlerId() const {
    if (isWhole()) {
        return Id::ZahlNichtGanzzahlig;
    }
    if (hasFixedDecimals()) {
        return parameter_.vorzeichenErlaubt ? Id::ZahlFormatMitVorzeichen : Id::ZahlFormatOhneVorzeichen;
    }
    // The last id is reached when the settings give neither a whole number, a fixed count nor a
    // maximum, as with -1 and -1.
    return parameter_.maxNachkommastellen > 0 ? Id::ZahlNachkommastellenVonBis : Id::ZahlKeineZahl;
}

std::string FormatDefinitionZahl::getNullWert(const IMetaDataValidierung& meta,
                                              const DarstellungsInformation& information) const {
    const DarstellungsOptionen darstellung(meta.getDezimalTrenner(), information, meta.getJahr());
    // The braces matter: they make a string of two characters, whereas parentheses would repeat
    // the separator '0' times, that is 48. Two fixed decimals and a comma give "0,00".
    return zeroDecimals_.empty() ? "0" : std::string{'0', darstellung.getDezimalTrenner()} + zeroDecimals_;
}

std::string FormatDefinitionZahl::konvertiere(std::string_view wert, const DarstellungsOptionen& darstellung,
                                              bool zuAnzeige, IDefdatenSteuernummer* /*defdaten*/) const {
    const char intern = darstellung.getInternerDezimalTrenner();
    const char shown = darstellung.getDezimalTrenner();
    // Only exchanges the separator and checks nothing: 1234.5 is shown as 1234,5 where the
    // presentation uses a comma.
    return zuAnzeige ? replaceChar(wert, intern, shown) : replaceChar(wert, shown, intern);
}

int FormatDefinitionZahl::vergleiche(std::string_view a, std::string_view b) const {
    // Compares by value, because as texts "10" would come before "9".
    return compare(RationalNumber(a), RationalNumber(b));
}

// Here rather than with its class, because the rule values know nothing of formats.
ZEBRationalNumber::ZEBRationalNumber(const ZEBString& text, const IFormatDefinition* format)
    : marks_{.invalid = text.isInvalid(), .empty = !text.hasValue()} {
    // An uncertain text is not parsed; the marks tell in which direction the real number may lie.
    if (text.isUncertain()) {
        // The cast yields null for a missing format as well as for one of another kind. Nothing is
        // then known about signs, so a smaller number stays possible; only a number format without
        // signs rules it out.
        const auto* zahl = dynamic_cast<const FormatDefinitionZahl*>(format);
        marks_.mayBeLarger = true;
        marks_.mayBeSmaller = zahl == nullptr || zahl->isVorzeichenErlaubt();
    } else if (!text.isInvalid()) {
        value_ = RationalNumber(text.getText());
    }
}

}  // namespace varnekrules_54_0
