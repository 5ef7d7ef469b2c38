#pragma once

#include <map>
#include <string>
#include <vector>

#include "rules/base/data/daten_impl.h"
#include "rules/base/data/ergebnis_facade.h"
#include "rules/base/logging/logger.h"
#include "rules/engine/validation_parameters.h"
#include "rules/values/date/calendar.h"

namespace tavo_kiwo_2017::test {

/// Values by the unique names of their fields. In a change, the empty text takes a value away.
using Values = std::map<std::string, std::string>;

/// A return for March 2017 from Bavaria that no rule objects to, with `changes` applied.
Values soundReturn(const Values& changes = {});

/// A tax number of that Land which `check` takes for valid.
std::string taxNumberOf(int landNumber);

/// Writes the values as a qXML payload and reads that with the real reader.
varnekrules_54_0::DatenImpl readPayload(const Values& values);

struct CheckOptions {
    varnekrules_54_0::Regelart regelart = varnekrules_54_0::Regelart::All;
    varnekrules_54_0::TimePoint today = varnekrules_54_0::makeDate(10, 4, 2017);
    varnekrules_54_0::ILogger* logger = nullptr;
};

std::vector<varnekrules_54_0::ErgebnisEintrag> check(const Values& values, const CheckOptions& options = {});

/// Each finding as its rule id and the last step of its field, such as "150085066 Kz48".
std::vector<std::string> findings(const Values& values, const CheckOptions& options = {});

}  // namespace tavo_kiwo_2017::test
