#include "host/api/print/data_field.h"

#include <cstddef>
#include <string_view>

namespace tavo::print2 {
namespace {

AbstractDataItem makeDataItem(const FieldDescription& field) {
    using Names = DataItemSetTaVoData2;
    std::vector<Property> properties;
    const auto add = [&](std::string_view name, const auto& value) {
        properties.push_back({std::string(name), value});
    };
    const auto addUnlessEmpty = [&](std::string_view name, const std::string& value) {
        if (!value.empty()) {
            add(name, value);
        }
    };

    add(Names::getPropertyFeldkennung(), field.feldkennung);
    add(Names::getPropertyWert(), field.wert);
    add(Names::getPropertyWertlaenge(), static_cast<unsigned>(field.wert.size()));
    add(Names::getPropertyAnzahlnachkommastellen(), field.nachkommastellen);
    addUnlessEmpty(Names::getPropertyFeldformat(), field.feldtyp);
    addUnlessEmpty(Names::getPropertyFormat(), field.format);
    addUnlessEmpty(Names::getPropertySachbereich(), field.sachbereich);
    addUnlessEmpty(Names::getPropertyKennzahl(), field.kennzahl);
    addUnlessEmpty(Names::getPropertySonderdruck(), field.sonderdruck);
    addUnlessEmpty(Names::getPropertyReferenzId(), field.referenzId);
    if (field.untersachbereich) {
        add(Names::getPropertyUntersachbereich(), *field.untersachbereich);
    }
    if (!field.indices.empty()) {
        add(Names::getPropertyLfdnr_vordruck(), field.indices.front());
        add(Names::getPropertyMzi(), field.indices.back());
    }
    for (std::size_t level = 0; level < field.indices.size(); ++level) {
        add(std::string(Names::getPropertyIndex()) + std::to_string(level + 1), field.indices[level]);
    }
    return {field.feldkennung, std::move(properties)};
}

}  // namespace

DataItemDataField::DataItemDataField(const FieldDescription& field) : DataItemDataField(field, makeDataItem(field)) {}

}  // namespace tavo::print2
