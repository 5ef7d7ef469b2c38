#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/api/print_engine.h"
#include "host/standin/namespaces.h"
#include "host/standin/print/print_template.h"

namespace tavo::standin {

/// A PDF that was delivered.
struct Pdf {
    /// The path of the file; for a PDF kept in memory a mere name.
    std::string name{};
    /// Empty for a file.
    std::string bytes{};
};

/// Draws with libharu. It knows no field and no class of a plug-in, only the view, the factory and the template. A PDF
/// is delivered whole or not at all; a failure is logged and answered with a TAVO_PRINT code. Of the exceptions that a
/// plug-in's objects throw it catches only the `PrintException`. For one thread at a time.
class PrintEngine : public iface::IPrintEngine {
public:
    /// In the order of delivery.
    const std::vector<Pdf>& pdfs() const { return pdfs_; }

    iface::ResultCode renderPdf(iface::IProcessingRequest& request, iface::IPrintDaten& daten,
                                print2::ObjectFactory& factory, const iface::TextPairs& pluginProperties,
                                std::string_view templateText, bool severalBlocks, const void* reserved,
                                bool lastFlag) override;

private:
    const PrintTemplate& parsed(std::string_view templateText);
    void deliver(Pdf pdf, bool inMemory);

    std::optional<PrintTemplate> lastTemplate_;
    std::vector<Pdf> pdfs_;
};

}  // namespace tavo::standin
