#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "rules/meta/meta_data_validierung.h"
#include "rules/meta/model/definitions.h"
#include "rules/meta/model/meta_entity.h"

namespace varnekrules_54_0 {

/// A container of a data type. Its root owns it, fills it while it is built, and then leaves it alone.
class MetaContainer final : public IMetaContainer {
public:
    /// `parent` is null for a form.
    MetaContainer(const MetaContainerDefinition& definition, const MetaContainer* parent);
    MetaContainer(const MetaContainer&) = delete;
    MetaContainer& operator=(const MetaContainer&) = delete;

    const KeySet& getSchluessel() const override { return entity_.getSchluessel(); }
    const std::string& getName() const override;
    const boost::any& getWert(std::string_view key) const override { return entity_.getWert(key); }
    boost::any getWertParams(std::string_view key, const std::vector<boost::any>& params) const override;

    const ContainerInfo& getInfo() const { return info_; }
    /// Empty for all but a form that names a USB index field.
    const std::string& getUSBIndexFeldPfad() const { return usbIndexFeldPfad_; }

    void addContainer(const IMetaContainer& child) { children_.push_back(&child); }
    /// Takes the field's path from its caller, so as not to make the field's keys.
    void addFeld(const IMetaFeld& feld, std::string_view pfadName);
    void setUSBIndexFeldPfad(std::string_view path) { usbIndexFeldPfad_ = path; }
    template <typename T>
    void setWert(Key<T> key, std::type_identity_t<T> value) {
        entity_.setWert(key, std::move(value));
    }
    /// Publishes the children and fields under their keys, once all have been added.
    void setzeListen();

private:
    void setzeMaxIndices(const MetaContainer* parent, int maxIndex);

    MetaEntity entity_;
    ContainerInfo info_;
    ContainerList children_;
    FeldList felder_;
    std::vector<std::string> indexFieldNames_;
    std::string usbIndexFeldPfad_;
};

}  // namespace varnekrules_54_0
