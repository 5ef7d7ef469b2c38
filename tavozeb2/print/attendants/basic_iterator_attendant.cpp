/*
 * Fills the local variables from which the template prints a field's row. The start events come
 * first: they store the current numbers and set a mark that the next field is the first of its
 * block or MZI. `onField` then uses up that mark for the extra space, and adds Sachbereich, RABE
 * mark and the value as its formatter words it. A missing scope or service is logged and does not
 * stop the printing.
 */
#include "tavozeb2/print/attendants/basic_iterator_attendant.h"

#include <string_view>

#include "tavozeb2/diagnostics/log.h"
#include "tavozeb2/print/data_set_lookup.h"
#include "tavozeb2/print/formatter/formatter_registry.h"
#include "tavozeb2/print/print_variables.h"

namespace tavo::print2 {
namespace {

using businesslogic::formatter::FormattedValue;
using businesslogic::formatter::FormatterRegistry;
using zeb2::logDebug;
using zeb2::logError;

// Shared state between the events: 1 from the start of a block or MZI until its first field has
// been handled, then 0.
constexpr std::string_view firstFieldMark = "setzeAbstandVorErstemFeld";

// A variant of `getVariables` for the local scope whose message says that the caller gives up.
FormatStateVariables* requireLocals(FormatState& state) {
    FormatStateVariables* locals = state.getVariables(VariableScope::Local);
    if (locals == nullptr) {
        logError("Kein lokaler Gueltigkeitsbereich fuer Variablen verfuegbar - Abbruch");
    }
    return locals;
}

void spaceFirstField(FormatState& state, FormatStateVariables& locals) {
    constexpr std::string_view spacingName = "layout.pdf.zeilenabstand.erstesFeldImBlock";
    constexpr std::string_view defaultSpacing = "5";
    // With two fields in a block, the first finds 1, gets the spacing and sets the mark to 0; the
    // second finds 0 and leaves here. A block start followed by an MZI start sets the mark twice,
    // yet only one field gets the space.
    if (locals.getIntVariable(firstFieldMark) != 1) {
        return;
    }
    const auto spacing = locals.getStringVariable(spacingName);
    if (!spacing) {
        logDebug("Abstandswert nicht als Variable '", spacingName,
                 "' in der Seitenbeschreibung definiert - ignoriere und benutze Default: ", defaultSpacing);
    }
    // The template's own spacing wins; "5" is used only when it defines none.
    locals.setStringVariable("haru.platzDavor", spacing ? *spacing : defaultSpacing);
    // Not in `locals`, which ends with this field.
    state.getScopeVariables(VariableScope::Local)->setIntVariable(firstFieldMark, 0);
}

// Empty for a field that is no RABE field, and also, with an error in the log, when the template
// does not define the mark. A missing definition thus costs the mark but not the row.
std::string rabeMark(const FormatStateVariables& locals, const DataField& field) {
    constexpr std::string_view markName = "k_rabe_markierung";
    if (!field.istRabeFeld()) {
        return {};
    }
    const auto mark = locals.getStringVariable(markName);
    if (!mark) {
        logError("Keine Definition fuer \"", markName, "\" gefunden");
    }
    return mark.value_or("");
}

void setAndLog(FormatStateVariables& locals, std::string_view name, std::string_view value) {
    locals.setStringVariable(name, value);
    logDebug('\t', name, "\t:\t", value);
}

}  // namespace

void BasicIteratorAttendant::onVordruckStart(FormatState& state, const FormatTemplate& vordruck, int nummer) {
    if (FormatStateVariables* locals = getVariables(state, VariableScope::Local)) {
        locals->setStringVariable("vordrucknr", std::to_string(nummer));
        locals->setStringVariable("vordruck.name", vordruck.name);
    }
}

void BasicIteratorAttendant::onBlockStart(FormatState& state) {
    if (FormatStateVariables* locals = requireLocals(state)) {
        markFirstField(*locals);
    }
}

void BasicIteratorAttendant::onUntersachbereichStart(FormatState& state, int usbNummer) {
    if (FormatStateVariables* locals = getVariables(state, VariableScope::Local)) {
        locals->setStringVariable("untersachbereich.aktuellerUSB", std::to_string(usbNummer));
    }
}

void BasicIteratorAttendant::onMziStart(FormatState& state, int mzi) {
    if (FormatStateVariables* locals = getVariables(state, VariableScope::Local)) {
        locals->setStringVariable("mzibereich.aktuellerMZI", std::to_string(mzi));
        markFirstField(*locals);
    }
}

// Without local variables there is nowhere to put the results, so the field is skipped before its
// formatter is called.
void BasicIteratorAttendant::onField(FormatState& state, const DataField& field) {
    FormatStateVariables* locals = requireLocals(state);
    if (locals == nullptr) {
        return;
    }
    const std::string& id = field.getFeldkennung();
    logDebug("Befuellung des Contexts mit Context-ID=", locals->getContextId(),
             "mit Werten aus Feld mit Kennung = ", id);
    spaceFirstField(state, *locals);

    // Set for every field, whether or not it has a Sachbereich of its own.
    locals->setStringVariable(getPrintOutput_VAR_FIELD_SBKEY(), "99");
    if (field.hatSachbereich()) {
        setAndLog(*locals, getPrintOutput_VAR_FIELD_SB(), field.getSachbereich());
    } else {
        logDebug("Kein Sachbereich fuer Feld mit ID=", id, " gesetzt");
    }
    locals->setStringVariable(getPrintOutput_VAR_FIELD_RABEMARKIERUNG(), rabeMark(*locals, field));

    // One call yields two texts: `druckText` is what the row shows, and `kennzahlText` is exported
    // only next to a Kennzahl.
    const FormattedValue value = formatValue(state, field);
    locals->setStringVariable(getPrintOutput_VAR_FIELD_VALUE(), value.druckText);
    if (field.hatKennzahl()) {
        setAndLog(*locals, getPrintOutput_VAR_FIELD_KZ(), field.getKennzahl());
        locals->setStringVariable(getPrintOutput_VAR_FIELD_KZVALUE(), value.kennzahlText);
    } else {
        logDebug("Keine Kennzahl fuer Feld mit ID=", id, " gesetzt");
    }
}

// The formatter is chosen by the field's format and also gets the state, the assessment period and
// the print data. Without a service it is still called, with a null pointer for the print data, so
// a formatter must be ready for that.
FormattedValue BasicIteratorAttendant::formatValue(FormatState& state, const DataField& field) const {
    const auto& formatter = FormatterRegistry::instance().getFormatter(field.getFeldformat());
    const DataSetServiceTaVoDataImpl* service = getDataSetService(state);
    if (service == nullptr) {
        logError("DataSetService nicht gefunden - wird ignoriert");
    }
    return formatter.format(
        {field, state, getVeranlagungszeitraum(state), service != nullptr ? service->getPrintDaten() : nullptr});
}

const DataSetServiceTaVoDataImpl* BasicIteratorAttendant::getDataSetService(FormatState& state) {
    return findDataSetService(state, "wird ignoriert");
}

FormatStateVariables* BasicIteratorAttendant::getVariables(FormatState& state, VariableScope scope) {
    FormatStateVariables* store = state.getVariables(scope);
    if (store == nullptr) {
        logError("Kann auf den Variablenspeicher mit Gueltigkeitsbereich ", static_cast<int>(scope),
                 " nicht zugreifen - wird ignoriert!");
    }
    return store;
}

// Looked up in the local scope and returned as text, so a caller that needs a number has to
// convert it.
std::string BasicIteratorAttendant::getVeranlagungszeitraum(FormatState& state) {
    return readText(state.getVariables(VariableScope::Local), variable::veranlagungszeitraum);
}

void BasicIteratorAttendant::markFirstField(FormatStateVariables& locals) {
    locals.setIntVariable(firstFieldMark, 1);
}

}  // namespace tavo::print2
