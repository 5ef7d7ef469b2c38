// The 2017 return's standard XML reader over one payload.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include <xercesc/util/PlatformUtils.hpp>

#include "kiwo2017/metadata/meta.h"
#include "kiwo2017/metadata/standard_xml.h"
#include "tests/support/xml_reading.h"

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    xercesc::XMLPlatformUtils::Initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const tavo_kiwo_2017::SXMLReader_tavo_kiwo_2017 reader(tavo_kiwo_2017::Meta_tavo_kiwo_2017::instance());
    // A text that is not well-formed, or beyond the reader's bounds, must end in an XMLException, which the reading
    // keeps; a crash or a sanitizer's report is what counts here.
    const varnekrules_54_0::test::Reading reading(reader, std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
