#pragma once

#include <cstddef>
#include <limits>
#include <string>

namespace varnekrules_54_0 {

class IDaten;
class ISteuerungsInformation;

/// The outcome of a read for the debug log, in the form of a test case. It names every field instance, such as
/// "/[]/Wurzel[1]/Gruppe[2]/Feld[1]", and holds no value. When `daten` throws, the text says so instead; a lack
/// of memory leaves as `std::bad_alloc`.
/// Once the fields named take `room` characters, it names no more and says at the end how many it left out.
std::string qxmlDebugOutput(const ISteuerungsInformation& steuerung, const IDaten& daten,
                            std::size_t room = std::numeric_limits<std::size_t>::max());

/// The room of the debug output of a payload of `payloadSize` bytes: far more than the fields of any return fill, and
/// yet no more than the payload's size when countless fields share a long path, since the text is held while it grows
/// and while it is logged, besides the fields themselves.
constexpr std::size_t qxmlDebugOutputRoom(std::size_t payloadSize) {
    return 65'536 + payloadSize;
}

}  // namespace varnekrules_54_0
