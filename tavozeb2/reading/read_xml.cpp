/*
 * Has the rules reader fill a block and a set of side containers from one payload, then moves into
 * the block what the mode lets it keep. Field values go straight into the block, while texts,
 * aliases, RABE data, control values and reader errors first land in `PayloadExtras`, which lives
 * for one call. A caught exception ends the call at once with a result code, whereas errors that
 * the reader merely lists are judged last, when the block is already filled.
 */
#include "tavozeb2/reading/read_xml.h"

#include <stdexcept>
#include <utility>

#include "rules/base/exceptions.h"
#include "tavozeb2/adapters/host_calls.h"
#include "tavozeb2/adapters/zeb_logger_adapter.h"
#include "tavozeb2/data/zeb_erkl_daten.h"
#include "tavozeb2/diagnostics/trace_scope.h"
#include "tavozeb2/reading/zeb_steuerungs_information.h"

namespace tavo::zeb2 {
namespace {

/// What the reader finds in a payload besides its field values.
struct PayloadExtras {
    ZebSteuerungsInformation steuerung;
    ZEBDaten::TextMap texts;
    // Serves as a plain map from identifier to alias: `keepAliases` walks its values, and it is
    // never handed on as a block.
    ZEBDaten aliases{std::string()};
    ZEBRabeDaten rabeDaten;
    // Errors that the reader lists instead of throwing; an empty list means that it found none.
    rules::XMLFehlerListe fehler;
};

/// False, with an error in the log, when the block cannot hold them.
bool keepAliases(const ZEBDaten& aliases, ZEBDaten& block) {
    auto* erklaerung = dynamic_cast<ZEBEErklDaten*>(&block);
    if (erklaerung == nullptr) {
        logError("Nutzdaten liegen nicht im erwartetem Typ vor.");
        return false;
    }
    for (const auto& [identifier, alias] : aliases.getWerte()) {
        erklaerung->addPrivateKennnummer(identifier, alias);
    }
    return true;
}

void readInto(ZEBDaten& block, PayloadExtras& extras, std::string_view payload, rules::XmlVersion version,
              const rules::IXMLReader& reader, rules::ILogger& logger, ReadMode mode) {
    logDebug("Beginne einlesen XML...");
    reader.read(payload, version, {&extras.steuerung, &block, &extras.texts, &extras.aliases, &extras.rabeDaten},
                logger, extras.fehler);
    block.setTextMap(extras.texts);
    if (mode == ReadMode::Erklaerung) {
        block.setRabeDaten(std::move(extras.rabeDaten));
        if (!keepAliases(extras.aliases, block)) {
            return;
        }
    }
    block.setAnhaengeVersion(extras.steuerung.getAnhaengeVersion());
    block.shrinkWerte();
    logDebug("Ende einlesen XML.");
}

ResultCode reportReaderFindings(const rules::XMLFehlerListe& fehler) {
    // Two findings give three log lines, the count and then one line each, and a single parse
    // error as the result.
    if (fehler.empty()) {
        return TAVO_OK;
    }
    logError("Das Einlesen durch den ZEB-Reader hat ", fehler.size(), " Fehler geliefert: ");
    for (const auto& [code, text] : fehler) {
        logError("Einlesefehler: Code ", code, "; Text \"", text, '"');
    }
    return TAVO_IO_PARSE_FEHLER;
}

}  // namespace

ResultCode readXml(iface::PluginHost& host, std::string_view payload, rules::XmlVersion version, std::size_t number,
                   const rules::IXMLReader& reader, ZEBDaten& block, ReadMode mode) {
    const TraceScope trace(LogLevel::Debug, "tavo::zeb2::readXml");
    logDebug("nutzdatenIdx=", number);

    // Declared outside the `try`, because the control values and the error list are still needed
    // after `readInto` has returned.
    PayloadExtras extras;
    ZebLoggerAdapter logger(host);
    try {
        // An exception that arrives here and matches neither handler, such as `std::bad_alloc`,
        // travels on to the caller.
        passingHostFailures([&] { readInto(block, extras, payload, version, reader, logger, mode); });
    } catch (const rules::XMLException& error) {
        logError("XMLException aufgetreten, Nachricht: ", error.what());
        return TAVO_IO_PARSE_FEHLER;
    } catch (const std::runtime_error& error) {
        logError("Laufzeitfehler aufgetreten, Nachricht: ", error.what());
        return TAVO_GLOBAL_UNKNOWN;
    }
    // Reached only when nothing was thrown, but before the listed errors are judged, so a block
    // with reader errors has its version and Art too.
    block.setVersion(extras.steuerung.getVersion());
    block.setArt(extras.steuerung.getArt());
    return reportReaderFindings(extras.fehler);
}

}  // namespace tavo::zeb2
