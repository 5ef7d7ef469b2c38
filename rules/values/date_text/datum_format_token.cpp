#include "rules/values/date_text/datum_format_token.h"

#include <stdexcept>
#include <string>

namespace varnekrules_54_0 {

DatumFormatToken DatumFormatToken::fromOrderLetter(char letter) {
    switch (letter) {
        case 'J': return year;
        case 'M': return month;
        case 'T': return day;
        default: throw std::runtime_error(std::string("Unerlaubte Eingabe ") + letter);
    }
}

}  // namespace varnekrules_54_0
