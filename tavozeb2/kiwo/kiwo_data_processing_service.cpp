#include "tavozeb2/kiwo/kiwo_data_processing_service.h"

#include "rules/meta/xml/qxml_reader.h"
#include "tavozeb2/kiwo/kiwo_processing_steps.h"
#include "tavozeb2/reading/read_nutzdaten.h"

namespace tavo::kiwo {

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

iface::ResultCode KiwoDataProcessingService::print(iface::IProcessingRequest& /*request*/,
                                                   const iface::IDefdaten& /*defdaten*/,
                                                   iface::IPrintEngine& /*engine*/) {
    // TODO: there is no print driver yet.
    return TAVO_GLOBAL_FUNKTION_NICHT_ERLAUBT;
}

}  // namespace tavo::kiwo
