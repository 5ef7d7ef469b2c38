#pragma once

#include <string_view>

namespace tavo::print2 {

enum class PrintMode {
    NotSet = 0,
    Preview = 1,
    Live = 2,
    Debug = 3,
};

// Global variables that the engine sets.

/// A `PrintMode`, as an int.
constexpr std::string_view getTAVOPRINT2_CONTEXT_PRINT_MODE() {
    return "tavo.print.druckmodus";
}

/// The Sachbereich of the last row that had one.
constexpr std::string_view getContext_KEY_LETZTER_SB() {
    return "tavo.print.letzterSachbereich";
}

// Local variables that an attendant sets for the template to print in a field's row.

constexpr std::string_view getPrintOutput_FIELD_TEXT() {
    return "feldtext";
}
constexpr std::string_view getPrintOutput_VAR_FIELD_SBKEY() {
    return "feld.sbkey";
}
constexpr std::string_view getPrintOutput_VAR_FIELD_SB() {
    return "feld.sb";
}
constexpr std::string_view getPrintOutput_VAR_FIELD_RABEMARKIERUNG() {
    return "feld.rabemarkierung";
}
constexpr std::string_view getPrintOutput_VAR_FIELD_VALUE() {
    return "feld.wert";
}
constexpr std::string_view getPrintOutput_VAR_FIELD_KZ() {
    return "feld.kz";
}
constexpr std::string_view getPrintOutput_VAR_FIELD_KZVALUE() {
    return "feld.kzwert";
}

}  // namespace tavo::print2
