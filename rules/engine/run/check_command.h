#pragma once

#include <string_view>

#include "rules/base/data/daten.h"
#include "rules/base/data/ergebnis.h"
#include "rules/base/logging/validation_logger.h"
#include "rules/engine/store/feld_werte_speicher.h"
#include "rules/engine/validation_parameters.h"
#include "rules/engine/validator_intern.h"
#include "rules/meta/darstellungs_optionen.h"
#include "rules/meta/meta_data_validierung.h"
#include "rules/values/text/legal_char_tester.h"

namespace varnekrules_54_0 {

/// The state of one validation run, and its first phase, the formal check. It copies the parameters and borrows
/// everything else.
class CheckCommand {
public:
    /// Throws `UngueltigeDarstellungsInformationException` for display settings that make no sense.
    CheckCommand(const IValidatorIntern& ruleSet, ValidationParameters parameters, const IMetaDataValidierung& meta,
                 ILogger& logger);
    /// A run over `daten` with the default parameters, at the current time.
    CheckCommand(const IValidatorIntern& ruleSet, const IMetaDataValidierung& meta, ILogger& logger,
                 const IDaten& daten);
    CheckCommand(const CheckCommand&) = delete;
    CheckCommand& operator=(const CheckCommand&) = delete;

    /// Checks every value of the store's data block against the metadata, reports the first fault of each, and stores
    /// the sound ones. To be called once.
    void runFormalCheck(IErgebnis& ergebnis);

    /// Adds a formal error, with the field's designation in place of "<fieldName>", unless the run's `Regelart` has
    /// none. The first also logs it.
    void reportFormalError(IErgebnis& ergebnis, const IIdentifier& input, std::string_view errorKey,
                           std::string_view text) const;
    void reportFormalErrorQuietly(IErgebnis& ergebnis, const IIdentifier& input, std::string_view errorKey,
                                  std::string_view text) const;

    FeldWerteSpeicher& getFeldWerteSpeicher() { return store_; }

protected:
    const IValidatorIntern& ruleSet_;
    const IMetaDataValidierung& meta_;
    ValidationLogger logger_;
    ValidationParameters parameters_;
    DarstellungsOptionen options_;
    FeldWerteSpeicher store_;
    /// How many of the formal errors leave their value usable.
    int nonBlockingFormalErrorCount_ = 0;

private:
    class FormalCheck;

    LegalCharTester legalChars_;
    bool reportFormalErrors_;
};

}  // namespace varnekrules_54_0
