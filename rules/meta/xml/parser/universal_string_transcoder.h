#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <xercesc/util/TransService.hpp>

namespace varnekrules_54_0 {

/// Converts between the UTF-16 texts of Xerces and UTF-8. A text that cannot be converted whole raises a
/// `xercesc::XMLException`. One object serves one thread.
class UniversalStringTranscoder {
public:
    /// Throws `std::runtime_error` when Xerces has no transcoder to give, and `std::bad_alloc` when memory runs out.
    UniversalStringTranscoder();

    std::string toUtf8(std::u16string_view text);
    /// A null text gives the empty string.
    std::string toUtf8(const XMLCh* text);
    /// Appends `text` to `utf8`, but for a high surrogate at its end, whose pair is still to come: that one is
    /// answered, to be put before the text that follows. Otherwise the answer is empty.
    std::u16string_view appendUtf8(std::u16string_view text, std::string& utf8);
    /// Raises what a text that cannot be converted whole raises, for a fault that Xerces passes over in silence: a
    /// character cut short, say.
    [[noreturn]] static void throwMalformed();

    /// A zero byte is refused too, since Xerces would take it for the end of the text.
    std::u16string fromUtf8(std::string_view text);

private:
    std::unique_ptr<xercesc::XMLTranscoder> transcoder_;
};

}  // namespace varnekrules_54_0
