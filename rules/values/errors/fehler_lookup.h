#pragma once

#include <string>
#include <string_view>

#include "rules/values/errors/feldtyp_fehler_ids.h"
#include "rules/values/errors/formale_fehler_constants.h"

namespace varnekrules_54_0 {

/// The texts of the built-in error catalogue, with tokens such as "$<fieldName>$" and "<maxLength>" left for the
/// reporting check to fill. The catalogue is parsed once per process, when the first text is needed.
class DefaultFehlerLookup : public IFeldtypVordefiniertFehlerIds, public IFormaleFehlerConstants {
public:
    /// The instance that the formal checks share.
    static const DefaultFehlerLookup& shared();

    virtual ~DefaultFehlerLookup() = default;

    /// Empty for the id 0. Throws `std::runtime_error` when the catalogue lacks the key, or the id under that key.
    virtual std::string getFeldtypFehlertext(std::string_view errorKey, int fehlerId) const;
    /// Empty for `KeinFehler`. Throws `std::runtime_error` when the catalogue lacks the id.
    virtual std::string getFormalFehlertext(RuntimeFormalErrorEnum fehlerId) const;
};

/// Gives the field-type texts without their lead-in "Feld ...:", for messages that are about no field.
class UtilFehlerLookup final : public DefaultFehlerLookup {
public:
    std::string getFeldtypFehlertext(std::string_view errorKey, int fehlerId) const override;
};

}  // namespace varnekrules_54_0
