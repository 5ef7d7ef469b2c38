/*
 * Decides, country by country, whether a VAT id without its country code is valid. The usual path
 * turns the text into digits, tests how many there are and compares a check digit or letter with
 * one calculated from the rest; the base class supplies Luhn sums and birth dates. Length tests
 * stand before cuts and indexing, since `substr` throws for a start past the end and reading a
 * missing digit is undefined. Where a remainder of 10 meets a single digit, the comparison fails;
 * a closing % 10 turns that 10 into 0 instead.
 */
#include "rules/values/verifiers/vat_id/laender_validatoren.h"

#include <span>
#include <string>

#include "rules/base/text/strings.h"
#include "rules/values/date/german_time.h"
#include "rules/values/verifiers/ziffern.h"

namespace varnekrules_54_0 {
namespace {

constexpr bool liegtIn(int zahl, int von, int bis) {
    return von <= zahl && zahl <= bis;
}

constexpr bool istEinesVon(char c, std::string_view zeichen) {
    return zeichen.find(c) != std::string_view::npos;
}

}  // namespace

bool AustriaValidator::pruefe(std::string_view nummer) const {
    if (!nummer.starts_with('U')) {
        return false;
    }
    const auto d = ziffern(nummer.substr(1));
    // For U12345675 the Luhn sum of 123456 is 1 + 4 + 3 + 8 + 5 + 3 = 24; adding 7 and 4 makes 35,
    // which lacks 5 to the next ten.
    return d.size() == 8 && d[7] == ergaenzung(luhnSumme(std::span(d).first(6)) + d[6] + 4, 10);
}

bool BelgienValidator::pruefe(std::string_view nummer) const {
    // The check number runs from 01 to 97, as a remainder of 0 gives 97. In 0123456749, 1234567
    // leaves 48, and 97 - 48 = 49.
    return istZiffernfolge(nummer, 10) && nummer[0] <= '1' &&
           toInt(nummer.substr(8)) == 97 - restModulo(nummer.substr(0, 8), 97);
}

bool BritannienValidator::pruefe(std::string_view nummer) const {
    if (nummer.size() == 5) {
        return istBehoerde(nummer);
    }
    // Twelve digits ending in 000 fail both conditions, for they are not nine digits either. The
    // branch digits take no part in the calculation.
    const bool hatZweigstelle = istZiffernfolge(nummer, 12) && !nummer.ends_with("000");
    return (hatZweigstelle || istZiffernfolge(nummer, 9)) && istUnternehmen(nummer.substr(0, 9));
}

bool BritannienValidator::istBehoerde(std::string_view nummer) {
    const std::string_view zahl = nummer.substr(2);
    return istZiffernfolge(zahl, 3) && nummer.starts_with(toInt(zahl) < 500 ? "GD" : "HA");
}

bool BritannienValidator::istUnternehmen(std::string_view nummer) {
    // The last two digits form one number, hence the weights 10 and 1. The stem 1234567 gives 112:
    // with 82 the sum is 194 = 2 * 97, and with 27 the second method holds, as 112 + 27 + 55 =
    // 194.
    const int summe = gewichteteSumme(ziffern(nummer), {8, 7, 6, 5, 4, 3, 2, 10, 1});
    const int stamm = toInt(nummer.substr(0, 7));
    if (summe % 97 == 0) {
        // Nine zeros would satisfy the modulus, so the sum 0 is refused.
        return summe != 0 && !liegtIn(stamm, 100'000, 999'999) && !liegtIn(stamm, 9'490'001, 9'700'000) &&
               !liegtIn(stamm, 9'990'001, 9'999'999);
    }
    return (summe + 55) % 97 == 0 && !liegtIn(stamm, 1, 1'000'000);
}

bool BulgarienValidator::pruefe(std::string_view nummer) const {
    const auto d = ziffern(nummer);
    if (d.size() == 9) {
        const int rest = gewichteteSumme(d, {1, 2, 3, 4, 5, 6, 7, 8}) % 11;
        // A remainder of 10 calls for the second weights: 00000004 gives 4 * 8 = 32, which leaves
        // 10, so 4 * 10 = 40 decides. It leaves 7, and 000000047 is valid.
        return d[8] == (rest < 10 ? rest : gewichteteSumme(d, {3, 4, 5, 6, 7, 8, 9, 10}) % 11 % 10);
    }
    if (d.size() != 10) {
        return false;
    }
    const bool person = beginntMitGeburtsdatum(nummer, {0, 20, 40}) &&
                        d[9] == gewichteteSumme(d, {2, 4, 8, 5, 10, 9, 7, 3, 6}) % 11 % 10;
    const bool auslaender = d[9] == gewichteteSumme(d, {21, 19, 17, 13, 11, 9, 7, 3, 1}) % 10;
    const bool sonstige = d[9] == ergaenzung(gewichteteSumme(d, {4, 3, 2, 7, 6, 5, 4, 3, 2}), 11);
    // Ten digits do not show which kind of holder they belong to, so one fitting rule is enough.
    return person || auslaender || sonstige;
}

bool DaenemarkValidator::pruefe(std::string_view nummer) const {
    const auto d = ziffern(nummer);
    // The check digit is part of the sum: 12345674 gives 106 + 4 = 110 = 10 * 11.
    return d.size() == 8 && d[0] != 0 && gewichteteSumme(d, {2, 7, 6, 5, 4, 3, 2, 1}) % 11 == 0;
}

bool DeutschlandValidator::pruefe(std::string_view nummer) const {
    const auto d = ziffern(nummer);
    return d.size() == 9 && (erlaubeFuehrendeNull_ || d[0] != 0) && erfuelltMod11Mod10(d);
}

bool EstlandValidator::pruefe(std::string_view nummer) const {
    const auto d = ziffern(nummer);
    return d.size() == 9 && nummer.starts_with("10") &&
           d[8] == ergaenzung(gewichteteSumme(d, {3, 7, 1, 3, 7, 1, 3, 7}), 10);
}

bool FinnlandValidator::pruefe(std::string_view nummer) const {
    const auto d = ziffern(nummer);
    return d.size() == 8 && d[7] == ergaenzung(gewichteteSumme(d, {7, 9, 10, 5, 8, 4, 2}), 11);
}

bool FrankreichValidator::pruefe(std::string_view nummer) const {
    if (nummer.size() != 11 || !istZiffernfolge(nummer.substr(2), 9)) {
        return false;
    }
    const std::string_view siren = nummer.substr(2);
    if (istZiffer(nummer[0]) && istZiffer(nummer[1])) {
        // This is the remainder of the siren with "12" written behind it, found without forming
        // the longer number. 123456789 leaves 39, and 3912 leaves 32, so 32123456789 is valid.
        return toInt(nummer.substr(0, 2)) == (restModulo(siren, 97) * 100 + 12) % 97;
    }
    constexpr std::string_view alphabet = "0123456789ABCDEFGHJKLMNPQRSTUVWXYZ";
    const std::size_t a = alphabet.find(nummer[0]);
    const std::size_t b = alphabet.find(nummer[1]);
    if (a == std::string_view::npos || b == std::string_view::npos) {
        return false;
    }
    // Numbers the keys without a gap: 0A to 9Z become 0 to 239, A0 to ZZ become 240 to 1055. Keys
    // of two digits have returned above, so b is at least 10 after a leading digit and the
    // subtraction cannot go below zero.
    const auto schluessel = static_cast<int>(istZiffer(nummer[0]) ? 24 * a + b - 10 : 34 * a + b - 100);
    return schluessel % 11 == (restModulo(siren, 11) + schluessel / 11 + 1) % 11;
}

bool GriechenlandValidator::pruefe(std::string_view nummer) const {
    const auto d = ziffern(nummer);
    return d.size() == 9 && d[8] == gewichteteSumme(d, {256, 128, 64, 32, 16, 8, 4, 2}) % 11 % 10;
}

bool IrlandValidator::pruefe(std::string_view nummer) const {
    if (nummer.size() != 8 && nummer.size() != 9) {
        return false;
    }
    // A letter stands for its position here.
    constexpr std::string_view buchstaben = "WABCDEFGHIJKLMNOPQRSTUV";
    int zuschlag = 0;
    if (nummer.size() == 9) {
        if (!liegtIn(nummer[8], 'A', 'I')) {
            return false;
        }
        zuschlag = 9 * static_cast<int>(buchstaben.find(nummer[8]));
    }
    // The old form has a capital letter in second place. A zero, the five digits after the letter
    // and then the first digit are calculated, so 1A23456 counts as 0234561.
    const bool alteForm = nummer.size() == 8 && istGrossbuchstabe(nummer[1]);
    const auto d =
        alteForm ? ziffern('0' + std::string(nummer.substr(2, 5)) + nummer[0]) : ziffern(nummer.substr(0, 7));
    // 1234567 gives 112, which leaves 20, the position of T. With a ninth character A it is 121,
    // which leaves 6, so 1234567FA is valid.
    return !d.empty() && nummer[7] == buchstaben[(gewichteteSumme(d, {8, 7, 6, 5, 4, 3, 2}) + zuschlag) % 23];
}

bool ItalienValidator::pruefe(std::string_view nummer) const {
    const auto d = ziffern(nummer);
    if (d.size() != 11) {
        return false;
    }
    const int amt = toInt(nummer.substr(7, 3));
    return (liegtIn(amt, 1, 100) || amt == 120 || amt == 121 || amt == 888 || amt == 999) &&
           d[10] == ergaenzung(luhnSumme(std::span(d).first(10)), 10);
}

bool KroatienValidator::pruefe(std::string_view nummer) const {
    const auto d = ziffern(nummer);
    return d.size() == 11 && erfuelltMod11Mod10(d);
}

bool LettlandValidator::pruefe(std::string_view nummer) const {
    const auto d = ziffern(nummer);
    if (d.size() != 11) {
        return false;
    }
    const int rest = gewichteteSumme(d, {9, 1, 4, 8, 3, 10, 2, 5, 7, 6}) % 11;
    // The first term serves the remainders 0 to 3, the second 5 to 10. For 4 they are -1 and 10,
    // which no digit equals.
    const bool juristischePerson = d[10] == 3 - rest || d[10] == 14 - rest;
    // The number of a natural person passes on its date of birth alone.
    return juristischePerson || istGueltigesDatum("ddMMyy", nummer.substr(0, 6));
}

bool LitauenValidator::pruefe(std::string_view nummer) const {
    const auto d = ziffern(nummer);
    if ((d.size() != 9 && d.size() != 12) || d[d.size() - 2] != 1) {
        return false;
    }
    // Both methods take their weights from one row, the second starting two places later.
    static constexpr int gewichte[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4};
    const auto rest = [&d](std::size_t start) {
        // For twelve digits the second method reads places 2 to 12, exactly to the end of the row,
        // so the row must not get shorter.
        return gewichteteSumme(d, std::span(gewichte).subspan(start, d.size() - 1)) % 11;
    };
    return d.back() == rest(0) || d.back() == rest(2) % 10;
}

bool LuxemburgValidator::pruefe(std::string_view nummer) const {
    // 123456 leaves 13 when divided by 89, so 12345613 is valid.
    return istZiffernfolge(nummer, 8) && toInt(nummer.substr(6)) == restModulo(nummer.substr(0, 6), 89);
}

bool MaltaValidator::pruefe(std::string_view nummer) const {
    const auto d = ziffern(nummer);
    // The check number lies between 1 and 37. 123456 gives 151, which leaves 3, so 12345634 is
    // valid.
    return d.size() == 8 && toInt(nummer.substr(0, 6)) > 100'000 &&
           toInt(nummer.substr(6)) == 37 - gewichteteSumme(d, {3, 4, 6, 7, 8, 9}) % 37;
}

bool NiederlandeValidator::pruefe(std::string_view nummer) const {
    // A wrong length, a suffix that is no number and the suffix 00 all become 0. Past the next
    // test the text has twelve characters, which the cuts below rely on.
    const int zusatz = nummer.size() == 12 ? tryParseInt(nummer.substr(10)).value_or(0) : 0;
    if (zusatz == 0) {
        return false;
    }
    const auto d = ziffern(nummer.substr(0, 9));
    if (!d.empty() && nummer[9] == 'B' && d[8] == gewichteteSumme(d, {9, 8, 7, 6, 5, 4, 3, 2}) % 11) {
        return true;
    }
    // An id of the newer kind may look just like a classic one.
    return liegtIn(zusatz, 2, 98) &&
           erfuelltMod97("NL" + std::string(nummer), "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ+*");
}

bool PolenValidator::pruefe(std::string_view nummer) const {
    const auto d = ziffern(nummer);
    // 123456789 gives 230, which leaves 10, so no tenth digit makes it valid.
    return d.size() == 10 && d[9] == gewichteteSumme(d, {6, 5, 7, 2, 3, 4, 5, 6, 7}) % 11;
}

bool PortugalValidator::pruefe(std::string_view nummer) const {
    const auto d = ziffern(nummer);
    return d.size() == 9 && d[8] == ergaenzung(gewichteteSumme(d, {9, 8, 7, 6, 5, 4, 3, 2}), 11) % 10;
}

bool RumaenienValidator::pruefe(std::string_view nummer) const {
    auto d = ziffern(nummer);
    if (d.size() < 5 || d.size() > 10) {
        return false;
    }
    // Padding on the left keeps the weights aligned with the end, and the size test above keeps
    // the count from wrapping. 12340 becomes 0000012340; its sum is 34, and 340 leaves 10, which
    // counts as 0.
    d.insert(d.begin(), 10 - d.size(), 0);
    return d[9] == 10 * gewichteteSumme(d, {7, 5, 3, 2, 1, 7, 5, 3, 2}) % 11 % 10;
}

bool SchwedenValidator::pruefe(std::string_view nummer) const {
    const auto d = ziffern(nummer);
    return d.size() == 12 && nummer.ends_with("01") && d[9] == ergaenzung(luhnSumme(std::span(d).first(9)), 10);
}

bool SlowakeiValidator::pruefe(std::string_view nummer) const {
    return istZiffernfolge(nummer, 10) && nummer[0] != '0' && istEinesVon(nummer[2], "234789") &&
           restModulo(nummer, 11) == 0;
}

bool SlowenienValidator::pruefe(std::string_view nummer) const {
    const auto d = ziffern(nummer);
    if (d.size() != 8 || d[0] == 0) {
        return false;
    }
    const int rest = gewichteteSumme(d, {8, 7, 6, 5, 4, 3, 2}) % 11;
    // Without the first test a remainder of 0 would ask for the digit 11 % 10 = 1. A remainder of
    // 1 asks for 0.
    return rest != 0 && d[7] == (11 - rest) % 10;
}

bool SpanienValidator::pruefe(std::string_view nummer) const {
    if (nummer.size() != 9 || !istZiffernfolge(nummer.substr(1, 7), 7)) {
        return false;
    }
    const char art = nummer.front();
    const char pruefzeichen = nummer.back();
    // One value serves both endings: 1234567 has the Luhn sum 26 and so the check digit 4, written
    // as 4 or as D, since J stands for 0. The first letter decides which ending is allowed.
    const int pruefziffer = ergaenzung(luhnSumme(ziffern(nummer.substr(1, 7))), 10);
    if (istZiffer(pruefzeichen)) {
        return istEinesVon(art, "ABCDEFGHJUV") && ziffer(pruefzeichen) == pruefziffer;
    }
    if (istEinesVon(art, "ABCDEFGHNPQRSW")) {
        return pruefzeichen == "JABCDEFGHI"[pruefziffer];
    }
    return istNatuerlichePerson(nummer);
}

bool SpanienValidator::istNatuerlichePerson(std::string_view nummer) {
    std::string zahl(nummer.substr(0, 8));
    switch (zahl[0]) {
        case 'K':
        case 'L':
        case 'M':
        case 'X': zahl[0] = '0'; break;
        case 'Y': zahl[0] = '1'; break;
        case 'Z': zahl[0] = '2'; break;
        default: break;
    }
    // Letters not replaced above are refused here, before the division. 12345678 leaves 14, the
    // position of Z; Y1234567 counts as 11234567, leaves 10 and needs an X.
    return istZiffer(zahl[0]) && nummer.back() == "TRWAGMYFPDXBNJZSQVHLCKE"[restModulo(zahl, 23)];
}

bool TschechienValidator::pruefe(std::string_view nummer) const {
    const auto d = ziffern(nummer);
    switch (d.size()) {
        case 8: return d[0] != 9 && d[7] == (11 - gewichteteSumme(d, {8, 7, 6, 5, 4, 3, 2}) % 11) % 10;
        case 9: return istPersonVor1954(nummer) || istSondernummer(nummer);
        case 10: return istPersonAb1954(nummer);
        default: return false;
    }
}

bool TschechienValidator::istPersonVor1954(std::string_view nummer) {
    // No check digit is calculated here; year and date decide alone. The 50 lets a month field of
    // 53 be read as March.
    return toInt(nummer.substr(0, 2)) < 54 && beginntMitGeburtsdatum(nummer, {0, 50});
}

bool TschechienValidator::istSondernummer(std::string_view nummer) {
    const auto d = ziffern(nummer);
    // The weight 0 keeps the leading 6 out of the sum: 60000001 gives 1 * 2 = 2 and so the check
    // digit 0.
    const int rest = gewichteteSumme(d, {0, 8, 7, 6, 5, 4, 3, 2}) % 11;
    // With a = 11 - rest the check digit is 9 - a for a from 1 to 9, 9 for a = 10 and 8 for a = 11; that is rest - 2
    // for a rest from 2 to 10, 9 for the rest 1 and 8 for the rest 0: (8 + rest) mod 10 throughout.
    return d[0] == 6 && d[8] == (8 + rest) % 10;
}

bool TschechienValidator::istPersonAb1954(std::string_view nummer) {
    const int jahr = toInt(nummer.substr(0, 2));
    // As 100 leaves the remainder 1, this also makes the sum of the five digit pairs a multiple of 11.
    return restModulo(nummer, 11) == 0 && (jahr >= 54 || jahr <= currentYear() % 100) &&
           beginntMitGeburtsdatum(nummer, {0, 20, 50, 70});
}

bool UngarnValidator::pruefe(std::string_view nummer) const {
    const auto d = ziffern(nummer);
    return d.size() == 8 && d[7] == ergaenzung(gewichteteSumme(d, {9, 7, 3, 1, 9, 7, 3}), 10);
}

bool ZypernValidator::pruefe(std::string_view nummer) const {
    // A cut from 0 shortens a brief text instead of throwing, so the length may be tested
    // afterwards.
    const auto d = ziffern(nummer.substr(0, 8));
    if (nummer.size() != 9 || d.empty() || d[0] == 7 || d[0] == 8 || nummer.starts_with("12")) {
        return false;
    }
    constexpr int ersatz[] = {1, 0, 5, 7, 9, 13, 15, 17, 19, 21};
    // Every other digit, from the first on, is replaced: 34567890 gives 7 + 4 + 13 + 6 + 17 + 8 +
    // 21 + 0 = 76, which leaves 24, the letter Y.
    const int summe = ersatz[d[0]] + d[1] + ersatz[d[2]] + d[3] + ersatz[d[4]] + d[5] + ersatz[d[6]] + d[7];
    return nummer[8] == 'A' + summe % 26;
}

}  // namespace varnekrules_54_0
