#pragma once

#include <memory>
#include <optional>
#include <string>

#include "rules/meta/xml/parser/mem_buf_sequence_input_source.h"
#include "rules/meta/xml/parser/nutzdaten_handler.h"
#include "rules/meta/xml/parser/universal_string_transcoder.h"

namespace varnekrules_54_0 {

/// A SAX2 parser set up for text from outside: it knows namespaces, does not validate, loads nothing external, refuses
/// entity declarations and bounds those of attributes. It serves any number of parses, one at a time.
class SaxDriver {
public:
    SaxDriver();
    ~SaxDriver();

    /// For the handlers of this driver's parses.
    UniversalStringTranscoder& transcoder() { return transcoder_; }

    /// Runs `handler` over `input`, by the rules of its version, and answers the reason when the parse fails or the
    /// handler throws. A lack of memory leaves as `std::bad_alloc`, and a `CallerFailure` as it is.
    [[nodiscard]] std::optional<std::string> parse(const MemBufSequenceInputSource& input, NutzdatenHandler& handler);

private:
    class Parser;

    UniversalStringTranscoder transcoder_;
    std::unique_ptr<Parser> parser_;
};

}  // namespace varnekrules_54_0
