/*
 * Turns a template text and a declaration's data into a PDF: the template is parsed, the block is
 * printed into bytes, and the bytes go to a file or stay in memory. The handlers of `renderPdf`
 * turn the failures of these steps into result codes. Between calls the engine keeps the last
 * template and the list of PDFs.
 */
#include "host/standin/print/print_engine.h"

#include <cerrno>
#include <system_error>
#include <utility>

#include "host/api/factories.h"
#include "host/api/print/print_exception.h"
#include "host/standin/files.h"
#include "host/standin/print/block_print.h"
#include "host/standin/print/print_failure.h"

namespace tavo::standin {
namespace {

// Hands back the code it was given, so a handler can log and answer in one statement. Without a
// logger the message is dropped.
iface::ResultCode failure(ResultCode code, std::string_view message) {
    const auto getLogger = iface::getFactory<iface::FactoryId::Logger>();
    if (iface::IPluginLogger* logger = getLogger == nullptr ? nullptr : getLogger()) {
        logger->log(iface::LogLevel::Error, message);
    }
    return code;
}

/// Whether a file could not be written for want of room or for an I/O error: a fault of the system, not of the path.
bool isFaultOfTheSystem(const std::error_code& error) {
    // `std::errc` has no name for an exceeded quota, hence the comparison with EDQUOT itself.
    return error == std::errc::no_space_on_device || error == std::errc::io_error ||
           error == std::error_code(EDQUOT, std::generic_category());
}

}  // namespace

iface::ResultCode PrintEngine::renderPdf(iface::IProcessingRequest& request, iface::IPrintDaten& daten,
                                         print2::ObjectFactory& factory, const iface::TextPairs& /*pluginProperties*/,
                                         std::string_view templateText, bool /*severalBlocks*/,
                                         const void* /*reserved*/, bool /*lastFlag*/) {
    try {
        Pdf pdf{daten.getDateiname()};
        pdf.bytes = printBlock(parsed(templateText), daten, factory);
        deliver(std::move(pdf), request.getTransferHeader().isPdfInMemory());
        return TAVO_OK;
    } catch (const PrintFailure& error) {
        return failure(error.code(), error.what());
    } catch (const print2::PrintException& error) {
        return failure(TAVO_PRINT_ABBRUCH_DRUCKVORBEREITUNG, std::string(error.getSourceFile()) + ':' +
                                                                 std::to_string(error.getLine()) + ": " + error.what());
    }
}

const PrintTemplate& PrintEngine::parsed(std::string_view templateText) {
    if (lastTemplate_ && lastTemplate_->xml() == templateText) {
        return *lastTemplate_;
    }
    // This destroys the previous template, and with it what earlier references point to. When the
    // constructor throws, the optional stays empty.
    return lastTemplate_.emplace(templateText);
}

void PrintEngine::deliver(Pdf pdf, bool inMemory) {
    if (!inMemory) {
        try {
            // The exchange empties `pdf.bytes`, so the entry recorded below keeps only the name.
            // When writing throws, nothing is recorded.
            writeFile(pdf.name, std::exchange(pdf.bytes, {}));
        } catch (const std::system_error& error) {
            throw PrintFailure(
                isFaultOfTheSystem(error.code()) ? TAVO_PRINT_ABBRUCH_GENERIERUNG : TAVO_PRINT_UNGUELTIGER_DATEI_PFAD,
                error.what());
        }
    }
    pdfs_.push_back(std::move(pdf));
}

}  // namespace tavo::standin
