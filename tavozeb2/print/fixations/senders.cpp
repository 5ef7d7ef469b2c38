#include <initializer_list>
#include <optional>
#include <string>

#include "tavozeb2/diagnostics/log.h"
#include "tavozeb2/print/fixations/base_fixation2.h"
#include "tavozeb2/print/print_variables.h"
#include "util/text/number_text.h"
#include "util/text/strings.h"

namespace tavo::print2::businesslogic {
namespace {

/// The value of a field; nothing when the field is absent.
using Value = std::optional<std::string>;

/// Reads the fields of a block by their paths, or by suffixes of a base path.
class Fields {
public:
    explicit Fields(const DataSetServiceTaVoDataImpl& service, std::string_view basePath = {})
        : service_(service), basePath_(basePath) {}

    std::string pathOf(std::string_view suffix) const {
        return suffix.empty() ? std::string() : std::string(basePath_).append(suffix);
    }

    Value operator[](std::string_view suffix) const {
        const auto field = suffix.empty() ? nullptr : service_.getDataField(pathOf(suffix));
        return field ? Value(field->getWert()) : std::nullopt;
    }

private:
    const DataSetServiceTaVoDataImpl& service_;
    std::string_view basePath_;
};

/// `first`, then each of the others that is present, behind a blank.
std::string joined(const Value& first, std::initializer_list<Value> others) {
    std::string text = first.value_or("");
    for (const Value& other : others) {
        if (other) {
            text.append(" ").append(*other);
        }
    }
    return text;
}

std::string variableOf(const SenderSlot& slot, std::string_view part) {
    return ("export.absender." + std::to_string(slot.number) + '.').append(part);
}

struct AddressLines {
    std::string strasse{};
    std::string plzOrt{};
};

/// "Bezeichnung Vorname Name". Only a name brings about the trim, so a lone Bezeichnung keeps its blank.
std::string nameLine(const Value& bezeichnung, const Value& vorname, const Value& name) {
    const std::string text = (bezeichnung ? *bezeichnung + ' ' : "") + vorname.value_or("");
    return name ? util::trim(text + ' ' + *name) : text;
}

AddressLines addressLines(const Fields& fields, const SenderPaths& paths) {
    Value hausnummer = fields[paths.hausnummer];
    if (hausnummer) {
        hausnummer = util::normaliseNumberText(*hausnummer);
    }
    const std::string strasse = joined(fields[paths.strasse], {hausnummer, fields[paths.hausnummerZusatz]});
    const Value ort = fields[paths.ort];
    if (const Value plz = fields[paths.plz]) {
        return {strasse, joined(plz, {ort})};
    }
    if (const Value plz = fields[paths.auslandsPlz]) {
        return {strasse, joined(plz, {ort, fields[paths.land]})};
    }
    const Value postfachOrt = fields[paths.postfachOrt];
    const Value& zustellort = postfachOrt ? postfachOrt : ort;
    if (const Value plz = fields[paths.grosskundenPlz]) {
        return {strasse, joined(plz, {zustellort})};
    }
    if (const Value postfach = fields[paths.postfach]) {
        return {"Postfach " + *postfach, joined(fields[paths.postfachPlz], {zustellort})};
    }
    return {strasse, ""};
}

std::string nameLine(const Fields& fields, const StructuredSender& sender) {
    const StructuredSender::Person& person = sender.person;
    switch (sender.kind) {
        case PersonKind::FullName: return nameLine(fields[person.titel], fields[person.vorname], fields[person.name]);
        case PersonKind::Name:
        case PersonKind::OtherName: return fields[person.name].value_or("");
        case PersonKind::Bezeichnung: return fields[person.bezeichnung].value_or("");
    }
    return {};
}

AddressLines addressLines(const Fields& fields, const StructuredSender& sender) {
    const auto strasseOf = [&fields](const StructuredSender::Address& address) {
        return joined(fields[address.strasse], {fields[address.hausnummer], fields[address.hausnummerZusatz]});
    };
    if (const Value plz = fields[sender.inland.plz]) {
        return {strasseOf(sender.inland), joined(plz, {fields[sender.inland.ort]})};
    }
    if (const Value plz = fields[sender.ausland.plz]) {
        return {strasseOf(sender.ausland), joined(fields[sender.ausland.land], {plz, fields[sender.ausland.ort]})};
    }
    if (const Value postfach = fields[sender.postfach.postfach]) {
        return {"Postfach " + *postfach, joined(fields[sender.postfach.plz], {fields[sender.postfach.ort]})};
    }
    return {};
}

}  // namespace

void BaseFixation2::exportDataSupplier(FormatState& state, const SimplyTypedMap& parameters, SimplyTypedMap& exports,
                                       const SenderSlot& slot, const DataSupplierPaths& paths) {
    const DataSetServiceTaVoDataImpl* service = serviceForSender(state);
    if (service == nullptr) {
        return;
    }
    const auto text = [fields = Fields(*service)](std::string_view path) { return fields[path].value_or(""); };
    const std::string plz = text(paths.plz);
    exports.setStringVariable(variableOf(slot, "ueberschrift"), slot.heading);
    exports.setStringVariable(variableOf(slot, "name"), text(paths.name));
    exports.setStringVariable(variableOf(slot, "strasseMitHausNr"), text(paths.strasse));
    exports.setStringVariable(variableOf(slot, "plzort"), (plz.empty() ? "" : plz + ' ') + text(paths.ort));
    if (const std::string telefon = text(paths.telefon); !telefon.empty()) {
        exports.setStringVariable(variableOf(slot, "telefonnr"),
                                  readText(parameters, parameter::prefixTelefon) + telefon);
    }
    if (const std::string email = text(paths.email); !email.empty()) {
        exports.setStringVariable(variableOf(slot, "email"), readText(parameters, parameter::prefixEmail) + email);
    }
}

bool BaseFixation2::exportSender(FormatState& state, const SimplyTypedMap& parameters, SimplyTypedMap& exports,
                                 const SenderSlot& slot, const SenderPaths& paths) {
    const DataSetServiceTaVoDataImpl* service = serviceForSender(state);
    if (service == nullptr) {
        return false;
    }
    const Fields fields(*service);
    const Value bezeichnung = fields[paths.bezeichnung];
    const Value name = fields[paths.name];
    if (!bezeichnung && !name) {
        return false;
    }
    exports.setStringVariable(variableOf(slot, "name"), nameLine(bezeichnung, fields[paths.vorname], name));
    exports.setStringVariable(variableOf(slot, "ueberschrift"), slot.heading);

    const AddressLines address = addressLines(fields, paths);
    if (!address.strasse.empty()) {
        exports.setStringVariable(variableOf(slot, "strasseMitHausNr"), address.strasse);
    }
    exports.setStringVariable(variableOf(slot, "plzort"), address.plzOrt);
    exportContact(state, parameters, exports, slot, paths.telefon, paths.email);
    return true;
}

bool BaseFixation2::exportSenderBlock(FormatState& state, const SimplyTypedMap& parameters, SimplyTypedMap& exports,
                                      const SenderSlot& slot, const StructuredSender& sender) {
    const DataSetServiceTaVoDataImpl* service = serviceForSender(state);
    if (service == nullptr) {
        return false;
    }
    const Fields fields(*service, sender.basePath);
    exports.setStringVariable(variableOf(slot, "ueberschrift"), slot.heading);
    const std::string name = nameLine(fields, sender);
    if (name.empty()) {
        return false;
    }
    exports.setStringVariable(variableOf(slot, "name"), util::trim(name));

    const AddressLines address = addressLines(fields, sender);
    exports.setStringVariable(variableOf(slot, "strasseMitHausNr"), util::trim(address.strasse));
    exports.setStringVariable(variableOf(slot, "plzort"), util::trim(address.plzOrt));
    exportContact(state, parameters, exports, slot, fields.pathOf(sender.person.telefon),
                  fields.pathOf(sender.person.email));
    return true;
}

void BaseFixation2::exportTaxpayerNames(const DataSetServiceTaVoDataImpl& service, const SimplyTypedMap& parameters,
                                        SimplyTypedMap& exports) {
    const std::string nachnamePath = readText(parameters, parameter::nachname1);
    const std::string vornamePath = readText(parameters, parameter::vorname1);
    if (nachnamePath.empty() && vornamePath.empty()) {
        return;
    }
    const Fields fields(service);
    std::string names = util::trim(joined(fields[nachnamePath], {fields[vornamePath]}));
    if (!names.empty()) {
        const Value nachname = fields[readText(parameters, parameter::nachname2)];
        const Value vorname = fields[readText(parameters, parameter::vorname2)];
        if (nachname || vorname) {
            names = util::trim(joined(names + " und", {nachname, vorname}));
        }
    } else if (readText(parameters, parameter::nameOptional) != ja) {
        return zeb2::logError("Name(n) fuer Steuerpflichtige(r) nicht exportierbar! Entweder >", nachnamePath,
                              "< oder >", vornamePath, "< muss im Nutzdatensatz vorhanden sein.");
    }
    exports.setStringVariable(variable::steuernamen, names);
}

const DataSetServiceTaVoDataImpl* BaseFixation2::serviceForSender(FormatState& state) {
    const DataSetServiceTaVoDataImpl* service = getDataSetService(state);
    if (service == nullptr) {
        zeb2::logError("Absender kann nicht exportiert werden, da kein Zugriff auf Datenfeldservice!");
    }
    return service;
}

void BaseFixation2::exportContact(FormatState& state, const SimplyTypedMap& parameters, SimplyTypedMap& exports,
                                  const SenderSlot& slot, std::string_view phonePath, std::string_view emailPath) {
    exportDataField(state, phonePath, exports, variableOf(slot, "telefonnr"), /*optional=*/true,
                    readText(parameters, parameter::prefixTelefon));
    if (!emailPath.empty()) {
        exportDataField(state, emailPath, exports, variableOf(slot, "email"), /*optional=*/true,
                        readText(parameters, parameter::prefixEmail));
    }
}

}  // namespace tavo::print2::businesslogic
