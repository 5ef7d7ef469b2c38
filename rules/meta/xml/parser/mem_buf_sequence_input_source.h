#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include <xercesc/sax/InputSource.hpp>
#include <xercesc/util/BinInputStream.hpp>

#include "rules/meta/xml/xml_reader.h"

namespace varnekrules_54_0 {

/// Delivers several memory buffers as if they were one. It borrows their bytes.
class BinMemSequenceInputStream final : public xercesc::BinInputStream {
public:
    /// While the stream lives, it stands in `live`, which must outlive it.
    BinMemSequenceInputStream(std::vector<std::string_view> parts, std::vector<BinMemSequenceInputStream*>& live);
    BinMemSequenceInputStream(const BinMemSequenceInputStream&) = delete;
    BinMemSequenceInputStream& operator=(const BinMemSequenceInputStream&) = delete;
    ~BinMemSequenceInputStream() override;

    // Made with the global allocator, not Xerces' memory manager, so that the leak checker sees the stream as ours.
    static void* operator new(std::size_t size) { return ::operator new(size); }
    static void operator delete(void* memory) { ::operator delete(memory); }

    XMLFilePos curPos() const override { return position_; }
    XMLSize_t readBytes(XMLByte* target, XMLSize_t maxToRead) override;
    const XMLCh* getContentType() const override { return nullptr; }

private:
    /// What is left of each part.
    std::vector<std::string_view> parts_;
    XMLFilePos position_ = 0;
    std::vector<BinMemSequenceInputStream*>& live_;
};

/// Parser input made of memory buffers, so that a text can be parsed where it lies with a few bytes around it.
class MemBufSequenceInputSource final : public xercesc::InputSource {
public:
    /// The parser reads the buffers by the rules of `version`. For XML 1.1 they come behind a declaration of that
    /// version, on the first line, so that the lines that the parser counts stay those of the buffers.
    MemBufSequenceInputSource(const XMLCh* sourceName, XmlVersion version)
        : InputSource(sourceName), version_(version) {}
    MemBufSequenceInputSource(const MemBufSequenceInputSource&) = delete;
    MemBufSequenceInputSource& operator=(const MemBufSequenceInputSource&) = delete;
    /// Deletes each stream that the parser left behind: Xerces does not delete the stream that it was taking over
    /// when it runs out of memory. So the parser must have ended its parse of this source.
    ~MemBufSequenceInputSource() override;

    /// Appends a buffer. The bytes are not copied and must stay until the parse has ended.
    void addBuffer(std::string_view bytes) { buffers_.push_back(bytes); }

    /// The parser owns the stream.
    xercesc::BinInputStream* makeStream() const override;

    XmlVersion version() const { return version_; }

private:
    std::vector<std::string_view> buffers_;
    XmlVersion version_;
    /// The streams that this source made and that nobody has deleted yet.
    mutable std::vector<BinMemSequenceInputStream*> liveStreams_;
};

}  // namespace varnekrules_54_0
