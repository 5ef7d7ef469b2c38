#include "rules/values/date/datum_bereich.h"

#include <algorithm>
#include <stdexcept>

namespace varnekrules_54_0 {

DatumBereich::DatumBereich(TimePoint start, TimePoint end, const ValidationLogger& logger)
    : start_(start), end_(end), logger_(logger) {
    if (start == notADateTime || end == notADateTime) {
        throw std::runtime_error(
            "Der Konstruktor DatumBereich darf nicht mit einem invaliden Datum aufgerufen werden.");
    }
}

bool DatumBereich::isOrdered() const {
    return start_ <= end_;
}

bool DatumBereich::overlaps(const DatumBereich& other) const {
    return isOrdered() && other.isOrdered() && end_ >= other.start_ && other.end_ >= start_;
}

bool DatumBereich::overlapsAny(std::span<const DatumBereich> others) const {
    return std::ranges::any_of(others, [this](const DatumBereich& other) { return overlaps(other); });
}

}  // namespace varnekrules_54_0
