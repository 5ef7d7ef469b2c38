/*
 * Cuts an iterator down to the largest positions in the store, the USB level by the field's form
 * and the rest from level 1 on, and tells whether anything was cut.
 */
#include "rules/base/text/field_path.h"
#include "rules/engine/runtime_controller.h"

namespace varnekrules_54_0 {

bool RuntimeController::boundByStoredMaxima(FieldInstanceIterator& iterator) const {
    // Two variables, because `||` between the calls would skip the index limits after a USB cut.
    const bool usbCut = boundUsbLevel(iterator);
    const bool indicesCut = iterator.limitFrom(store_, 1);
    return usbCut || indicesCut;
}

bool RuntimeController::boundUsbLevel(FieldInstanceIterator& iterator) const {
    if (!iterator.usbIsRange()) {
        return false;
    }
    const std::string_view form = firstPathSegment(meta_.getPfadName(iterator.getName()));
    return iterator.limitLevel(0, store_.maxUsbOfForms({&form, 1}));
}

}  // namespace varnekrules_54_0
