/*
 * Holds the built-in rules of the sixteen Länder for these file numbers and answers lookups on
 * them. One constant table ties a Land's abbreviation and number to its digit counts, its kind of
 * check digit and its display pattern; a second lists ranges of tax office numbers. Lookups scan
 * the tables from the front. The display patterns are written in a short notation that is
 * translated into regular expressions on the first request for one and shared from then on.
 */
#include "rules/values/verifiers/file_number/ewaz_laender.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>

#include "rules/base/text/strings.h"

namespace varnekrules_54_0 {
namespace {

// Both alternatives hold seventeen digits and differ in where separators may stand and in the
// fixed 9. "|" splits the whole pattern, so "@BB" has to be repeated on either side. The digits
// shown must number `laenge` - 4 + `finanzamtStellen`, here 18 - 4 + 3 = 17.
constexpr std::string_view musterAllgemein = "ZZZ-ZZZ-ZZZZ-ZZZ-ZZZ-Z@BB|ZZZ-ZZZ-9ZZ-ZZZZ-ZZZ-Z@BB";
constexpr std::string_view musterBW = "ZZ-ZZZ-9-ZZZZZZ-ZZZ-Z@BB|ZZ-ZZZ-ZZZZ-ZZZ-ZZZ-Z@BB|ZZ-ZZZ-7-ZZZZZ-ZZZZ-Z@BB";
constexpr std::string_view musterHE = "ZZ-ZZZ-ZZZZ-ZZZ-ZZZ-Z@BB|ZZ-ZZZ-7-ZZZZZ-ZZZZ-Z@BB";
constexpr std::string_view musterNI = "ZZ-ZZZ-ZZZZ-ZZZ-ZZZ-Z@BB|ZZ-ZZZ-9ZZ-ZZZZ-ZZZ-Z@BB";
constexpr std::string_view musterNW = "ZZZ-ZZZ-Z-ZZZZZ-Z@BB";
constexpr std::string_view musterSteuernummer = "ZZ-ZZZ-ZZZZZ@BB";

// clang-format off
constexpr EWAzLand ewazLaender[] = {
    {"BW", 28, 2, 4, 18, EWAzArt::Quersummen,         musterBW},
    {"BY",  9, 3, 4, 18, EWAzArt::Absteigend,         musterAllgemein},
    {"BE", 11, 2, 0, 12, EWAzArt::Steuernummer,       musterSteuernummer},
    {"BB", 30, 3, 4, 18, EWAzArt::Absteigend,         musterAllgemein},
    {"HB", 24, 2, 0, 12, EWAzArt::Steuernummer,       musterSteuernummer},
    {"HH", 22, 2, 0, 12, EWAzArt::Steuernummer,       musterSteuernummer},
    {"HE", 26, 2, 4, 18, EWAzArt::Quersummen,         musterHE},
    {"MV", 40, 3, 4, 18, EWAzArt::Absteigend,         musterAllgemein},
    {"NI", 23, 2, 4, 18, EWAzArt::EinsDreiSieben,     musterNI},
    {"NW",  5, 3, 5, 14, EWAzArt::NordrheinWestfalen, musterNW},
    {"RP", 27, 3, 4, 18, EWAzArt::Absteigend,         musterAllgemein},
    {"SL", 10, 3, 4, 18, EWAzArt::Absteigend,         musterAllgemein},
    {"SN", 32, 3, 4, 18, EWAzArt::Absteigend,         musterAllgemein},
    {"ST", 31, 3, 4, 18, EWAzArt::Absteigend,         musterAllgemein},
    {"SH", 21, 2, 0, 12, EWAzArt::Steuernummer,       musterSteuernummer},
    {"TH", 41, 3, 4, 18, EWAzArt::Absteigend,         musterAllgemein},
};
// clang-format on

/// Both ends included.
struct Nummernbereich {
    int von;
    int bis;
};

// clang-format off
constexpr Nummernbereich ewazFinanzamtsnummern[] = {
    {1010, 1010}, {1055, 1055}, {1060, 1060},
    {1100, 1114}, {1116, 1127}, {1129, 1137}, {1139, 1190}, {1192, 1199},
    {2171, 2192},
    {2216, 2216},
    {2313, 2323}, {2326, 2331}, {2333, 2336}, {2338, 2338}, {2340, 2341}, {2343, 2361}, {2363, 2370}, {2375, 2376},
    {2378, 2379}, {2388, 2388},
    {2457, 2457}, {2477, 2477},
    {2601, 2647},
    {2701, 2702}, {2706, 2706}, {2708, 2710}, {2719, 2719}, {2722, 2724}, {2726, 2727}, {2729, 2732}, {2735, 2735},
    {2740, 2744},
    {2801, 2801}, {2804, 2812}, {2814, 2816}, {2818, 2823}, {2830, 2859}, {2861, 2865}, {2869, 2871}, {2874, 2874},
    {2876, 2891}, {2899, 2899},
    {3046, 3046}, {3048, 3053}, {3056, 3057}, {3061, 3062}, {3064, 3065},
    {3102, 3103}, {3105, 3108}, {3110, 3110}, {3112, 3112}, {3114, 3119},
    {3202, 3202}, {3204, 3204}, {3207, 3210}, {3213, 3214}, {3217, 3218}, {3220, 3220}, {3222, 3224}, {3227, 3228},
    {3232, 3232}, {3236, 3239},
    {4072, 4072}, {4075, 4075}, {4079, 4082}, {4084, 4084}, {4086, 4087}, {4090, 4090},
    {4151, 4151}, {4154, 4157}, {4159, 4159}, {4161, 4162}, {4165, 4166}, {4171, 4171},
    {5101, 5183},
    {5201, 5283},
    {5301, 5384},
    {9102, 9115}, {9117, 9117}, {9119, 9119}, {9121, 9121}, {9123, 9127}, {9131, 9132}, {9134, 9134}, {9138, 9142},
    {9151, 9154}, {9156, 9157}, {9159, 9159}, {9161, 9163}, {9168, 9171},
    {9201, 9208}, {9211, 9212}, {9216, 9218}, {9220, 9223}, {9227, 9231}, {9235, 9235}, {9241, 9241}, {9244, 9244},
    {9247, 9249}, {9252, 9252}, {9254, 9255}, {9257, 9259},
};
// clang-format on

template <typename Key>
const EWAzLand* findLand(Key EWAzLand::*spalte, Key key) {
    // `spalte` is a pointer to member used as the projection, so one search serves both the number
    // and the abbreviation.
    const EWAzLand* land = std::ranges::find(ewazLaender, key, spalte);
    return land == std::end(ewazLaender) ? nullptr : land;
}

std::map<std::string_view, CompiledPattern> compileMuster() {
    std::map<std::string_view, CompiledPattern> compiled;
    for (const EWAzLand& land : ewazLaender) {
        // Several Länder share one pattern text, which is compiled for the first of them. The keys
        // are views of string literals and stay valid.
        if (!compiled.contains(land.muster)) {
            compiled.emplace(land.muster, pseudoRegexToRegex(land.muster));
        }
    }
    return compiled;
}

}  // namespace

const EWAzLand& getEWAzLand(int nummer) {
    if (const EWAzLand* land = findLand(&EWAzLand::nummer, nummer)) {
        return *land;
    }
    // `EWAzVerifier::pruefe` asks `getLandeskuerzelFuerNummer` first, so that a value of no Land
    // ends in an error id and not here.
    throw std::out_of_range("invalid map<K, T> key");
}

const EWAzLand* findEWAzLand(std::string_view kuerzel) {
    return findLand(&EWAzLand::kuerzel, kuerzel);
}

std::string_view getLandeskuerzelFuerNummer(int nummer) {
    const EWAzLand* land = findLand(&EWAzLand::nummer, nummer);
    return land == nullptr ? std::string_view() : land->kuerzel;
}

const CompiledPattern& ewazMuster(const EWAzLand& land) {
    // Initialised once on first use, even with several threads, and constant afterwards, so it can
    // be read without a lock.
    static const auto compiled = compileMuster();
    // `at` throws `std::out_of_range` for a Land whose pattern text is not in the table.
    return compiled.at(land.muster);
}

bool istEWAzFinanzamt(int finanzamtsnummer) {
    // 1115 lies between the ranges 1100 to 1114 and 1116 to 1127 and is therefore not found.
    return std::ranges::any_of(ewazFinanzamtsnummern, [finanzamtsnummer](Nummernbereich bereich) {
        return bereich.von <= finanzamtsnummer && finanzamtsnummer <= bereich.bis;
    });
}

// "ZZ-9@BB" becomes "\d\d[ \/\.-]{0,1}9@[A-Z][A-Z]".
CompiledPattern pseudoRegexToRegex(std::string_view pseudoMuster) {
    std::string regex;
    for (const char c : pseudoMuster) {
        if (c == 'Z') {
            regex += R"(\d)";
        } else if (c == 'B') {
            regex += "[A-Z]";
        } else if (c == '-') {
            // The hyphen stands last in the brackets, where it means itself and not a range.
            regex += R"([ \/\.-]{0,1})";
        } else if (isDigit(c) || c == '@' || c == '|') {
            regex += c;
        } else {
            throw std::domain_error(std::string("Unhandled character in pseudo-regex encountered: '") + c + "'");
        }
    }
    return CompiledPattern(regex);
}

}  // namespace varnekrules_54_0
