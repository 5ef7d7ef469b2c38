/*
 * Turns the keys of legal forms and religions into the wording that the forms print. Both lookups
 * search a constant table and fall back to one common text for an unknown key. For religions the
 * wording also depends on the year, and for the key "10" a companion field of the same data set
 * takes precedence over the table.
 */
#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

#include "tavozeb2/diagnostics/log.h"
#include "tavozeb2/print/attendants/basic_iterator_attendant.h"
#include "util/text/conversions.h"
#include "util/text/number_text.h"
#include "util/text/strings.h"

namespace tavo::print2 {
namespace {

// Serves as the result of a failed lookup and also as a table entry, where a religion has no
// wording for a period.
constexpr std::string_view unknownKey = "Schlüssel unbekannt";

struct Rechtsform {
    int key;
    std::string_view text;
};

// The search is linear and takes the first match, so the order is free but a key should occur
// once. Gaps such as 17 and 18 print as unknown. 0 must stay unused, because `getRechtsformText`
// uses it for values that are no number.
constexpr Rechtsform rechtsformen[] = {
    {11, "Hausgewerbetreibende oder gleichgestellte Person nach dem Heimarbeitergesetz"},
    {12,
     "Sonstige(r) Einzelgewerbetreibende(r) (außer Hausgewerbetreibende oder gleichgestellte Person nach dem "
     "Heimarbeitergesetz)"},
    {13, "Land- oder Forstwirt"},
    {14, "Angehörige(r) der freien Berufe"},
    {15, "Sonstige selbstständig tätige Person"},
    {16, "Person mit Beteiligungen an gewerbl. Personengesellschaften"},
    {19, "Sonstige natürliche Person"},
    {20, "Atypische stille Gesellschaft"},
    {21, "Offene Handelsgesellschaft"},
    {22, "Kommanditgesellschaft"},
    {23, "GmbH u. Co. KG"},
    {24, "GmbH u. Co. OHG"},
    {25, "Aktiengesellschaft u. Co. KG"},
    {26, "Aktiengesellschaft u. Co. OHG"},
    {27, "Gesellschaft des bürgerlichen Rechts"},
    {28, "Europäische wirtschaftliche Interessenvereinigung"},
    {29, "Sonstige Personengesellschaft (z.B. Grundstücksgemeinschaft o.Ä.)"},
    {31, "Aktiengesellschaft"},
    {32, "Kommanditgesellschaft auf Aktien"},
    {33, "Kolonialgesellschaft"},
    {34, "Bergrechtliche Gewerkschaft"},
    {35, "Gesellschaft mit beschränkter Haftung"},
    {36, "Europäische Aktiengesellschaft"},
    {37, "Unternehmergesellschaft (haftungsbeschränkt)"},
    {39, "Sonstige Kapitalgesellschaft"},
    {41, "Kreditgenossenschaft, die Kredite ausschließlich an ihre Mitglieder gewährt"},
    {42,
     "Zentralkasse, die Kredite ausschließlich an ihre Mitglieder gewährt und sich auf genossenschaftl. Aufgaben "
     "beschränkt"},
    {43, "Landwirtschaftl. Nutzungs- oder Verwaltungsgenossenschaft"},
    {44, "Realgemeinde"},
    {45, "SCE Europäische Genossenschaft"},
    {49, "Andere Erwerbs- oder Wirtschaftsgenossenschaft"},
    {51, "Versicherungsverein auf Gegenseitigkeit"},
    {59, "Sonstige juristische Person des privaten Rechts"},
    {61, "Nichtrechtsfähiger Verein, Anstalt, Stiftung oder anderes Zweckvermögen"},
    {71, "Staatsbank"},
    {72, "Öffentliche oder unter Staatsaufsicht stehende Sparkasse"},
    {73, "Sonstige Kreditanstalt des öffentlichen Rechts"},
    {74, "Öffentl.-rechtl. Versorgungs-, Verkehrs- oder Hafenbetrieb"},
    {79, "Sonstiger Betrieb gewerblicher Art von jur. Personen des öffentlichen Rechts"},
    {81, "Gebietskörperschaft"},
    {82, "Öffentl.-rechtl. Religionsgemeinschaft"},
    {83, "Sonstige juristische Personen des öffentlichen Rechts"},
    {91, "Ausländische Körperschaft"},
    {92, "Ausländische Personengesellschaft"},
    {99, "Sonstige ausländische Rechtsform"},
};

// One key with its two wordings, split at the year 2012. `introduced` is needed only where the
// older wording itself began at some year.
struct Religion {
    std::string_view key;
    std::string_view before2012;
    std::string_view since2012;
    /// 0 for a key that has always existed.
    int introduced = 0;

