#include "rules/meta/xml/parser/universal_string_transcoder.h"

#include <stdexcept>
#include <vector>

#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/TranscodingException.hpp>

namespace varnekrules_54_0 {
namespace {

constexpr XMLSize_t blockSize = 4096;
constexpr std::size_t maxBytesPerUnit = 4;

std::unique_ptr<xercesc::XMLTranscoder> makeUtf8Transcoder() {
    try {
        xercesc::XMLTransService::Codes result{};
        std::unique_ptr<xercesc::XMLTranscoder> transcoder(
            xercesc::XMLPlatformUtils::fgTransService->makeNewTranscoderFor(u"UTF-8", result, blockSize));
        if (result != xercesc::XMLTransService::Ok) {
            throw std::runtime_error("Could not create UTF-8-std::string transcoder.");
        }
        return transcoder;
    } catch (const xercesc::OutOfMemoryException&) {
        throw std::runtime_error("Could not create transcoder: Out of memory");
    }
}

// Xerces raises for most faults itself, but stops in silence at a character that is cut short.
[[noreturn]] void throwMalformed() {
    throw xercesc::TranscodingException(__FILE__, __LINE__, xercesc::XMLExcepts::Trans_BadSrcSeq);
}

}  // namespace

UniversalStringTranscoder::UniversalStringTranscoder() : transcoder_(makeUtf8Transcoder()) {}

std::string UniversalStringTranscoder::toUtf8(std::u16string_view text) {
    if (scratch_.size() < maxBytesPerUnit * text.size()) {
        scratch_.resize(maxBytesPerUnit * text.size());
    }
    XMLSize_t unitsEaten = 0;
    const XMLSize_t length =
        transcoder_->transcodeTo(text.data(), text.size(), reinterpret_cast<XMLByte*>(scratch_.data()), scratch_.size(),
                                 unitsEaten, xercesc::XMLTranscoder::UnRep_Throw);
    if (unitsEaten != text.size()) {
        throwMalformed();
    }
    return {scratch_.data(), length};
}

std::string UniversalStringTranscoder::toUtf8(const XMLCh* text) {
    return text != nullptr ? toUtf8(std::u16string_view(text)) : std::string();
}

std::u16string UniversalStringTranscoder::fromUtf8(std::string_view text) {
    std::u16string units(text.size(), u'\0');
    std::vector<unsigned char> unitSizes(units.size());
    XMLSize_t bytesEaten = 0;
    units.resize(transcoder_->transcodeFrom(reinterpret_cast<const XMLByte*>(text.data()), text.size(), units.data(),
                                            units.size(), bytesEaten, unitSizes.data()));
    if (bytesEaten != text.size() || text.find('\0') != std::string_view::npos) {
        throwMalformed();
    }
    return units;
}

}  // namespace varnekrules_54_0
