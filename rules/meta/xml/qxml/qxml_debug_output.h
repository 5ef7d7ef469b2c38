#pragma once

#include <string>

namespace varnekrules_54_0 {

class IDaten;
class ISteuerungsInformation;

/// The outcome of a read for the debug log, in the form of a test case. It names every field instance, such as
/// "/[]/Wurzel[1]/Gruppe[2]/Feld[1]", and holds no value. When `daten` throws, the text says so instead.
std::string qxmlDebugOutput(const ISteuerungsInformation& steuerung, const IDaten& daten);

}  // namespace varnekrules_54_0
