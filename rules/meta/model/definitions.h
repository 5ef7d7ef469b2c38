#pragma once

#include <array>
#include <span>
#include <string_view>

#include "rules/meta/formats/format_parameter.h"

// The records in which a declaration type describes itself. They are written as constexpr tables and read once, by
// the constructor of MetaDatenartVZApp.

namespace varnekrules_54_0 {

/// One annotation. When a list names a key twice, the later value holds.
struct AnnotationDefinition {
    std::string_view key;
    std::string_view value{};
};

/// The data type as a whole.
struct DatenartDefinition {
    std::string_view namePart{};  ///< The last part of the data type's name.
    char dezimaltrenner = '.';
    std::string_view datenart{};
    int vz = 0;            ///< The assessment period; 0 for none.
    int startYear = 2000;  ///< The year whose 1 January is the "Jahresbeginn".
    std::string_view appVersion{};
    std::string_view anwendung{};
    std::string_view version{};
    std::string_view branchUrsprung{};
    bool vzBasiert = false;
    bool qXMLRootGroupLevelAsRoot = false;
    std::string_view qXMLRootElementName{};
    std::string_view qXMLSchemaSpecificationVersion{};
    std::string_view dvlNamespace{};
    std::string_view anhaengeVersion{};
    std::string_view anhaengeNamespace{};
    bool q47dv = false;
    std::span<const AnnotationDefinition> annotations{};
};

/// One container. It must come after its parent in the table.
struct MetaContainerDefinition {
    std::string_view pfadName;
    int maxIndex = 1;                 ///< How often it may be repeated; 0: it adds no index level.
    std::string_view indexFields{};   ///< The names or paths of its index fields, separated by ",".
    int maxUSB = -1;                  ///< The highest sub-area number; -1 for none.
    std::string_view usbIndexFeld{};  ///< The path of the field that numbers the sub-areas of a form.
    std::span<const AnnotationDefinition> annotations{};
};

/// The Sachbereich and Kennzahl of one index combination of a field.
struct SbKzDefinition {
    std::string_view sachbereich{};
    std::string_view kennzahl{};
    std::array<int, 5> indices{-1, -1, -1, -1, -1};  ///< The indices of the levels that repeat, outermost first.
};

/// The Sachbereich and Kennzahl rows of a field: none, `{"11", "83"}` where no level repeats, or `{table}`.
class SbKzRows {
public:
    constexpr SbKzRows() = default;
    constexpr SbKzRows(std::string_view sachbereich, std::string_view kennzahl)
        : single_{sachbereich, kennzahl}, isSingle_(true) {}
    constexpr SbKzRows(std::span<const SbKzDefinition> table) : table_(table) {}

    constexpr std::span<const SbKzDefinition> rows() const { return isSingle_ ? std::span(&single_, 1) : table_; }

private:
    SbKzDefinition single_;
    bool isSingle_ = false;
    std::span<const SbKzDefinition> table_;
};

/// One field. What most fields need comes first, so that a row fits on a line:
///
///     {79, "Kz83", "/Anmeldungssteuern/Steuerfall/Lohnsteueranmeldung/Kz83", amount, "", "32", {"11", "83"}}
struct MetaFeldDefinition {
    int nummer;
    std::string_view uniqueName;
    std::string_view pfadName;  ///< Its parent path is the path of the field's container.
    FormatParameter format;
    std::string_view eingefuegtKennzeichen{};
    std::string_view vordruckZeilennummer{};  ///< The line on the printed form.
    SbKzRows sbKz{};
    int maxZeile = 1;
    std::string_view formatKennzeichen{};
    std::string_view sonderdruck{};
    bool transientField = false;  ///< The value is not written to the standard XML.
    bool explicitlyMandatory = false;
    std::string_view requiredText{};  ///< The message for a missing mandatory value; empty for the catalogue's.
    bool indexField = false;
    std::string_view indexFieldRequired4SbKzQuery{};  ///< The index field whose value selects the SbKz row.
    std::span<const int> sbKzRepetition1{};           ///< Index positions (from 0) that the SbKz look-up takes as 1.
    int hierarchyLevel4UsbMapping = -1;
    std::span<const AnnotationDefinition> annotations{};
};

}  // namespace varnekrules_54_0
