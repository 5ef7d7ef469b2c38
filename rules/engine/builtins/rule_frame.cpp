/*
 * Lets a rule run only when the stored USB numbering has its index fields complete; otherwise the
 * reason is reported before the answer `false`.
 */
#include "rules/engine/runtime_controller.h"

namespace varnekrules_54_0 {

bool RuntimeController::isRuleEvaluable() const {
    if (usbIndexFieldsIncomplete()) {
        reportRuleNotEvaluated("Regel wird nicht ausgewertet, da nicht alle USB Index Felder korrekt angegeben sind.");
        return false;
    }
    return true;
}

bool RuntimeController::usbIndexFieldsIncomplete() const {
    return store_.getUsbNummerierung().usbIndexFieldsIncomplete();
}

}  // namespace varnekrules_54_0
