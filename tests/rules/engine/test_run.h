#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rules/base/data/ergebnis_facade.h"
#include "rules/engine/main_validator_controller.h"
#include "rules/engine/run/validation_command.h"
#include "tests/support/recording_logger.h"
#include "tests/support/sample_datenart.h"

namespace varnekrules_54_0::test {

/// "1,2" for the indices 1 and 2.
std::string indexList(std::span<const int> indices);

/// "Name[1,2]", and "Name[1,2]@3" in a sub-area.
std::string describe(const IIdentifier& identifier);
std::string describe(const RtInternalIdentifier& identifier);

/// The state of a rule that has no repetition of its own.
inline IterationState top() {
    return IterationState({noUsb, 1, 1});
}

/// The template of a text such as "Rate@-2@1@1-3@e@1". Its name is a unique name unless it begins with "/".
IdentifierTemplate field(std::string_view text);
/// The template bound to the sample metadata, as a rule set binds its templates.
IdentifierTemplate bound(const IdentifierTemplate& unbound);

/// A data block that yields its values in the order in which they were added, and designates them by `describe`.
class ListedDaten : public IDaten {
public:
    std::string getWert(const IIdentifier& identifier) const override;
    std::string getFeldbezeichnung(const IIdentifier& identifier) const override { return describe(identifier); }
    std::unique_ptr<IDatenIterator> createIterator() const override;
    void addWert(const IIdentifier& identifier, std::string wert) override;

private:
    std::vector<std::pair<RtExternalIdentifier, std::string>> values_;
};

/// A run over the sample data type. Add values and change the public members first; the first question runs the formal
/// check.
///
///     TestRun run;
///     run.add("Betrag", {1, 1}, "12.50");
///     run.controller().numberValue(state, field("Betrag@-2@1@1"));
class TestRun : private IValidatorIntern {
public:
    explicit TestRun(SampleVariant variant = SampleVariant::Standard) : TestRun(sampleView(variant)) {}
    explicit TestRun(const IMetaDataValidierung& view) : meta(view) { logger.enabled = false; }

    /// A field may be given by its unique name; the data block gets its path.
    TestRun& add(std::string_view name, std::vector<int> indices, std::string value, int usb = noUsb);

    MainValidatorController& controller();
    FeldWerteSpeicher& store();
    const std::vector<ErgebnisEintrag>& findings();
    /// The error keys and rule ids of the findings.
    std::vector<std::string> findingKeys();

    /// In place of all the above: a whole run with `rules` as its rule set.
    void execute(std::function<void(MainValidatorController&)> rules);

    const IMetaDataValidierung& meta;
    ValidationParameters parameters;
    ApplicationConditions conditions;
    RecordingLogger logger;
    ErgebnisFacade ergebnis;

private:
    void prepareRun(MainValidatorController& /*controller*/) const override {}
    void runRuleGroups(MainValidatorController& controller, const ValidationParameters& /*parameters*/) const override {
        rules_(controller);
    }
    ValidationCommand& checked();

    ListedDaten daten_;
    ValidationLogger validationLogger_{logger};
    std::function<void(MainValidatorController&)> rules_;
    std::optional<ValidationCommand> command_;
    std::optional<MainValidatorController> controller_;
};

}  // namespace varnekrules_54_0::test
