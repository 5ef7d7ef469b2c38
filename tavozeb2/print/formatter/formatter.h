#pragma once

#include <string>

#include "host/api/print/base_object.h"
#include "host/api/print/data_field.h"
#include "host/api/print/format_state.h"
#include "host/api/print_daten.h"
#include "tavozeb2/namespaces.h"

namespace tavo::print2::businesslogic::formatter {

/// What a formatter is given for one field.
struct FieldContext {
    const DataField& field;
    FormatState& state;
    /// The assessment year; empty when the engine does not tell it.
    std::string veranlagungszeitraum{};
    const iface::IPrintDaten* daten = nullptr;
};

/// A value as the running text shows it, and as the box beside its Kennzahl does.
struct FormattedValue {
    static FormattedValue both(const std::string& text) { return {text, text}; }

    std::string druckText{};
    std::string kennzahlText{};
};

/// Writes the values of one kind of field for the print. Formatters have no state, so one serves all threads.
class Formatter : public BaseObject {
public:
    virtual FormattedValue format(const FieldContext& context) const = 0;
};

/// Shows the value as it is stored.
class DefaultFormatter : public Formatter {
public:
    FormattedValue format(const FieldContext& context) const override {
        return FormattedValue::both(context.field.getWert());
    }
};

class StringFormatter final : public DefaultFormatter {};

}  // namespace tavo::print2::businesslogic::formatter
