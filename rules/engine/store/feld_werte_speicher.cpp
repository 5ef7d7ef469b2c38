/*
 * Keeps the values of a validation run in a hash map keyed by name, sub-area number and indices,
 * and answers lookups on it. The addValue overloads all end in the store that takes a
 * StoredInstance, which feeds the key index, the recorded index ranges and the map together.
 * Identifiers that address a group by key are first turned into plain numbers through the key
 * index, so the values they depend on must be added before they are looked up. Refused inputs are
 * collected in external numbering and become marks on instances and their containers when
 * registerInvalidInputs runs.
 */
#include "rules/engine/store/feld_werte_speicher.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <stdexcept>

#include "rules/base/text/field_path.h"
#include "rules/base/text/strings.h"
#include "rules/engine/validation_parameters.h"
#include "rules/meta/getters.h"

namespace varnekrules_54_0 {
namespace {

/// The level that the identifier addresses by key.
int keyLevelOf(const RtInternalIdentifier& identifier) {
    const int level = indexOf(identifier.getIndices(), semanticIndex);
    if (level < 0) {
        throw std::invalid_argument("Internal error: no level of '" + identifier.getName() + "' is addressed by key!");
    }
    return level;
}

}  // namespace

// Keeps only a pointer to the name, so the string must outlive the stored entry; the callers pass
// names that belong to the metadata.
FeldWerteSpeicher::StoredInstance FeldWerteSpeicher::instanceOf(const std::string& name, std::size_t nameHash,
                                                                int usbNr, std::span<const int> indices) {
    StoredInstance instance{
        .name = &name, .usbNr = usbNr, .indices = IndexVector(indices.begin(), indices.end()), .hash = 0};
    // Must give the same number as InstanceHash for an identifier with equal parts, because find()
    // searches the map with such an identifier directly.
    instance.hash = IndexVectorHash()(instance.indices, nameHash + usbNr);
    return instance;
}

FeldWerteSpeicher::FeldWerteSpeicher(const IMetaDataValidierung& meta, const ValidationParameters& parameters,
                                     const DarstellungsOptionen& options)
    : meta_(meta), parameters_(parameters), options_(options), usbNumbering_(meta), keyIndex_(meta) {
    // Room for a usual run is made up front, so that filling the map does not rehash it again and
    // again.
    values_.reserve(usualValueCount);
}

const IDaten& FeldWerteSpeicher::getDaten() const {
    // A missing block is an internal error and throws; callers never get a substitute.
    if (daten_ == nullptr) {
        throw std::logic_error("Internal error: the run has no data block!");
    }
    return *daten_;
}

// An unknown name is no error here: it yields nullptr, which the caller has to check.
IApplikationsBed* FeldWerteSpeicher::getApplicationCondition(std::string_view name) const {
    const auto found = conditions_.find(name);
    return found != conditions_.end() ? found->second : nullptr;
}

// Filling

void FeldWerteSpeicher::addValue(RtInternalIdentifier&& identifier, std::string asGiven, std::string internal) {
    // A name that is no unique field name is taken for that of a group. The metadata must know its
    // container, as the lookup result is dereferenced without a check.
    if (const FeldInfo* feld = meta_.findFeldEindeutig(identifier.getName())) {
        return store(std::move(identifier), feld, *feld->container, std::move(asGiven), std::move(internal));
    }
    const ContainerInfo& container = *meta_.findContainer(meta_.getPfadName(identifier.getName()));
    store(std::move(identifier), nullptr, container, std::move(asGiven), std::move(internal));
}

void FeldWerteSpeicher::addValue(RtInternalIdentifier&& identifier, const FeldInfo& feld, std::string asGiven,
                                 std::string internal) {
    // Continues with the definition that byUniqueName points to, so that the name, its hash and
    // the container all come from the same record.
    const FeldInfo& stored = *feld.byUniqueName;
    store(std::move(identifier), &stored, *stored.container, std::move(asGiven), std::move(internal));
}

void FeldWerteSpeicher::addValue(RtInternalIdentifier&& identifier, const ContainerInfo& container, std::string asGiven,
                                 std::string internal) {
    store(std::move(identifier), nullptr, container, std::move(asGiven), std::move(internal));
}

// Spares building an identifier: name and name hash are taken ready-made from the metadata.
void FeldWerteSpeicher::addValue(const FeldInfo& feld, int usbNr, std::span<const int> indices, Texts&& texts) {
    const FeldInfo& stored = *feld.byUniqueName;
    store(instanceOf(stored.uniqueName, stored.uniqueNameHash, usbNr, indices), &stored, *stored.container,
          std::move(texts));
}

void FeldWerteSpeicher::addValue(const ContainerInfo& container, int usbNr, std::span<const int> indices,
                                 Texts&& texts) {
    store(instanceOf(container.pfadName, container.pfadNameHash, usbNr, indices), nullptr, container, std::move(texts));
}

void FeldWerteSpeicher::store(RtInternalIdentifier&& identifier, const FeldInfo* feld, const ContainerInfo& innermost,
                              std::string asGiven, std::string internal) {
    const std::string* name = feld != nullptr ? &feld->uniqueName : &innermost.pfadName;
    // The entry points to the metadata's own string when the names agree. Any other name is copied
    // into otherNames_, which must not move its elements when it grows, since entries keep
    // pointing to them.
    if (*name != identifier.getName()) {
        name = &otherNames_.emplace_back(identifier.getName());
    }
    store(StoredInstance{name, identifier.getUsbNr(), identifier.getIndices(), InstanceHash()(identifier)}, feld,
          innermost, Texts{std::move(asGiven), std::move(internal)});
}

void FeldWerteSpeicher::store(StoredInstance&& instance, const FeldInfo* feld, const ContainerInfo& innermost,
                              Texts&& texts) {
    // The key index and the recorded ranges come first because they read the instance and the
    // internal text, which are moved away below.
    keyIndex_.addValue(instance.indices, feld, innermost, texts.internal);
    recordIndices(instance, feld, innermost);
    // The first value of an instance wins. Inserting a null pointer first means that a repeated
    // instance adds nothing to texts_; the elements of texts_ must keep their addresses, as the
    // map holds pointers to them.
    if (const auto [entry, isNew] = values_.try_emplace(std::move(instance), nullptr); isNew) {
        entry->second = &texts_.emplace_back(std::move(texts));
    }
}

// A field has the form and the USB range of its container.
void FeldWerteSpeicher::recordIndices(const StoredInstance& stored, const FeldInfo* feld,
                                      const ContainerInfo& innermost) {
    const bool isField = feld != nullptr;
    // What is recorded below depends only on these four properties, so a value that shares them
    // with the one before it adds nothing. isField is among them because the last index of a field
    // is a row, while that of a group is a group level.
    if (&innermost == lastRecorded_.innermost && isField == lastRecorded_.isField &&
        stored.usbNr == lastRecorded_.usbNr && stored.indices == lastRecorded_.indices) {
        return;
    }
    lastRecorded_ = {.innermost = &innermost, .isField = isField, .usbNr = stored.usbNr, .indices = stored.indices};
    // The form is derived from the path only when the container changes, as neighbouring values
    // often share it.
    if (&innermost != lastContainer_) {
        lastContainer_ = &innermost;
        formOfLastContainer_ = firstPathSegment(innermost.pfadName);
    }
    // The first index is the running number of the form; at() throws for a value without indices.
    const FormInstance instance{.form = formOfLastContainer_, .usb = stored.usbNr, .lfdNummer = stored.indices.at(0)};
    if (instance != lastFormInstance_) {
        instancesByForm_[instance.form][instance.usb].insert(instance.lfdNummer);
        lastFormInstance_ = instance;
    }
    layerIndexSets_.add(stored.usbNr, stored.indices);

    maxUsb_ = std::max(maxUsb_, stored.usbNr);
    hasUsbFields_ = hasUsbFields_ || innermost.maxUSB != noUsb;

    std::span<const int> groupIndices = stored.indices;
    // A field with indices {2, 1, 5} stands in row 5 of group instance {2, 1}: the 5 goes to
    // maxZeile_ and only {2, 1} to maxIndex_. The indices of a group are used whole.
    if (feld != nullptr) {
        maxZeile_ = std::max(maxZeile_, groupIndices.back());
        groupIndices = groupIndices.first(groupIndices.size() - 1);
    }
    // Levels seen for the first time start at 1. With maxIndex_ {1, 3}, the group indices {2, 1,
    // 4} first extend it to {1, 3, 1} and then raise it to {2, 3, 4}.
    if (maxIndex_.size() < groupIndices.size()) {
        maxIndex_.resize(groupIndices.size(), 1);
    }
    for (std::size_t position = 0; position < groupIndices.size(); ++position) {
        maxIndex_[position] = std::max(maxIndex_[position], groupIndices[position]);
    }
}

// Defaults take the same way as given values, so they also reach the key index and the recorded
// ranges, and a value already stored for the instance stays in place.
void FeldWerteSpeicher::addIndexFieldDefaults() {
    for (const RtInternalIdentifier& indexField : keyIndex_.computeDefaults()) {
        const std::string_view text = keyIndex_.defaultValueTextOf(indexField.getName());
        const IFormatDefinition& format = *meta_.getFormatDefinition(indexField.getName());
        // The default is the internal text; the text as given is produced from it by the field's
        // format.
        addValue(RtInternalIdentifier(indexField), format.konvertiere(text, options_, true, parameters_.defdaten),
                 std::string(text));
    }
}

// The values of a name mostly come one after the other, and a name may be long: it is hashed once for each run of its
// values. A name that falls out of the list is greater than every name that stays in it, and so never comes back.
void FeldWerteSpeicher::addUnknownField(const IIdentifier& input) {
    const std::string& name = input.getName();
    if (name == lastUnknownName_) {
        return;
    }
    lastUnknownName_ = name;
    // Only the hash is kept for each name, so long names take no more room here than short ones.
    unknownNames_.insert(std::hash<std::string_view>()(name));
    // A full list accepts only names smaller than its greatest. With a limit of 3 and the names A,
    // C, E, the name F is turned away, while B goes in and pushes E out below. The limit must be
    // at least 1, as rbegin() needs an element.
    if (unknownFields_.size() == listedUnknownFields && name >= unknownFields_.rbegin()->first) {
        return;
    }
    // try_emplace keeps the first input seen under a name. The list can exceed its limit by one
    // entry at most, so erasing the last one restores it.
    if (unknownFields_.try_emplace(name, input).second && unknownFields_.size() > listedUnknownFields) {
        unknownFields_.erase(std::prev(unknownFields_.end()));
    }
}

// Values

const FeldWerteSpeicher::Texts* FeldWerteSpeicher::find(const RtInternalIdentifier& identifier) const {
    // Stored entries carry numbers only, so a key has to be resolved before the search.
    // Identifiers without a key skip this and the copy it makes.
    const auto found = identifier.getSemanticIndexSpec().isNone() ? values_.find(identifier)
                                                                  : values_.find(resolveSemanticIndex(identifier));
    return found != values_.end() ? found->second : nullptr;
}

const std::string& FeldWerteSpeicher::getValue(const RtInternalIdentifier& identifier) const {
    const Texts* texts = find(identifier);
    // A missing value and an empty one look the same to the caller; find() tells them apart.
    return texts != nullptr ? columnValueOf(identifier, texts->internal) : emptyText();
}

const std::string& FeldWerteSpeicher::getValueAsGiven(const RtInternalIdentifier& identifier) const {
    const Texts* texts = find(identifier);
    return texts != nullptr ? texts->asGiven : emptyText();
}

const std::string& FeldWerteSpeicher::columnValueOf(const RtInternalIdentifier& identifier,
                                                    const std::string& text) const {
    const std::string& column = identifier.getSuffix();
    // With a suffix, the stored text is not the result itself but selects the enumeration entry
    // whose column of that name is returned.
    return column.empty() ? text : getEnumerationsWertZuFeld(meta_, identifier.getName(), text, column);
}

RtExternalIdentifier FeldWerteSpeicher::toExternalIdentifier(const RtInternalIdentifier& identifier) const {
    const RtInternalIdentifier resolved = resolveSemanticIndex(identifier);
    const IndexVector& indices = resolved.getIndices();
    return {meta_.getPfadName(resolved.getName()), std::vector<int>(indices.begin(), indices.end()),
            usbNumbering_.toExternal(resolved)};
}

// Refused values

void FeldWerteSpeicher::markInvalidInput(const IIdentifier& input) {
    // Only remembers the input; no instance or container is marked until registerInvalidInputs
    // runs.
    invalidInputs_.emplace(input);
}

void FeldWerteSpeicher::registerInvalidInputs() {
    // The loop calls markInvalidInstance and not markInvalidValue, because the latter inserts into
    // the very set that is being walked.
    for (const RtExternalIdentifier& input : invalidInputs_) {
        RtInternalIdentifier identifier(meta_.getUniqueName(input.getName()), input);
        // The identifier still carries the external sub-area number here; marks are kept under the
        // internal one.
        identifier.setUsbNr(usbNumbering_.toInternal(identifier));
        markInvalidInstance(identifier);
    }
}

void FeldWerteSpeicher::markInvalidValue(const RtInternalIdentifier& identifier) {
    // Instances are looked up by their numbers, so a mark under a key would never be found.
    const RtInternalIdentifier resolved = resolveSemanticIndex(identifier);
    markInvalidInstance(resolved);
    // Adds the value to the refused inputs too, so that collectInvalidInputs reports it in
    // external numbering.
    invalidInputs_.insert(toExternalIdentifier(resolved));
}

void FeldWerteSpeicher::markInvalidInstance(const RtInternalIdentifier& identifier) {
    invalidInstances_.insert(identifier);
    if (meta_.isIndexField(identifier.getName())) {
        keyIndex_.markInvalid(identifier);
    }
    auto container = identifier.containerIdentifier(meta_.getPfadName(identifier.getName()));
    // Climbs until there is no outer container or one is already marked, since its outer ones were
    // marked along with it. After a value in /A/B has marked /A/B and /A, a value in /A/C marks
    // /A/C and stops at /A.
    while (container && invalidContainers_.insert(*container).second) {
        container = container->containerIdentifier(container->getName());
    }
}

// The result points into invalidInputs_ and owns nothing, so it must not outlive this object.
IdentifierSet FeldWerteSpeicher::collectInvalidInputs() const {
    IdentifierSet inputs;
    for (const RtExternalIdentifier& input : invalidInputs_) {
        inputs.insert(&input);
    }
    return inputs;
}

// Keyed groups

RtInternalIdentifier FeldWerteSpeicher::resolveSemanticIndex(const RtInternalIdentifier& identifier) const {
    const SemanticIndexSpec& spec = identifier.getSemanticIndexSpec();
    // markInvalidValue sends a resolved identifier through here again by way of
    // toExternalIdentifier, so a resolved identifier must no longer carry a key.
    return spec.isNone() ? identifier : resolveKeyLevel(identifier, keyTextOf(spec));
}

std::string FeldWerteSpeicher::keyTextOf(const SemanticIndexSpec& spec) const {
    // The key is either a fixed text or the value of another field. That field may itself be
    // addressed by key, in which case getValue leads back here; such a chain has to end at a fixed
    // text or a plain identifier. A missing value gives an empty key.
    return spec.isIdentifier() ? getValue(*spec.getIdentifier()) : spec.getKey();
}

RtInternalIdentifier FeldWerteSpeicher::resolveKeyLevel(const RtInternalIdentifier& identifier,
                                                        std::string_view key) const {
    const int level = keyLevelOf(identifier);
    const std::string_view groupPath = pathPrefix(meta_.getPfadName(identifier.getName()), level);
    // A key counts only within its outer groups. For indices {2, semanticIndex, 1} the level is 1
    // and the prefix {2}; if the key belongs to group 4 there, the result has the indices {2, 4,
    // 1}.
    const IndexVector prefix = sliceIndexVector(identifier.getIndices(), 0, level);
    return identifier.withIndexAt(level, keyIndex_.indexOfKey(groupPath, prefix, key));
}

RtInternalIdentifier FeldWerteSpeicher::indexFieldIdentifierOf(const RtInternalIdentifier& identifier) const {
    const int level = keyLevelOf(identifier);
    const std::string_view groupPath = pathPrefix(meta_.getPfadName(identifier.getName()), level);
    // Keeps the indices down to and including the keyed level and adds row 1: {2, semanticIndex,
    // 3, 1} becomes {2, semanticIndex, 1}. The key specification is passed on, so the result is
    // still addressed by key.
    IndexVector indices = sliceIndexVector(identifier.getIndices(), 0, level + 1);
    indices.push_back(1);
    return {indexFieldNameOf(groupPath), std::move(indices), noUsb, {}, identifier.getSemanticIndexSpec()};
}

const std::string& FeldWerteSpeicher::indexFieldNameOf(std::string_view groupPath) const {
    const FeldList& indexFields = meta_.getIndexFields(groupPath);
    if (indexFields.empty()) {
        throw std::invalid_argument("Internal error: the group '" + std::string(groupPath) + "' has no index field!");
    }
    // If a group has several index fields, the first one stands for it.
    return valueOf(*indexFields.front(), keys::feld::uniqueName);
}

std::vector<std::string> FeldWerteSpeicher::collectKeyValues(std::span<const std::string> groupPaths,
                                                             const IndexVector& usbAndIndices) const {
    // The set merges equal keys of different groups and puts the result in order.
    std::set<std::string> keyValues;
    for (const std::string& groupPath : groupPaths) {
        const std::vector<long>& maxIndices = meta_.getContainerMaxIndices(groupPath);
        IndexVector prefix;
        // The group's own level is left out, as its keys are what is sought. Position 0 of
        // usbAndIndices is the sub-area number, hence the shift by one: maximum indices {1, 5, 99}
        // with {0, 1, 3} give the prefix {1, 3}. A level that cannot repeat has index 1 whatever
        // the state says.
        for (std::size_t position = 0; position + 1 < maxIndices.size(); ++position) {
            prefix.push_back(maxIndices[position] == 1 ? 1 : stateIndexAt(usbAndIndices, position + 1));
        }
        if (const IndexFeldIndex::Keys* keys = keyIndex_.findKeys(groupPath, prefix)) {
            for (const auto& [key, index] : *keys) {
                keyValues.insert(key);
            }
        }
    }
    return {keyValues.begin(), keyValues.end()};
}

int FeldWerteSpeicher::indexOfTopLevelKey(std::string_view form, std::string_view key) const {
    // A form is the outermost level, so its key is looked up with an empty prefix.
    return keyIndex_.indexOfKey(withLeadingSlash(form), {}, key);
}

IterationState FeldWerteSpeicher::makeKeyIterationState(const IterationState& state, std::size_t position,
                                                        std::string_view groupPath, std::string key) const {
    IndexVector indices = state.getIndices();
    // The state starts with the sub-area number, so the outer indices begin at 1. For {0, 2, 1}
    // and position 2 the prefix is {2}; a key found at index 4 gives {0, 2, 4}. The key is moved
    // only after this lookup.
    indices.at(position) = keyIndex_.indexOfKey(groupPath, sliceIndexVector(indices, 1, position), key);
    return IterationState(std::move(indices), std::move(key));
}

// Sub-areas and forms

int FeldWerteSpeicher::getUsbCount() const {
    if (!hasUsbFields_) {
        return 0;
    }
    // Without keyed numbering this is the highest number seen, not a count of those used: values
    // in sub-areas 1 and 4 give 4.
    return usbNumbering_.isKeyed() ? static_cast<int>(usbNumbering_.externalNumberMap().size()) : maxUsb_;
}

const FeldWerteSpeicher::UsbInstances* FeldWerteSpeicher::getUsbInstances(std::string_view form) const {
    const auto found = instancesByForm_.find(form);
    return found != instancesByForm_.end() ? &found->second : nullptr;
}

int FeldWerteSpeicher::countInstancesOfUsb(std::string_view form, int usb) const {
    const UsbInstances* instances = getUsbInstances(form);
    // Counts distinct running numbers, however many values each has. An unknown form or sub-area
    // gives 0, and contains() keeps at() from throwing.
    return instances != nullptr && instances->contains(usb) ? static_cast<int>(instances->at(usb).size()) : 0;
}

int FeldWerteSpeicher::maxUsbOfForms(std::span<const std::string_view> forms) const {
    int maxUsb = 0;
    for (const std::string_view form : forms) {
        if (const UsbInstances* instances = getUsbInstances(form)) {
            // The last entry has the highest number. It exists because recordIndices creates a
            // form's map only together with its first sub-area. Forms without values are passed
            // over, and 0 remains if none has any.
            maxUsb = std::max(maxUsb, instances->rbegin()->first);
        }
    }
    return maxUsb;
}

}  // namespace varnekrules_54_0
