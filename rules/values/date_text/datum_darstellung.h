#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/values/date_text/datum_format_token.h"
#include "rules/values/date_text/year_crossing.h"

namespace varnekrules_54_0 {

class DarstellungsInformation;

/// How the caller wants dates written, and the conversions between that form and the internal one.
/// Every `pattern` and `separator` below is the internal one of a field's format.
class DatumDarstellung {
public:
    /// Reads "DatumTrenner", "DatumBereichTrenner", "DatumReihenfolge" and "DatumNullenOptional"; `year` completes
    /// dates that have none. Throws `UngueltigeDarstellungsInformationException` for a bad value.
    DatumDarstellung(int year, const DarstellungsInformation& information);

    /// The display pattern.
    std::string getAnzeigeFormat(std::string_view pattern) const;
    /// What stands between the two dates of a displayed range.
    std::string getBereichTrenner(std::string_view separator) const;
    int bereichTrennerLaenge(std::string_view separator) const;
    /// A displayed date may end with a dot, as in "31.12.".
    bool istTagMonatMitPunkt(std::string_view pattern) const;

    /// The conversions throw `std::out_of_range` for a text that is no date of its pattern.
    std::string datumZuIntern(std::string_view text, std::string_view pattern, bool partlyKnown) const;
    std::string datumZuAnzeige(std::string_view text, std::string_view pattern, bool partlyKnown) const;
    std::string bereichZuIntern(std::string_view text, std::string_view pattern, std::string_view separator,
                                YearCrossing crossing) const;
    std::string bereichZuAnzeige(std::string_view text, std::string_view pattern, std::string_view separator,
                                 YearCrossing crossing) const;

    int maxAnzeigeLaenge(std::string_view pattern) const;
    int minAnzeigeLaenge(std::string_view pattern) const;
    int maxBereichAnzeigeLaenge(std::string_view pattern, std::string_view separator) const;
    int minBereichAnzeigeLaenge(std::string_view pattern, std::string_view separator) const;

private:
    struct RangeForm {
        std::string_view pattern;
        std::string_view separator;
    };

    void checkSeparators() const;
    void checkCombination() const;
    std::string convertRange(std::string_view text, RangeForm from, RangeForm to, YearCrossing crossing) const;

    std::optional<std::string> dateSeparator_;
    std::optional<std::string> rangeSeparator_;
    std::vector<DatumFormatToken> order_;  // all three of day, month and year, or none
    bool zerosOptional_;
    int year_;
};

}  // namespace varnekrules_54_0
