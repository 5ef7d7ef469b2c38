#include "util/xml/xml_reader.h"

#include <new>
#include <optional>
#include <stdexcept>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/Locator.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "util/text/conversions.h"
#include "util/xml/reading/line_column_cursor.h"
#include "util/xml/reading/markup_gate.h"
#include "util/xml/reading/text_place.h"
#include "util/xml/reading/transcoding.h"
#include "util/xml/reading/xml_encoding_handler.h"
#include "util/xml/reading/xml_parse_state.h"
#include "util/xml/reading/xml_reader_handler.h"
#include "util/xml/reading/xml_source.h"
#include "util/xml/transformation.h"

namespace tavo::util::xml {
namespace {

/// Lets a handler see the parser's low-level events for the length of a scope.
class DocumentHandlerScope {
public:
    DocumentHandlerScope(xercesc::SAX2XMLReader& reader, xercesc::XMLDocumentHandler& handler)
        : reader_(reader), handler_(handler) {
        reader_.installAdvDocHandler(&handler_);
    }
    DocumentHandlerScope(const DocumentHandlerScope&) = delete;
    DocumentHandlerScope& operator=(const DocumentHandlerScope&) = delete;
    ~DocumentHandlerScope() { reader_.removeAdvDocHandler(&handler_); }

private:
    xercesc::SAX2XMLReader& reader_;
    xercesc::XMLDocumentHandler& handler_;
};

/// Receives the parser's place, which it hands over as a parse begins.
class LocatorReceiver final : public xercesc::DefaultHandler {
public:
    void setDocumentLocator(const xercesc::Locator* locator) override { locator_ = locator; }
    const xercesc::Locator* locator() const { return locator_; }

private:
    const xercesc::Locator* locator_ = nullptr;
};

/// Lets a handler see the parser's content events for the length of a scope.
class ContentHandlerScope {
public:
    ContentHandlerScope(xercesc::SAX2XMLReader& reader, xercesc::ContentHandler& handler) : reader_(reader) {
        reader_.setContentHandler(&handler);
    }
    ContentHandlerScope(const ContentHandlerScope&) = delete;
    ContentHandlerScope& operator=(const ContentHandlerScope&) = delete;
    ~ContentHandlerScope() { reader_.setContentHandler(nullptr); }

private:
    xercesc::SAX2XMLReader& reader_;
};

/// Begins the parse, and reads what stands before the root element.
void readProlog(XmlParseState& state, std::string_view xml, std::string_view expectedEncoding,
                XmlEncodingHandler& encodingHandler) {
    xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(xml.data()), xml.size(), u"XML Document");
    source.setCopyBufToStream(false);
    if (!expectedEncoding.empty()) {
        source.setEncoding(toXmlCh(expectedEncoding, *state.transcoder).get());
    }
    // Keeping the offset of every character costs the parser a tenth of its time, where the lines and columns, which
    // it counts anyway, give the same.
    const bool followsLines =
        expectedEncoding == "UTF-8" && LineColumnCursor::canFollow(XmlSource(xml).withoutByteOrderMark());
    state.reader->setFeature(xercesc::XMLUni::fgXercesCalculateSrcOfs, !followsLines);
    LocatorReceiver locatorReceiver;
    {
        const DocumentHandlerScope scope(*state.reader, encodingHandler);
        const ContentHandlerScope locatorScope(*state.reader, locatorReceiver);
        state.started = true;
        state.hasMore = state.reader->parseFirst(source, state.token);
    }
    if (followsLines) {
        state.locator = locatorReceiver.locator();
    }
    state.encoding = encodingHandler.getDeclaredEncoding();
    state.xml11 = encodingHandler.isXml11();
}

std::string messageOf(const xercesc::XMLException& error, const XmlParseState& state) {
    return "Fehler beim Einlesen der XML-Daten. Code: " + std::to_string(error.getCode()) + " Nachricht: \"" +
           state.toUtf8(error.getMessage()) + '"';
}

std::string messageAt(std::uint64_t line, std::uint64_t column, const std::string& message) {
    return "Fehler beim Einlesen der XML-Daten in Zeile " + std::to_string(line) + " Spalte " + std::to_string(column) +
           ". Nachricht: \"" + message + '"';
}

/// The parser blames a byte that is not UTF-8 on the start of the piece of text that it was converting, so the byte
/// is looked for in the text.
std::string messageOf(const xercesc::SAXParseException& error, const XmlParseState& state, XmlSource source) {
    const std::string_view text = source.withoutByteOrderMark();
    const std::size_t notUtf8 = state.notUtf8 ? firstByteNotUtf8(text) : std::string_view::npos;
    if (notUtf8 != std::string_view::npos) {
        const TextPlace place = placeOf(text, notUtf8);
        return messageAt(
            place.line, place.column,
            "Das Byte 0x" + toHex(static_cast<unsigned char>(text[notUtf8]), true) + " ist kein gueltiges UTF-8");
    }
    return messageAt(error.getLineNumber(), error.getColumnNumber(), state.toUtf8(error.getMessage()));
}

/// Throws XmlReaderHandlerException for a text that would cost the parser time or memory out of proportion to its
/// size.
void checkMarkup(XmlSource source) {
    const std::string_view text = source.withoutByteOrderMark();
    if (const auto fault = findMarkupExcess(text)) {
        const TextPlace place = placeOf(text, fault->offset);
        const bool inDocumentType = text.substr(fault->offset).starts_with("<!");
        throw XmlReaderHandlerException(std::string("Fehler beim Einlesen der XML-Daten: ") +
                                        (inDocumentType ? "Die Deklaration" : "Das Element") + " in Zeile " +
                                        std::to_string(place.line) + " Spalte " + std::to_string(place.column) + ' ' +
                                        describe(fault->bound));
    }
}

std::string readFirstValue(std::string_view xml, std::string_view xpath, bool decode) {
    const auto failure = [xpath](const std::string& message) {
        return std::runtime_error("Fehler beim Lesen der XML-Daten (XPath: " + std::string(xpath) + "): " + message);
    };
    const XmlResultSet result = readXmlResultSet(xml, XmlQuery::rootOf(XmlQuery(xpath, 1)));
    const XmlResultSet::Key onlyQuery(0);
    if (result.hasError() && !result.hasValues(onlyQuery)) {
        throw failure(result.getErrorMessage());
    }
    try {
        return result.getString(onlyQuery, decode, decode);
    } catch (const XmlResultSet::ParseException& error) {
        throw failure(error.what());
    }
}

}  // namespace

