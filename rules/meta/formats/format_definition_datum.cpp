#include "rules/meta/formats/format_definition_datum.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

#include "rules/base/logging/validation_logger.h"
#include "rules/base/text/strings.h"
#include "rules/meta/darstellungs_optionen.h"
#include "rules/meta/formats/format_fehler.h"
#include "rules/meta/meta_data_validierung.h"
#include "rules/values/date_text/datum_bereich_text.h"
#include "rules/values/date_text/datum_parser.h"

namespace varnekrules_54_0 {
namespace {

using Id = RuntimeFormalErrorEnum;

/// The additional check refuses earlier dates.
constexpr int firstRecentYear = 1900;

/// How the reasons why a text is no date are reported, which depends on where the date stands.
struct UnreadableTexts {
    std::string_view errorKey;
    Id wrongForm;
    Id before1900;
    Id wrongMonth;
    Id noLeapYear;
    Id wrongDay;
};

constexpr UnreadableTexts singleDate{
    .errorKey = error_key::datumFormatFalsch,
    .wrongForm = Id::DatumFormatFalsch,
    .before1900 = Id::DatumVor1900,
    .wrongMonth = Id::DatumMonatFalsch,
    .noLeapYear = Id::DatumKeinSchaltjahr,
    .wrongDay = Id::DatumTagFalsch,
};
constexpr UnreadableTexts rangeStart{
    .errorKey = error_key::datumBereichFormatFalsch,
    .wrongForm = Id::DatumBereichFormatFalsch,
    .before1900 = Id::DatumBereichVor1900,
    .wrongMonth = Id::StartdatumMonatFalsch,
    .noLeapYear = Id::StartdatumKeinSchaltjahr,
    .wrongDay = Id::StartdatumTagFalsch,
};
constexpr UnreadableTexts rangeEnd{
    .errorKey = error_key::datumBereichFormatFalsch,
    .wrongForm = Id::DatumBereichFormatFalsch,
    .before1900 = Id::DatumBereichVor1900,
    .wrongMonth = Id::EnddatumMonatFalsch,
    .noLeapYear = Id::EnddatumKeinSchaltjahr,
    .wrongDay = Id::EnddatumTagFalsch,
};

/// A pattern as messages spell it: "TT.MM.JJJJ" for both "dd.MM.yyyy" and "d.M.yyyy".
std::string messageFormat(std::string pattern) {
    constexpr std::pair<std::string_view, std::string_view> replacements[] = {{"dd", "d"}, {"d", "TT"}, {"MM", "M"},
                                                                              {"y", "J"},  {"M", "MM"}, {"a", "AM/PM"}};
    for (const auto& [from, to] : replacements) {
        pattern = replaceAll(pattern, from, to);
    }
    return pattern;
}

std::optional<TimePoint> tryRead(const DatumParser& parser) {
    try {
        return parser.toTimeChecked();
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

bool isTooEarly(TimePoint time) {
    return time.date() <= Date(1583, 10, 15);
}

/// Words and reports the fault of one date or range.
struct DateReporter {
    const FormatPruefKontext& kontext;
    const std::string& displayPattern;
    bool zusatzPruefung;
    std::string_view rangeSeparator{};

    PruefErgebnis report(std::string_view errorKey, Id id, std::initializer_list<Platzhalter> details = {}) const {
        const std::string rangePattern = displayPattern + std::string(rangeSeparator) + displayPattern;
        std::string text = formalerFehlerText(id, {{"<dateFormat>", messageFormat(displayPattern)},
                                                   {"<timeIntervalFormat>", messageFormat(rangePattern)}});
        for (const auto& [name, wert] : details) {
            text = replaceAll(text, name, wert);
        }
        return meldeFormatFehler(errorKey, text, kontext);
    }

    PruefErgebnis reportUnreadable(const DatumParser& parser, const UnreadableTexts& texts) const {
        if (!parser.matches()) {
            return report(texts.errorKey, texts.wrongForm);
        }
        const int day = toInt(parser.partText(DatumFormatToken::day));
        const int month = toInt(parser.partText(DatumFormatToken::month));
        const int year = toInt(parser.partText(DatumFormatToken::year));
        return report(texts.errorKey, reason(day, month, year, texts),
                      {{"<dateStringDay>", intToString(day)},
                       {"<dateStringMonth>", intToString(month)},
                       {"<dateStringYear>", intToString(year)},
                       {"<dateString>", parser.getText()}});
    }

    Id reason(int day, int month, int year, const UnreadableTexts& texts) const {
        if (day == 0 || month == 0 || year == 0) {
            return texts.wrongForm;
        }
        if (zusatzPruefung && year < firstRecentYear) {
            return texts.before1900;
        }
        if (month > 12) {
            return texts.wrongMonth;
        }
        return day == 29 && month == 2 ? texts.noLeapYear : texts.wrongDay;
    }
};

}  // namespace

FormatDefinitionDatum::FormatDefinitionDatum(const DatumParameter& parameter)
    : pattern_(parameter.pattern),
      zusatzPruefung_(parameter.zusatzPruefung),
      teilbekanntheit_(parameter.teilbekanntheit) {
    describe(feldtyp::datum, pattern_, pattern_.size() - std::ranges::count(pattern_, '\''));
}

void FormatDefinitionDatum::describe(std::string_view typeName, std::string_view pattern, std::size_t length) {
    set(keys::feld::feldtyp, std::string(typeName));
    set(keys::feld::format, replaceChar(replaceChar(pattern, 'd', 'T'), 'y', 'J'));
    set(keys::feld::minLaenge, static_cast<int>(length));
    set(keys::feld::maxLaenge, static_cast<int>(length));
}

PruefErgebnis FormatDefinitionDatum::pruefe(const FormatPruefKontext& kontext, const IMetaDataValidierung& meta) const {
    if (kontext.getLogger().isDebugEnabled()) {
        kontext.getLogger().debug("Validiere Datum <###> .");
    }
    const DarstellungsOptionen& darstellung = kontext.getDarstellung();
    const std::string displayPattern = darstellung.getAnzeigeFormat(pattern_);
    const DateReporter reporter{kontext, displayPattern, zusatzPruefung_};

    DatumParser parser(kontext.getWert(), displayPattern);
    parser.prepareForYear(pattern_, darstellung.passtDatumFormat(pattern_), meta.getJahr());
    if (istTeilbekannt()) {
        if (!parser.matches()) {
            return reporter.report(error_key::datumFormatFalsch, Id::DatumFormatFalsch);
        }
        if (const Id id = parser.checkTeilbekanntheit(teilbekanntheit_); id != Id::KeinFehler) {
            return meldeFormatFehler(error_key::datumFalsch, formalerFehlerText(id), kontext);
        }
        parser.fillUnknownParts();
    }

    const std::optional<TimePoint> time = tryRead(parser);
    if (!time) {
        return reporter.reportUnreadable(parser, singleDate);
    }
    if (zusatzPruefung_ && time->date().year() < firstRecentYear) {
        return reporter.report(error_key::datumFalsch, Id::DatumVor1900);
    }
    return isTooEarly(*time) ? reporter.report(error_key::datumFalsch, Id::DatumVor1583) : PruefErgebnis::Gueltig;
}

std::string FormatDefinitionDatum::konvertiere(std::string_view wert, const DarstellungsOptionen& darstellung,
                                               bool zuAnzeige, IDefdatenSteuernummer* /*defdaten*/) const {
    if (wert.empty()) {
        return {};
    }
    return zuAnzeige ? darstellung.datumZuAnzeige(wert, pattern_, istTeilbekannt())
                     : darstellung.datumZuIntern(wert, pattern_, istTeilbekannt());
}

int FormatDefinitionDatum::vergleiche(std::string_view a, std::string_view b) const {
    return compare(DatumParser(a, pattern_).toTimeTeilbekannt(), DatumParser(b, pattern_).toTimeTeilbekannt());
}

FormatDefinitionDatumBereich::FormatDefinitionDatumBereich(const DatumBereichParameter& parameter)
    : FormatDefinitionDatum(DatumParameter{parameter.pattern, parameter.zusatzPruefung}),
      trenner_(parameter.trenner),
      option_(parameter.option) {
    const std::string rangePattern = getDatumFormat() + trenner_ + getDatumFormat();
    describe(feldtyp::datumBereich, rangePattern, rangePattern.size());
}

PruefErgebnis FormatDefinitionDatumBereich::pruefe(const FormatPruefKontext& kontext,
                                                   const IMetaDataValidierung& meta) const {
    const std::string_view wert = kontext.getWert();
    const DarstellungsOptionen& darstellung = kontext.getDarstellung();
    const std::string displayPattern = darstellung.getAnzeigeFormat(getDatumFormat());
    const std::string separator = darstellung.getBereichTrenner(trenner_);
    const DateReporter reporter{kontext, displayPattern, hatZusatzPruefung(), separator};

    if (wert.find(separator) == std::string_view::npos) {
        return reporter.report(error_key::datumBereichTrennerFehlt, Id::DatumBereichFormatFalsch);
    }
    if (const auto texts = splitDatumBereichText(wert, separator); texts.start.empty() || texts.end.empty()) {
        return reporter.report(error_key::datumBereichFormatFalsch, Id::DatumBereichFormatFalsch);
    }

    const auto parsers = makeDatumBereichParser(
        wert, separator, displayPattern, darstellung.passtDatumFormat(getDatumFormat()), meta.getJahr(), option_);
    const std::optional<TimePoint> start = tryRead(parsers.start);
    if (!start) {
        return reporter.reportUnreadable(parsers.start, rangeStart);
    }
    const std::optional<TimePoint> end = tryRead(parsers.end);
    if (!end) {
        return reporter.reportUnreadable(parsers.end, rangeEnd);
    }

    if (*end < *start) {
        return reporter.report(error_key::datumBereichNichtGueltig, Id::DatumBereichNichtGueltig);
    }
    if (hatZusatzPruefung() && start->date().year() < firstRecentYear) {
        return reporter.report(error_key::datumBereichDatumFalsch, Id::DatumBereichVor1900);
    }
    return isTooEarly(*start) ? reporter.report(error_key::datumBereichDatumFalsch, Id::DatumBereichVor1583)
                              : PruefErgebnis::Gueltig;
}

std::string FormatDefinitionDatumBereich::konvertiere(std::string_view wert, const DarstellungsOptionen& darstellung,
                                                      bool zuAnzeige, IDefdatenSteuernummer* /*defdaten*/) const {
    if (wert.empty()) {
        return {};
    }
    return zuAnzeige ? darstellung.bereichZuAnzeige(wert, getDatumFormat(), trenner_, option_)
                     : darstellung.bereichZuIntern(wert, getDatumFormat(), trenner_, option_);
}

int FormatDefinitionDatumBereich::vergleiche(std::string_view a, std::string_view b) const {
    return FormatDefinitionDatum::vergleiche(splitDatumBereichText(a, trenner_).start,
                                             splitDatumBereichText(b, trenner_).start);
}

}  // namespace varnekrules_54_0
