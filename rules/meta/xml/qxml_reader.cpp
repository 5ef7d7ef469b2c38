/*
 * Runs one qXML payload through a SAX driver and a handler made for that read, which fills the
 * caller's result objects. The arguments are checked first, then the text is put into an input
 * source, parsed and, with debug logging on, written out from the results. The driver is the only
 * state that passes between reads: it is taken out under the lock and put back after a successful
 * parse.
 */
#include "rules/meta/xml/qxml_reader.h"

#include <new>
#include <stdexcept>
#include <utility>

#include <xercesc/util/OutOfMemoryException.hpp>

#include "rules/base/exceptions.h"
#include "rules/base/logging/logger.h"
#include "rules/meta/xml/parser/mem_buf_sequence_input_source.h"
#include "rules/meta/xml/parser/sax_driver.h"
#include "rules/meta/xml/qxml/qxml_debug_output.h"
#include "rules/meta/xml/qxml/qxml_nutzdaten_handler.h"

namespace varnekrules_54_0 {
namespace {

void checkArguments(std::string_view xml, const XMLReaderErgebnis& ergebnis) {
    if (xml.empty()) {
        throw std::runtime_error("Die uebergebenen Nutzdaten duerfen nicht leer sein");
    }
    if (ergebnis.SteuerungsInformation == nullptr) {
        throw std::invalid_argument("Uebergebene XMLReaderErgebnis#SteuerungsInformation darf nicht NULL sein");
    }
    if (ergebnis.Daten == nullptr) {
        throw std::invalid_argument("Uebergebene XMLReaderErgebnis#Daten darf nicht NULL sein");
    }
}

// Wrapping gives several top-level elements the single root that XML demands: <A/><B/> is parsed
// as <Nutzdaten><A/><B/></Nutzdaten>. A text to be wrapped must not start with an XML declaration,
// which is allowed only at the very beginning of a document.
void addPayload(MemBufSequenceInputSource& input, std::string_view xml, bool wrapNutzdaten) {
    if (wrapNutzdaten) {
        input.addBuffer("<Nutzdaten>");
        input.addBuffer(xml);
        input.addBuffer("</Nutzdaten>");
    } else {
        input.addBuffer(xml);
    }
}

}  // namespace

QXMLReader::QXMLReader(bool rootInPath, bool readRabeDaten)
    : settings_{.rootInPath = rootInPath, .readRabeDaten = readRabeDaten} {}

QXMLReader::QXMLReader(std::string defaultArt, std::string defaultArtTrigger, bool rootInPath, std::string rootPathName,
                       bool wrapNutzdaten, bool readRabeDaten)
    : settings_{.defaultArt = std::move(defaultArt),
                .defaultArtTrigger = std::move(defaultArtTrigger),
                .rootInPath = rootInPath,
                .rootPathName = std::move(rootPathName),
                .wrapNutzdaten = wrapNutzdaten,
                .readRabeDaten = readRabeDaten} {}

// Defined here because the header only declares `SaxDriver`, and `unique_ptr` needs the complete
// type to delete it.
QXMLReader::~QXMLReader() = default;

void QXMLReader::read(std::string_view xml, XmlVersion version, const XMLReaderErgebnis& ergebnis, ILogger& logger,
                      XMLFehlerListe& fehler) const try {
    checkArguments(xml, ergebnis);
    MemBufSequenceInputSource input(u"", version);
    addPayload(input, xml, settings_.wrapNutzdaten);

    std::unique_ptr<SaxDriver> driver = takeDriver();
    // The handler borrows the driver's transcoder, so the driver has to exist first. The size
    // passed is that of the caller's text, without the wrapping tags.
    QXMLNutzdatenHandler handler(settings_, ergebnis, driver->transcoder(), logger, fehler, xml.size());
    if (const auto failure = driver->parse(input, handler)) {
        // The driver is not kept, so nothing of a broken parse can reach the next one.
        throw XMLException("", "", "", "Fehler beim Parsen des qXMLs: " + *failure);
    }
    keepDriver(std::move(driver));

    if (logger.isDebugEnabled()) {
        logger.debug(
            qxmlDebugOutput(*ergebnis.SteuerungsInformation, *ergebnis.Daten, qxmlDebugOutputRoom(xml.size())));
    }
} catch (const xercesc::OutOfMemoryException&) {
    // Xerces lacks memory in its own way, while the source, the driver or the handler are made.
    throw std::bad_alloc();
}

std::unique_ptr<SaxDriver> QXMLReader::takeDriver() const {
    const std::lock_guard lock(mutex_);
    // Moving from the pointer leaves it null, so a read that overlaps finds nothing idle and makes
    // its own driver.
    return idleDriver_ ? std::move(idleDriver_) : std::make_unique<SaxDriver>();
}

void QXMLReader::keepDriver(std::unique_ptr<SaxDriver> driver) const {
    const std::lock_guard lock(mutex_);
    // One driver is kept at most. When two overlapping reads finish, the later one replaces and
    // destroys the driver of the earlier.
    idleDriver_ = std::move(driver);
}

}  // namespace varnekrules_54_0