std::unique_ptr<XmlReaderContext> XmlReaderContext::create() {
    return std::make_unique<XmlReaderContext>();
}

XmlReaderContext::XmlReaderContext() : state_(std::make_unique<XmlParseState>()) {}

XmlReaderContext::~XmlReaderContext() = default;

XmlResultSet readXmlResultSet(std::string_view xml, const XmlQuery& query, const XmlReadOptions& options) {
    TransformationTable noTransformations;
    return collectXmlResultSet(xml, query, noTransformations, nullptr, options);
}

XmlResultSet collectXmlResultSet(std::string_view xml, const XmlQuery& query, TransformationTable& table,
                                 std::string* output, const XmlReadOptions& options) try {
    std::optional<XmlParseState> ownState;
    XmlParseState& state = options.context != nullptr ? options.context->state() : ownState.emplace();
    const XmlSource source(xml);
    XmlReaderHandler handler(state, source, query, options.stopPath, table, output);
    XmlEncodingHandler encodingHandler(*state.transcoder, options.expectedEncoding);
    try {
        if (!state.started && xml.empty()) {
            return {XmlStatus::SyntaxError, "Fehler beim Einlesen der XML-Daten: Die XML-Daten sind leer", false};
        }
        if (!state.started) {
            checkMarkup(source);
            readProlog(state, xml, options.expectedEncoding, encodingHandler);
        }
        handler.read();
        return {handler.takeEntries(), state.encoding, encodingHandler.isEncodingDeclared(), state.xml11};
    } catch (const xercesc::XMLException& error) {
        return {XmlStatus::ParserError, messageOf(error, state), encodingHandler.isEncodingDeclared()};
    } catch (const xercesc::SAXParseException& error) {
        return {XmlStatus::SyntaxError, messageOf(error, state, source), encodingHandler.isEncodingDeclared(),
                handler.takeEntries()};
    } catch (const WrongEncodingException& error) {
        return {XmlStatus::WrongEncoding, error.what(), encodingHandler.isEncodingDeclared()};
    } catch (const XmlReaderHandlerException& error) {
        return {XmlStatus::HandlerError, error.what(), encodingHandler.isEncodingDeclared()};
    }
} catch (const xercesc::OutOfMemoryException&) {
    // Also where the parser and its handlers are made.
    throw std::bad_alloc();
}

std::string readXmlString(std::string_view xml, std::string_view xpath) {
    return readFirstValue(xml, xpath, true);
}

std::string readRawXmlString(std::string_view xml, std::string_view xpath) {
    return readFirstValue(xml, xpath, false);
}

}  // namespace tavo::util::xml
