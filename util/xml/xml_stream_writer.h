#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tavo::util::xml {

/// An attribute without an open start tag, an end tag without an open element, or a namespace without a prefix.
class XmlStreamWriterException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Appends an XML document to a text, event by event. Texts and attribute values are escaped; names are not checked.
/// A namespace URI must be the default namespace or have a prefix from setPrefix().
class XmlStreamWriter {
public:
    /// `output` must outlive the writer. `encoding` is only named in the declaration. With `layout`, tags begin on new
    /// lines (CR LF), indented by one tab for each open element.
    XmlStreamWriter(std::string& output, std::string_view encoding, bool layout);

    /// The first element declares it, unless setDefaultNamespaceWritten() says that this is done.
    void setDefaultNamespace(std::string_view uri) { defaultNamespace_ = uri; }
    void setDefaultNamespaceWritten(bool written) { defaultNamespaceWritten_ = written; }
    /// Binds the prefix without declaring it.
    void setPrefix(std::string_view prefix, std::string_view uri);

    void writeStartDocument(std::string_view version = "1.0");
    /// Closes every open element.
    void writeEndDocument();

    void writeStartElement(std::string_view localName);
    void writeStartElement(std::string_view uri, std::string_view localName);
    void writePrefixedStartElement(std::string_view prefix, std::string_view localName);
    void writeEmptyElement(std::string_view localName);
    void writeEmptyElement(std::string_view uri, std::string_view localName);
    void writeEmptyElement(std::string_view prefix, std::string_view uri, std::string_view localName);
    void writeEndElement();

    /// An element that holds the text; an empty element for the empty text.
    void writeTextElement(std::string_view localName, std::string_view text);
    void writeTextElement(std::string_view uri, std::string_view localName, std::string_view text);
    void writeTextElementIfNotEmpty(std::string_view localName, std::string_view text);
    void writeTextElementIfNotEmpty(std::string_view uri, std::string_view localName, std::string_view text);

    void writeAttribute(std::string_view name, std::string_view value);
    void writeAttribute(std::string_view uri, std::string_view localName, std::string_view value);
    void writeAttribute(std::string_view prefix, std::string_view uri, std::string_view localName,
                        std::string_view value);
    /// Declare a namespace without binding it.
    void writeDefaultNamespace(std::string_view uri);
    void writeNamespace(std::string_view prefix, std::string_view uri);

    void writeCharacters(std::string_view text);
    void writeCData(std::string_view text);
    void writeComment(std::string_view text);
    void writeDTD(std::string_view text);
    void writeProcessingInstruction(std::string_view target);
    void writeProcessingInstruction(std::string_view target, std::string_view data);
    void writeRaw(std::string_view text);

private:
    /// The tag that still takes attributes.
    enum class PendingTag { None = 0, Empty = 1, Start = 2 };

    template <class... Pieces>
    void write(const Pieces&... pieces);
    void writeEscaped(std::string_view text, std::string_view specialChars);
    void beginLine();
    void openTag(std::string_view name, PendingTag tag);
    void closePendingTag();
    void requirePendingTag() const;
    std::string qualifiedName(std::string_view uri, std::string_view localName) const;

    std::string& output_;
    std::string encoding_;
    bool layout_;
    std::vector<std::string> openElements_;
    std::map<std::string, std::string, std::less<>> prefixByUri_;
    std::string defaultNamespace_;
    bool defaultNamespaceWritten_ = false;
    PendingTag pendingTag_ = PendingTag::None;
    bool written_ = false;
    bool afterEnd_ = false;
};

}  // namespace tavo::util::xml
