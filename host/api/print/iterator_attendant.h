#pragma once

#include <string>

#include "host/api/print/data_field.h"
#include "host/api/print/format_state.h"
#include "host/api/print/xml_config_component.h"

namespace tavo::print2 {

/// A form ("Vordruck") of the template.
struct FormatTemplate {
    std::string name{};
};

/// The base of attendants. An attendant accompanies the engine through the data of one block and fills the variables
/// that the next row prints. The events nest in the order given here; each does nothing unless overridden.
class IteratorAttendant : public XMLConfigComponent {
public:
    /// Once, before all other events.
    virtual void onStart(FormatState& /*state*/) {}

    virtual void onVordruckStart(FormatState& /*state*/, const FormatTemplate& /*vordruck*/, int /*nummer*/) {}
    virtual void onBlockStart(FormatState& /*state*/) {}
    virtual void onUntersachbereichStart(FormatState& /*state*/, int /*usbNummer*/) {}
    virtual void onMziStart(FormatState& /*state*/, int /*mzi*/) {}

    /// The local store of `state` is the field's overlay, and already holds the row's label.
    virtual void onField(FormatState& /*state*/, const DataField& /*field*/) {}
};

}  // namespace tavo::print2
