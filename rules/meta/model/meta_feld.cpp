/*
 * Builds a field in two stages and answers questions about it. The constructor makes the format
 * and the `FeldInfo`; the key values follow in `entity`, on the first call that needs them.
 * `getWert` prefers the field's own value and falls back to the format for the format keys. The
 * Sachbereich and Kennzahl lookups turn a caller's indices into a key of the map that
 * `berechneSbKz` made, so both sides must shape their combinations alike.
 */
#include "rules/meta/model/meta_feld.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <stdexcept>

#include "rules/base/text/field_path.h"
#include "rules/base/text/strings.h"
#include "rules/base/text/utf8.h"
#include "rules/meta/formats/format_definition_string.h"
#include "rules/meta/formats/format_factory.h"
#include "rules/meta/formats/format_fehler.h"
#include "rules/meta/getters.h"
#include "rules/meta/model/meta_container.h"
#include "rules/meta/model/meta_datenart_vz_app.h"

namespace varnekrules_54_0 {
namespace {

// The keys that `getWert` may pass on to the format. They also belong to the field's key set,
// since the entity would otherwise throw before the format is asked.
constexpr std::string_view formatKeys[] = {
    keys::feld::minLaenge,
    keys::feld::maxLaenge,
    keys::feld::feldtyp,
    keys::feld::fehlertext,
    keys::feld::nachkommastellen,
    keys::feld::format,
    keys::feld::wertWahr,
    keys::feld::wertFalsch,
    keys::feld::enumerationWerte,
    keys::feld::enumerationOberflaechenwerte,
    keys::feld::enumerationCategoryValues,
    keys::feld::sValue,
};

const KeyTable& feldKeys() {
    namespace key = keys::feld;
    // Static, because each field's entity keeps a reference to this table.
    static const KeyTable keyTable([] {
        KeySet all = makeKeySet({
            key::name,
            key::pfadName,
            key::uniqueName,
            key::validierung,
            key::maxZeile,
            key::maxIndices,
            key::dezimalTrenner,
            key::formatKennzeichen,
            key::sonderdruck,
            key::eingefuegtKennzeichen,
            key::vordruckZeilennummer,
            key::explicitlyMandatory,
            key::customErrorMessageForRequired,
            key::transientField,
            key::indexField,
            key::hierarchyLevel4UsbMapping,
            key::sbKz,
            key::sbKzRepetition1,
            key::indexFieldRequired4SbKzQuery,
            key::annotation,
            key::enumerationFreitextBezeichnung,
            key::interneNr,
        });
        all.insert(std::begin(formatKeys), std::end(formatKeys));
        return all;
    }());
    return keyTable;
}

bool istFormatSchluessel(std::string_view key) {
    return std::ranges::find(formatKeys, key) != std::end(formatKeys);
}

}  // namespace

// `info_` starts out pointing to itself as `byUniqueName`, so a field must stay where it was made.
// `format_` is declared before `info_` and is therefore ready when its pointer is taken.
MetaFeld::MetaFeld(const MetaDatenartVZApp& root, const MetaFeldDefinition& definition, const ContainerInfo& container)
    : root_(root),
      definition_(definition),
      format_(createFormatDefinition(definition.format, root)),
      entity_(feldKeys()),
      info_{.feld = this,
            .format = format_.get(),
            .container = &container,
            .byUniqueName = &info_,
            .uniqueName = std::string(definition.uniqueName),
            .uniqueNameHash = std::hash<std::string_view>()(definition.uniqueName),
            .pfadName = std::string(definition.pfadName),
            .nummer = definition.nummer,
            .maxIndices = {},
            .maxUSB = container.maxUSB,
            .indexField = definition.indexField,
            .explicitlyMandatory = definition.explicitlyMandatory} {
    // Done in the body because the calculation reads `info_.container`, which must be set by then.
    info_.maxIndices = berechneMaxIndices(definition.maxZeile);
    // Null for a format that is not a string format; both flags are then false.
    const auto* text = dynamic_cast<const FormatDefinitionString*>(format_.get());
    info_.enumeration = text != nullptr && text->isEnumeration();
    info_.ohneInhaltspruefung = text != nullptr && text->ohneInhaltspruefung();
}

const MetaEntity& MetaFeld::entity() const {
    // The functions called here must write to `entity_` directly: a call to `entity` from inside
    // would enter the same `call_once` again. If one of them throws, the flag stays unset and the
    // next call starts over.
    std::call_once(entityMade_, [this] {
        setzeSchluessel();
        setzeFormatSchluessel();
        setzeMaxIndicesUndSbKz();
    });
    return entity_;
}

void MetaFeld::setzeSchluessel() const {
    const MetaFeldDefinition& definition = definition_;
    entity_.setWert(keys::feld::name, std::string(lastPathSegment(definition.pfadName)));
    entity_.setWert(keys::feld::uniqueName, info_.uniqueName);
    entity_.setWert(keys::feld::pfadName, info_.pfadName);
    entity_.setWert(keys::feld::maxZeile, definition.maxZeile);
    entity_.setWert(keys::feld::validierung, definition.nummer);
    entity_.setWert(keys::feld::dezimalTrenner, valueOf(root_, keys::datenart::dezimaltrenner));
    entity_.setWert(keys::feld::formatKennzeichen, std::string(definition.formatKennzeichen));
    entity_.setWert(keys::feld::eingefuegtKennzeichen, std::string(definition.eingefuegtKennzeichen));
    entity_.setWert(keys::feld::sonderdruck, std::string(definition.sonderdruck));
    entity_.setWert(keys::feld::vordruckZeilennummer, std::string(definition.vordruckZeilennummer));
    entity_.setWert(keys::feld::transientField, definition.transientField);
    entity_.setWert(keys::feld::explicitlyMandatory, definition.explicitlyMandatory);
    entity_.setWert(keys::feld::indexField, definition.indexField);
    entity_.setWert(keys::feld::hierarchyLevel4UsbMapping, definition.hierarchyLevel4UsbMapping);
    // Copied once, so a later `setSbKzIndexFeld` would not change this key.
    entity_.setWert(keys::feld::indexFieldRequired4SbKzQuery, sbKzIndexFeld_);
    entity_.setAnnotationen(definition.annotations);
    // Without positions the key stays empty, and `baueSbKzSchluessel` resets no level.
    if (const auto positions = definition.sbKzRepetition1; !positions.empty()) {
        entity_.setWert(keys::feld::sbKzRepetition1, std::vector<long>(positions.begin(), positions.end()));
    }
    if (definition.explicitlyMandatory) {
        // The field's own text wins; the general message for mandatory fields stands in for an
        // empty one.
        entity_.setWert(keys::feld::customErrorMessageForRequired,
                        definition.requiredText.empty() ? formalerFehlerText(RuntimeFormalErrorEnum::MandatoryField)
                                                        : std::string(definition.requiredText));
    }
}

// The few format keys for which the field knows better than its format.
void MetaFeld::setzeFormatSchluessel() const {
    if (info_.enumeration) {
        const auto& text = dynamic_cast<const FormatDefinitionString&>(*format_);
        entity_.setWert(keys::feld::fehlertext, text.getFehlertext());
        // The lengths come from the listed values: "1", "10" and "100" give 1 and 3. An empty list
        // must be skipped, as there would be no element to dereference; `getWert` then asks the
        // format for the lengths.
        if (const auto& values = valueOf(text, keys::feld::enumerationWerte); !values.empty()) {
            const auto [shortest, longest] = std::ranges::minmax_element(values, {}, utf8Length);
            entity_.setWert(keys::feld::minLaenge, static_cast<int>(utf8Length(*shortest)));
            entity_.setWert(keys::feld::maxLaenge, static_cast<int>(utf8Length(*longest)));
        }
        return;
    }
    // This stores a default value, which is not the same as an empty `boost::any`. `getWert`
    // therefore stops here and does not ask the format for this key.
    entity_.setWert(keys::feld::enumerationCategoryValues, {});
    const auto* text = dynamic_cast<const FormatDefinitionString*>(format_.get());
    // For other types the two lengths stay empty here and come from the format.
    if (text != nullptr && valueOf(*text, keys::feld::feldtyp) == feldtyp::string) {
        entity_.setWert(keys::feld::minLaenge, text->getMinLaenge());
        entity_.setWert(keys::feld::maxLaenge, text->getMaxLaenge());
    }
}

const std::string& MetaFeld::getName() const {
    return valueOf(entity(), keys::feld::name);
}

const boost::any& MetaFeld::getWert(std::string_view key) const {
    // Throws for a key outside the set, before the format comes into play. The answer refers to a
    // value held by the field or its format.
    const boost::any& own = entity().getWert(key);
    return own.empty() && istFormatSchluessel(key) ? format_->getWert(key) : own;
}

boost::any MetaFeld::getWertParams(std::string_view key, const std::vector<boost::any>& params) const {
    // With parameters this key runs a check of the value, whereas `getWert` answers it with the
    // field's number.
    if (key == KEY_Validierung) {
        return validiere(params);
    }
    if (key == keys::feld::minLaenge || key == keys::feld::maxLaenge) {
        return getLaenge(key, params);
    }
    // The remaining keys ignore their parameters.
    return key == keys::feld::annotation ? entity().getAnnotation(params) : getWert(key);
}

const IMetaContainer* MetaFeld::getWurzelContainer() const {
    return root_.findeContainer(pathPrefix(info_.pfadName, 0));
}

void MetaFeld::setzeMaxIndicesUndSbKz() const {
    // Already worked out in the constructor, because a `FeldInfo` needs it without the keys being
    // made.
    entity_.setWert(keys::feld::maxIndices, info_.maxIndices);
    entity_.setWert(keys::feld::sbKz, berechneSbKz(definition_.sbKz.rows()));
}

std::vector<long> MetaFeld::berechneMaxIndices(int maxZeile) const {
    const std::vector<long>& levels = info_.container->maxIndices;
    std::vector<long> maxIndices;
    maxIndices.reserve(levels.size() + 1);
    std::ranges::copy_if(levels, std::back_inserter(maxIndices), [](long maxIndex) {
        return maxIndex != 0;  // Such a container adds no level.
    });
    // The line is the innermost level and is added even if its maximum is 0. Container maxima 0,
    // 3, 1 and a `maxZeile` of 5 give 3, 1, 5.
    maxIndices.push_back(maxZeile);
    return maxIndices;
}

SbKzMap MetaFeld::berechneSbKz(std::span<const SbKzDefinition> rows) const {
    SbKzMap entries;
    for (const SbKzDefinition& row : rows) {
        std::vector<long> indices;
        indices.reserve(info_.maxIndices.size());
        std::size_t next = 0;
        for (const long maxIndex : info_.maxIndices) {
            // A row lists indices only for levels that repeat; the others get 1 and use up none of
            // the row. With maxima 1, 3, 5 the row 2, 4 becomes 1, 2, 4. A row with too few
            // indices makes `at` throw.
            indices.push_back(maxIndex < 2 ? 1 : row.indices.at(next++));
        }
        // A later row with the same combination replaces the earlier one.
        entries[indices] = {std::string(row.sachbereich), std::string(row.kennzahl)};
    }
    return entries;
}

const std::string& MetaFeld::getSachbereich(const std::vector<int>& indices, std::string_view indexFeldWert) const {
    return findeSbKz(indices, indexFeldWert).first;
}

const std::string& MetaFeld::getKennzahl(const std::vector<int>& indices, std::string_view indexFeldWert) const {
    return findeSbKz(indices, indexFeldWert).second;
}

const SbKzMap::mapped_type& MetaFeld::findeSbKz(const std::vector<int>& indices, std::string_view indexFeldWert) const {
    // Static, since callers receive references into it. A miss is thus answered with empty texts
    // and not with an exception.
    static const SbKzMap::mapped_type none;
    const SbKzMap& entries = valueOf(entity(), keys::feld::sbKz);
    // The indices must be checked before the key is built: this ensures one index per level, on
    // which the positions used in `baueSbKzSchluessel` rely.
    if (entries.empty() || !pruefeSbKzIndizes(indices)) {
        return none;
    }
    const std::optional<std::vector<long>> combination = baueSbKzSchluessel(indices, indexFeldWert);
    const auto entry = combination ? entries.find(*combination) : entries.end();
    return entry != entries.end() ? entry->second : none;
}

bool MetaFeld::pruefeSbKzIndizes(const std::vector<int>& indices) const {
    // Indices count from 1, and their number must match too. For maxima 1, 3 the indices 1, 3
    // pass, but 0, 3 and 1, 4 and a lone 1 do not.
    return std::ranges::equal(indices, info_.maxIndices,
                              [](int index, long max) { return index >= 1 && index <= max; });
}

// Nothing for a value that the index field does not list, or that is given without an index field.
std::optional<std::vector<long>> MetaFeld::baueSbKzSchluessel(const std::vector<int>& indices,
                                                              std::string_view indexFeldWert) const {
    const IMetaFeld* indexFeld = valueOf(entity(), keys::feld::indexFieldRequired4SbKzQuery);
    // Index field and value come together or not at all; either one alone finds nothing.
    if ((indexFeld == nullptr) != indexFeldWert.empty()) {
        return std::nullopt;
    }
    std::vector<long> combination(indices.begin(), indices.end());
    if (indexFeld != nullptr) {
        const int position = indexOf(valueOf(*indexFeld, keys::feld::enumerationWerte), indexFeldWert);
        if (position < 0) {
            return std::nullopt;
        }
        // The value's place in the enumeration, counted from 1, replaces the caller's index at the
        // level of the index field. For the second listed value and a path depth of 2, the second
        // index becomes 2.
        combination.at(pathDepth(valueOf(*indexFeld, keys::feld::pfadName)) - 1) = position + 1;
    }
    if (const auto* unrepeatedLevels = findValue(entity(), keys::feld::sbKzRepetition1)) {
        // These levels count from 0 and do not distinguish entries, so their index is set to 1:
        // with level 1 listed, 2, 3, 4 becomes 2, 1, 4. Running last, this also overrides an index
        // taken from the index field. A level beyond the combination makes `at` throw.
        for (const long level : *unrepeatedLevels) {
            combination.at(level) = 1;
        }
    }
    return combination;
}

}  // namespace varnekrules_54_0
