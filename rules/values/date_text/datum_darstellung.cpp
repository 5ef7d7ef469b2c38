#include "rules/values/date_text/datum_darstellung.h"

#include <algorithm>
#include <iterator>

#include "rules/base/darstellungs_information.h"
#include "rules/base/text/strings.h"
#include "rules/values/date_text/date_pattern.h"
#include "rules/values/date_text/datum_bereich_text.h"
#include "rules/values/date_text/datum_parser.h"

namespace varnekrules_54_0 {
namespace {

using Token = DatumFormatToken;

[[noreturn]] void refuse(const std::string& message) {
    throw UngueltigeDarstellungsInformationException(message);
}

std::optional<std::string> setting(const DarstellungsInformation& information, std::string_view key) {
    const std::string& value = information.getWert(key);
    return value == "null" ? std::nullopt : std::optional(value);
}

std::vector<Token> readOrder(const std::optional<std::string>& letters) {
    if (!letters) {
        return {};
    }
    if (!std::ranges::is_permutation(*letters, std::string_view("TMJ"))) {
        refuse("Ungueltige Reihenfolge '" + *letters + "' fuer Datumsbestandteile.");
    }
    std::vector<Token> order;
    std::ranges::transform(*letters, std::back_inserter(order), Token::fromOrderLetter);
    return order;
}

bool readZerosOptional(const std::optional<std::string>& value) {
    if (value && value != "j" && value != "n") {
        refuse("Schluessel 'DatumNullenOptional' hat unzulaessigen Wert '" + *value + "'");
    }
    return value == "j";
}

std::string_view patternLetters(Token token, bool zerosOptional) {
    if (token == Token::year) {
        return "yyyy";
    }
    return token == Token::month ? monthPatternLetters(zerosOptional) : dayPatternLetters(zerosOptional);
}

std::string convertDate(std::string_view text, std::string_view from, std::string_view to, bool partlyKnown, int year) {
    DatumParser source(text, from);
    const std::vector<Token> unknownParts = partlyKnown ? source.fillUnknownParts() : std::vector<Token>();
    source.prepareForYear(from, /*align=*/true, year);
    DatumParser target(formatDate(source.toTimeIfMatching(), to), to);
    target.restoreUnknownParts(unknownParts);
    return target.getText();
}

int lengthWithoutQuotes(std::string_view pattern) {
    return static_cast<int>(std::ranges::count_if(pattern, [](char c) { return c != '\''; }));
}

}  // namespace

DatumDarstellung::DatumDarstellung(int year, const DarstellungsInformation& information)
    : dateSeparator_(setting(information, "DatumTrenner")),
      rangeSeparator_(setting(information, "DatumBereichTrenner")),
      order_(readOrder(setting(information, "DatumReihenfolge"))),
      zerosOptional_(readZerosOptional(setting(information, "DatumNullenOptional"))),
      year_(year) {
    checkSeparators();
    checkCombination();
}

void DatumDarstellung::checkSeparators() const {
    if (dateSeparator_ == " ") {
        refuse("Datumstrenner darf nicht das Leerzeichen sein");
    }
    if (dateSeparator_ && dateSeparator_->size() > 1) {
        refuse("Datumstrenner darf nur ein Zeichen umfassen ('" + *dateSeparator_ + "')");
    }
    if (rangeSeparator_ && rangeSeparator_->size() != 1) {
        refuse("DatumsBereichtrenner darf nur ein Zeichen umfassen");
    }
}

void DatumDarstellung::checkCombination() const {
    const bool hasOrder = !order_.empty();
    if (dateSeparator_.has_value() != hasOrder || rangeSeparator_.has_value() != hasOrder) {
        refuse(
            "Wenn fuer einen der Schluessel 'DatumTrenner', 'DatumBereichTrenner' oder 'DatumReihenfolge' ein Wert "
            "spezifiziert wird, muss fuer die anderen Schluessel auch ein Wert spezifiziert werden.");
    }
    if (zerosOptional_ && (!dateSeparator_ || dateSeparator_->empty())) {
        refuse("DatumNullenOptional gewaehlt, aber keinen DatumTrenner spezifiziert.");
    }
    if (dateSeparator_ && dateSeparator_ == rangeSeparator_) {
        refuse("DatumTrenner und DatumBereichTrenner muessen verschieden sein.");
    }
}

std::string DatumDarstellung::getAnzeigeFormat(std::string_view pattern) const {
    // A separator comes with an order, and optional zeros need both.
    if (!dateSeparator_ || pattern.find("HH") != std::string_view::npos) {
        return std::string(pattern);
    }
    std::vector<std::string> parts;
    for (const Token& token : order_) {
        if (token.occursIn(pattern)) {
            parts.emplace_back(patternLetters(token, zerosOptional_));
        }
    }
    return join(parts, *dateSeparator_);
}

std::string DatumDarstellung::getBereichTrenner(std::string_view separator) const {
    return rangeSeparator_.value_or(std::string(separator));
}

int DatumDarstellung::bereichTrennerLaenge(std::string_view separator) const {
    return static_cast<int>(getBereichTrenner(separator).size());
}

bool DatumDarstellung::istTagMonatMitPunkt(std::string_view pattern) const {
    return dateSeparator_ == "." && hasDayAndMonthOnly(pattern) &&
           (order_.front() == Token::day || order_.back() == Token::month);
}

std::string DatumDarstellung::datumZuIntern(std::string_view text, std::string_view pattern, bool partlyKnown) const {
    return convertDate(text, getAnzeigeFormat(pattern), pattern, partlyKnown, year_);
}

std::string DatumDarstellung::datumZuAnzeige(std::string_view text, std::string_view pattern, bool partlyKnown) const {
    return convertDate(text, pattern, getAnzeigeFormat(pattern), partlyKnown, year_);
}

std::string DatumDarstellung::bereichZuIntern(std::string_view text, std::string_view pattern,
                                              std::string_view separator, YearCrossing crossing) const {
    return convertRange(text, {getAnzeigeFormat(pattern), getBereichTrenner(separator)}, {pattern, separator},
                        crossing);
}

std::string DatumDarstellung::bereichZuAnzeige(std::string_view text, std::string_view pattern,
                                               std::string_view separator, YearCrossing crossing) const {
    return convertRange(text, {pattern, separator}, {getAnzeigeFormat(pattern), getBereichTrenner(separator)},
                        crossing);
}

std::string DatumDarstellung::convertRange(std::string_view text, RangeForm from, RangeForm to,
                                           YearCrossing crossing) const {
    const RangeEnds<std::string> texts = splitDatumBereichText(text, from.separator);
    const RangeEnds<int> years = rangeYears(from.pattern, texts, crossing, year_, istTagMonatMitPunkt(from.pattern));
    std::string converted = convertDate(texts.start, from.pattern, to.pattern, /*partlyKnown=*/false, years.start);
    converted += to.separator;
    converted += convertDate(texts.end, from.pattern, to.pattern, /*partlyKnown=*/false, years.end);
    return converted;
}

int DatumDarstellung::maxAnzeigeLaenge(std::string_view pattern) const {
    const std::string display = getAnzeigeFormat(pattern);
    return lengthWithoutQuotes(makeZerosMandatory(display)) + (istTagMonatMitPunkt(display) ? 1 : 0);
}

int DatumDarstellung::minAnzeigeLaenge(std::string_view pattern) const {
    return lengthWithoutQuotes(getAnzeigeFormat(pattern));
}

int DatumDarstellung::maxBereichAnzeigeLaenge(std::string_view pattern, std::string_view separator) const {
    return 2 * maxAnzeigeLaenge(pattern) + bereichTrennerLaenge(separator);
}

int DatumDarstellung::minBereichAnzeigeLaenge(std::string_view pattern, std::string_view separator) const {
    return 2 * minAnzeigeLaenge(pattern) + bereichTrennerLaenge(separator);
}

}  // namespace varnekrules_54_0
