#include "rules/meta/xml/parser/mem_buf_sequence_input_source.h"

#include <utility>

namespace varnekrules_54_0 {

BinMemSequenceInputStream::BinMemSequenceInputStream(std::vector<std::string_view> parts) : parts_(std::move(parts)) {}

XMLSize_t BinMemSequenceInputStream::readBytes(XMLByte* target, XMLSize_t maxToRead) {
    XMLSize_t delivered = 0;
    for (std::string_view& part : parts_) {
        const std::size_t count = part.copy(reinterpret_cast<char*>(target) + delivered, maxToRead - delivered);
        part.remove_prefix(count);
        delivered += count;
    }
    position_ += delivered;
    return delivered;
}

xercesc::BinInputStream* MemBufSequenceInputSource::makeStream() const {
    if (version_ == XmlVersion::V1_1) {
        // Xerces takes a text without a declaration for XML 1.0, and offers no other way to choose the version.
        std::vector<std::string_view> parts{R"(<?xml version="1.1"?>)"};
        parts.insert(parts.end(), buffers_.begin(), buffers_.end());
        return new (getMemoryManager()) BinMemSequenceInputStream(std::move(parts));
    }
    return new (getMemoryManager()) BinMemSequenceInputStream(buffers_);
}

}  // namespace varnekrules_54_0
