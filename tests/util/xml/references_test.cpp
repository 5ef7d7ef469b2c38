/*
 * Checks how references are decoded and comments removed in raw XML. Both walks must pass over
 * CDATA sections untouched, and decoding also skips comments and processing instructions.
 */
#include "util/xml/references.h"

#include <gmock/gmock.h>

#include "util/xml/xml_result_set.h"

namespace tavo::util::xml {
namespace {

TEST(References, AreDecodedOutsideLiteralSections) {
    // What decoding yields is not decoded again: "&amp;lt;" becomes "&lt;" and not "<". The five
    // names are matched without regard to case.
    const std::pair<const char*, const char*> cases[] = {
        {"a&#x41;&#65;&#xe4;&#x1F600;", "aAAä😀"},
        {"&LT;&gt;&Quot;&apos;&amp;lt;", "<>\"'&lt;"},
        {"<!-- a & b -->&amp;", "<!-- a & b -->&"},
        {"<![CDATA[&amp; &]]><?p &?><b>&amp;</b>", "<![CDATA[&amp; &]]><?p &?><b>&</b>"},
    };
    for (const auto& [raw, decoded] : cases) {
        EXPECT_EQ(decodeReferences(raw), decoded);
    }
}

TEST(References, ThatCannotBeReadAreAnError) {
    // 4294967361 is 2^32 + 65 and would wrap to "A" in 32 bits, so it must be refused as
    // unreadable. 1114112 is 0x110000, one beyond the last code point. A reference without digits
    // counts as character 0.
    const std::pair<const char*, std::string> cases[] = {
        {"&#;", "Zeichen #0"},  {"&#x;", "Zeichen #0"}, {"&#x110000;", "Zeichen #1114112"},
        {"&#X41;", "Referenz"}, {"&#12", "Referenz"},   {"&#4294967361;", "Referenz"},
        {"&nbsp;", "Referenz"}, {"a & b", "Referenz"},
    };
    for (const auto& c : cases) {
        EXPECT_THAT([&] { decodeReferences(c.first); },
                    testing::ThrowsMessage<XmlResultSet::ParseException>(testing::StrEq(
                        "Fehler beim Aufloesen einer XML-Entitaet: " + c.second + " nicht zulaessig bei ")))
            << c.first;
    }
}

TEST(Comments, AreRemovedOutsideOtherLiteralSections) {
    // In "<!-->" the two hyphens serve both the opening and the closing mark, so the comment ends
    // there. One that is not closed takes the rest of the text with it.
    const std::pair<const char*, const char*> cases[] = {
        {"a<!--<![CDATA[ > -->b<!---->c", "abc"},
        {"a<!-->b", "ab"},
        {"a<!-- never closed", "a"},
        {"<![CDATA[<!--x-->]]>", "<![CDATA[<!--x-->]]>"},
    };
    for (const auto& [raw, stripped] : cases) {
        std::string text = raw;
        stripXmlComments(text);
        EXPECT_EQ(text, stripped);
    }
}

}  // namespace
}  // namespace tavo::util::xml
