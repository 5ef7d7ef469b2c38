#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "rules/meta/keys.h"
#include "rules/meta/meta_interfaces.h"

namespace varnekrules_54_0 {

class EBilanzMetaDatenartVZApp;

/// A name of a generated entity in the host's form, translated when it is first asked for.
class LazyName {
public:
    /// Throws `boost::bad_any_cast` when the entity holds no text under the key.
    const boost::any& get(const IMetaEntity& entity, Key<std::string> key) const;

private:
    mutable std::mutex mutex_;
    mutable boost::any name_;
};

/// A generated container as the host sees it: its names have "." and ":", and its lists hold wrappers.
class EBilanzMetaContainer final : public IMetaContainer {
public:
    /// Borrows `container`, and has `view` wrap the containers and fields in it.
    EBilanzMetaContainer(const IMetaContainer& container, const EBilanzMetaDatenartVZApp& view);

    const KeySet& getSchluessel() const override { return container_.getSchluessel(); }
    const std::string& getName() const override;
    const boost::any& getWert(std::string_view key) const override;
    boost::any getWertParams(std::string_view key, const std::vector<boost::any>& params) const override {
        return container_.getWertParams(key, params);
    }

private:
    const IMetaContainer& container_;
    boost::any containerListe_;
    boost::any felderListe_;
    FeldList indexFieldList_;
    /// Points at `indexFieldList_`.
    boost::any indexFields_;
    LazyName name_;
    LazyName pfadName_;
};

/// A generated field as the host sees it: its names have "." and ":".
class EBilanzMetaFeld final : public IMetaFeld {
public:
    /// Borrows `feld`.
    explicit EBilanzMetaFeld(const IMetaFeld& feld) : feld_(feld) {}

    const KeySet& getSchluessel() const override { return feld_.getSchluessel(); }
    const std::string& getName() const override;
    const boost::any& getWert(std::string_view key) const override;
    boost::any getWertParams(std::string_view key, const std::vector<boost::any>& params) const override {
        return feld_.getWertParams(key, params);
    }
    const std::string& getKennzahl(const std::vector<int>& indices, std::string_view indexFeldWert) const override {
        return feld_.getKennzahl(indices, indexFeldWert);
    }
    const std::string& getSachbereich(const std::vector<int>& indices, std::string_view indexFeldWert) const override {
        return feld_.getSachbereich(indices, indexFeldWert);
    }
    std::string konvertiereWert(std::string_view wert, const DarstellungsInformation* darstellung, bool zuAnzeige,
                                IDefdatenSteuernummer* defdaten) const override {
        return feld_.konvertiereWert(wert, darstellung, zuAnzeige, defdaten);
    }

private:
    const IMetaFeld& feld_;
    LazyName name_;
    LazyName uniqueName_;
    LazyName pfadName_;
};

}  // namespace varnekrules_54_0
