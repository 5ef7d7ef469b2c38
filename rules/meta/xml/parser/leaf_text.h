#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rules/meta/xml/parser/universal_string_transcoder.h"

namespace varnekrules_54_0 {

/// The text of one element in UTF-8, gathered from the pieces in which the parser hands it over. Each piece is
/// converted as it comes, so that no copy of the whole text in UTF-16 is made; a long text is kept in several strings,
/// and these are joined once, at the end, into a string of the text's size.
class LeafText {
public:
    explicit LeafText(UniversalStringTranscoder& transcoder) : transcoder_(transcoder) {}

    /// Raises a `xercesc::XMLException` for a piece that cannot be converted.
    void append(std::u16string_view piece);
    void clear();
    /// The text so far, which is left empty. Raises a `xercesc::XMLException` when it ends inside a surrogate pair.
    std::string take();

private:
    UniversalStringTranscoder& transcoder_;
    std::vector<std::string> pieces_;
    // The parser may split a surrogate pair between two pieces; the first half waits here for the second.
    std::u16string openPair_;
};

}  // namespace varnekrules_54_0
