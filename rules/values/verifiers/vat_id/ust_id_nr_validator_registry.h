#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "rules/values/verifiers/vat_id/ust_id_nr_validator.h"

namespace varnekrules_54_0 {

/// The VAT-id validators of the EU states and the United Kingdom. Built on first use and only read afterwards.
class UstIdNrValidatorRegistry {
public:
    static const UstIdNrValidatorRegistry& getInstance();

    /// Null for an unknown code. The code is case-sensitive, and Greece is "EL".
    const IUstIdNrValidator* getValidator(std::string_view laenderkennzeichen) const;

    /// The German check for business identification numbers: unlike the validator of "DE" it allows a leading zero.
    const IUstIdNrValidator& getDeutschlandValidator() const { return *deutschlandValidator_; }

private:
    UstIdNrValidatorRegistry();

    void add(std::unique_ptr<const IUstIdNrValidator> validator);

    std::map<std::string_view, std::unique_ptr<const IUstIdNrValidator>> validatoren_;
    std::unique_ptr<const IUstIdNrValidator> deutschlandValidator_;
};

}  // namespace varnekrules_54_0
