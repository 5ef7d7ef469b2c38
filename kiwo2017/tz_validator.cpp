/*
 * Connects the validator interface to the rule set and the metadata. The first checkAll or
 * getMetaDatenartVZApp builds a Setup through initOnce, and later calls on the same validator
 * share it. Setup decides at construction whether the data type needs the ebilanz view. That one
 * decision governs both the metadata handed out and the way a check runs, either directly on the
 * caller's objects or through translating adapters. getWert does without the Setup.
 */
#include "kiwo2017/tz_validator.h"

#include <optional>

#include "kiwo2017/metadata/meta.h"
#include "kiwo2017/rules/rule_set.h"
#include "rules/engine/run/validation_command.h"
#include "rules/meta/adapters/ebilanz_daten.h"
#include "rules/meta/adapters/ebilanz_ergebnis.h"
#include "rules/meta/adapters/ebilanz_meta_datenart_vz_app.h"
#include "rules/meta/getters.h"

namespace tavo_kiwo_2017 {

using varnekrules_54_0::ApplicationConditions;
using varnekrules_54_0::IDaten;
using varnekrules_54_0::IErgebnis;
using varnekrules_54_0::ILogger;
using varnekrules_54_0::IMetaDatenartVZApp;
using varnekrules_54_0::ValidationParameters;

/// What a validator builds on first use and keeps unchanged from then on.
class TZValidator_tavo_kiwo_2017::Setup {
public:
    Setup() {
        if (varnekrules_54_0::findAnnotation(meta_, "_Cpp_point_colon_instead_substitute")) {
            ebilanzView_.emplace(meta_);
        }
    }

    const IMetaDatenartVZApp& metadata() const {
        return ebilanzView_ ? static_cast<const IMetaDatenartVZApp&>(*ebilanzView_) : meta_;
    }

    void check(const IDaten& daten, const ApplicationConditions& conditions, IErgebnis& ergebnis,
               const ValidationParameters& parameters, ILogger& logger) const {
        varnekrules_54_0::ValidationCommand command(ruleSet_, parameters, meta_.getMetaDataValidierung(), logger);
        if (!ebilanzView_) {
            return command.execute(daten, conditions, ergebnis);
        }
        // Both adapters get the same cache, and it is declared first so that it outlives them.
        varnekrules_54_0::EBilanzIdentifierCache cache;
        const varnekrules_54_0::EBilanzDaten translatedDaten(daten, cache);
        varnekrules_54_0::EBilanzErgebnis translatedErgebnis(ergebnis, cache);
        command.execute(translatedDaten, /*conditions=*/{}, translatedErgebnis);
    }

private:
    const Meta_tavo_kiwo_2017& meta_ = Meta_tavo_kiwo_2017::instance();
    R_tavo_kiwo_2017 ruleSet_;
    /// Only for a data type whose names hold substitutes for "." and ":".
    std::optional<varnekrules_54_0::EBilanzMetaDatenartVZApp> ebilanzView_;
};

TZValidator_tavo_kiwo_2017::TZValidator_tavo_kiwo_2017() = default;
// Defined here, where Setup is a complete type; std::unique_ptr could not delete it from the
// header.
TZValidator_tavo_kiwo_2017::~TZValidator_tavo_kiwo_2017() = default;

const TZValidator_tavo_kiwo_2017::Setup& TZValidator_tavo_kiwo_2017::initOnce() const {
    // If building the Setup throws, the flag stays unset and the next call tries again. Concurrent
    // first callers wait for the one that builds.
    std::call_once(once_, [this] { setup_ = std::make_unique<Setup>(); });
    return *setup_;
}

void TZValidator_tavo_kiwo_2017::checkAll(const IDaten& daten, const ApplicationConditions& conditions,
                                          IErgebnis& ergebnis, const ValidationParameters& parameters,
                                          ILogger& logger) const {
    // Stands outside the try, so a failure to build the Setup reaches the caller without a log
    // entry from here.
    const Setup& setup = initOnce();
    try {
        setup.check(daten, conditions, ergebnis, parameters, logger);
    } catch (const std::exception& error) {
        if (logger.isErrorEnabled()) {
            logger.error(std::string("Unerwarteter Fehler in Validator_tavo_kiwo_2017::checkAll(): ") + error.what());
        }
        throw;
    } catch (...) {
        // A CallerFailure would land here, because it does not derive from std::exception.
        if (logger.isErrorEnabled()) {
            logger.error("Unbekannte exception in Validator_tavo_kiwo_2017::checkAll().");
        }
        throw;
    }
}

const IMetaDatenartVZApp& TZValidator_tavo_kiwo_2017::getMetaDatenartVZApp() const {
    return initOnce().metadata();
}

boost::any TZValidator_tavo_kiwo_2017::getWert(std::string_view key) const {
    return getDatenartWert(key);
}

const TZValidator_tavo_kiwo_2017* ErzeugeTZValidator_tavo_kiwo_2017() {
    return new TZValidator_tavo_kiwo_2017;
}

void ReleaseTZValidator_tavo_kiwo_2017(const TZValidator_tavo_kiwo_2017* validator) {
    // Pairs with the new above, so that both run in this library rather than in the caller's
    // module.
    delete validator;
}

}  // namespace tavo_kiwo_2017
