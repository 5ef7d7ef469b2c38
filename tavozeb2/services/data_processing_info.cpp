/*
 * Turns entries of a text pair list into typed values, with a default or an empty result for a
 * missing key. The lookups share `findProperty`, which searches from the front.
 */
#include "tavozeb2/services/data_processing_info.h"

#include <algorithm>

#include "util/text/conversions.h"

namespace tavo::zeb2 {
namespace {

// The pointer leads into `properties` and is good only while that list lives unchanged. Null means
// an absent key; an empty value is still found.
const std::string* findProperty(const iface::TextPairs& properties, std::string_view key) {
    const auto found = std::ranges::find(properties, key, &iface::TextPairs::value_type::first);
    return found != properties.end() ? &found->second : nullptr;
}

}  // namespace

std::uint32_t getAllowMultipleData(const iface::TextPairs& properties) {
    const std::string* value = findProperty(properties, "allowMultipleData");
    return value != nullptr ? util::toUnsigned<std::uint32_t>(*value) : 1;
}

char DataProcessingInfo::getValidReceiver() const {
    const std::string* value = findProperty(properties_, "validReceiver");
    // Only the first character counts, so "AB" gives 'A'. The check for empty must come before
    // `front`.
    return value != nullptr && !value->empty() ? value->front() : 'F';
}

std::optional<std::uint32_t> DataProcessingInfo::getUnsignedValue(std::string_view key) const {
    const std::string* value = findProperty(properties_, key);
    return value != nullptr ? util::parseInteger<std::uint32_t>(*value) : std::nullopt;
}

}  // namespace tavo::zeb2
