#include "tavozeb2/reading/read_nutzdaten.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rules/meta/xml/xml_reader.h"
#include "tavozeb2/data/zeb_erkl_daten.h"
#include "tavozeb2/data/zeb_nutzdaten_liste.h"
#include "tavozeb2/diagnostics/progress.h"
#include "tavozeb2/diagnostics/trace_scope.h"
#include "util/xml/xml_reader.h"

namespace tavo::zeb2 {
namespace {

using util::xml::XmlQuery;
using util::xml::XmlResultSet;

constexpr std::string_view datenTeilPath = "/Varnek[1]/DatenTeil[1]";
constexpr std::string_view blockPath = "/Varnek[1]/DatenTeil[1]/Nutzdatenblock";
constexpr std::string_view headerPath = "NutzdatenHeader";
constexpr std::string_view payloadPath = "Nutzdaten";
constexpr std::string_view zusatzInfoPath = "Zusatz/Info";

/// A text of the NutzdatenHeader, and where the block keeps it.
struct HeaderText {
    std::string_view path;
    void (ZEBDaten::*set)(std::string);
};

constexpr HeaderText headerTexts[] = {
    {"NutzdatenTicket[1]", &ZEBDaten::setNutzdatenTicket},
    {"@version", &ZEBDaten::setHeaderVersion},
    {"Empfaenger[1]", &ZEBDaten::setEmpfaenger},
    {"Empfaenger[1]/@id", &ZEBDaten::setEmpfaengerId},
    {"Hersteller[1]/ProduktName[1]", &ZEBDaten::setProduktName},
    {"Hersteller[1]/ProduktVersion[1]", &ZEBDaten::setProduktVersion},
    {"DatenLieferant[1]", &ZEBDaten::setDatenLieferant},
};

XmlQuery envelopeQuery() {
    XmlQuery header(headerPath);
    for (const HeaderText& text : headerTexts) {
        header.addChild(XmlQuery(text.path));
    }
    header.addChild(XmlQuery(zusatzInfoPath));

    XmlQuery block(blockPath);
    block.addChild(std::move(header));
    block.addChild(XmlQuery(payloadPath));

    XmlQuery root = XmlQuery::rootOf(std::move(block));
    root.addChild(XmlQuery(datenTeilPath));
    return root;
}

std::unique_ptr<ZEBDaten> createBlock(std::size_t number, ReadMode mode, std::shared_ptr<FieldPathTable> paths) {
    if (mode == ReadMode::Erklaerung) {
        return std::make_unique<ZEBEErklDaten>();
    }
    return std::make_unique<ZEBDaten>(std::string(blockPath) + '[' + std::to_string(number) + "]/Nutzdaten[1]",
                                      std::move(paths));
}

/// False, with an error in the log, when a text cannot be decoded.
bool readHeader(const XmlResultSet& header, ZEBDaten& block) {
    try {
        for (const HeaderText& text : headerTexts) {
            (block.*text.set)(header.getString(text.path));
        }
        block.setZusatzInfos(header.getStrings(zusatzInfoPath));
        return true;
    } catch (const XmlResultSet::ParseException& error) {
        logError("Fehler beim Einlesen des XML-Daten: ", error.what(), error.getPath());
        return false;
    }
}

/// Turns what the envelope's pass found of each "Nutzdatenblock" into a block.
class BlockReader {
public:
    /// The request has `requestSize` bytes, and its payloads are read by the rules of its `version`.
    BlockReader(iface::PluginHost& host, const rules::IXMLReader* reader, ReadMode mode, std::size_t blockCount,
                std::size_t requestSize, rules::XmlVersion version)
        : host_(host),
          reader_(reader),
          mode_(mode),
          version_(version),
          progress_(host, iface::ProgressPhase::Reading, blockCount),
          pathsRoom_(rules::pathsRoom(requestSize)) {}

