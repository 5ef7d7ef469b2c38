#include "util/xml/reading/xml_parse_state.h"

#include <algorithm>
#include <new>
#include <string_view>

#include <xercesc/parsers/SAX2XMLReaderImpl.hpp>
#include <xercesc/util/XMLExceptMsgs.hpp>
#include <xercesc/util/XMLUni.hpp>

namespace tavo::util::xml {
namespace {

/// Whether the parser's error may come from bytes that are not UTF-8: one of its converter, or an end of the text
/// that it meets within what a byte announced as one character.
bool mayComeFromBytes(unsigned int code, const XMLCh* domain) {
    using xercesc::XMLExcepts;
    const bool isConversion = code >= XMLExcepts::UTF8_FormatError && code <= XMLExcepts::UTF8_Exceeds_BytesLimit;
    return std::u16string_view(domain) == xercesc::XMLUni::fgExceptDomain &&
           (isConversion || code == XMLExcepts::Gen_UnexpectedEOF);
}

/// The parser, which notes when it stops at bytes that are not UTF-8. It converts them in large pieces ahead of its
/// scanner, so its error names the place where the piece begins, and its message quotes a byte as it stands.
class Utf8WatchingReader final : public xercesc::SAX2XMLReaderImpl {
public:
    explicit Utf8WatchingReader(bool& notUtf8) : notUtf8_(notUtf8) {}

    void error(unsigned int code, const XMLCh* domain, ErrTypes type, const XMLCh* text, const XMLCh* systemId,
               const XMLCh* publicId, XMLFileLoc line, XMLFileLoc column) override {
        if (mayComeFromBytes(code, domain)) {
            notUtf8_ = true;
        }
        SAX2XMLReaderImpl::error(code, domain, type, text, systemId, publicId, line, column);
    }

private:
    bool& notUtf8_;
};

std::unique_ptr<xercesc::SAX2XMLReader> makeReader(bool& notUtf8) {
    using xercesc::XMLUni;
    auto reader = std::make_unique<Utf8WatchingReader>(notUtf8);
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

XmlParseState::XmlParseState() : transcoder(makeTranscoder("UTF-8")), reader(makeReader(notUtf8)) {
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
