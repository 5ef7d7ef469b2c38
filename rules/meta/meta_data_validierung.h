#pragma once

#include <cstddef>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rules/base/identifiers/index_vector.h"
#include "rules/meta/formats/format_definition.h"
#include "rules/meta/keys.h"
#include "rules/meta/meta_interfaces.h"

namespace boost::posix_time {
class ptime;
}

namespace varnekrules_54_0 {

class CodePointTrie;

/// The year that completes dates in a data type without an assessment period.
inline constexpr int defaultJahr = 2000;

/// All that a validation run asks about a container.
struct ContainerInfo {
    std::string pfadName;
    std::size_t pfadNameHash = 0;           ///< As `std::hash` gives it, and as an identifier of this name carries it.
    const ContainerInfo* parent = nullptr;  ///< Null for a form.
    std::vector<long> maxIndices;
    int maxUSB = noUsb;  ///< Of the form that it lies on.
    FeldList indexFields;
};

/// All that a validation run asks about a field. None of the pointers is null.
struct FeldInfo {
    const IMetaFeld* feld = nullptr;
    const IFormatDefinition* format = nullptr;
    const ContainerInfo* container = nullptr;
    /// What `findFeldEindeutig(uniqueName)` finds: this field, unless another one has the same unique name.
    const FeldInfo* byUniqueName = nullptr;
    std::string uniqueName;
    std::size_t uniqueNameHash = 0;  ///< As `std::hash` gives it, and as an identifier of this name carries it.
    std::string pfadName;
    int nummer = 0;
    std::vector<long> maxIndices;  ///< The last one is its MaxZeile.
    int maxUSB = noUsb;            ///< Of the form that it lies on.
    bool indexField = false;
    bool explicitlyMandatory = false;
    bool enumeration = false;          ///< Its "Feldtyp" is "Enumeration".
    bool ohneInhaltspruefung = false;  ///< Its content is neither checked nor converted.
};

/// The metadata as a validation run sees them. A question about a name costs one hash look-up.
///
/// A parameter called `name` takes a field's path or its unique name. Where an operation needs its field or container
/// to exist, it throws std::invalid_argument for one that does not. What it hands out lives as long as the root.
class IMetaDataValidierung {
public:
    virtual ~IMetaDataValidierung() = default;

    /// The legal characters, as ascending pairs of first and last code point. The table is not copied.
    virtual void setZeichensatz(std::span<const char32_t> bounds) = 0;
    /// The legal sequences of several code points.
    virtual void setZeichenfolgen(CodePointTrie sequences) = 0;
    virtual std::span<const char32_t> getZeichensatz() const = 0;
    virtual const CodePointTrie& getZeichenfolgen() const = 0;
    virtual bool isZeichenpruefungAus() const = 0;

    virtual const std::string& getAnwendung() const = 0;
    virtual const std::string& getDatenart() const = 0;
    virtual bool isVZbasiert() const = 0;
    /// These two throw boost::bad_any_cast when the data type has none.
    virtual const std::string& getVZ() const = 0;
    virtual const std::string& getAppVersion() const = 0;
    virtual const std::string& getVersion() const = 0;
    virtual char getDezimalTrenner() const = 0;
    /// The assessment year, or 2000 for a data type that is not tied to one.
    virtual int getJahr() const = 0;
    virtual const boost::posix_time::ptime& getJahresbeginn() const = 0;
    virtual bool isOhneQ47DV() const = 0;
    virtual bool hatIndexFields() const = 0;
    /// The last path step of each form's USB index field.
    virtual const std::vector<std::string>& getUSBIndexFeldNamen() const = 0;

    /// Everything about a field or a container at once; null when there is none.
    virtual const FeldInfo* findFeld(std::string_view name) const = 0;
    virtual const FeldInfo* findFeldEindeutig(std::string_view uniqueName) const = 0;
    virtual const ContainerInfo* findContainer(std::string_view path) const = 0;

    bool existiertFeld(std::string_view name) const { return findFeld(name) != nullptr; }
    bool existiertFeldEindeutig(std::string_view uniqueName) const { return findFeldEindeutig(uniqueName) != nullptr; }
    bool existiertContainer(std::string_view path) const { return findContainer(path) != nullptr; }

    /// The path of a field, or of a container, whose unique name is its path.
    virtual const std::string& getPfadName(std::string_view uniqueName) const = 0;
    /// The unique name of a field, or of a container.
    virtual const std::string& getUniqueName(std::string_view name) const = 0;
    /// Of the form that a field or container lies on; `noUsb` without sub-areas and for an unknown name.
    virtual int getMaxUSB(std::string_view uniqueName) const = 0;

    virtual const IMetaFeld& getMetaFeld(std::string_view name) const = 0;
    virtual const std::vector<long>& getMaxIndices(const IMetaFeld& feld) const = 0;
    virtual const std::vector<long>& getMaxIndicesZuFeldname(std::string_view uniqueName) const = 0;
    /// The field's number.
    virtual int getValidierung(std::string_view uniqueName) const = 0;
    virtual bool isExplicitlyMandatory(std::string_view name) const = 0;
    /// The message for a missing mandatory value: the field's own, or else the catalogue's.
    virtual std::string getPflichtfeldText(std::string_view name) const = 0;
    /// For an unknown name these three answer false, null and 0.
    virtual bool isIndexField(std::string_view uniqueName) const = 0;
    virtual const IFormatDefinition* getFormatDefinition(std::string_view uniqueName) const = 0;
    virtual int getMaxZeile(std::string_view uniqueName) const = 0;

    virtual const std::vector<long>& getContainerMaxIndices(std::string_view path) const = 0;
    virtual const FeldList& getIndexFields(std::string_view path) const = 0;
    /// The unique names of a container's own fields, the paths of its children, and both; empty for an unknown path.
    virtual std::set<std::string> getFeldnamen(std::string_view path) const = 0;
    virtual std::set<std::string> getUntercontainer(std::string_view path) const = 0;
    virtual std::set<std::string> getAlleEintraege(std::string_view path) const = 0;
};

/// Throws std::out_of_range for a level that the field does not have.
long getMaxIndexZuEbene(std::string_view uniqueName, int level, const IMetaDataValidierung& meta);

/// As IMetaDataValidierung::getMaxUSB, but takes a field's path too.
int getMaxUSBZuFeld(std::string_view name, const IMetaDataValidierung& meta);

inline std::string getUniqueNameZuPfad(std::string_view path, const IMetaDataValidierung& meta) {
    return meta.getUniqueName(path);
}

/// The text that a column of an enumeration field holds for a value; empty when there is none, or no such field.
const std::string& getEnumerationsWertZuFeld(const IMetaDataValidierung& meta, std::string_view uniqueName,
                                             std::string_view wert, std::string_view spalte);

inline bool hatUSBIndexFeldNamen(const IMetaDataValidierung& meta) {
    return !meta.getUSBIndexFeldNamen().empty();
}

bool isZahlFeld(std::string_view uniqueName, const IMetaDataValidierung& meta);

}  // namespace varnekrules_54_0
