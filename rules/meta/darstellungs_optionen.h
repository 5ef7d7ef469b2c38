#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "rules/base/darstellungs_information.h"
#include "rules/values/date_text/datum_darstellung.h"
#include "rules/values/date_text/year_crossing.h"

namespace varnekrules_54_0 {

/// The caller's display information, checked and resolved into typed settings for one data type.
class DarstellungsOptionen {
public:
    /// Takes the data type's decimal separator and year.
    /// Throws UngueltigeDarstellungsInformationException for a bad date setting or decimal separator.
    DarstellungsOptionen(char internerDezimalTrenner, DarstellungsInformation information, int year);

    /// The separator in use: the caller's if given, else the data type's.
    char getDezimalTrenner() const { return dezimalTrenner_; }
    char getInternerDezimalTrenner() const { return internerDezimalTrenner_; }
    /// The caller gave a separator.
    bool hatDezimalTrenner() const { return hatDezimalTrenner_; }
    /// 0 when the separator in use is ".", else 1.
    int getDezimalTrennerIndex() const { return dezimalTrenner_ == '.' ? 0 : 1; }
    /// The regular expression of the separator with that index.
    static constexpr std::string_view dezimalTrennerMuster(int index) { return index == 0 ? "\\." : ","; }

    /// The caller's texts; each is "null" when absent.
    const std::string& getWertWahr() const { return wertWahr_; }
    const std::string& getWertFalsch() const { return wertFalsch_; }
    const std::string& getWert(std::string_view key) const { return information_.getWert(key); }
    /// The first two again, as nothing when absent.
    std::optional<std::string_view> wertWahr() const { return given(wertWahr_); }
    std::optional<std::string_view> wertFalsch() const { return given(wertFalsch_); }

    bool isKonvertiereSteuernummer() const { return konvertiereSteuernummer_; }
    bool isKonvertiereEnumerationen() const { return konvertiereEnumerationen_; }

    /// As in DatumDarstellung; without any display information the pattern or text comes back unchanged and unread.
    std::string getAnzeigeFormat(std::string_view pattern) const;
    std::string datumZuIntern(std::string_view text, std::string_view pattern, bool partlyKnown) const;
    std::string datumZuAnzeige(std::string_view text, std::string_view pattern, bool partlyKnown) const;
    std::string bereichZuIntern(std::string_view text, std::string_view pattern, std::string_view separator,
                                YearCrossing crossing) const;
    std::string bereichZuAnzeige(std::string_view text, std::string_view pattern, std::string_view separator,
                                 YearCrossing crossing) const;

    /// As in DatumDarstellung.
    std::string getBereichTrenner(std::string_view separator) const { return datum_.getBereichTrenner(separator); }
    bool passtDatumFormat(std::string_view pattern) const { return datum_.istTagMonatMitPunkt(pattern); }
    int maxAnzeigeLaenge(std::string_view pattern) const { return datum_.maxAnzeigeLaenge(pattern); }
    int minAnzeigeLaenge(std::string_view pattern) const { return datum_.minAnzeigeLaenge(pattern); }
    int maxBereichAnzeigeLaenge(std::string_view pattern, std::string_view separator) const {
        return datum_.maxBereichAnzeigeLaenge(pattern, separator);
    }
    int minBereichAnzeigeLaenge(std::string_view pattern, std::string_view separator) const {
        return datum_.minBereichAnzeigeLaenge(pattern, separator);
    }

private:
    static std::optional<std::string_view> given(std::string_view text) {
        return text == "null" ? std::nullopt : std::optional(text);
    }

    DarstellungsInformation information_;
    DatumDarstellung datum_;
    std::string wertWahr_;
    std::string wertFalsch_;
    bool konvertiereSteuernummer_;
    bool konvertiereEnumerationen_;
    bool hatDezimalTrenner_;
    char internerDezimalTrenner_;
    char dezimalTrenner_;
};

}  // namespace varnekrules_54_0
