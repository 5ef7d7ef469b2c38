#pragma once

#include <string_view>

#include "host/api/print_daten.h"
#include "host/api/processing_request.h"
#include "host/api/result_code.h"
#include "host/api/text_pairs.h"

namespace tavo::print2 {
class ObjectFactory;
}

namespace tavo::plugin2::iface {

/// The host's PDF renderer. It stays the host's.
class IPrintEngine {
public:
    virtual ~IPrintEngine() = default;

    /// Renders one block by the template and delivers the PDF under `IPrintDaten::getDateiname`; 0 is success.
    /// `factory` creates the plug-in's classes that the template names; the engine releases those objects before it
    /// returns. The plug-in always passes null for `reserved`, and hands on `lastFlag` from its own caller.
    virtual ResultCode renderPdf(IProcessingRequest& request, IPrintDaten& daten, print2::ObjectFactory& factory,
                                 const TextPairs& pluginProperties, std::string_view templateText, bool severalBlocks,
                                 const void* reserved, bool lastFlag) = 0;
};

}  // namespace tavo::plugin2::iface
