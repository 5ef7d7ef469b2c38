#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <xercesc/framework/XMLPScanToken.hpp>
#include <xercesc/sax/Locator.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>

#include "util/xml/reading/line_column_cursor.h"
#include "util/xml/reading/transcoding.h"
#include "util/xml/reading/xml_source.h"
#include "util/xml/xml_result_set.h"
#include "util/xml/xpath.h"

namespace tavo::util::xml {

/// An element whose end tag is still to come.
struct OpenElement {
    XPathStep step;
    ElementOffsets offsets;
    SharedNamespaces namespaces;
};

/// Numbers elements among the siblings of their name.
class SiblingCounter {
public:
    /// The position, from 1, of the next child with this name of the innermost open element.
    std::int64_t count(const std::vector<OpenElement>& openElements, const std::string& name);

private:
    /// A count holds for one parent. Stale ones are kept and reused, so that repeated structures allocate nothing.
    struct Count {
        std::size_t parentStart = 0;
        std::int64_t value = 0;
    };

    std::vector<std::map<std::string, Count>> countsByDepth_;
};

/// What a parse carries from one reading pass to the next.
struct XmlParseState {
    XmlParseState();

    /// A text of the parser in UTF-8.
    std::string toUtf8(const XMLCh* text) const;

    std::unique_ptr<xercesc::XMLTranscoder> transcoder;
    std::unique_ptr<xercesc::SAX2XMLReader> reader;
    xercesc::XMLPScanToken token;
    /// Where the parser is, for a text whose offsets the cursor finds from the lines and columns; otherwise null, and
    /// the parser keeps the offset of every character it reads.
    const xercesc::Locator* locator = nullptr;
    LineColumnCursor cursor;
    bool started = false;
    bool hasMore = false;
    /// Whether the parser has stopped at an error that bytes which are not UTF-8 may have caused.
    bool notUtf8 = false;
    std::string encoding = "UTF-8";
    bool xml11 = false;
    std::vector<OpenElement> openElements;
    SiblingCounter siblings;
};

}  // namespace tavo::util::xml
