/*
 * Runs a value through a format and hands back what was reported, so that format tests can be
 * written as tables. A list of settings becomes options, check makes one call of pruefe with fresh
 * results and a silent logger, and expectVerdicts repeats that for each row. The sample view
 * supplies both the context of the check and the named formats.
 */
#pragma once

#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

#include <gmock/gmock.h>

#include "rules/base/data/daten_impl.h"
#include "rules/base/data/ergebnis_facade.h"
#include "rules/base/logging/validation_logger.h"
#include "rules/meta/darstellungs_optionen.h"
#include "rules/meta/formats/format_definition.h"
#include "tests/support/sample_datenart.h"

namespace varnekrules_54_0::test {

using Settings = std::initializer_list<std::pair<std::string_view, std::string_view>>;

inline DarstellungsInformation information(Settings settings) {
    DarstellungsInformation result;
    for (const auto& [key, value] : settings) {
        result.setWert(key, value);
    }
    return result;
}

// 2020 is a leap year, which decides whether 29.02 without a year is a date.
inline DarstellungsOptionen options(Settings settings = {}) {
    return {'.', information(settings), 2020};
}

/// What a format made of a value. Key and text are empty when it reported nothing; the text calls the field "F".
struct Verdict {
    PruefErgebnis code;
    std::string key{};
    std::string text{};
};

inline Verdict check(const IFormatDefinition& format, std::string_view wert,
                     const DarstellungsOptionen& darstellung = options(), IDefdatenSteuernummer* defdaten = nullptr) {
    // Fixing the field's name to F keeps the expected messages independent of the identifier's
    // path.
    struct NamedF : DatenImpl {
        std::string getFeldbezeichnung(const IIdentifier& /*identifier*/) const override { return "F"; }
    } daten;
    const RtExternalIdentifier identifier("/Antrag/F", 1, 1, noUsb);
    ErgebnisFacade ergebnis;
    LoggerImpl silence;
    const ValidationLogger logger(silence);

    Verdict verdict{
        format.pruefe({wert, identifier, ergebnis, false, darstellung, defdaten, logger, daten}, sampleView())};
    // Anything but Gueltig must leave exactly one entry, a hint included; with none, the loop
    // below does not run and key and text stay empty.
    EXPECT_EQ(ergebnis.getAnzahlFehler(), verdict.code == PruefErgebnis::Gueltig ? 0 : 1) << wert;
    for (const ErgebnisEintrag& eintrag : ergebnis.getEintraege()) {
        EXPECT_EQ(eintrag.regel, "formalePruefung");
        EXPECT_THAT(eintrag.text, testing::Not(testing::HasSubstr("<"))) << "a placeholder is left";
        verdict.key = eintrag.schluessel;
        verdict.text = eintrag.text;
    }
    return verdict;
}

/// A value with the error key it gets (none when it is valid) and a part of the message.
struct FormatCase {
    std::string_view wert;
    std::string_view key{};
    std::string_view textPart{};
};

inline void expectVerdicts(const IFormatDefinition& format, std::initializer_list<FormatCase> cases,
                           const DarstellungsOptionen& darstellung = options()) {
    for (const FormatCase& c : cases) {
        const Verdict verdict = check(format, c.wert, darstellung);
        EXPECT_EQ(verdict.key, c.key) << c.wert;
        // An empty textPart is contained in every text, so a row without one checks only the key.
        EXPECT_THAT(verdict.text, testing::HasSubstr(std::string(c.textPart))) << c.wert;
    }
}

// The name must be known to the sample view, as the result is dereferenced at once.
inline const IFormatDefinition& sampleFormat(std::string_view uniqueName) {
    return *sampleView().getFormatDefinition(uniqueName);
}

}  // namespace varnekrules_54_0::test
