/*
 * Changes letter case in UTF-8 text one code point at a time by way of the character table, and
 * then handles the j with caron, which takes two code points in upper case, by text replacement.
 */
#include "util/text/letter_case.h"

#include "util/text/char_table.h"
#include "util/text/strings.h"

namespace tavo::util::utf8str {
namespace {

constexpr std::string_view smallJWithCaron = "\u01F0";

/// Changes the case of the letters of one class.
std::string changeCase(std::string_view text, CharClass letters) {
    std::string changed;
    changed.reserve(text.size());
    for (std::size_t cursor = 0; cursor < text.size();) {
        const std::size_t start = cursor;
        const CharInfo& info = charInfo(readUtf8CodePoint(cursor, text));
        if (info.subcategory == letters && info.otherCase != 0) {
            writeUtf8CodePoint(changed, info.otherCase);
        } else {
            // Copying the original bytes, not a re-encoded code point, leaves malformed input as
            // it was.
            changed += text.substr(start, cursor - start);
        }
    }
    return changed;
}

}  // namespace

std::string toLower(std::string_view text) {
    // The case change has to come first: it turns "J" plus caron into "j" plus caron, the spelling
    // that is searched for here.
    return replaceAll(changeCase(text, CharClass::UpperCaseLetter), "j\u030C", smallJWithCaron);
}

std::string toUpper(std::string_view text) {
    return replaceAll(changeCase(text, CharClass::LowerCaseLetter), smallJWithCaron, "J\u030C");
}

}  // namespace tavo::util::utf8str
