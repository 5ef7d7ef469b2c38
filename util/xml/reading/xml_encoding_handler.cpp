#include "util/xml/reading/xml_encoding_handler.h"

#include <string_view>

#include "util/text/strings.h"
#include "util/xml/reading/transcoding.h"

namespace tavo::util::xml {
namespace {

bool isUtf16(std::string_view encoding) {
    constexpr std::string_view utf16 = "UTF-16";
    const std::string name = trim(encoding);
    return compareIgnoreCase(std::string_view(name).substr(0, utf16.size()), utf16) == 0;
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

void XmlEncodingHandler::checkByteOrderMark(std::string_view text) const {
    const bool marksUtf16 = text.starts_with("\xFE\xFF") || text.starts_with("\xFF\xFE");
    if (marksUtf16 && !expectedEncoding_.empty() && !isUtf16(expectedEncoding_)) {
        throw WrongEncodingException(R"(Falsches Encoding der XML-Daten in Zeile 1 Spalte 1: "UTF-16". Erwartetes )"
                                     "Encoding ist \"" +
                                     expectedEncoding_ + '"');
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
