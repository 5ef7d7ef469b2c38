#pragma once

#include <string_view>

#include "rules/base/data/ergebnis.h"
#include "rules/base/logging/validation_logger.h"
#include "rules/engine/iteration/field_instance_iterator.h"
#include "rules/engine/iteration/group_instance_iterator.h"
#include "rules/engine/store/feld_werte_speicher.h"
#include "rules/engine/templates/identifier_template.h"
#include "rules/engine/validation_parameters.h"
#include "rules/meta/meta_data_validierung.h"
#include "rules/values/date/time_point.h"
#include "rules/values/validation_result.h"

namespace varnekrules_54_0 {

/// What a rule sees of the run: its context, all of which is borrowed, and the built-in operations over it.
class RuntimeController {
public:
    RuntimeController(IErgebnis& ergebnis, FeldWerteSpeicher& store, const ValidationLogger& logger,
                      const ValidationParameters& parameters, const IMetaDataValidierung& meta)
        : meta_(meta),
          ergebnis_(ergebnis),
          logger_(logger),
          parameters_(parameters),
          store_(store),
          referenzZeit_(parameters.referenzZeit) {}
    RuntimeController(const RuntimeController&) = delete;
    RuntimeController& operator=(const RuntimeController&) = delete;
    virtual ~RuntimeController() = default;

    const ValidationLogger& getValidationLogger() const { return logger_; }
    const FeldWerteSpeicher& getFeldWerteSpeicher() const { return store_; }

    /// Says why the current rule is skipped.
    virtual void reportRuleNotEvaluated(std::string_view reason) const = 0;

protected:
    const IMetaDataValidierung& meta_;
    IErgebnis& ergebnis_;
    const ValidationLogger& logger_;
    const ValidationParameters& parameters_;
    FeldWerteSpeicher& store_;
    TimePoint referenzZeit_;
};

}  // namespace varnekrules_54_0
