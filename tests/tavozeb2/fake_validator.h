/*
 * Plays the part of a rules validator: it answers metadata and values from members that a test
 * sets, records the input of a check and lets a script write the findings.
 */
#pragma once

#include <functional>
#include <map>
#include <string>

#include "rules/engine/tz_validator.h"
#include "tavozeb2/namespaces.h"
#include "tests/support/sample_datenart.h"

namespace tavo::zeb2 {

/// A validator for the sample data type, whose "rules" a test scripts.
struct FakeValidator : rules::ITZValidator {
    void checkAll(const rules::IDaten&, const rules::ApplicationConditions& conditions, rules::IErgebnis& ergebnis,
                  const rules::ValidationParameters& parameters, rules::ILogger&) const override {
        // Recorded before the script runs, so they can be inspected even if the script throws.
        lastConditions = conditions;
        lastParameters = parameters;
        script(ergebnis);
    }

    const rules::IMetaDatenartVZApp& getMetaDatenartVZApp() const override { return *meta; }

    boost::any getWert(std::string_view key) const override {
        const auto found = values.find(key);
        // A missing key gives an empty boost::any, not an exception.
        return found != values.end() ? found->second : boost::any();
    }

    // Not owned; a replacement must outlive its use here.
    const rules::IMetaDatenartVZApp* meta = &rules::test::sampleDatenart();
    std::map<std::string, boost::any, std::less<>> values;
    std::function<void(rules::IErgebnis&)> script = [](rules::IErgebnis&) {};
    // Mutable because checkAll is const.
    mutable rules::ApplicationConditions lastConditions;
    mutable rules::ValidationParameters lastParameters;
};

}  // namespace tavo::zeb2
