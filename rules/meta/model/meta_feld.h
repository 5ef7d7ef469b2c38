#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "rules/meta/meta_data_validierung.h"
#include "rules/meta/model/definitions.h"
#include "rules/meta/model/meta_entity.h"

namespace varnekrules_54_0 {

class MetaDatenartVZApp;

/// A field of a data type. Its root owns it; nothing in it changes once the root is built.
///
/// What a validation run needs of a field is its `FeldInfo`, made with the field. The values of its keys are made when
/// the first of them is asked for, from any thread: most fields of a data type are never asked.
class MetaFeld final : public IMetaFeld {
public:
    static constexpr std::string_view KEY_Validierung = keys::feld::validierung;

    /// The root must already have its own keys and all its containers. The definition must outlive the field.
    MetaFeld(const MetaDatenartVZApp& root, const MetaFeldDefinition& definition, const ContainerInfo& container);
    MetaFeld(const MetaFeld&) = delete;
    MetaFeld& operator=(const MetaFeld&) = delete;

    const KeySet& getSchluessel() const override { return entity_.getSchluessel(); }
    const std::string& getName() const override;
    const boost::any& getWert(std::string_view key) const override;
    boost::any getWertParams(std::string_view key, const std::vector<boost::any>& params) const override;
    const std::string& getKennzahl(const std::vector<int>& indices, std::string_view indexFeldWert) const override;
    const std::string& getSachbereich(const std::vector<int>& indices, std::string_view indexFeldWert) const override;
    std::string konvertiereWert(std::string_view wert, const DarstellungsInformation* darstellung, bool zuAnzeige,
                                IDefdatenSteuernummer* defdaten) const override;

    const FeldInfo& getInfo() const { return info_; }
    const IFormatDefinition& getFormatDefinition() const { return *format_; }
    /// The form that the field lies on.
    const IMetaContainer* getWurzelContainer() const;

    /// Checks a value outside any validation run. Answers the message of its error, which may be empty, if it has one.
    std::optional<std::string> pruefeEinzelwert(std::string_view wert, const DarstellungsOptionen& darstellung,
                                                IDefdatenSteuernummer* defdaten) const;

    /// The "MinLaenge" or "MaxLaenge" of a date, range, yes or yes/no field as it is displayed.
    int getAnzeigeLaenge(const DarstellungsInformation& information, std::string_view key) const;

    /// Sets "IndexFieldRequired4SbKzQuery", which may be a field that is built after this one. Before any key is asked.
    void setSbKzIndexFeld(const IMetaFeld* feld) { sbKzIndexFeld_ = feld; }
    /// Sets `FeldInfo::byUniqueName`, once all fields are built.
    void setByUniqueName(const FeldInfo& feld) { info_.byUniqueName = &feld; }

private:
    /// The keys and their values, made on the first call.
    const MetaEntity& entity() const;
    void setzeSchluessel() const;
    void setzeFormatSchluessel() const;
    void setzeMaxIndicesUndSbKz() const;
    std::vector<long> berechneMaxIndices(int maxZeile) const;
    SbKzMap berechneSbKz(std::span<const SbKzDefinition> rows) const;

    const SbKzMap::mapped_type& findeSbKz(const std::vector<int>& indices, std::string_view indexFeldWert) const;
    bool pruefeSbKzIndizes(const std::vector<int>& indices) const;
    std::optional<std::vector<long>> baueSbKzSchluessel(const std::vector<int>& indices,
                                                        std::string_view indexFeldWert) const;

    boost::any getLaenge(std::string_view key, const std::vector<boost::any>& params) const;
    boost::any validiere(const std::vector<boost::any>& params) const;
    std::optional<std::string> findeFehler(std::string_view wert, const IIdentifier& identifier,
                                           const DarstellungsOptionen& darstellung,
                                           IDefdatenSteuernummer* defdaten) const;
    int getJahr() const;
    DarstellungsOptionen erzeugeDarstellungsOptionen(const DarstellungsInformation* information) const;

    const MetaDatenartVZApp& root_;
    const MetaFeldDefinition& definition_;
    std::unique_ptr<const IFormatDefinition> format_;
    const IMetaFeld* sbKzIndexFeld_ = nullptr;
    mutable std::once_flag entityMade_;
    /// Empty until `entity` is first called.
    mutable MetaEntity entity_;
    FeldInfo info_;
};

}  // namespace varnekrules_54_0
