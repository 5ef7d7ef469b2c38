#include "rules/meta/formats/format_definition.h"

#include <algorithm>

namespace varnekrules_54_0 {

const boost::any& IFormatDefinition::getWert(std::string_view key) const {
    static const boost::any none;
    const auto setting = settings_.find(key);
    return setting != settings_.end() ? setting->second : none;
}

std::string IFormatDefinition::getNullWert(const IMetaDataValidierung& /*meta*/,
                                           const DarstellungsInformation& /*information*/) const {
    return {};
}

std::string IFormatDefinition::konvertiere(std::string_view wert, const DarstellungsOptionen& /*darstellung*/,
                                           bool /*zuAnzeige*/, IDefdatenSteuernummer* /*defdaten*/) const {
    return std::string(wert);
}

int IFormatDefinition::compareIgnoringCase(std::string_view a, std::string_view b) {
    const auto upper = [](unsigned char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; };
    const auto [inA, inB] = std::ranges::mismatch(a, b, {}, upper, upper);
    return inA != a.end() && inB != b.end() ? compare(upper(*inA), upper(*inB)) : compare(a.size(), b.size());
}

}  // namespace varnekrules_54_0
