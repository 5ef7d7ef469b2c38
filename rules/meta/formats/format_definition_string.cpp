#include "rules/meta/formats/format_definition_string.h"

#include <algorithm>
#include <stdexcept>

#include "rules/base/text/strings.h"
#include "rules/meta/darstellungs_optionen.h"
#include "rules/meta/formats/format_fehler.h"

namespace varnekrules_54_0 {
namespace {

std::vector<std::string> toStrings(TextList texts) {
    return {texts.begin(), texts.end()};
}

/// Each text once, in the order of first appearance.
std::vector<std::string> distinct(const std::vector<std::string>& texts) {
    std::set<std::string_view> seen;
    std::vector<std::string> result;
    std::ranges::copy_if(texts, std::back_inserter(result),
                         [&](const std::string& text) { return seen.insert(text).second; });
    return result;
}

const CompiledPattern* compileIfValid(std::string_view pattern) {
    try {
        return &getCachedPattern(pattern);
    } catch (const std::runtime_error&) {
        return nullptr;
    }
}

bool hasLineBreak(std::string_view text) {
    return std::ranges::any_of(text, [](char c) { return c == '\n' || c == '\r'; });
}

}  // namespace

FormatDefinitionString::FormatDefinitionString(const StringParameter& parameter)
    : checkedMinLaenge_(parameter.checkedMinLaenge),
      checkedMaxLaenge_(parameter.checkedMaxLaenge),
      minLaenge_(parameter.minLaenge),
      maxLaenge_(parameter.maxLaenge),
      patternText_(parameter.pattern),
      pattern_(patternText_.empty() ? nullptr : compileIfValid(patternText_)),
      fehlertext_(parameter.fehlertext),
      newlinesErlaubt_(parameter.newlinesErlaubt),
      ohneInhaltspruefung_(parameter.ohneInhaltspruefung) {
    set(keys::feld::feldtyp, std::string(feldtyp::string));
    set(keys::feld::maxLaenge, checkedMaxLaenge_);
    if (checkedMinLaenge_ == -1) {
        // A long where every other length is an int, and kept: a host may cast to it. The field answers an int.
        set(Key<long>{keys::feld::minLaenge}, 1);
    } else {
        set(keys::feld::minLaenge, checkedMinLaenge_);
    }
    if (!fehlertext_.empty()) {
        set(keys::feld::fehlertext, fehlertext_);
    }
}

FormatDefinitionString::FormatDefinitionString(const EnumerationParameter& parameter)
    : fehlertext_(parameter.fehlertext) {
    const std::vector<std::string> values = toStrings(parameter.values);
    closeList(values);
    if (!parameter.displayValues.empty()) {
        const std::vector<std::string> displayValues = toStrings(parameter.displayValues);
        enterDisplayValues(values, displayValues);
        set(keys::feld::enumerationOberflaechenwerte, displayValues);
    }
    if (!parameter.categoryNames.empty()) {
        enterCategories(parameter);
    }
    if (!parameter.sValue.empty()) {
        set(keys::feld::sValue, std::string(parameter.sValue));
    }
}

FormatDefinitionString::FormatDefinitionString(const OffeneEnumerationParameter& parameter)
    : checkedMaxLaenge_(parameter.maxLaenge), maxLaenge_(parameter.maxLaenge) {
    describeList(feldtyp::nichtAbgeschlosseneEnumeration, toStrings(parameter.values));
}

FormatDefinitionString::FormatDefinitionString(const TabellenEnumerationParameter& parameter, const ITableCache& tables)
    : checkedMinLaenge_(1),
      fehlertext_(parameter.fehlertext),
      table_(&tables.getTabelle(parameter.table)),
      keyColumn_(parameter.keyColumn),
      categoryColumns_(toStrings(parameter.categoryColumns)) {
    const std::vector<std::string>& values = columnOf(*table_, keyColumn_);
    groupRowsByCategory(values);
    closeList(distinct(values));
    if (const auto display = table_->find(keyColumn_ + "_Display"); display != table_->end()) {
        const auto& [displayColumn, displayValues] = *display;
        if (displayValues.size() != values.size()) {
            throw std::invalid_argument("Inconsistent table for columns " + keyColumn_ + " and " + displayColumn);
        }
        enterDisplayValues(values, displayValues);
        set(keys::feld::enumerationOberflaechenwerte, distinct(displayValues));
    }
}

void FormatDefinitionString::describeList(std::string_view typeName, const std::vector<std::string>& values) {
    set(keys::feld::feldtyp, std::string(typeName));
    set(keys::feld::minLaenge, 1);
    set(keys::feld::maxLaenge, checkedMaxLaenge_);
    set(keys::feld::enumerationWerte, values);
}

void FormatDefinitionString::closeList(const std::vector<std::string>& values) {
    isEnumeration_ = true;
    describeList(feldtyp::enumeration, values);
    set(keys::feld::fehlertext, fehlertext_);
    for (const std::string& value : values) {
        positions_.try_emplace(value, positions_.size());
    }
}

void FormatDefinitionString::enterDisplayValues(const std::vector<std::string>& values,
                                                const std::vector<std::string>& displayValues) {
    displayValues_ = {displayValues.begin(), displayValues.end()};
    for (std::size_t i = 0; i < std::min(values.size(), displayValues.size()); ++i) {
        displayByValue_.try_emplace(values[i], displayValues[i]);
        valueByDisplay_.try_emplace(displayValues[i], values[i]);
    }
}

void FormatDefinitionString::enterCategories(const EnumerationParameter& parameter) {
    if (parameter.categoryTexts.size() < parameter.values.size() * parameter.categoryNames.size()) {
        throw std::out_of_range("invalid vector subscript");
    }
    auto text = parameter.categoryTexts.begin();
    for (const std::string_view value : parameter.values) {
        for (const std::string_view name : parameter.categoryNames) {
            categoryValues_[std::string(value)][std::string(name)] = *text++;
        }
    }
    set(keys::feld::enumerationCategoryValues, categoryValues_);
}

void FormatDefinitionString::groupRowsByCategory(const std::vector<std::string>& values) {
    for (std::size_t row = 0; row < values.size(); ++row) {
        std::vector<std::string> categories;
        categories.reserve(categoryColumns_.size());
        for (const std::string& column : categoryColumns_) {
            categories.push_back(columnOf(*table_, column).at(row));
        }
        valuesByCategories_[categories].insert(values[row]);
    }
}

PruefErgebnis FormatDefinitionString::pruefe(const FormatPruefKontext& kontext,
                                             const IMetaDataValidierung& /*meta*/) const {
    if (!hasLineBreak(kontext.getWert())) {
        return pruefeInhalt(kontext.getWert(), kontext);
    }
    if (!newlinesErlaubt_) {
        return meldeFormatFehler(error_key::stringMitNewline,
                                 formalerFehlerText(RuntimeFormalErrorEnum::StringMitNewline), kontext);
    }
    return pruefeInhalt(replaceAll(kontext.getWert(), "\r\n", "\n"), kontext);
}

PruefErgebnis FormatDefinitionString::pruefeInhalt(std::string_view text, const FormatPruefKontext& kontext) const {
    if (!patternText_.empty() && !matchesPattern(text)) {
        return meldeFormatFehler(error_key::stringFalschesMuster, ersetzeFeldPlatzhalter(fehlertext_, kontext),
                                 kontext);
    }
    if (!positions_.empty() && !isListed(text, kontext.getDarstellung())) {
        return meldeFormatFehler(error_key::stringFalschesMuster, ersetzeFeldPlatzhalter(getFehlertext(), kontext),
                                 kontext);
    }
    return pruefeTextLaenge(text, checkedMinLaenge_, checkedMaxLaenge_, kontext);
}

bool FormatDefinitionString::matchesPattern(std::string_view text) const {
    // An invalid pattern is compiled again for the sake of its exception.
    return pattern_ != nullptr ? pattern_->matches(text) : CompiledPattern(patternText_).matches(text);
}

bool FormatDefinitionString::isListed(std::string_view text, const DarstellungsOptionen& darstellung) const {
    if (darstellung.isKonvertiereEnumerationen() && !displayValues_.empty()) {
        return displayValues_.contains(text);
    }
    return positions_.contains(text);
}

std::string FormatDefinitionString::konvertiere(std::string_view wert, const DarstellungsOptionen& darstellung,
                                                bool zuAnzeige, IDefdatenSteuernummer* /*defdaten*/) const {
    if (darstellung.isKonvertiereEnumerationen()) {
        const StringMap<std::string>& translations = zuAnzeige ? displayByValue_ : valueByDisplay_;
        if (const auto translation = translations.find(wert); translation != translations.end()) {
            return translation->second;
        }
    }
    return std::string(wert);
}

int FormatDefinitionString::vergleiche(std::string_view a, std::string_view b) const {
    return positions_.empty() ? compareIgnoringCase(a, b) : compare(positionOf(a), positionOf(b));
}

std::size_t FormatDefinitionString::positionOf(std::string_view wert) const {
    const auto position = positions_.find(wert);
    return position != positions_.end() ? position->second : positions_.size();
}

std::string FormatDefinitionString::getFehlertext() const {
    return fehlertext_.empty() ? formalerFehlerText(RuntimeFormalErrorEnum::EnumerationWertUngueltig) : fehlertext_;
}

const std::string& FormatDefinitionString::getEnumerationsWert(std::string_view wert, std::string_view spalte) const {
    if (table_ != nullptr) {
        const int row = indexOf(columnOf(*table_, keyColumn_), wert);
        const auto column = table_->find(keyColumn_ + '.' + std::string(spalte));
        return row >= 0 && column != table_->end() ? column->second.at(row) : emptyText();
    }
    const auto categories = categoryValues_.find(std::string(wert));
    if (categories == categoryValues_.end()) {
        return emptyText();
    }
    const auto category = categories->second.find(std::string(spalte));
    return category != categories->second.end() ? category->second : emptyText();
}

const std::set<std::string>& FormatDefinitionString::getWerteZuKategorien(
    const std::vector<std::string>& kategorien) const {
    static const std::set<std::string> none;
    const auto values = valuesByCategories_.find(kategorien);
    return values != valuesByCategories_.end() ? values->second : none;
}

}  // namespace varnekrules_54_0
