#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "host/api/text_pairs.h"
#include "tavozeb2/namespaces.h"

namespace tavo::zeb2 {

/// The most blocks that a request may have by the property "allowMultipleData"; 1 without it. Throws
/// `boost::bad_lexical_cast` when the value is no such number.
std::uint32_t getAllowMultipleData(const iface::TextPairs& properties);

/// The typed view of a plug-in's property list. Of two pairs with one key, the first counts.
class DataProcessingInfo {
public:
    explicit DataProcessingInfo(iface::TextPairs properties) : properties_(std::move(properties)) {}

    const iface::TextPairs& getProperties() const { return properties_; }
    iface::TextPairs& getProperties() { return properties_; }

    std::uint32_t getAllowMultipleData() const { return zeb2::getAllowMultipleData(properties_); }

    /// The kind of receiver that the data type is addressed to; 'F', a tax office, unless "validReceiver" says
    /// otherwise.
    char getValidReceiver() const;

    /// Nothing when the key is absent or its value no unsigned number.
    std::optional<std::uint32_t> getUnsignedValue(std::string_view key) const;

private:
    iface::TextPairs properties_;
};

}  // namespace tavo::zeb2
