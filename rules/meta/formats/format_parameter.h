#pragma once

#include <span>
#include <string_view>
#include <variant>

#include "rules/values/date_text/teilbekanntheit.h"
#include "rules/values/date_text/year_crossing.h"

// The settings of a field's format, one record per kind. Lengths count code points, and -1 means "no limit".

namespace varnekrules_54_0 {

using TextList = std::span<const std::string_view>;

/// A plain number or an amount of money.
struct ZahlParameter {
    bool vorzeichenErlaubt = false;
    bool nullErlaubt = true;
    bool fuehrendeNullenErlaubt = false;
    int vorkommastellen = -1;      ///< The most digits before the separator.
    int nachkommastellen = -1;     ///< The decimals required: exactly, or at least when a maximum is given.
    int maxNachkommastellen = -1;  ///< The most decimals.
    int checkedMinLaenge = -1;     ///< What the check demands.
    int minLaenge = -1;            ///< What the metadata answers.
    int checkedMaxLaenge = -1;
    int maxLaenge = -1;
    bool geldbetrag = false;
    std::string_view minWert{};  ///< A decimal text with "."; empty for none.
    std::string_view maxWert{};
};

/// A free text.
struct StringParameter {
    int checkedMinLaenge = -1;  ///< What the check demands.
    int checkedMaxLaenge = -1;
    int minLaenge = 1;  ///< What the field's metadata answers.
    int maxLaenge = -1;
    std::string_view pattern{};     ///< The whole value must match it; empty for none.
    std::string_view fehlertext{};  ///< For a value that does not match; may hold "$Feld$" and "$Feld.Wert$".
    bool newlinesErlaubt = false;
    bool ohneInhaltspruefung = false;
};

/// A date; the pattern, such as "dd.MM.yyyy", is that of the internal form.
struct DatumParameter {
    std::string_view pattern;
    bool zusatzPruefung = false;  ///< Dates before 1900 are refused.
    Teilbekanntheit teilbekanntheit = Teilbekanntheit::Bekannt;
};

/// Two dates of one pattern, with a separator between them.
struct DatumBereichParameter {
    std::string_view pattern;
    bool zusatzPruefung = false;  ///< Ranges that start before 1900 are refused.
    std::string_view trenner = "-";
    YearCrossing option = YearCrossing::None;
};

/// A box that is ticked or left out.
struct JaParameter {
    std::string_view wertWahr;
};

/// A choice between yes and no.
struct JaNeinParameter {
    std::string_view wertWahr;
    std::string_view wertFalsch;
};

/// One of the predefined field types, such as "IBAN".
struct VordefiniertParameter {
    int minLaenge = -1;  ///< The lengths are checked for "EMail" only.
    int maxLaenge = -1;
    std::string_view feldtyp{};
};

/// A closed list of values.
struct EnumerationParameter {
    std::string_view fehlertext{};  ///< For a value outside the list; empty for the catalogue's text.
    TextList values{};
    TextList displayValues{};  ///< In the order of the values.
    TextList categoryNames{};
    TextList categoryTexts{};   ///< One row per value, one column per category name.
    std::string_view sValue{};  ///< The default value of an index field.
};

/// A list of suggestions; other texts are valid too.
struct OffeneEnumerationParameter {
    int maxLaenge = -1;
    TextList values{};
};

/// A closed list whose values are a column of one of the data type's tables.
struct TabellenEnumerationParameter {
    std::string_view fehlertext{};
    std::string_view table{};
    std::string_view keyColumn{};
    TextList categoryColumns{};
};

/// The settings of any format. The index of the alternative is the format's type code, 0 to 9.
using FormatParameter =
    std::variant<ZahlParameter, StringParameter, DatumParameter, DatumBereichParameter, JaParameter, JaNeinParameter,
                 VordefiniertParameter, EnumerationParameter, OffeneEnumerationParameter, TabellenEnumerationParameter>;

}  // namespace varnekrules_54_0
