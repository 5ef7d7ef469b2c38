#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <boost/unordered/unordered_flat_map.hpp>

#include "rules/base/text/string_map.h"
#include "rules/meta/meta_data_validierung.h"
#include "rules/meta/model/definitions.h"
#include "rules/meta/model/meta_container.h"
#include "rules/meta/model/meta_entity.h"
#include "rules/meta/model/meta_feld.h"

namespace varnekrules_54_0 {

class ITableCache;

/// Fields are looked up by name for every value and many a rule. Paths and unique names tell each other apart towards
/// their ends, where a path names its field, so this hash reads the length and no more than the last 16 bytes; the
/// table mixes it further.
struct NameEndHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const;
};
using FeldMap = boost::unordered_flat_map<std::string, const MetaFeld*, NameEndHash, std::equal_to<>>;

/// The metadata of one data type, built from its tables. It owns its containers, fields, validation view, XML reader
/// and XML writer. Once the last two and the view's character set are given, it is only read.
class MetaDatenartVZApp : public IMetaDatenartVZApp {
public:
    /// The records' texts and the table cache, which only table enumerations need, must outlive the root.
    /// Throws std::invalid_argument for a field or container whose parent is not in the container table, and for a
    /// container that is in it twice.
    MetaDatenartVZApp(const DatenartDefinition& datenart, std::span<const MetaFeldDefinition> felder,
                      std::span<const MetaContainerDefinition> container, const ITableCache* tableCache = nullptr);
    MetaDatenartVZApp(const MetaDatenartVZApp&) = delete;
    MetaDatenartVZApp& operator=(const MetaDatenartVZApp&) = delete;
    ~MetaDatenartVZApp() override;

    const KeySet& getSchluessel() const override { return entity_.getSchluessel(); }
    /// Such as "tavo_Kiwo_2017_54.0.1".
    const std::string& getName() const override { return name_; }
    /// Throws std::runtime_error for the keys that find a field or a container.
    const boost::any& getWert(std::string_view key) const override;
    boost::any getWertParams(std::string_view key, const std::vector<boost::any>& params) const override;

    void setXMLReader(std::unique_ptr<const IXMLReader> reader);
    void setXMLWriter(std::unique_ptr<const IXMLWriter> writer);

    IMetaDataValidierung& getMetaDataValidierung() { return *validierung_; }
    const IMetaDataValidierung& getMetaDataValidierung() const { return *validierung_; }

    /// Throws std::runtime_error when the data type has none.
    const ITableCache& getTableCache() const;

    // Each of these answers null when there is no such entity. Of fields that share a unique name the last is found,
    // except by findeErstesFeld and, without Q47DV, by findeFeldEindeutig.
    const MetaFeld* findeFeld(std::string_view name) const override;
    const MetaFeld* findeFeldEindeutig(std::string_view uniqueName) const;
    const MetaFeld* findeErstesFeld(std::string_view uniqueName) const;
    const MetaFeld* findeFeldZuNummer(int nummer) const;
    const MetaContainer* findeContainer(std::string_view path) const override;
    const IFormatDefinition* getFormatDefinition(std::string_view uniqueName) const;

private:
    void setzeSchluessel(const DatenartDefinition& datenart);
    void baueContainer(std::span<const MetaContainerDefinition> definitions);
    void baueFelder(std::span<const MetaFeldDefinition> definitions);
    /// Sets "USBIndexFeld" of each form that names one, and answers the names of these fields in table order.
    std::vector<std::string> verbindeUSBIndexFelder(std::span<const MetaContainerDefinition> definitions);
    MetaContainer& parentOf(std::string_view path);
    void registriereAnnotationen(std::string_view path, std::span<const AnnotationDefinition> annotations);
    boost::any getAnnotierteEntitaeten(const std::vector<boost::any>& params) const;

    std::string name_;
    MetaEntity entity_;
    const ITableCache* tableCache_;
    bool q47dv_;
    StringMap<std::unique_ptr<MetaContainer>> containerByPath_;
    std::vector<std::unique_ptr<MetaFeld>> felder_;
    FeldMap feldByPath_;
    FeldMap feldByUniqueName_;
    FeldMap firstFeldByUniqueName_;
    std::map<std::string, AnnotationMap> annotatedEntities_;
    std::unique_ptr<IMetaDataValidierung> validierung_;
    std::unique_ptr<const IXMLReader> xmlReader_;
    std::unique_ptr<const IXMLWriter> xmlWriter_;
};

}  // namespace varnekrules_54_0
