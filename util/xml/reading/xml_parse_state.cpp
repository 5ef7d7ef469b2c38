#include "util/xml/reading/xml_parse_state.h"

#include <algorithm>
#include <new>
#include <string_view>

#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/XMLUni.hpp>

namespace tavo::util::xml {
namespace {

std::unique_ptr<xercesc::SAX2XMLReader> makeReader() {
    using xercesc::XMLUni;
    std::unique_ptr<xercesc::SAX2XMLReader> reader(xercesc::XMLReaderFactory::createXMLReader());
    reader->setFeature(XMLUni::fgXercesSchema, false);
    reader->setFeature(XMLUni::fgSAX2CoreValidation, false);
    reader->setFeature(XMLUni::fgSAX2CoreNameSpaces, true);
    // With the namespace declarations, the parser's attributes are those of the raw start tag, in their order.
    reader->setFeature(XMLUni::fgSAX2CoreNameSpacePrefixes, true);
    reader->setFeature(XMLUni::fgXercesLoadSchema, false);
    reader->setFeature(XMLUni::fgXercesLoadExternalDTD, false);
    reader->setFeature(XMLUni::fgXercesDisableDefaultEntityResolution, true);
    return reader;
}

}  // namespace

std::int64_t SiblingCounter::count(const std::vector<OpenElement>& openElements, const std::string& name) {
    const std::size_t depth = openElements.size();
    if (depth == countsByDepth_.size()) {
        countsByDepth_.emplace_back();
    }
    const std::size_t parentStart = depth == 0 ? 0 : openElements.back().offsets.start;
    Count& count = countsByDepth_[depth][name];
    if (count.parentStart != parentStart) {
        count = {parentStart, 0};
    }
    return ++count.value;
}

XmlParseState::XmlParseState() : transcoder(makeTranscoder("UTF-8")), reader(makeReader()) {
    // UTF-8 is built into the parser, so only memory can be lacking.
    if (transcoder == nullptr) {
        throw std::bad_alloc();
    }
}

std::string XmlParseState::toUtf8(const XMLCh* text) const {
    const std::u16string_view units = text != nullptr ? text : u"";
    if (std::ranges::all_of(units, [](char16_t unit) { return unit < 0x80; })) {
        return {units.begin(), units.end()};
    }
    return transcodeToString(text, units.size(), *transcoder, TranscodeFailure::Replace);
}

}  // namespace tavo::util::xml
