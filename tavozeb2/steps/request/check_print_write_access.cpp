#include "tavozeb2/steps/request/check_print_write_access.h"

#include <fstream>
#include <string>
#include <vector>

#include "host/api/factories.h"
#include "tavozeb2/diagnostics/log.h"
#include "tavozeb2/print/pdf_file_name.h"
#include "tavozeb2/steps/request/request_blocks.h"
#include "util/system/file_path.h"

namespace tavo::zeb2 {
namespace {

/// In this mode a stream neither creates nor truncates.
bool opensForUpdate(const std::string& path) {
    return std::fstream(path, std::ios::in | std::ios::out).is_open();
}

ResultCode checkFileWritable(iface::IFileSystemObject& file, const std::string& path) {
    file.setPath(path);
    if (file.testAccess(iface::FileAccess::Exists)) {
        if (!file.testAccess(iface::FileAccess::Write) || !opensForUpdate(path)) {
            logError("PDF-Datei fuer Ausdruck kann nicht beschrieben werden: ", path);
            return TAVO_PRINT_UNGUELTIGER_DATEI_PFAD;
        }
        return TAVO_OK;
    }
    if (!file.createFile()) {
        logError("PDF-Datei fuer Ausdruck kann nicht angelegt werden: ", path);
        return TAVO_PRINT_UNGUELTIGER_DATEI_PFAD;
    }
    file.removeFile();
    return TAVO_OK;
}

}  // namespace

bool isPdfFileOutput(const iface::ITransferHeader& header) {
    return header.isPdfAusgabe() && !header.isPdfInMemory();
}

ResultCode checkPdfWritable(iface::PluginHost& host, const iface::ITransferHeader& header,
                            std::span<const std::string_view> tickets) {
    const auto factory = iface::getFactory<iface::FactoryId::FileSystemObject>();
    if (factory == nullptr) {
        logError("Factory fuer Dateisystemobjekt kann nicht instanziiert werden");
        return TAVO_GLOBAL_INTERNER_FEHLER;
    }
    const auto file = factory(host);
    if (!file) {
        logError("Dateisystemobjekt kann nicht instanziiert werden");
        return TAVO_GLOBAL_INTERNER_FEHLER;
    }
    for (const std::string_view ticket : tickets) {
        const std::string name =
            PrintUtils::buildPdfFileName(header.getPdfBaseName(), ticket, header.isPdfInMemory(), tickets.size() > 1);
        if (name.empty()) {
            logError("Vollstaendiger PDF-Dateiname kann nicht bestimmt werden");
            return TAVO_GLOBAL_INTERNER_FEHLER;
        }
        if (const ResultCode code = checkFileWritable(*file, util::FilePath(name).toNative()); code != TAVO_OK) {
            return code;
        }
    }
    return TAVO_OK;
}

ResultCode checkPdfWritableIfRequested(iface::PluginHost& host, const iface::ITransferHeader& header,
                                       std::span<const std::string_view> tickets) {
    return isPdfFileOutput(header) ? checkPdfWritable(host, header, tickets) : TAVO_OK;
}

ResultCode CheckPrintWriteAccess::process(iface::IProcessingRequest& request, const ProcessingContext& context,
                                          iface::IResultCollection& /*results*/) {
    const iface::ITransferHeader& header = request.getTransferHeader();
    if (!isPdfFileOutput(header)) {
        return TAVO_OK;
    }
    const ZEBNutzdatenListe* blocks = requireBlocks(request);
    if (blocks == nullptr) {
        return TAVO_GLOBAL_ILLEGAL_STATE;
    }
    std::vector<std::string_view> tickets(blocks->size());
    for (std::size_t i = 0; i < tickets.size(); ++i) {
        tickets[i] = blocks->at(i).getNutzdatenTicket();
    }
    return checkPdfWritable(context.getHost(), header, tickets);
}

}  // namespace tavo::zeb2
