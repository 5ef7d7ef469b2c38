#include "host/api/print/data_set_service.h"

namespace tavo::print2 {
namespace {

constexpr int noUsb = -2;

}  // namespace

std::shared_ptr<const DataField> DataSetServiceTaVoDataImpl::getDataField(std::string_view path) const {
    const auto cursor = daten_ == nullptr ? nullptr : daten_->createIterator(path);
    if (!cursor) {
        return nullptr;
    }
    const plugin2::iface::IPrintIdentifier& id = cursor->getIdentifier();
    return std::make_shared<DataItemDataField>(FieldDescription{
        .feldkennung = id.getName(),
        .wert = cursor->getWert(),
        .feldtyp = daten_->getFeldtyp(id),
        .format = daten_->getFormat(id),
        .nachkommastellen = daten_->getNachkommastellen(id),
        .sachbereich = daten_->getSachbereich(id),
        .kennzahl = daten_->getKennzahl(id),
        .sonderdruck = daten_->getSonderdruck(id),
        .referenzId = daten_->getRabeWert(id),
        .indices = id.getIndices(),
        .untersachbereich = id.getUsbNr() == noUsb ? std::nullopt : std::optional(id.getUsbNr()),
    });
}

}  // namespace tavo::print2
