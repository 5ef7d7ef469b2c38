#pragma once

#include <string_view>

namespace varnekrules_54_0 {

/// The check of one country's VAT ids. Any number of threads may use one validator at once.
class IUstIdNrValidator {
public:
    virtual ~IUstIdNrValidator() = default;

    /// Whether `nummer`, a VAT id without its country code, is valid. Never throws for an unfit text.
    virtual bool pruefe(std::string_view nummer) const = 0;
    virtual std::string_view getLaenderkennzeichen() const = 0;
};

}  // namespace varnekrules_54_0
