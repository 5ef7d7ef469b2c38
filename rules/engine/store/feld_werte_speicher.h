#pragma once

#include <algorithm>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory_resource>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include <boost/unordered/unordered_flat_map.hpp>

#include "rules/base/data/daten.h"
#include "rules/base/identifiers/iteration_state.h"
#include "rules/base/identifiers/rt_external_identifier.h"
#include "rules/base/identifiers/rt_internal_identifier.h"
#include "rules/engine/applikations_bed.h"
#include "rules/engine/store/index_feld_index.h"
#include "rules/engine/store/layer_index_sets.h"
#include "rules/engine/store/usb_nummerierung.h"
#include "rules/meta/meta_data_validierung.h"

namespace varnekrules_54_0 {

class DarstellungsOptionen;
struct ValidationParameters;

/// All that a run knows about the values of its data block: the accepted texts, which instances were refused, and
/// how far the indices reach. The formal check fills it and the rules read it, on one thread.
///
/// Fields go by their unique names here, containers by their paths, and sub-areas by their running numbers. A text
/// that is handed out lives as long as the store.
class FeldWerteSpeicher {
public:
    /// What is stored for a group, and for a field whose content is not looked at.
    static constexpr std::string_view placeholderValue = "X";

    struct Texts {
        std::string asGiven;
        std::string internal;
    };
    /// The LfdNummern of a form by USB number.
    using UsbInstances = std::map<int, std::set<int>>;
    using UnknownFields = std::map<std::string, RtExternalIdentifier, std::less<>>;
    /// How many names that no field knows a run lists at most. No real return comes near it; each name is a path,
    /// which a request can make long and share among countless distinct names below it.
    static constexpr std::size_t listedUnknownFields = 16;

    /// Borrows all three.
    FeldWerteSpeicher(const IMetaDataValidierung& meta, const ValidationParameters& parameters,
                      const DarstellungsOptionen& options);

    // What the caller lends to the run

    void setDaten(const IDaten& daten) { daten_ = &daten; }
    /// Throws `std::logic_error` before `setDaten`.
    const IDaten& getDaten() const;
    void setApplicationConditions(const ApplicationConditions& conditions) { conditions_ = conditions; }
    /// Null when the caller supplied none of that name.
    IApplikationsBed* getApplicationCondition(std::string_view name) const;
    const DarstellungsOptionen& getDarstellungsOptionen() const { return options_; }

    // Filling

    /// The first value of an instance stays. Throws `std::invalid_argument` for a name that is neither a field's unique
    /// name nor a container's path.
    void addValue(RtInternalIdentifier&& identifier, std::string asGiven, std::string internal);
    /// The same, without a look-up, for a field named by its unique name, and for a container.
    void addValue(RtInternalIdentifier&& identifier, const FeldInfo& feld, std::string asGiven, std::string internal);
    void addValue(RtInternalIdentifier&& identifier, const ContainerInfo& container, std::string asGiven,
                  std::string internal);
    /// The same for an instance that is given by its numbers, under the field's unique name or the container's path.
    void addValue(const FeldInfo& feld, int usbNr, std::span<const int> indices, Texts&& texts);
    void addValue(const ContainerInfo& container, int usbNr, std::span<const int> indices, Texts&& texts);
    /// Gives its default key to each keyed group that occurs once and has none. Follows the last `addValue`.
    void addIndexFieldDefaults();
    /// Notes a refused value, named as the input names it.
    void markInvalidInput(const IIdentifier& input);
    /// Marks the instances of all refused values invalid. Follows `addIndexFieldDefaults`.
    void registerInvalidInputs();
    /// Marks an instance invalid that a rule found fault with.
    void markInvalidValue(const RtInternalIdentifier& identifier);
    /// The first identifier of each name stays.
    void addUnknownField(const IIdentifier& input);
    /// The first `listedUnknownFields` names in byte order.
    const UnknownFields& getUnknownFields() const { return unknownFields_; }
    /// The distinct names of all unknown fields, listed or not.
    std::size_t countUnknownFields() const { return std::max(unknownFields_.size(), unknownNames_.size()); }

    UsbNummerierung& getUsbNummerierung() { return usbNumbering_; }
    const UsbNummerierung& getUsbNummerierung() const { return usbNumbering_; }

    // Values. These resolve a semantic index; an absent value reads as the empty text.