    ResultCode readNext(const XmlResultSet& element) {
        const std::size_t number = blocks_->size() + 1;
        if (element.getValueCount(payloadPath) > 1) {
            logError("Mehrere Nutzdaten-Elemente innerhalb des ", number, ". Nutzdatenblocks gefunden");
            return TAVO_IO_READER_MEHRFACHE_NUTZDATEN_ELEMENTE;
        }
        std::unique_ptr<ZEBDaten> block = createBlock(number, mode_, paths_);
        if (!readHeader(element.getChildResult(headerPath), *block)) {
            return TAVO_IO_PARSE_FEHLER;
        }
        if (const ResultCode code = readPayload(element, number, *block); code != TAVO_OK) {
            return code;
        }
        // The reader bounds the paths of each payload; those of all payloads together are bounded here, where they
        // are held. So a request holds at most the room of one payload more than its own.
        if (paths_->textLength() + paths_->size() * rules::pathCost > pathsRoom_) {
            logError(
                "Die verschiedenen Pfade der Nutzdatenbloecke sind zu viele oder zu lang fuer die Groesse der "
                "XML-Daten");
            return TAVO_IO_PARSE_FEHLER;
        }
        blocks_->add(std::move(block));
        return TAVO_OK;
    }

    /// The request gets the blocks last, so that a host's progress callback that throws leaves it without them.
    void deliverTo(iface::IProcessingRequest& request) {
        progress_.finish();
        request.setNutzdaten(std::move(blocks_));
    }

private:
    ResultCode readPayload(const XmlResultSet& element, std::size_t number, ZEBDaten& block) {
        const std::optional<std::string_view> payload = element.getRawValue(payloadPath);
        if (!payload) {
            logError("Kein Nutzdaten-Element innerhalb des ", number, ". Nutzdatenblock gefunden");
            return TAVO_IO_PARSE_FEHLER;
        }
        progress_.report(number - 1);
        if (reader_ == nullptr) {
            logError("Kein ZEB-Reader vorhanden");
            return TAVO_IO_FEHLER;
        }
        logInfo("Lese mit ZEB-XML Reader");
        return readXml(host_, *payload, version_, number, *reader_, block, mode_);
    }

    iface::PluginHost& host_;
    const rules::IXMLReader* reader_;
    ReadMode mode_;
    rules::XmlVersion version_;
    Progress progress_;
    std::unique_ptr<ZEBNutzdatenListe> blocks_ = std::make_unique<ZEBNutzdatenListe>();
    /// Each path that the request names is held once, for all its blocks.
    std::shared_ptr<FieldPathTable> paths_ = std::make_shared<FieldPathTable>();
    const std::size_t pathsRoom_;
};

}  // namespace

ResultCode readNutzdaten(iface::PluginHost& host, iface::IProcessingRequest& request, const rules::IXMLReader* reader,
                         ReadMode mode) {
    // A request keeps its blocks from one call to the next, so the blocks of an earlier read would otherwise be
    // processed and printed as if this read had succeeded. They go before anything that can fail, the trace's line
    // and the host's logger among them. A fresh request is not handed a null list; one of which the host cannot tell
    // whether it holds blocks is.
    bool holdsBlocks = true;
    try {
        holdsBlocks = request.getNutzdaten() != nullptr;
    } catch (...) {
        request.setNutzdaten(nullptr);
        throw;
    }
    if (holdsBlocks) {
        request.setNutzdaten(nullptr);
    }
    const TraceScope trace(LogLevel::Info, "tavo::zeb2::readNutzdaten");
    logInfo("Lese DatenTeil...");
    XmlResultSet envelope =
        util::xml::readXmlResultSet(request.getXml(), envelopeQuery(), {.expectedEncoding = "UTF-8"});
    if (envelope.hasError()) {
        logError("Fehler beim Lesen der XML-Daten: ", envelope.getErrorMessage());
        return TAVO_IO_PARSE_FEHLER;
    }

    const std::optional<std::string_view> datenTeil = envelope.getRawValue(datenTeilPath);
    if (!datenTeil) {
        logError("Keinen DatenTeil in den XML-Daten gefunden");
        return TAVO_IO_DATENTEILNOTFOUND;
    }
    request.setDatenTeilPosition(*datenTeil);

    const rules::XmlVersion version = envelope.isXml11() ? rules::XmlVersion::V1_1 : rules::XmlVersion::V1_0;
    std::vector<XmlResultSet> elements = std::move(envelope).takeChildResults(blockPath);
    if (elements.empty()) {
        logError("Kein Nutzdatenblock in den XML-Daten gefunden");
        return TAVO_IO_PARSE_FEHLER;
    }

    BlockReader blocks(host, reader, mode, elements.size(), request.getXml().size(), version);
    for (XmlResultSet& element : elements) {
        if (const ResultCode code = blocks.readNext(element); code != TAVO_OK) {
            return code;
        }
        element = {};
    }
    blocks.deliverTo(request);
    return TAVO_OK;
}

}  // namespace tavo::zeb2
