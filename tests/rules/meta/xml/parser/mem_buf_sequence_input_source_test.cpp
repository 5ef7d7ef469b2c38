/*
 * Feeds a source with several buffers, one of them empty, and checks that its stream returns them
 * as one unbroken run of bytes.
 */
#include "rules/meta/xml/parser/mem_buf_sequence_input_source.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace varnekrules_54_0 {
namespace {

TEST(MemBufSequenceInputSource, ReadsAcrossItsBuffers) {
    MemBufSequenceInputSource source(u"", XmlVersion::V1_0);
    for (const char* buffer : {"abc", "", "defghij"}) {
        source.addBuffer(buffer);
    }
    const std::unique_ptr<xercesc::BinInputStream> stream(source.makeStream());
    const auto read = [&](std::size_t count) {
        std::string bytes(count, '?');
        bytes.resize(stream->readBytes(reinterpret_cast<XMLByte*>(bytes.data()), count));
        return bytes;
    };
    EXPECT_EQ(read(2), "ab");
    // This read takes c from the first buffer, passes over the empty one and goes on with def,
    // which puts the position at 2 + 4 = 6.
    EXPECT_EQ(read(4), "cdef");
    EXPECT_EQ(stream->curPos(), 6U);
    EXPECT_EQ(read(10), "ghij");
    EXPECT_EQ(read(10), "");
}

}  // namespace
}  // namespace varnekrules_54_0