    bool hasValue(const RtInternalIdentifier& identifier) const { return find(identifier) != nullptr; }
    /// The internal form, or what the enumeration column named by the identifier's suffix holds for it.
    const std::string& getValue(const RtInternalIdentifier& identifier) const;
    const std::string& getValueAsGiven(const RtInternalIdentifier& identifier) const;

    /// The instance as the caller knows it.
    RtExternalIdentifier toExternalIdentifier(const RtInternalIdentifier& identifier) const;

    // Refused values

    /// `withContainers` also counts the containers that hold a refused value.
    bool isInvalidInstance(const RtInternalIdentifier& identifier, bool withContainers) const {
        // A container is marked only with an instance that it holds, and most runs refuse nothing.
        if (invalidInstances_.empty()) {
            return false;
        }
        return invalidInstances_.contains(identifier) || (withContainers && invalidContainers_.contains(identifier));
    }
    /// Whether a value of this index field was refused in any instance of its group, within the same enclosing ones.
    bool isIndexFieldValueInvalid(const RtInternalIdentifier& indexField) const {
        return keyIndex_.isInvalid(indexField);
    }
    IdentifierSet collectInvalidInputs() const;

    // Keyed groups

    /// The identifier with the index of its key in place of `semanticIndex`, or `notAvailableIndex` when no instance
    /// has the key. Throws `std::invalid_argument` for a semantic index without such a level.
    RtInternalIdentifier resolveSemanticIndex(const RtInternalIdentifier& identifier) const;
    std::string keyTextOf(const SemanticIndexSpec& spec) const;
    /// The index field of the group that the identifier addresses by key, addressed by the same key.
    /// Throws `std::invalid_argument` when there is no such level or field.
    RtInternalIdentifier indexFieldIdentifierOf(const RtInternalIdentifier& identifier) const;
    /// The keys of the groups, ascending and each once, within the enclosing instances that `usbAndIndices` names.
    std::vector<std::string> collectKeyValues(std::span<const std::string> groupPaths,
                                              const IndexVector& usbAndIndices) const;
    /// The LfdNummer of the form instance that has the key, or `notAvailableIndex`.
    int indexOfTopLevelKey(std::string_view form, std::string_view key) const;
    /// `state`, moved at `position` to the instance of the group that has the key.
    IterationState makeKeyIterationState(const IterationState& state, std::size_t position, std::string_view groupPath,
                                         std::string key) const;

    // How far the stored values reach

    /// The highest index at a position of the index vectors, a field's Zeile apart; at least 1.
    int getMaxIndex(std::size_t position) const { return position < maxIndex_.size() ? maxIndex_[position] : 1; }
    /// The same by level of an iteration, whose level 0 is the USB number.
    int getMaxIndexAtLevel(std::size_t level) const { return level == 0 ? maxUsb_ : getMaxIndex(level - 1); }
    /// These are 0 when nothing of the kind is stored.
    int getMaxZeile() const { return maxZeile_; }
    int getMaxUsb() const { return maxUsb_; }
    int getUsbCount() const;
    const LayerIndexSets& getLayerIndexSets() const { return layerIndexSets_; }

    // Forms, named by the first segment of their path

    /// Null when nothing of the form is stored.
    const UsbInstances* getUsbInstances(std::string_view form) const;
    bool hasFormInstances(std::string_view form) const { return instancesByForm_.contains(form); }
    int countInstancesOfUsb(std::string_view form, int usb) const;
    /// The highest USB number on any of the forms; 0 when there is none.
    int maxUsbOfForms(std::span<const std::string_view> forms) const;

private:
    /// What the values are kept under: the name as the metadata hold it, and the hash that the identifier carried, so
    /// that neither a look-up nor a growth of the table hashes a name again. Rules look values up by the hundred, by
    /// numbers alone, so the semantic index and the suffix of an identifier play no part.
    struct StoredInstance {
        const std::string* name;
        int usbNr;
        IndexVector indices;
        std::size_t hash;
    };
    struct InstanceHash {
        using is_transparent = void;
        std::size_t operator()(const StoredInstance& instance) const { return instance.hash; }
        std::size_t operator()(const RtInternalIdentifier& identifier) const {
            return IndexVectorHash()(identifier.getIndices(), identifier.nameHash() + identifier.getUsbNr());
        }
    };
    /// The cheapest difference first; a name that is not the stored text itself is compared by content.
    struct InstanceEqual {
        using is_transparent = void;
        static bool sameName(const std::string* stored, const std::string& name) {
            return stored == &name || *stored == name;
        }
        bool operator()(const StoredInstance& a, const StoredInstance& b) const {
            return a.usbNr == b.usbNr && a.indices == b.indices && sameName(a.name, *b.name);
        }
        bool operator()(const StoredInstance& a, const RtInternalIdentifier& b) const {
            return a.usbNr == b.getUsbNr() && a.indices == b.getIndices() && sameName(a.name, b.getName());
        }
        bool operator()(const RtInternalIdentifier& a, const StoredInstance& b) const { return (*this)(b, a); }
    };

