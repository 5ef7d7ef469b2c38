#include "rules/meta/darstellungs_optionen.h"

#include <utility>

namespace varnekrules_54_0 {
namespace {

char readDezimalTrenner(const DarstellungsInformation& information) {
    const std::string& value = information.getWert("DezimalTrenner");
    if (value != "." && value != ",") {
        throw UngueltigeDarstellungsInformationException("Ungueltiger Dezimaltrenner '" + value +
                                                         "' in Darstellungsinformation.");
    }
    return value.front();
}

}  // namespace

DarstellungsOptionen::DarstellungsOptionen(char internerDezimalTrenner, DarstellungsInformation information, int year)
    : information_(std::move(information)),
      datum_(year, information_),
      wertWahr_(information_.getWert("WertWahr")),
      wertFalsch_(information_.getWert("WertFalsch")),
      konvertiereSteuernummer_(information_.getWert("KonvertiereSteuernummer") == "j"),
      konvertiereEnumerationen_(information_.getWert("KonvertiereEnumerationen") == "j"),
      hatDezimalTrenner_(information_.contains("DezimalTrenner")),
      internerDezimalTrenner_(internerDezimalTrenner),
      dezimalTrenner_(hatDezimalTrenner_ ? readDezimalTrenner(information_) : internerDezimalTrenner) {}

std::string DarstellungsOptionen::getAnzeigeFormat(std::string_view pattern) const {
    return datum_.getAnzeigeFormat(pattern);
}

std::string DarstellungsOptionen::datumZuIntern(std::string_view text, std::string_view pattern,
                                                bool partlyKnown) const {
    return information_.empty() ? std::string(text) : datum_.datumZuIntern(text, pattern, partlyKnown);
}

std::string DarstellungsOptionen::datumZuAnzeige(std::string_view text, std::string_view pattern,
                                                 bool partlyKnown) const {
    return information_.empty() ? std::string(text) : datum_.datumZuAnzeige(text, pattern, partlyKnown);
}

std::string DarstellungsOptionen::bereichZuIntern(std::string_view text, std::string_view pattern,
                                                  std::string_view separator, YearCrossing crossing) const {
    return information_.empty() ? std::string(text) : datum_.bereichZuIntern(text, pattern, separator, crossing);
}

std::string DarstellungsOptionen::bereichZuAnzeige(std::string_view text, std::string_view pattern,
                                                   std::string_view separator, YearCrossing crossing) const {
    return information_.empty() ? std::string(text) : datum_.bereichZuAnzeige(text, pattern, separator, crossing);
}

}  // namespace varnekrules_54_0
