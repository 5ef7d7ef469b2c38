#pragma once

#include <string>
#include <utility>
#include <vector>

#include "rules/meta/meta_data_validierung.h"
#include "rules/meta/model/definitions.h"
#include "rules/values/date/time_point.h"
#include "rules/values/text/code_point_trie.h"

namespace varnekrules_54_0 {

class MetaDatenartVZApp;

/// The validation view of a root, which builds it last and owns it.
class MetaDataValidierungIntern final : public IMetaDataValidierung {
public:
    MetaDataValidierungIntern(const MetaDatenartVZApp& root, const DatenartDefinition& datenart,
                              std::vector<std::string> usbIndexFeldNamen);

    void setZeichensatz(std::span<const char32_t> bounds) override { zeichensatz_ = bounds; }
    void setZeichenfolgen(CodePointTrie sequences) override { zeichenfolgen_ = std::move(sequences); }
    std::span<const char32_t> getZeichensatz() const override { return zeichensatz_; }
    const CodePointTrie& getZeichenfolgen() const override { return zeichenfolgen_; }
    bool isZeichenpruefungAus() const override { return zeichenpruefungAus_; }

    const std::string& getAnwendung() const override;
    const std::string& getDatenart() const override;
    bool isVZbasiert() const override { return vzBasiert_; }
    const std::string& getVZ() const override;
    const std::string& getAppVersion() const override;
    const std::string& getVersion() const override;
    char getDezimalTrenner() const override { return dezimalTrenner_; }
    int getJahr() const override { return vzBasiert_ ? vz_ : defaultJahr; }
    const TimePoint& getJahresbeginn() const override { return jahresbeginn_; }
    bool isOhneQ47DV() const override { return !q47dv_; }
    bool hatIndexFields() const override { return hatIndexFields_; }
    const std::vector<std::string>& getUSBIndexFeldNamen() const override { return usbIndexFeldNamen_; }

    const FeldInfo* findFeld(std::string_view name) const override;
    const FeldInfo* findFeldEindeutig(std::string_view uniqueName) const override;
    const ContainerInfo* findContainer(std::string_view path) const override;

    const std::string& getPfadName(std::string_view uniqueName) const override;
    const std::string& getUniqueName(std::string_view name) const override;
    int getMaxUSB(std::string_view uniqueName) const override;

    const IMetaFeld& getMetaFeld(std::string_view name) const override;
    const std::vector<long>& getMaxIndices(const IMetaFeld& feld) const override;
    const std::vector<long>& getMaxIndicesZuFeldname(std::string_view uniqueName) const override;
    int getValidierung(std::string_view uniqueName) const override;
    bool isExplicitlyMandatory(std::string_view name) const override;
    std::string getPflichtfeldText(std::string_view name) const override;
    bool isIndexField(std::string_view uniqueName) const override;
    const IFormatDefinition* getFormatDefinition(std::string_view uniqueName) const override;
    int getMaxZeile(std::string_view uniqueName) const override;

    const std::vector<long>& getContainerMaxIndices(std::string_view path) const override;
    const FeldList& getIndexFields(std::string_view path) const override;
    std::set<std::string> getFeldnamen(std::string_view path) const override;
    std::set<std::string> getUntercontainer(std::string_view path) const override;
    std::set<std::string> getAlleEintraege(std::string_view path) const override;

private:
    // These throw std::invalid_argument where their `find` counterparts answer null.
    const FeldInfo& feld(std::string_view name) const;
    const FeldInfo& feldEindeutig(std::string_view uniqueName) const;
    const ContainerInfo& container(std::string_view path) const;

    const MetaDatenartVZApp& root_;
    int vz_;
    bool vzBasiert_;
    char dezimalTrenner_;
    bool q47dv_;
    TimePoint jahresbeginn_;
    bool hatIndexFields_;
    bool zeichenpruefungAus_;
    std::vector<std::string> usbIndexFeldNamen_;
    std::span<const char32_t> zeichensatz_;
    CodePointTrie zeichenfolgen_;
};

}  // namespace varnekrules_54_0
