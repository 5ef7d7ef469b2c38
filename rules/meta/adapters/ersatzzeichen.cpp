#include "rules/meta/adapters/ersatzzeichen.h"

#include "rules/base/text/strings.h"

namespace varnekrules_54_0 {

std::string toErsatzzeichen(std::string_view name) {
    return replaceAll(replaceAll(name, ":", "__co"), ".", "__pt");
}

std::string toPunktDoppelpunkt(std::string_view name) {
    return replaceAll(replaceAll(name, "__co", ":"), "__pt", ".");
}

}  // namespace varnekrules_54_0
