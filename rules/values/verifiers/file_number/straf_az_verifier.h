#pragma once

#include <string_view>

#include "rules/values/verifiers/feldtyp_vordefiniert.h"

namespace varnekrules_54_0 {

/// "StrafAktenzeichen": the file number of a criminal tax case, such as 1234D201712345674: the tax office, "D", four
/// digits, seven digits and the check digit. Without definitions any tax office passes.
class StrafAzVerifier final : public IFeldtypVordefiniert {
public:
    int pruefe(std::string_view wert, IDefdatenSteuernummer* defdaten) const override;
};

/// The check digit that belongs to the three numbers of a file number.
int strafAzPruefziffer(int finanzamt, int vierstellig, int siebenstellig);

/// `wert` must have the form of a file number.
bool pruefeStrafAzPruefziffer(std::string_view wert);

}  // namespace varnekrules_54_0
