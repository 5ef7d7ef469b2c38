/*
 * Computes the check digit of a tax number by the method its definition names and compares it with
 * the last digit. The factors, and for one method the summands, come from the definition; an
 * unknown method name makes the number invalid.
 */
#include "rules/values/verifiers/tax_number/pruefziffernverfahren.h"

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>

#include "rules/values/verifiers/ziffern.h"

namespace varnekrules_54_0 {
namespace {

constexpr std::size_t anzahlFaktoren = 12;

std::int64_t produktsumme(std::string_view nummer, std::span<const int> faktoren) {
    std::int64_t summe = 0;
    for (std::size_t i = 0; i < faktoren.size(); ++i) {
        summe += std::int64_t{faktoren[i]} * ziffer(nummer[i]);
    }
    return summe;
}

std::int64_t modifizierteProduktsumme(std::string_view nummer, std::span<const int> faktoren) {
    std::int64_t summe = 0;
    for (std::size_t i = 0; i < faktoren.size(); ++i) {
        const std::int64_t produkt = std::int64_t{faktoren[i]} * ziffer(nummer[i]);
        // A product above 9 counts as its last digit plus 1, whatever its tens digit: 18 gives 9,
        // and 28 also gives 9.
        summe += produkt > 9 ? produkt % 10 + 1 : produkt;
    }
    return summe;
}

int zweierSumme(std::string_view nummer, std::span<const int> faktoren, std::span<const int> summanden) {
    if (summanden.size() > faktoren.size()) {
        throw std::runtime_error(
            "Der Array mit den im Pruefziffernverfahren notwendigen Summanden ist laenger als der mit den Faktoren.");
    }
    int summe = 0;
    // Runs over the summands, so digits without one do not count towards the sum.
    for (std::size_t i = 0; i < summanden.size(); ++i) {
        const int stelle = letzteZiffer(std::int64_t{summanden[i]} + ziffer(nummer[i]));
        summe += einstelligeQuersumme(std::int64_t{faktoren[i]} * stelle);
    }
    return summe;
}

std::optional<int> erwartetePruefziffer(std::string_view nummer, const IPruefziffernverfahrenDefinition& verfahren) {
    const std::span faktoren = verfahren.getFaktoren();
    // The sums read one digit per factor, so the number must have at least twelve characters.
    if (faktoren.size() != anzahlFaktoren) {
        throw std::runtime_error(
            "Der Array mit den im Pruefziffernverfahren notwendigen Faktoren hat nicht die erwartete Laenge 12.");
    }
    const std::string_view bezeichnung = verfahren.getBezeichnung();
    if (bezeichnung == "11er-Verfahren") {
        return ergaenzung(produktsumme(nummer, faktoren), 11);
    }
    if (bezeichnung == "2er-Verfahren") {
        return ergaenzung(zweierSumme(nummer, faktoren, verfahren.getSummanden()), 10);
    }
    if (bezeichnung == "modifiziertes 11er-Verfahren") {
        return ergaenzung(modifizierteProduktsumme(nummer, faktoren), 10);
    }
    if (bezeichnung == "11er-Verfahren-NRW") {
        // A remainder of 10, as for the sum 120, equals no digit, so such a number is invalid.
        return static_cast<int>(produktsumme(nummer, faktoren) % 11);
    }
    return std::nullopt;
}

}  // namespace

bool pruefzifferStimmt(std::string_view steuernummer, const IPruefziffernverfahrenDefinition& verfahren) {
    // An empty optional is unequal to any number, which is how an unknown method fails.
    return erwartetePruefziffer(steuernummer, verfahren) == ziffer(steuernummer.back());
}

}  // namespace varnekrules_54_0
