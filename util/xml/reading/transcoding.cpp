/*
 * Converts between the parser's UTF-16 and byte strings, through a Xerces transcoder that the
 * caller keeps and passes in. makeTranscoder builds one, transcodeToString turns UTF-16 into
 * bytes, and toXmlCh goes the other way. In the first two, the parser's own out-of-memory
 * exception becomes std::bad_alloc; any other XMLException during transcodeToString is handled as
 * its TranscodeFailure argument says.
 */
#include "util/xml/reading/transcoding.h"

#include <new>
#include <stdexcept>
#include <vector>

#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLString.hpp>

namespace tavo::util::xml {
namespace {

using xercesc::XMLPlatformUtils;

constexpr XMLSize_t transcoderBlockSize = 4096;

std::string asciiReplacement(std::u16string_view text) {
    std::string ascii;
    for (const char16_t unit : text) {
        ascii += unit < 0x80 ? static_cast<char>(unit) : '?';
    }
    return ascii;
}

}  // namespace

std::unique_ptr<xercesc::XMLTranscoder> makeTranscoder(const std::string& encoding) {
    try {
        auto result = xercesc::XMLTransService::Ok;
        std::unique_ptr<xercesc::XMLTranscoder> transcoder(
            XMLPlatformUtils::fgTransService->makeNewTranscoderFor(encoding.c_str(), result, transcoderBlockSize));
        return result == xercesc::XMLTransService::Ok ? std::move(transcoder) : nullptr;
    } catch (const xercesc::OutOfMemoryException&) {
        throw std::bad_alloc();
    }
}

std::string transcodeToString(const XMLCh* text, std::size_t length, xercesc::XMLTranscoder& transcoder,
                              TranscodeFailure onFailure) {
    // Must be resolved before the conversion, since the Replace fallback builds its view from the
    // same length.
    if (length == zeroTerminated) {
        length = xercesc::XMLString::stringLen(text);
    }
    if (text == nullptr || length == 0) {
        return {};
    }
    try {
        const xercesc::TranscodeToStr converted(text, length, &transcoder);
        return reinterpret_cast<const char*>(converted.str());
    } catch (const xercesc::OutOfMemoryException&) {
        throw std::bad_alloc();
    } catch (const xercesc::XMLException& error) {
        if (onFailure == TranscodeFailure::Throw) {
            // The nested call uses Empty, so a message that cannot be converted either becomes an
            // empty text and the recursion ends there.
            throw std::runtime_error(
                "Fehler beim Transkodieren von Unicode: \"" +
                transcodeToString(error.getMessage(), zeroTerminated, transcoder, TranscodeFailure::Empty) +
                "\" Fehlercode: " + std::to_string(error.getCode()));
        }
        return onFailure == TranscodeFailure::Replace ? asciiReplacement({text, length}) : std::string();
    }
}

XmlChBuffer toXmlCh(std::string_view text, xercesc::XMLTranscoder& transcoder) {
    // UTF-8 never needs more UTF-16 units than it has bytes (two bytes give one unit, four give
    // two), so the extra element is left for the terminator.
    const std::size_t capacity = text.size() + 1;
    XmlChBuffer buffer = std::make_unique_for_overwrite<XMLCh[]>(capacity);
    std::vector<unsigned char> charSizes(capacity);
    XMLSize_t bytesRead = 0;
    const XMLSize_t length = transcoder.transcodeFrom(reinterpret_cast<const XMLByte*>(text.data()), text.size(),
                                                      buffer.get(), text.size(), bytesRead, charSizes.data());
    buffer.get()[length] = 0;
    return buffer;
}

}  // namespace tavo::util::xml
