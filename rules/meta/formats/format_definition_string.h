#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "rules/base/text/pattern.h"
#include "rules/base/text/string_map.h"
#include "rules/meta/formats/format_definition.h"
#include "rules/meta/formats/format_parameter.h"
#include "rules/meta/formats/table_cache.h"

namespace varnekrules_54_0 {

/// The format of a text field: a free text, or a closed, open or table enumeration.
class FormatDefinitionString final : public IFormatDefinition {
public:
    /// An invalid pattern is accepted here and throws std::runtime_error at every check.
    explicit FormatDefinitionString(const StringParameter& parameter);
    /// Throws std::out_of_range when there are too few category texts.
    explicit FormatDefinitionString(const EnumerationParameter& parameter);
    explicit FormatDefinitionString(const OffeneEnumerationParameter& parameter);
    /// Throws std::out_of_range for an unknown table or column. The cache must outlive the format.
    FormatDefinitionString(const TabellenEnumerationParameter& parameter, const ITableCache& tables);

    PruefErgebnis pruefe(const FormatPruefKontext& kontext, const IMetaDataValidierung& meta) const override;
    FormatTyp getTyp() const override { return FormatTyp::String; }
    std::string konvertiere(std::string_view wert, const DarstellungsOptionen& darstellung, bool zuAnzeige,
                            IDefdatenSteuernummer* defdaten) const override;
    /// A closed enumeration orders as its list, with unknown texts last.
    int vergleiche(std::string_view a, std::string_view b) const override;

    /// Whether "Feldtyp" is "Enumeration": a closed list, from a table or not.
    bool isEnumeration() const { return isEnumeration_; }
    /// Whether callers are to take the content as it is, unchecked and unconverted.
    bool ohneInhaltspruefung() const { return ohneInhaltspruefung_; }
    /// The lengths that the field's metadata answers; those that are checked may differ.
    int getMinLaenge() const { return minLaenge_; }
    int getMaxLaenge() const { return maxLaenge_; }
    /// The message for a value outside the list: the format's own, or else the catalogue's.
    std::string getFehlertext() const;

    /// The text that a column (a category) holds for a value, or the empty text.
    const std::string& getEnumerationsWert(std::string_view wert, std::string_view spalte) const;
    /// The values of the table rows whose category columns hold exactly these texts.
    const std::set<std::string>& getWerteZuKategorien(const std::vector<std::string>& kategorien) const;
    const std::string& getSchluesselSpalte() const { return keyColumn_; }
    const std::vector<std::string>& getKategorieSpalten() const { return categoryColumns_; }

private:
    /// Sets the settings that every kind of enumeration has.
    void describeList(std::string_view typeName, const std::vector<std::string>& values);
    /// Makes the format an enumeration in which only these values are valid.
    void closeList(const std::vector<std::string>& values);
    void enterDisplayValues(const std::vector<std::string>& values, const std::vector<std::string>& displayValues);
    void enterCategories(const EnumerationParameter& parameter);
    void groupRowsByCategory(const std::vector<std::string>& values);

    PruefErgebnis pruefeInhalt(std::string_view text, const FormatPruefKontext& kontext) const;
    bool matchesPattern(std::string_view text) const;
    bool isListed(std::string_view text, const DarstellungsOptionen& darstellung) const;
    std::size_t positionOf(std::string_view wert) const;

    // Of a free text, and in part of the enumerations.
    int checkedMinLaenge_ = -1;
    int checkedMaxLaenge_ = -1;
    int minLaenge_ = -1;
    int maxLaenge_ = -1;
    std::string patternText_;
    const CompiledPattern* pattern_ = nullptr;  ///< Null also when the text is no valid pattern.
    std::string fehlertext_;
    bool newlinesErlaubt_ = false;
    bool ohneInhaltspruefung_ = false;

    // Of a closed enumeration.
    bool isEnumeration_ = false;
    StringMap<std::size_t> positions_;  ///< The rank of each value of a closed list.
    std::set<std::string, std::less<>> displayValues_;
    StringMap<std::string> displayByValue_;
    StringMap<std::string> valueByDisplay_;
    CategoryValues categoryValues_;

    // Of a table enumeration.
    const Table* table_ = nullptr;
    std::string keyColumn_;
    std::vector<std::string> categoryColumns_;
    std::map<std::vector<std::string>, std::set<std::string>> valuesByCategories_;
};

}  // namespace varnekrules_54_0
