#pragma once

#include "rules/engine/applikations_bed.h"
#include "rules/engine/run/check_command.h"

namespace varnekrules_54_0 {

/// One validation of one data block: the formal check and then, if the mode allows, the rules.
class ValidationCommand : public CheckCommand {
public:
    using CheckCommand::CheckCommand;

    /// To be called once. Catches nothing; findings that were reported before an exception stay.
    void execute(const IDaten& daten, const ApplicationConditions& conditions, IErgebnis& ergebnis);

private:
    void runRules(IErgebnis& ergebnis);
    bool continueAfterFormalCheck(const IErgebnis& ergebnis) const;
};

}  // namespace varnekrules_54_0
