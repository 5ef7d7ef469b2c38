#include "tavozeb2/kiwo/kiwo_iterator_attendant.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

#include "host/api/print/variable_names.h"
#include "tavozeb2/data/empfaenger.h"
#include "tavozeb2/diagnostics/log.h"
#include "tavozeb2/kiwo/lohnsteueranmeldung_fields.h"
#include "util/text/conversions.h"
#include "util/text/strings.h"

namespace tavo::kiwo {
namespace {

struct LandLabel {
    int land;
    std::string_view label;
};

constexpr std::string_view juedischeKultussteuer = "Jüdische Kultussteuer";
constexpr std::string_view israelitischeBekenntnissteuer = "Israelitische Bekenntnissteuer";

constexpr LandLabel kz64Labels[] = {
    {10, "Israelitische Kultussteuer"},  {21, juedischeKultussteuer},
    {22, juedischeKultussteuer},         {26, "Israelitische Kultussteuer Frankfurt"},
    {27, juedischeKultussteuer},         {30, "Israelitische / Jüdische Kultussteuer"},
    {41, "Jüdische Gemeindesteuer"},     {51, juedischeKultussteuer},
    {52, juedischeKultussteuer},         {53, juedischeKultussteuer},
    {54, juedischeKultussteuer},         {55, juedischeKultussteuer},
    {56, juedischeKultussteuer},         {91, israelitischeBekenntnissteuer},
    {92, israelitischeBekenntnissteuer},
};

constexpr LandLabel kz68Labels[] = {
    {24, "Beiträge zur Arbeitnehmerkammer"},
    {27, "Freireligiöse Landesgemeinde Pfalz"},
};

constexpr LandLabel kz70Labels[] = {
    {10, "Beiträge zur Arbeitskammer"},
    {24, "Arbeiterkammerbeiträge"},
};

std::string labelIn(std::span<const LandLabel> labels, int land) {
    const auto found = std::ranges::find(labels, land, &LandLabel::land);
    return std::string(found != labels.end() ? found->label : "");
}

/// For the fields "<kennzahl>_Vorjahr" and so on.
std::string yearSuffix(std::string_view fieldName, const std::string& kennzahl) {
    if (util::contains(fieldName, kennzahl + "_Vorjahr")) {
        return ": Vorjahr";
    }
    if (util::contains(fieldName, kennzahl + "_lfdJahr")) {
        return ": laufendes Jahr";
    }
    return util::contains(fieldName, kennzahl + "_Folgejahr") ? ": Folgejahr" : "";
}

/// Empty for a row that keeps the template's label.
std::string rowLabel(std::string_view fieldId, int land) {
    if (!fieldId.starts_with(lohnsteueranmeldungPath)) {
        return {};
    }
    const std::string_view name = fieldId.substr(lohnsteueranmeldungPath.size());
    if (name.starts_with("Kz64")) {
        return labelIn(kz64Labels, land) + yearSuffix(name, "Kz64");
    }
    if (name.starts_with("Kz68")) {
        return labelIn(kz68Labels, land) + yearSuffix(name, "Kz68");
    }
    return name == "Kz70" ? labelIn(kz70Labels, land) : "";
}

/// 0 for a block that does not go to a tax office.
int landOf(const zeb2::ZEBDaten& block) {
    const auto empfaenger = zeb2::Empfaenger::of(block);
    return empfaenger.isFinanzamt() ? util::lexicalCast<int>(empfaenger.text) / 100 : 0;
}

}  // namespace

void KiwoIteratorAttendant::onField(print2::FormatState& state, const print2::DataField& field) {
    BasicIteratorAttendant::onField(state, field);

    const print2::DataSetServiceTaVoDataImpl* service = getDataSetService(state);
    if (service == nullptr) {
        return zeb2::logError("No Data Service found!");
    }
    const iface::IPrintDaten* daten = service->getPrintDaten();
    const auto* block = daten != nullptr ? dynamic_cast<const zeb2::ZEBDaten*>(&daten->getNutzdatenblock()) : nullptr;
    if (block == nullptr) {
        return zeb2::logError("Nutzdaten liegen nicht im erwarteten Format vor");
    }
    const int land = landOf(*block);
    print2::FormatStateVariables* locals = getVariables(state, print2::VariableScope::Local);
    if (locals == nullptr) {
        return zeb2::logError("No Variables found!");
    }
    if (const std::string label = rowLabel(field.getFeldkennung(), land); !label.empty()) {
        locals->setStringVariable(print2::getPrintOutput_FIELD_TEXT(), label);
    }
}

}  // namespace tavo::kiwo
