#include "tavozeb2/kiwo/kiwo_data_processing_service.h"

#include <memory>
#include <string>
#include <string_view>

#include "host/api/print/object_factory.h"
#include "rules/meta/xml/qxml_reader.h"
#include "tavozeb2/kiwo/kiwo_iterator_attendant.h"
#include "tavozeb2/kiwo/kiwo_processing_steps.h"
#include "tavozeb2/kiwo/kiwo_vorbereitung.h"
#include "tavozeb2/print/attendants/property_publisher_attendant.h"
#include "tavozeb2/print/create_pdf.h"
#include "tavozeb2/print/expressions/watermark_conditions.h"
#include "tavozeb2/reading/read_nutzdaten.h"

namespace tavo::kiwo {
namespace {

template <typename PrintClass>
void registerClass(print2::ObjectFactory& factory, std::string_view name) {
    factory.registerAllocator(std::string(name), std::make_unique<print2::ObjectAllocator<PrintClass>>());
}

}  // namespace

iface::ResultCode KiwoDataProcessingService::read(iface::IProcessingRequest& request) {
    const rules::QXMLReader reader(/*rootInPath=*/true);
    return zeb2::readNutzdaten(getHost(), request, &reader, zeb2::ReadMode::Plain);
}

iface::ResultCode KiwoDataProcessingService::process(iface::IProcessingRequest& request,
                                                     const iface::IDefdaten& defdaten,
                                                     iface::IResultCollection& results) {
    KiwoProcessingSteps steps(validator_, request.getTransferHeader().getHeaderData().getDatenart(),
                              getDataProcessingInfo());
    return steps.process(request, zeb2::ProcessingContext(getHost(), defdaten), results);
}

iface::ResultCode KiwoDataProcessingService::print(iface::IProcessingRequest& request, const iface::IDefdaten& defdaten,
                                                   iface::IPrintEngine& engine) {
    // A template that is not intact is the engine's to refuse.
    const std::string templateText = zeb2::PrintUtils::getPageDescription(getHost(), builtInTemplate_).text;

    print2::ObjectFactory factory;
    registerClass<KiwoVorbereitung>(factory, "KiwoVorbereitung");
    registerClass<KiwoIteratorAttendant>(factory, "KiwoIteratorAttendant");
    registerClass<print2::PropertyPublisherAttendant>(factory, "PropertyPublisherAttendant");
    registerClass<print2::Bedingung_nichtFuerFABestimmt>(factory, "Bedingung_nichtFuerFABestimmt");
    registerClass<print2::Bedingung_istVorschau>(factory, "Bedingung_istVorschau");

    return zeb2::PrintUtils::createPdf(
        request, {engine, factory, defdaten, getDataProcessingInfo().getProperties(), templateText, validator_});
}

}  // namespace tavo::kiwo
