#pragma once

#include <string_view>
#include <vector>

#include <xercesc/sax/InputSource.hpp>
#include <xercesc/util/BinInputStream.hpp>

#include "rules/meta/xml/xml_reader.h"

namespace varnekrules_54_0 {

/// Delivers several memory buffers as if they were one. It borrows their bytes.
class BinMemSequenceInputStream final : public xercesc::BinInputStream {
public:
    explicit BinMemSequenceInputStream(std::vector<std::string_view> parts);

    XMLFilePos curPos() const override { return position_; }
    XMLSize_t readBytes(XMLByte* target, XMLSize_t maxToRead) override;
    const XMLCh* getContentType() const override { return nullptr; }

private:
    /// What is left of each part.
    std::vector<std::string_view> parts_;
    XMLFilePos position_ = 0;
};

/// Parser input made of memory buffers, so that a text can be parsed where it lies with a few bytes around it.
class MemBufSequenceInputSource final : public xercesc::InputSource {
public:
    /// The parser reads the buffers by the rules of `version`. For XML 1.1 they come behind a declaration of that
    /// version, on the first line, so that the lines that the parser counts stay those of the buffers.
    MemBufSequenceInputSource(const XMLCh* sourceName, XmlVersion version)
        : InputSource(sourceName), version_(version) {}

    /// Appends a buffer. The bytes are not copied and must stay until the parse has ended.
    void addBuffer(std::string_view bytes) { buffers_.push_back(bytes); }

    /// The parser owns the stream.
    xercesc::BinInputStream* makeStream() const override;

    XmlVersion version() const { return version_; }

private:
    std::vector<std::string_view> buffers_;
    XmlVersion version_;
};

}  // namespace varnekrules_54_0
