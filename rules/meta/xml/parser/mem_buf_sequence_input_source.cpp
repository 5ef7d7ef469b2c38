/*
 * Feeds a list of borrowed memory buffers to Xerces as one continuous byte stream. A stream enters
 * itself in its source's list when built and leaves it when destroyed, so the source's destructor
 * finds just those still undeleted.
 */
#include "rules/meta/xml/parser/mem_buf_sequence_input_source.h"

#include <utility>

namespace varnekrules_54_0 {

BinMemSequenceInputStream::BinMemSequenceInputStream(std::vector<std::string_view> parts,
                                                     std::vector<BinMemSequenceInputStream*>& live)
    : parts_(std::move(parts)), live_(live) {
    live_.push_back(this);
}

BinMemSequenceInputStream::~BinMemSequenceInputStream() {
    std::erase(live_, this);
}

XMLSize_t BinMemSequenceInputStream::readBytes(XMLByte* target, XMLSize_t maxToRead) {
    XMLSize_t delivered = 0;
    for (std::string_view& part : parts_) {
        // `copy` takes no more than the part holds: with parts of 21 and 100 bytes and room for
        // 50, it takes 21, then 29. Used-up parts stay as empty views and give 0, and a total of 0
        // tells Xerces that the input has ended.
        const std::size_t count = part.copy(reinterpret_cast<char*>(target) + delivered, maxToRead - delivered);
        part.remove_prefix(count);
        delivered += count;
    }
    position_ += delivered;
    return delivered;
}

MemBufSequenceInputSource::~MemBufSequenceInputSource() {
    while (!liveStreams_.empty()) {
        // The stream's destructor removes its own entry, which is what ends this loop; popping
        // here as well would drop another stream undeleted.
        delete liveStreams_.back();
    }
}

xercesc::BinInputStream* MemBufSequenceInputSource::makeStream() const {
    if (version_ == XmlVersion::V1_1) {
        // Xerces takes a text without a declaration for XML 1.0, and offers no other way to choose the version.
        std::vector<std::string_view> parts{R"(<?xml version="1.1"?>)"};
        parts.insert(parts.end(), buffers_.begin(), buffers_.end());
        return new BinMemSequenceInputStream(std::move(parts), liveStreams_);
    }
    return new BinMemSequenceInputStream(buffers_, liveStreams_);
}

}  // namespace varnekrules_54_0
