// The 2017 return's standard XML reader over one payload.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include <xercesc/util/PlatformUtils.hpp>

#include "kiwo2017/metadata/meta.h"
#include "kiwo2017/metadata/standard_xml.h"
#include "rules/base/data/daten_impl.h"
#include "rules/base/exceptions.h"
#include "rules/base/logging/logger.h"

namespace {

using namespace varnekrules_54_0;

struct Steering : ISteuerungsInformation {
    std::string getArt() const override { return art; }
    std::string getVersion() const override { return version; }
    const std::string& getAnhaengeVersion() const override { return anhaengeVersion; }
    void setArt(std::string text) override { art = std::move(text); }
    void setVersion(std::string text) override { version = std::move(text); }
    void setAnhaengeVersion(std::string text) override { anhaengeVersion = std::move(text); }

    std::string art;
    std::string version;
    std::string anhaengeVersion;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    xercesc::XMLPlatformUtils::Initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const tavo_kiwo_2017::SXMLReader_tavo_kiwo_2017 reader(tavo_kiwo_2017::Meta_tavo_kiwo_2017::instance());
    DatenImpl daten;
    Steering steering;
    std::map<std::string, std::string> textwerte;
    LoggerImpl logger;
    XMLFehlerListe fehler;
    try {
        reader.read(std::string_view(reinterpret_cast<const char*>(data), size),
                    {.SteuerungsInformation = &steering, .Daten = &daten, .Textwerte = &textwerte}, logger, fehler);
    } catch (const XMLException&) {
        // Not well-formed, or beyond the reader's bounds: the answer that such a text must get.
    }
    return 0;
}
