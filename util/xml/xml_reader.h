#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "util/xml/xml_query.h"
#include "util/xml/xml_result_set.h"

// Reading an XML text in one pass. Nothing outside the text is ever loaded; a document is refused when it declares an
// entity, nests its elements more than 256 deep, or goes beyond a bound of markup_gate.h. The host must have
// initialised Xerces.

namespace tavo::util::xml {

class TransformationTable;
struct XmlParseState;

/// Keeps a parse that has stopped, so that a later call can go on from there with another query. Every call must pass
/// the same text, at the same address. After the end of the text, or an error, nothing more is read.
class XmlReaderContext {
public:
    static std::unique_ptr<XmlReaderContext> create();

    XmlReaderContext();
    ~XmlReaderContext();

    /// For the reader only.
    XmlParseState& state() { return *state_; }

private:
    std::unique_ptr<XmlParseState> state_;
};

/// What a reading pass may be told besides its query.
struct XmlReadOptions {
    /// Reading stops behind the start tag of the first element with this path.
    std::string_view stopPath{};
    /// The parse to begin or to resume.
    XmlReaderContext* context = nullptr;
    /// The text is decoded in this encoding, and a declaration that names another is an error.
    std::string_view expectedEncoding{};
};

/// Answers the children of `query`. A fault of the document is reported in the result, which points into `xml`;
/// a malformed path throws boost::bad_lexical_cast.
XmlResultSet readXmlResultSet(std::string_view xml, const XmlQuery& query, const XmlReadOptions& options = {});

/// readXmlResultSet() that also appends to `output`, unless that is null, a copy of the text in which the elements
/// that `table` names have their content replaced.
XmlResultSet collectXmlResultSet(std::string_view xml, const XmlQuery& query, TransformationTable& table,
                                 std::string* output, const XmlReadOptions& options = {});

/// The first value at the path, decoded and without comments, or the empty text. Reads no further than that value.
/// Throws std::runtime_error.
std::string readXmlString(std::string_view xml, std::string_view xpath);
/// The same value as it stands in the text.
std::string readRawXmlString(std::string_view xml, std::string_view xpath);

}  // namespace tavo::util::xml
