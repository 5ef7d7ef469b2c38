#include "rules/meta/xml/parser/universal_string_transcoder.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <new>
#include <stdexcept>
#include <vector>

#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/TranscodingException.hpp>

namespace varnekrules_54_0 {
namespace {

constexpr XMLSize_t blockSize = 4096;
// A text is converted through a buffer of this many units, so that a long one needs no second copy of its size.
constexpr std::size_t unitsPerPass = 1024;
// A unit of the Basic Multilingual Plane takes up to three bytes, a surrogate pair four.
constexpr std::size_t maxBytesPerUnit = 3;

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
        throw std::bad_alloc();
    }
}

// The size in UTF-8 of a text whose surrogates come in pairs, each of which takes four bytes.
std::size_t utf8Size(std::u16string_view text) {
    std::size_t size = 0;
    for (const char16_t unit : text) {
        const bool isSurrogate = unit >= 0xD800 && unit <= 0xDFFF;
        size += unit < 0x80 ? 1 : unit < 0x800 || isSurrogate ? 2 : 3;
    }
    return size;
}

// Most texts fit into one pass, and an empty string that has no room is allocated at their size. Appending would double
// its capacity.
void append(std::string& utf8, std::string_view converted) {
    if (utf8.empty() && utf8.capacity() < converted.size()) {
        utf8 = std::string(converted);
    } else {
        utf8 += converted;
    }
}

bool isAscii(std::u16string_view text) {
    return std::ranges::all_of(text, [](char16_t unit) { return unit < 0x80; });
}

// A unit below 0x80 is its own UTF-8, so the texts of most leaves need no call of the transcoder.
void appendAscii(std::u16string_view text, std::string& utf8) {
    const std::size_t start = utf8.size();
    utf8.resize(start + text.size());
    std::ranges::transform(text, utf8.begin() + static_cast<std::ptrdiff_t>(start),
                           [](char16_t unit) { return static_cast<char>(unit); });
}

}  // namespace

UniversalStringTranscoder::UniversalStringTranscoder() : transcoder_(makeUtf8Transcoder()) {}

std::string UniversalStringTranscoder::toUtf8(std::u16string_view text) {
    std::string utf8;
    if (!appendUtf8(text, utf8).empty()) {
        throwMalformed();
    }
    return utf8;
}

// Xerces stops in front of a high surrogate that ends what it is given, and converts it with the next pass. So a pass
// takes nothing only when the text is that surrogate alone.
std::u16string_view UniversalStringTranscoder::appendUtf8(std::u16string_view text, std::string& utf8) {
    if (isAscii(text)) {
        appendAscii(text, utf8);
        return {};
    }
    if (text.size() > unitsPerPass) {
        utf8.reserve(utf8.size() + utf8Size(text));
    }
    std::array<char, maxBytesPerUnit * unitsPerPass> converted;
    while (!text.empty()) {
        XMLSize_t unitsEaten = 0;
        const XMLSize_t length = transcoder_->transcodeTo(
            text.data(), std::min(text.size(), unitsPerPass), reinterpret_cast<XMLByte*>(converted.data()),
            converted.size(), unitsEaten, xercesc::XMLTranscoder::UnRep_Throw);
        if (unitsEaten == 0) {
            break;
        }
        append(utf8, {converted.data(), length});
        text.remove_prefix(unitsEaten);
    }
    return text;
}

void UniversalStringTranscoder::throwMalformed() {
    throw xercesc::TranscodingException(__FILE__, __LINE__, xercesc::XMLExcepts::Trans_BadSrcSeq);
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
