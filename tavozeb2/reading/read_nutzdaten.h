#pragma once

#include "host/api/plugin_host.h"
#include "host/api/processing_request.h"
#include "tavozeb2/reading/read_xml.h"

namespace tavo::zeb2 {

/// Reads the request's declaration XML, which must be UTF-8, into one block for each "Nutzdatenblock", and gives the
/// request the list of them. `reader` reads the payloads.
///
/// It stops at the first failure and describes that in the log. The blocks of an earlier read are dropped first, and
/// the request gets the new ones only once nothing is left that could fail, so a request whose read fails, or throws,
/// is left without blocks. It keeps the DatenTeil position that an earlier read gave it unless this read finds the
/// DatenTeil: the host interface has no way to take a position back.
ResultCode readNutzdaten(iface::PluginHost& host, iface::IProcessingRequest& request, const rules::IXMLReader* reader,
                         ReadMode mode);

}  // namespace tavo::zeb2
