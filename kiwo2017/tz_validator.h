#pragma once

#include <memory>
#include <mutex>

#include "rules/engine/tz_validator.h"

namespace tavo_kiwo_2017 {

/// The validator of the 2017 wage-tax return. Making one costs nothing: the metadata and the rules are set up by the
/// first call that needs them.
class TZValidator_tavo_kiwo_2017 final : public varnekrules_54_0::ITZValidator {
public:
    TZValidator_tavo_kiwo_2017();
    ~TZValidator_tavo_kiwo_2017() override;

    /// Logs a failure of the run before it passes it on.
    void checkAll(const varnekrules_54_0::IDaten& daten, const varnekrules_54_0::ApplicationConditions& conditions,
                  varnekrules_54_0::IErgebnis& ergebnis, const varnekrules_54_0::ValidationParameters& parameters,
                  varnekrules_54_0::ILogger& logger) const override;
    const varnekrules_54_0::IMetaDatenartVZApp& getMetaDatenartVZApp() const override;
    boost::any getWert(std::string_view key) const override;

private:
    class Setup;

    const Setup& initOnce() const;

    mutable std::once_flag once_;
    mutable std::unique_ptr<const Setup> setup_;
};

/// A new validator, for callers outside the library. Give it back with `ReleaseTZValidator_tavo_kiwo_2017`.
[[gnu::visibility("default")]] const TZValidator_tavo_kiwo_2017* ErzeugeTZValidator_tavo_kiwo_2017();
/// Ignores null.
[[gnu::visibility("default")]] void ReleaseTZValidator_tavo_kiwo_2017(const TZValidator_tavo_kiwo_2017* validator);

}  // namespace tavo_kiwo_2017
