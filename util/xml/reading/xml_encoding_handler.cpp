#include "util/xml/reading/xml_encoding_handler.h"

#include <string_view>

#include "util/text/strings.h"
#include "util/xml/reading/transcoding.h"

namespace tavo::util::xml {

void XmlEncodingHandler::XMLDecl(const XMLCh* version, const XMLCh* encoding, const XMLCh* /*standalone*/,
                                 const XMLCh* /*actualEncoding*/) {
    // The parser takes every other version for 1.0.
    xml11_ = std::u16string_view(version) == u"1.1";
    encodingDeclared_ = encoding != nullptr && *encoding != 0;
    if (!encodingDeclared_ || expectedEncoding_.empty()) {
        return;
    }
    declaredEncoding_ = transcodeToString(encoding, zeroTerminated, transcoder_, TranscodeFailure::Replace);
    if (compareIgnoreCase(trim(declaredEncoding_), trim(expectedEncoding_)) != 0) {
        throw WrongEncodingException("Falsches Encoding der XML-Daten: \"" + declaredEncoding_ +
                                     "\". Erwartetes Encoding ist \"" + expectedEncoding_ + '"');
    }
}

}  // namespace tavo::util::xml