    // Key "24", introduced in 2006, is unknown in 2005, reads "jüdische Gemeinde Hamburg" from
    // 2006 to 2011 and "Jüdische Gemeinde Hamburg" from 2012 on. The check of the introduction
    // comes first, as the older wording would otherwise be returned for 2005 too.
    constexpr std::string_view textFor(int year) const {
        if (introduced != 0 && year < introduced) {
            return unknownKey;
        }
        return year < 2012 ? before2012 : since2012;
    }
};

/// With this key, a companion field may name the religion.
constexpr std::string_view otherReligion = "10";

// Keys are compared as text, so "1" does not find "01". An `unknownKey` in the second column means
// that the key has no wording before 2012, as for "25"; in the third it has none from 2012 on, as
// for "06".
constexpr Religion religions[] = {
    {"01", "evangelisch-lutherisch", "Evangelisch-lutherisch"},
    {"02", "evangelisch", "Evangelisch"},
    {"03", "römisch-katholisch", "Römisch-katholisch"},
    {"04", "altkatholisch", "Altkatholisch"},
    {"05", "evangelisch-reformiert", "Evangelisch-reformiert"},
    {"06", "evangelisch-uniert", unknownKey},
    {"07", "franz. reformiert", "Französisch-reformiert"},
    {"08", "israelitisch", unknownKey},
    {"09", "jüdisch", unknownKey},
    {otherReligion, "sonstige", "Sonstige"},
    {"11", "keine Religion", "nicht kirchensteuerpflichtig"},
    {"12", "israelitisch-württembergisch", "Israelitische Religionsgemeinschaft Württemberg"},
    {"13", "freireligiös - badisch", "Freireligiöse Landesgemeinde Baden"},
    {"14", "freireligiös - Pfalz", "Freireligiöse Landesgemeinde Pfalz"},
    {"15", "freireligiös - Mainz", "Freireligiöse Gemeinde Mainz"},
    {"16", "freie Religionsgemeinschaft Alzey", "Freie Religionsgemeinschaft Alzey"},
    {"17", "freireligiöse Gemeinde Offenbach", "Freireligiöse Gemeinde Offenbach"},
    {"18", "israelitische Kultussteuer Frankfurt", "Jüdische Gemeinde Frankfurt (Hessen)"},
    {"19", "israelitische Kultussteuer Land Hessen", "Jüdische Gemeinden im Landesverband Hessen"},
    {"20", "evangelisch-reformierte Kirche Bückeburg", "Evangelisch-reformierte Kirche Bückeburg", 2000},
    {"21", "evangelisch-reformierte Kirche Stadthagen", "Evangelisch-reformierte Kirche Stadthagen", 2000},
    {"22", "evangelisch-reformierte Gemeinde Göttingen", "Evangelisch-reformierte Gemeinde Göttingen", 2000},
    {"23", "jüdische Gemeinde Hannover", "Jüdische Gemeinde Hannover", 2000},
    {"24", "jüdische Gemeinde Hamburg", "Jüdische Gemeinde Hamburg", 2006},
    {"25", unknownKey, "Israelitische Religionsgemeinschaft Baden"},
    {"26", unknownKey, "Landesverband der israelitischen Kultusgemeinden in Bayern"},
    {"27", unknownKey, "Jüdische Kultusgemeinden Bad Kreuznach und Koblenz"},
    {"28", unknownKey, "Israelitisch (Saarland)"},
    {"29", unknownKey, "Nordrhein-Westfalen: Israelitisch (jüdisch)"},
};

/// A companion's number is that of its religion field plus 20. Empty for a field that has none.
std::string companionFieldId(std::string_view fieldId) {
    // Both ends belong to the range.
    struct Range {
        int first;
        int last;
    };
    // Written without the leading zero of the field names, because a leading zero would make them
    // octal literals.
    constexpr Range religionFields[] = {{100402, 100402}, {100410, 100421}, {101002, 101002}, {101010, 101021}};
    constexpr std::size_t digits = 7;

    const std::string name = util::substringAfterLast(fieldId, "/");
    // A name that is not seven characters long or does not start with '0' becomes 0, which lies in
    // none of the ranges and so leads to the empty result.
    const int number = name.size() == digits && name.starts_with('0') ? util::lexicalCastOrDefault(name, 0) : 0;
    const auto holdsNumber = [number](Range range) { return number >= range.first && number <= range.last; };
    // The padding restores the zero that the conversion to a number lost: "0100402" becomes
    // 100402, then 100422, then "0100422".
    return std::ranges::any_of(religionFields, holdsNumber) ? util::zeroPad(std::to_string(number + 20), digits) : "";
}

}  // namespace

std::string BasicIteratorAttendant::getRechtsformText(const DataField& field) const {
    const std::string& wert = field.getWert();
    // Text that is no integer becomes 0 and so ends as an unknown key. The test has to come first,
    // since the conversion itself is unchecked.
    const int key = util::isInteger(wert) ? util::toIntUnchecked(wert) : 0;
    const auto* rechtsform = std::ranges::find(rechtsformen, key, &Rechtsform::key);
    return std::string(rechtsform != std::end(rechtsformen) ? rechtsform->text : unknownKey);
}

std::string BasicIteratorAttendant::replaceReligionKey(FormatState& state, const DataField& field, int year) const {
    const DataSetServiceTaVoDataImpl* service = getDataSetService(state);
    if (service == nullptr) {
        return {};
    }
    zeb2::logDebug("Veranlagerungszeitraum fuer Religion: ", year);
    zeb2::logDebug("Religionskey wird ersetzt");

    const std::string_view key = field.getWert();
    // When the companion exists, its value is returned as it is, whatever the year. Without one
    // the lookup goes on in the table, where "10" gives "sonstige" before 2012 and "Sonstige" from
    // then on.
    if (key == otherReligion) {
        zeb2::logDebug("freieReligionField gelesen.");
        if (const auto companion = service->getDataField(companionFieldId(field.getFeldkennung()))) {
            return companion->getWert();
        }
    }
    // `year` matters only for a key that is found; any other key gives the unknown text for every
    // year.
    const auto* religion = std::ranges::find(religions, key, &Religion::key);
    return std::string(religion != std::end(religions) ? religion->textFor(year) : unknownKey);
}

}  // namespace tavo::print2
