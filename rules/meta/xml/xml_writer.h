#pragma once

#include <map>
#include <string>

namespace varnekrules_54_0 {

class IDaten;
class ILogger;

/// How the caller wants the text written.
struct XMLWriterModus {
    /// A text to put before the output.
    std::string Vorsatz{};
    /// Whether XML's special characters in values are escaped.
    bool ErsetzeXMLSonderzeichen = true;
};

/// Turns the field values of a data block into XML text. The host must have initialised Xerces.
class IXMLWriter {
public:
    virtual ~IXMLWriter() = default;

    /// The UTF-8 text of `daten` and of the extra data, which have the form of `XMLReaderErgebnis::Textwerte`.
    /// `aliase` and `logger` may be null, and a writer is free to ignore them. Every failure is an exception.
    virtual std::string write(const IDaten& daten, const std::map<std::string, std::string>& zusatzdaten,
                              const IDaten* aliase, const XMLWriterModus& modus, ILogger* logger) const = 0;
};

}  // namespace varnekrules_54_0
