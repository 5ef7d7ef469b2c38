#include "tests/support/sample_datenart.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include <zlib.h>

#include "rules/meta/formats/table_cache.h"

namespace varnekrules_54_0::test {
namespace {

std::unique_ptr<MetaDatenartVZApp> makeWithUsbIndexFeld() {
    std::vector container(std::begin(sample::container), std::end(sample::container));
    std::ranges::find(container, "/Betrieb", &MetaContainerDefinition::pfadName)->usbIndexFeld = "/Betrieb/BetriebNr";
    return makeSampleDatenart(sample::datenart, container);
}

std::unique_ptr<MetaDatenartVZApp> makeOhneQ47DV() {
    DatenartDefinition datenart = sample::datenart;
    datenart.q47dv = false;
    return makeSampleDatenart(datenart);
}

}  // namespace

std::string deflated(std::string_view text) {
    uLongf size = compressBound(text.size());
    std::string data(size, '\0');
    if (compress(reinterpret_cast<Bytef*>(data.data()), &size, reinterpret_cast<const Bytef*>(text.data()),
                 text.size()) != Z_OK) {
        throw std::runtime_error("cannot compress");
    }
    data.resize(size);
    return data;
}

const ITableCache& sample::tables() {
    static const ITableCache cache = [] {
        const std::string data = deflated(staatenCsv);
        const TableDescriptor descriptors[] = {{"Staaten", staatenCsv.size(), data}};
        return ITableCache(descriptors);
    }();
    return cache;
}

std::unique_ptr<MetaDatenartVZApp> makeSampleDatenart(const DatenartDefinition& datenart,
                                                      std::span<const MetaContainerDefinition> container) {
    auto root = std::make_unique<MetaDatenartVZApp>(datenart, sample::felder, container, &sample::tables());
    root->getMetaDataValidierung().setZeichensatz(sample::zeichensatz);
    return root;
}

const MetaDatenartVZApp& sampleDatenart(SampleVariant variant) {
    static const std::unique_ptr<MetaDatenartVZApp> roots[] = {makeSampleDatenart(), makeWithUsbIndexFeld(),
                                                               makeOhneQ47DV()};
    return *roots[static_cast<int>(variant)];
}

}  // namespace varnekrules_54_0::test
