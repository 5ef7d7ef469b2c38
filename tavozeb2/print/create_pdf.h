#pragma once

#include <string_view>

#include "host/api/print_engine.h"
#include "rules/engine/tz_validator.h"
#include "tavozeb2/namespaces.h"

namespace tavo::zeb2::PrintUtils {

/// What the blocks of a request are printed with. All of it is borrowed.
struct PrintJob {
    iface::IPrintEngine& engine;
    /// Creates the classes that the template names.
    print2::ObjectFactory& factory;
    const iface::IDefdaten& defdaten;
    const iface::TextPairs& properties;
    std::string_view templateText;
    const rules::ITZValidator& validator;
    bool firstBlockOnly = false;
    /// Only handed on to the engine.
    bool lastFlag = false;
};

/// Has the engine render one PDF for each block, and stops at the first that fails. The answer is then the engine's
/// code, or `TAVO_GLOBAL_UNKNOWN` for a standard exception, a block without a usable file name, and a request that has
/// not been read.
iface::ResultCode createPdf(iface::IProcessingRequest& request, const PrintJob& job);

}  // namespace tavo::zeb2::PrintUtils
