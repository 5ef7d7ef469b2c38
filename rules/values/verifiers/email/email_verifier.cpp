/*
 * Accepts an address when it matches the pattern and its last domain label is in the embedded list
 * of top-level domains.
 */
#include "rules/values/verifiers/email/email_verifier.h"

#include <set>
#include <string>
#include <vector>

#include "embedded/top_level_domains_txt.h"
#include "rules/base/text/pattern.h"
#include "rules/base/text/strings.h"

namespace varnekrules_54_0 {
namespace {

/// The list is IANA's, in its published form: a line with the version, then one domain a line.
std::set<std::string> buildTopLevelDomainSet() {
    const std::vector<std::string> zeilen = split(toLower(embedded::topLevelDomainListe), '\n');
    // Skips the version line; the `erase` below drops the empty entry that blank lines would
    // leave.
    std::set<std::string> domains(zeilen.begin() + 1, zeilen.end());
    domains.erase("");
    return domains;
}

// The set is built on the first call and then shared by all later checks.
const std::set<std::string>& topLevelDomains() {
    static const std::set<std::string> domains = buildTopLevelDomainSet();
    return domains;
}

}  // namespace

int EMailVerifier::pruefe(std::string_view wert, IDefdatenSteuernummer* /*defdaten*/) const {
    // A label has 1 to 63 characters (1 + 61 + 1) and neither starts nor ends with a hyphen.
    static const CompiledPattern form(R"([a-zA-Z0-9.!#$%&'*+/=?^_`{|}~-]+)"
                                      R"(@([a-zA-Z0-9](?:[a-zA-Z0-9-]{0,61}[a-zA-Z0-9])?))"
                                      R"((?:\.([a-zA-Z0-9](?:[a-zA-Z0-9-]{0,61}[a-zA-Z0-9])?))*)");
    if (!form.matches(wert)) {
        return FehlerIds::emailUngueltig;
    }
    const std::string_view letztesLabel = wert.substr(wert.find_last_of("@.") + 1);
    return topLevelDomains().contains(toLower(letztesLabel)) ? FehlerIds::keinFehler : FehlerIds::emailUngueltig;
}

}  // namespace varnekrules_54_0
