#include "util/xml/reading/xml_encoding_handler.h"

#include <string_view>

#include "util/text/strings.h"
#include "util/xml/reading/transcoding.h"

namespace tavo::util::xml {
namespace {

/// The encoding that the first bytes of a text show, by a byte-order mark of UTF-16 or UTF-32 or by a "<" or "<?" in
/// units of four or two bytes, as the parser tells them without a declared encoding; empty for UTF-8 or for none. That
/// of UTF-32 in little-endian order begins with that of UTF-16.
std::string_view encodingOfFirstBytes(std::string_view text) {
    using namespace std::string_view_literals;
    for (const std::string_view utf32 : {"\xFF\xFE\0\0"sv, "\0\0\xFE\xFF"sv, "<\0\0\0"sv, "\0\0\0<"sv}) {
        if (text.starts_with(utf32)) {
            return "UTF-32";
        }
    }
    for (const std::string_view utf16 : {"\xFF\xFE"sv, "\xFE\xFF"sv, "<\0?\0"sv, "\0<\0?"sv}) {
        if (text.starts_with(utf16)) {
            return "UTF-16";
        }
    }
    return "";
}

bool isOfFamily(std::string_view encoding, std::string_view family) {
    const std::string name = trim(encoding);
    return compareIgnoreCase(std::string_view(name).substr(0, family.size()), family) == 0;
}

}  // namespace

void XmlEncodingHandler::XMLDecl(const XMLCh* version, const XMLCh* encoding, const XMLCh* /*standalone*/,
                                 const XMLCh* /*actualEncoding*/) {
    // The parser takes every other version for 1.0.
    xml11_ = std::u16string_view(version) == u"1.1";
    encodingDeclared_ = encoding != nullptr && *encoding != 0;
    if (!encodingDeclared_ || expectedEncoding_.empty()) {
        return;
    }
    declaredEncoding_ = transcodeToString(encoding, zeroTerminated, transcoder_, TranscodeFailure::Replace);
    if (const auto refusal = refusalOfEncoding(declaredEncoding_)) {
        throw WrongEncodingException(*refusal);
    }
}

void XmlEncodingHandler::checkFirstBytes(std::string_view text) const {
    const std::string_view marked = encodingOfFirstBytes(text);
    if (!marked.empty() && !expectedEncoding_.empty() && !isOfFamily(expectedEncoding_, marked)) {
        throw WrongEncodingException(R"(Falsches Encoding der XML-Daten in Zeile 1 Spalte 1: ")" + std::string(marked) +
                                     R"(". Erwartetes Encoding ist ")" + expectedEncoding_ + '"');
    }
}

std::optional<std::string> XmlEncodingHandler::refusalOf(const XmlDeclaration& declaration) const {
    return declaration.encoding.empty() || expectedEncoding_.empty() ? std::nullopt
                                                                     : refusalOfEncoding(declaration.encoding);
}

std::optional<std::string> XmlEncodingHandler::refusalOfEncoding(std::string_view declared) const {
    if (compareIgnoreCase(trim(declared), trim(expectedEncoding_)) == 0) {
        return std::nullopt;
    }
    return "Falsches Encoding der XML-Daten: \"" + std::string(declared) + "\". Erwartetes Encoding ist \"" +
           expectedEncoding_ + '"';
}

}  // namespace tavo::util::xml