    /// The form, its USB number and a LfdNummer.
    struct FormInstance {
        std::string_view form;
        int usb = noUsb;
        int lfdNummer = 0;

        bool operator==(const FormInstance&) const = default;
    };

    static StoredInstance instanceOf(const std::string& name, std::size_t nameHash, int usbNr,
                                     std::span<const int> indices);
    /// `feld` is what `findFeldEindeutig` finds for the name, null for a container; `innermost` is the field's
    /// container, or the container itself.
    void store(RtInternalIdentifier&& identifier, const FeldInfo* feld, const ContainerInfo& innermost,
               std::string asGiven, std::string internal);
    /// The same for an instance whose name is the metadata's text.
    void store(StoredInstance&& instance, const FeldInfo* feld, const ContainerInfo& innermost, Texts&& texts);
    const Texts* find(const RtInternalIdentifier& identifier) const;
    const std::string& columnValueOf(const RtInternalIdentifier& identifier, const std::string& text) const;
    RtInternalIdentifier resolveKeyLevel(const RtInternalIdentifier& identifier, std::string_view key) const;
    const std::string& indexFieldNameOf(std::string_view groupPath) const;
    /// `feld` and `innermost` as `store` takes them.
    void recordIndices(const StoredInstance& stored, const FeldInfo* feld, const ContainerInfo& innermost);
    void markInvalidInstance(const RtInternalIdentifier& identifier);

    const IMetaDataValidierung& meta_;
    const ValidationParameters& parameters_;
    const DarstellungsOptionen& options_;
    const IDaten* daten_ = nullptr;
    ApplicationConditions conditions_;

    /// A run stores its values once and frees them together, so they come from one growing buffer, whose first part
    /// holds the values of a usual block.
    static constexpr std::size_t firstValueMemory = 8'192;
    /// The table starts at the size of a usual block, and grows beyond it.
    static constexpr std::size_t usualValueCount = 32;
    std::pmr::monotonic_buffer_resource valueMemory_{firstValueMemory};
    /// The texts stay where they are while the table grows, for a text that is handed out lives as long as the store.
    std::pmr::deque<Texts> texts_{&valueMemory_};
    boost::unordered_flat_map<StoredInstance, const Texts*, InstanceHash, InstanceEqual,
                              std::pmr::polymorphic_allocator<std::pair<const StoredInstance, const Texts*>>>
        values_{&valueMemory_};
    /// The names of stored values that the metadata do not spell as the identifier did.
    std::deque<std::string> otherNames_;
    UsbNummerierung usbNumbering_;
    IndexFeldIndex keyIndex_;

    std::set<RtExternalIdentifier> invalidInputs_;
    std::set<RtInternalIdentifier> invalidInstances_;
    std::set<RtInternalIdentifier> invalidContainers_;
    UnknownFields unknownFields_;
    /// Each unknown name by its hash, so that a name costs a few words however long it is. Two names that share a
    /// hash count once: for a count in a message, that chance is small enough.
    std::unordered_set<std::size_t> unknownNames_;
    std::optional<std::string> lastUnknownName_;

    IndexVector maxIndex_;
    int maxZeile_ = 0;
    int maxUsb_ = 0;
    bool hasUsbFields_ = false;
    std::map<std::string_view, UsbInstances> instancesByForm_;  ///< The metadata own the names.
    /// Most values lie in the same container as the value before, with the same numbers, and then add nothing to
    /// what is recorded of the numbers.
    struct {
        const ContainerInfo* innermost = nullptr;
        bool isField = false;
        int usbNr = noUsb;
        IndexVector indices;
    } lastRecorded_;
    /// Most values lie in the form instance of the value before, and many in the same container.
    std::optional<FormInstance> lastFormInstance_;
    const ContainerInfo* lastContainer_ = nullptr;
    std::string_view formOfLastContainer_;
    LayerIndexSets layerIndexSets_;
};

}  // namespace varnekrules_54_0
