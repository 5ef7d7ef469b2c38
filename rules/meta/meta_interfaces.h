#pragma once

#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <boost/any.hpp>

namespace varnekrules_54_0 {

class DarstellungsInformation;
class IDefdatenSteuernummer;
class IMetaContainer;
class IMetaFeld;

using KeySet = std::set<std::string, std::less<>>;

/// A node of a data type's metadata: a fixed set of keys, each with at most one value.
///
/// "rules/meta/keys.h" lists the keys with their types and "rules/meta/getters.h" reads them. Whatever an entity
/// hands out lives as long as the data type's root. Entities may be read from several threads at once.
class IMetaEntity {
public:
    virtual ~IMetaEntity() = default;

    virtual const KeySet& getSchluessel() const = 0;
    virtual const std::string& getName() const = 0;
    /// The value of a key, empty when unset. Throws SchluesselNichtDefiniertException for a key outside the set.
    virtual const boost::any& getWert(std::string_view key) const = 0;
};

/// The root of the metadata of one data type and assessment period.
class IMetaDatenartVZApp : public IMetaEntity {
public:
    /// Answers the keys that take one text: "MetaFeld" (a path or a unique name), "MetaFeldEindeutig" (a unique name),
    /// "MetaContainer" (a path), "Annotation" and "ALL_AnnotatedEntities" (an annotation key). A field or container
    /// that does not exist is a null pointer, a missing annotation an empty value. Any other key is answered as by
    /// getWert.
    virtual boost::any getWertParams(std::string_view key, const std::vector<boost::any>& params) const = 0;

    /// What getWertParams answers for "MetaFeld" and "MetaContainer". A root may override them to spare the boxing.
    virtual const IMetaFeld* findeFeld(std::string_view name) const;
    virtual const IMetaContainer* findeContainer(std::string_view path) const;
};

/// A group of fields, possibly repeated. A top-level container is a form.
class IMetaContainer : public IMetaEntity {
public:
    /// Answers "Annotation" for one annotation key, and any other key as getWert does.
    virtual boost::any getWertParams(std::string_view key, const std::vector<boost::any>& params) const = 0;
};

/// One field.
class IMetaFeld : public IMetaEntity {
public:
    /// The Kennzahl of an index combination (counted from 1), or the empty text. `indexFeldWert` is the value of the
    /// field named by "IndexFieldRequired4SbKzQuery", and empty when there is no such field.
    virtual const std::string& getKennzahl(const std::vector<int>& indices, std::string_view indexFeldWert) const = 0;

    /// Answers the keys that take parameters, and any other key as getWert does:
    /// - "Annotation" with an annotation key;
    /// - "MinLaenge" and "MaxLaenge" with a DarstellungsInformation: the length as displayed;
    /// - "Validierung" with a value and optionally an `IDefdatenSteuernummer*`: true for a valid value, a
    ///   std::runtime_error for an invalid one, and a ValidType when the check needs the missing definitions.
    virtual boost::any getWertParams(std::string_view key, const std::vector<boost::any>& params) const = 0;

    /// The Sachbereich that goes with getKennzahl.
    virtual const std::string& getSachbereich(const std::vector<int>& indices,
                                              std::string_view indexFeldWert) const = 0;

    /// Converts a value to its display form (`zuAnzeige`) or back. Both pointers may be null.
    /// Throws FormalUngueltigException when the value is formally invalid.
    virtual std::string konvertiereWert(std::string_view wert, const DarstellungsInformation* darstellung,
                                        bool zuAnzeige, IDefdatenSteuernummer* defdaten) const = 0;
};

/// What a field answers for "Validierung" in place of a verdict.
enum class ValidType { NichtPruefbar = 0 };

/// An entity was asked for a key outside its key set.
class SchluesselNichtDefiniertException : public std::runtime_error {
public:
    SchluesselNichtDefiniertException(std::string_view key, const IMetaEntity& entity);

    const std::string& getSchluessel() const { return key_; }
    const IMetaEntity& getEntity() const { return *entity_; }

private:
    std::string key_;
    const IMetaEntity* entity_;
};

/// A value that was to be converted does not fit its field's format.
class FormalUngueltigException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace varnekrules_54_0
