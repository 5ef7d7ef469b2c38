#pragma once

#include <string>

#include "host/api/print/data_set_service.h"
#include "host/api/print/iterator_attendant.h"
#include "tavozeb2/print/formatter/formatter.h"

namespace tavo::print2 {

/// Fills the variables that a field's row prints: Sachbereich, Kennzahl, RABE mark, the formatted value, and the space
/// above the first row of a block or MZI. It also keeps the numbers of the current form, sub-area and MZI in local
/// variables. Whatever the state lacks is logged and passed over.
class BasicIteratorAttendant : public IteratorAttendant {
public:
    void onVordruckStart(FormatState& state, const FormatTemplate& vordruck, int nummer) override;
    void onBlockStart(FormatState& state) override;
    void onUntersachbereichStart(FormatState& state, int usbNummer) override;
    void onMziStart(FormatState& state, int mzi) override;

    /// Throws what the field's formatter throws.
    void onField(FormatState& state, const DataField& field) override;

    virtual businesslogic::formatter::FormattedValue formatValue(FormatState& state, const DataField& field) const;

    /// The legal form whose key the field holds.
    virtual std::string getRechtsformText(const DataField& field) const;

    /// The religion whose key the field holds, as the forms of `year` word it. Empty without a data-set service.
    virtual std::string replaceReligionKey(FormatState& state, const DataField& field, int year) const;

protected:
    /// Both are null, with an error in the log, when the state has none.
    static const DataSetServiceTaVoDataImpl* getDataSetService(FormatState& state);
    static FormatStateVariables* getVariables(FormatState& state, VariableScope scope);

    /// Empty when the engine does not tell it.
    static std::string getVeranlagungszeitraum(FormatState& state);

    /// Gives the next field the space above it.
    static void markFirstField(FormatStateVariables& locals);
};

}  // namespace tavo::print2
