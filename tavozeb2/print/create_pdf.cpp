/*
 * Renders the payload blocks of a request one after another, each with its own call of the engine.
 * createPdf fetches the list, settles the count and hands each block to printBlock, which forms
 * the file name, wraps block and name in a PrintDaten and calls the engine. The first code other
 * than TAVO_OK ends the loop; nothing here undoes the blocks before it, and those after it are not
 * tried.
 */
#include "tavozeb2/print/create_pdf.h"

#include <exception>
#include <new>
#include <string>
#include <utility>

#include "tavozeb2/data/zeb_nutzdaten_liste.h"
#include "tavozeb2/diagnostics/log.h"
#include "tavozeb2/print/pdf_file_name.h"
#include "tavozeb2/print/print_daten.h"
#include "util/result_codes.h"
#include "util/system/file_path.h"

namespace tavo::zeb2::PrintUtils {
namespace {

std::string nameForEngine(const iface::ITransferHeader& header, const ZEBDaten& block, bool severalBlocks) {
    const bool inMemory = header.isPdfInMemory();
    const std::string name =
        buildPdfFileName(header.getPdfBaseName(), block.getNutzdatenTicket(), inMemory, severalBlocks);
    return inMemory ? name : util::FilePath(name).toNative();
}

// The handlers cover the forming of the name and of the PrintDaten as well as the engine's call.
// bad_alloc is itself a std::exception, so its handler has to stand first, or it would be turned
// into a result code.
iface::ResultCode printBlock(iface::IProcessingRequest& request, const PrintJob& job, ZEBDaten& block, int number,
                             int count) try {
    const bool severalBlocks = count > 1;
    const iface::ITransferHeader& header = request.getTransferHeader();
    std::string name = nameForEngine(header, block, severalBlocks);
    if (name.empty()) {
        logError("Vollstaendiger PDF-Dateiname kann nicht bestimmt werden");
        return TAVO_GLOBAL_UNKNOWN;
    }
    // The name is moved away here, so the test for an empty one has to come before. The number
    // counts from 0, also in the log.
    PrintDaten daten(block, number, count, &job.validator, header, std::move(name), job.defdaten);

    logDebug("Beginn PDF-Erstellung des ", number, "-ten Nutzdatenblocks");
    const iface::ResultCode code = job.engine.renderPdf(request, daten, job.factory, job.properties, job.templateText,
                                                        severalBlocks, nullptr, job.lastFlag);
    if (code == TAVO_OK) {
        logDebug("Beende PDF-Erstellung des ", number, "-ten Nutzdatenblocks: Keine Fehler");
    } else {
        logError("Aufruf der PDF-Erstellung ist gescheitert, Fehlercode = ", util::resultCodeName(code));
    }
    return code;
} catch (const std::bad_alloc&) {
    // A lack of memory leaves every operation as it is, the print's too.
    throw;
} catch (const std::exception& error) {
    logError("Es wurde eine Ausnahme beim Druck erzeugt und gefangen: ", error.what());
    return TAVO_GLOBAL_UNKNOWN;
}

}  // namespace

iface::ResultCode createPdf(iface::IProcessingRequest& request, const PrintJob& job) {
    ZEBNutzdatenListe* blocks = ZEBNutzdatenListe::of(request);
    if (blocks == nullptr) {
        logError("Keine Nutzdaten vorhanden");
        return TAVO_GLOBAL_UNKNOWN;
    }
    // An empty list is no error, unlike a null one: with a count of 0 the loop is skipped and the
    // answer is TAVO_OK.
    int count = static_cast<int>(blocks->size());
    if (job.firstBlockOnly && count > 1) {
        logInfo("Druck erfolgt nur fuer den ersten von ", count, " Nutzdatenbloecken");
        // The lowered count also reaches printBlock: of 3 blocks only number 0 is printed, and
        // severalBlocks is false.
        count = 1;
    }

    logInfo("Beginne PDF-Erstellung von ", count, " Nutzdatenbloecken");
    for (int i = 0; i < count; ++i) {
        if (const iface::ResultCode code = printBlock(request, job, blocks->at(i), i, count); code != TAVO_OK) {
            logInfo("Beende PDF-Erstellung: Fehler sind aufgetreten");
            return code;
        }
    }
    logInfo("Beende PDF-Erstellung: Keine Fehler");
    return TAVO_OK;
}

}  // namespace tavo::zeb2::PrintUtils
