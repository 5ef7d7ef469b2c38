#pragma once

#include <string_view>

#include <boost/any.hpp>

#include "rules/base/data/daten.h"
#include "rules/base/data/ergebnis.h"
#include "rules/base/logging/logger.h"
#include "rules/engine/applikations_bed.h"
#include "rules/engine/validation_parameters.h"

namespace varnekrules_54_0 {

class IMetaDatenartVZApp;

/// The validator of one data type, as its callers see it. Any number of threads may use it at once.
class ITZValidator {
public:
    virtual ~ITZValidator() = default;

    /// Validates one data block; the arguments are borrowed for the call. Faults of the data are findings in
    /// `ergebnis`. An exception means that the validation could not be carried out.
    virtual void checkAll(const IDaten& daten, const ApplicationConditions& conditions, IErgebnis& ergebnis,
                          const ValidationParameters& parameters, ILogger& logger) const = 0;

    /// The data type's metadata, which live at least as long as the validator.
    virtual const IMetaDatenartVZApp& getMetaDatenartVZApp() const = 0;

    /// Answers the keys that identify the data type without building its metadata. Throws `std::runtime_error` for
    /// any other key.
    virtual boost::any getWert(std::string_view key) const = 0;
};

}  // namespace varnekrules_54_0
