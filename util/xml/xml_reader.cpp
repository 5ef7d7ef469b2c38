#include "util/xml/xml_reader.h"

#include <algorithm>
#include <new>
#include <optional>
#include <stdexcept>
#include <utility>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/Locator.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "util/text/conversions.h"
#include "util/text/strings.h"
#include "util/xml/reading/line_column_cursor.h"
#include "util/xml/reading/markup_gate.h"
#include "util/xml/reading/text_place.h"
#include "util/xml/reading/transcoding.h"
#include "util/xml/reading/xml_declaration.h"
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

/// Whether the parser reads the text as UTF-8, whatever it declares.
bool readsAsUtf8(std::string_view expectedEncoding) {
    return compareIgnoreCase(trim(expectedEncoding), "UTF-8") == 0;
}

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
        readsAsUtf8(expectedEncoding) && LineColumnCursor::canFollow(XmlSource(xml).withoutByteOrderMark());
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

std::string notUtf8Message(std::string_view text, std::size_t offset) {
    const TextPlace place = placeOf(text, offset, lineEndsOf(text));
    return messageAt(
        place.line, place.column,
        "Das Byte 0x" + toHex(static_cast<unsigned char>(text[offset]), true) + " ist kein gueltiges UTF-8");
}

/// The first byte that is not UTF-8 where the text is read as UTF-8, or npos. A text that holds one is no UTF-8, so the
/// byte is told wherever it stands, before a fault of the markup that the parser may have met first. The parser
/// converts the text in large pieces ahead of its scanner, and blames a byte that its converter refuses on the start of
/// the piece. A byte near the end that announces more bytes than the text has left it drops with the rest, and it
/// meets the end of the text where the byte stands.
std::size_t byteNotUtf8(const XmlParseState& state, std::string_view text, bool readsUtf8) {
    return state.notUtf8 || readsUtf8 ? firstByteNotUtf8(text) : std::string_view::npos;
}

/// The result of a text that holds a byte that is not UTF-8 at `offset`. Where the parser stopped at it before it read
/// the XML declaration, the declaration may still name another encoding than the expected one, which explains the byte.
XmlResultSet resultOfByteNotUtf8(std::string_view text, std::size_t offset, const XmlEncodingHandler& encodingHandler,
                                 std::vector<XmlResultEntry> entries) {
    const auto declaration = readXmlDeclaration(text);
    if (declaration && declaration->end <= offset) {
        if (auto refusal = encodingHandler.refusalOf(*declaration)) {
            return {XmlStatus::WrongEncoding, std::move(*refusal), true};
        }
    }
    return {XmlStatus::SyntaxError, notUtf8Message(text, offset), encodingHandler.isEncodingDeclared(),
            std::move(entries)};
}

/// The result of a parse that the parser ended at an error.
XmlResultSet resultOfParseError(const xercesc::SAXParseException& error, const XmlParseState& state, XmlSource source,
                                bool readsUtf8, const XmlEncodingHandler& encodingHandler, XmlReaderHandler& handler) {
    const std::string_view text = source.withoutByteOrderMark();
    const std::size_t notUtf8 = byteNotUtf8(state, text, readsUtf8);
    if (notUtf8 == std::string_view::npos) {
        return {XmlStatus::SyntaxError,
                messageAt(error.getLineNumber(), error.getColumnNumber(), state.toUtf8(error.getMessage())),
                encodingHandler.isEncodingDeclared(), handler.takeEntries()};
    }
    return resultOfByteNotUtf8(text, notUtf8, encodingHandler, handler.takeEntries());
}

/// The first byte that is not UTF-8 among those that the parser drops at the end of the text. It refuses every other
/// one as it converts it, but ends the text before a byte that announces more bytes than are left. The longest
/// sequence it knows has six bytes, so it drops five at most.
std::size_t droppedByteNotUtf8(std::string_view text) {
    constexpr std::size_t mostDropped = 5;
    return firstByteNotUtf8(text, text.size() - std::min(text.size(), mostDropped));
}

/// The refusal of a text that would cost the parser time or memory out of proportion to its size, or nothing. A byte
/// that is not UTF-8 is told first, wherever it stands, as after a parse.
std::optional<XmlResultSet> refusalOfMarkup(XmlSource source, bool readsUtf8,
                                            const XmlEncodingHandler& encodingHandler) {
    const std::string_view text = source.withoutByteOrderMark();
    const auto fault = findMarkupExcess(text);
    if (!fault) {
        return std::nullopt;
    }
    if (const std::size_t notUtf8 = readsUtf8 ? firstByteNotUtf8(text) : std::string_view::npos;
        notUtf8 != std::string_view::npos) {
        return resultOfByteNotUtf8(text, notUtf8, encodingHandler, {});
    }
    const TextPlace place = placeOf(text, fault->offset, lineEndsOf(text));
    const bool inDocumentType = text.substr(fault->offset).starts_with("<!");
    return XmlResultSet(XmlStatus::HandlerError,
                        std::string("Fehler beim Einlesen der XML-Daten: ") +
                            (inDocumentType ? "Die Deklaration" : "Das Element") + " in Zeile " +
                            std::to_string(place.line) + " Spalte " + std::to_string(place.column) + ' ' +
                            describe(fault->bound),
                        encodingHandler.isEncodingDeclared());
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
    const bool readsUtf8 = readsAsUtf8(options.expectedEncoding);
    try {
        if (!state.started && xml.empty()) {
            return {XmlStatus::SyntaxError, "Fehler beim Einlesen der XML-Daten: Die XML-Daten sind leer", false};
        }
        if (!state.started) {
            // The gate reads the markup as UTF-8, and would tell the bytes of another encoding as markup at fault.
            encodingHandler.checkFirstBytes(xml);
            if (auto refusal = refusalOfMarkup(source, readsUtf8, encodingHandler)) {
                return std::move(*refusal);
            }
            readProlog(state, xml, options.expectedEncoding, encodingHandler);
        }
        handler.read();
        if (const std::string_view text = source.withoutByteOrderMark(); !state.hasMore && readsUtf8) {
            if (const std::size_t dropped = droppedByteNotUtf8(text); dropped != std::string_view::npos) {
                return {XmlStatus::SyntaxError, notUtf8Message(text, dropped), encodingHandler.isEncodingDeclared(),
                        handler.takeEntries()};
            }
        }
        return {handler.takeEntries(), state.encoding, encodingHandler.isEncodingDeclared(), state.xml11};
    } catch (const xercesc::XMLException& error) {
        return {XmlStatus::ParserError, messageOf(error, state), encodingHandler.isEncodingDeclared()};
    } catch (const xercesc::SAXParseException& error) {
        return resultOfParseError(error, state, source, readsUtf8, encodingHandler, handler);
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
