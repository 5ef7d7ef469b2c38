#pragma once

#include "host/api/plugin_host.h"
#include "host/api/processing_request.h"
#include "tavozeb2/reading/read_xml.h"

namespace tavo::zeb2 {

/// Reads the request's declaration XML, which must be UTF-8, into one block for each "Nutzdatenblock", and gives the
/// request the list of them. `reader` reads the payloads.
///
/// It stops at the first failure and describes that in the log. The blocks of an earlier read are dropped first, so a
/// request whose read fails, or throws, is left without blocks, as if it had never been read.
ResultCode readNutzdaten(iface::PluginHost& host, iface::IProcessingRequest& request, const rules::IXMLReader* reader,
                         ReadMode mode);

}  // namespace tavo::zeb2
