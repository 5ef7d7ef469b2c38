/*
 * Turns a sequence of calls into markup appended to one string. A start or empty tag is left
 * without its closing bracket, noted in pendingTag_, so that attributes can still follow; the next
 * call that writes anything else closes it first. openElements_ holds the names for the end tags,
 * and its size gives the indentation. Prefixes must be bound before a call looks up their URI, and
 * writeEndDocument() completes whatever is still open.
 */
#include "util/xml/xml_stream_writer.h"

#include <utility>

#include "util/text/strings.h"

namespace tavo::util::xml {
namespace {

// Escaping > as well keeps the sequence ]]> out of character data, where XML forbids it. Quotes
// matter only in attributes, which are written between double quotes.
constexpr std::string_view specialInText = "&<>";
constexpr std::string_view specialInAttribute = "&<>\"";

std::string_view entityFor(char special) {
    switch (special) {
        case '&': return "&amp;";
        case '<': return "&lt;";
        case '>': return "&gt;";
        default: return "&quot;";
    }
}

std::string prefixed(std::string_view prefix, std::string_view localName) {
    return std::string(prefix).append(":").append(localName);
}

}  // namespace

template <class... Pieces>
void XmlStreamWriter::write(const Pieces&... pieces) {
    (output_.append(pieces), ...);
    // Tells beginLine() that this writer has produced something; text that stood in the output
    // before does not count.
    written_ = true;
}

XmlStreamWriter::XmlStreamWriter(std::string& output, std::string_view encoding, bool layout)
    : output_(output), encoding_(encoding), layout_(layout) {}

void XmlStreamWriter::setPrefix(std::string_view prefix, std::string_view uri) {
    prefixByUri_[std::string(uri)] = prefix;
}

void XmlStreamWriter::writeStartDocument(std::string_view version) {
    writeProcessingInstruction("xml", "version=\"" + std::string(version) + "\" encoding=\"" + encoding_ + '"');
}

void XmlStreamWriter::writeEndDocument() {
    // Needed apart from the loop: an empty element is not in openElements_, so as the root it
    // would be left without its closing bracket.
    closePendingTag();
    while (!openElements_.empty()) {
        writeEndElement();
    }
}

void XmlStreamWriter::writeStartElement(std::string_view localName) {
    // The tag is written before the name is pushed, so it is indented by its ancestors only and
    // the root gets no tab.
    openTag(localName, PendingTag::Start);
    openElements_.emplace_back(localName);
}

void XmlStreamWriter::writeStartElement(std::string_view uri, std::string_view localName) {
    writeStartElement(qualifiedName(uri, localName));
}

void XmlStreamWriter::writePrefixedStartElement(std::string_view prefix, std::string_view localName) {
    writeStartElement(prefixed(prefix, localName));
}

void XmlStreamWriter::writeEmptyElement(std::string_view localName) {
    openTag(localName, PendingTag::Empty);
}

void XmlStreamWriter::writeEmptyElement(std::string_view uri, std::string_view localName) {
    closePendingTag();
    writeEmptyElement(qualifiedName(uri, localName));
}

void XmlStreamWriter::writeEmptyElement(std::string_view prefix, std::string_view /*uri*/, std::string_view localName) {
    writeEmptyElement(prefix.empty() ? std::string(localName) : prefixed(prefix, localName));
}

void XmlStreamWriter::writeEndElement() {
    closePendingTag();
    if (openElements_.empty()) {
        throw XmlStreamWriterException("Fehler beim schreiben eines Elementendes: Es gibt kein offenes Element.");
    }
    const std::string name = std::move(openElements_.back());
    openElements_.pop_back();
    // Only an end tag that follows a child goes on a new line, so no white space is added to plain
    // text. With layout, b holding x inside a gives the start of a, then a tabbed line with all of
    // b, then the end of a on its own line without a tab.
    if (afterEnd_) {
        beginLine();
    }
    write("</", name, ">");
    afterEnd_ = true;
}

void XmlStreamWriter::writeTextElement(std::string_view localName, std::string_view text) {
    if (text.empty()) {
        writeEmptyElement(localName);
    } else {
        writeTextElementIfNotEmpty(localName, text);
    }
}

void XmlStreamWriter::writeTextElement(std::string_view uri, std::string_view localName, std::string_view text) {
    if (text.empty()) {
        writeEmptyElement(uri, localName);
    } else {
        writeTextElementIfNotEmpty(uri, localName, text);
    }
}

void XmlStreamWriter::writeTextElementIfNotEmpty(std::string_view localName, std::string_view text) {
    if (!text.empty()) {
        writeStartElement(localName);
        writeCharacters(text);
        writeEndElement();
    }
}

void XmlStreamWriter::writeTextElementIfNotEmpty(std::string_view uri, std::string_view localName,
                                                 std::string_view text) {
    // The URI is looked up only when there is text, so an unbound one goes unnoticed for the empty
    // text.
    if (!text.empty()) {
        writeTextElementIfNotEmpty(qualifiedName(uri, localName), text);
    }
}

void XmlStreamWriter::writeAttribute(std::string_view name, std::string_view value) {
    requirePendingTag();
    write(" ", name, "=\"");
    writeEscaped(value, specialInAttribute);
    write("\"");
}

void XmlStreamWriter::writeAttribute(std::string_view uri, std::string_view localName, std::string_view value) {
    requirePendingTag();
    writeAttribute(qualifiedName(uri, localName), value);
}

void XmlStreamWriter::writeAttribute(std::string_view prefix, std::string_view /*uri*/, std::string_view localName,
                                     std::string_view value) {
    writeAttribute(prefixed(prefix, localName), value);
}

void XmlStreamWriter::writeDefaultNamespace(std::string_view uri) {
    writeAttribute("xmlns", uri);
}

void XmlStreamWriter::writeNamespace(std::string_view prefix, std::string_view uri) {
    writeAttribute(prefixed("xmlns", prefix), uri);
}

void XmlStreamWriter::writeCharacters(std::string_view text) {
    closePendingTag();
    writeEscaped(text, specialInText);
}

void XmlStreamWriter::writeCData(std::string_view text) {
    closePendingTag();
    // Splits each ]]> over two sections, as it would end the first: a]]>b is read back as a]] from
    // one and >b from the next.
    write("<![CDATA[", replaceAll(text, "]]>", "]]]]><![CDATA[>"), "]]>");
}

void XmlStreamWriter::writeComment(std::string_view text) {
    closePendingTag();
    write("<!--", replaceAll(text, "-->", "--&gt;"), "-->");
}

void XmlStreamWriter::writeDTD(std::string_view text) {
    closePendingTag();
    write("<!DOCTYPE ", text, ">");
}

void XmlStreamWriter::writeProcessingInstruction(std::string_view target) {
    closePendingTag();
    beginLine();
    write("<?", target, "?>");
}

void XmlStreamWriter::writeProcessingInstruction(std::string_view target, std::string_view data) {
    closePendingTag();
    beginLine();
    write("<?", target, " ", replaceAll(data, "?>", "?&gt;"), "?>");
}

// Elements opened inside the raw text are not tracked, so the text must close them itself.
void XmlStreamWriter::writeRaw(std::string_view text) {
    closePendingTag();
    write(text);
}

// Copies the runs between special characters and never rescans what it has written, so the & of an
// entity is not escaped again: a<b&c becomes a&lt;b&amp;c.
void XmlStreamWriter::writeEscaped(std::string_view text, std::string_view specialChars) {
    for (std::size_t special = 0; (special = text.find_first_of(specialChars)) != std::string_view::npos;) {
        write(text.substr(0, special), entityFor(text[special]));
        text.remove_prefix(special + 1);
    }
    write(text);
}

void XmlStreamWriter::beginLine() {
    // No line break comes before the first output, since an XML declaration must stand at the very
    // start of a document.
    if (layout_ && written_) {
        output_.append(crLfLineEnd).append(openElements_.size(), '\t');
    }
}

void XmlStreamWriter::openTag(std::string_view name, PendingTag tag) {
    closePendingTag();
    beginLine();
    write("<", name);
    pendingTag_ = tag;
    afterEnd_ = tag == PendingTag::Empty;
    // The first element uses up the flag even when no default namespace is set, so one set later
    // is not declared by itself. pendingTag_ must already be set here, or writeAttribute() would
    // throw.
    if (!std::exchange(defaultNamespaceWritten_, true) && !defaultNamespace_.empty()) {
        writeDefaultNamespace(defaultNamespace_);
    }
}

// Does nothing when no tag is pending, so callers may close twice, as writeEmptyElement() with a
// URI does through openTag().
void XmlStreamWriter::closePendingTag() {
    if (pendingTag_ != PendingTag::None) {
        write(pendingTag_ == PendingTag::Empty ? "/>" : ">");
        pendingTag_ = PendingTag::None;
    }
}

void XmlStreamWriter::requirePendingTag() const {
    if (pendingTag_ == PendingTag::None) {
        throw XmlStreamWriterException("Kann Attribut nicht schreiben, weil kein aktuelles Element vorhanden ist");
    }
}

// The default namespace wins over a prefix bound to the same URI. Otherwise p bound to the URI
// turns x into p:x, and an empty prefix counts as no binding.
std::string XmlStreamWriter::qualifiedName(std::string_view uri, std::string_view localName) const {
    if (uri == defaultNamespace_) {
        return std::string(localName);
    }
    const auto binding = prefixByUri_.find(uri);
    if (binding == prefixByUri_.end() || binding->second.empty()) {
        throw XmlStreamWriterException("Namensraum nicht gefunden");
    }
    return prefixed(binding->second, localName);
}

}  // namespace tavo::util::xml
