#include "rules/meta/model/meta_data_validierung_intern.h"

#include <stdexcept>

#include "rules/meta/formats/format_fehler.h"
#include "rules/meta/getters.h"
#include "rules/meta/model/meta_container.h"
#include "rules/meta/model/meta_datenart_vz_app.h"
#include "rules/meta/model/meta_feld.h"

namespace varnekrules_54_0 {
namespace {

constexpr std::string_view deactivateLegalCharCheck = "_plnrx.q47.kernel.deactivateLegalCharCheck";

[[noreturn]] void refuseUndefined(const std::string& kind, std::string_view name) {
    throw std::invalid_argument(kind + " <" + std::string(name) + "> in Regelmenge nicht definiert");
}

/// The `name` of each entity in one of a container's lists; none without a container.
template <typename List>
std::set<std::string> namesIn(const IMetaContainer* container, Key<List> list, Key<std::string> name) {
    std::set<std::string> names;
    if (container != nullptr) {
        for (const auto* entity : valueOf(*container, list)) {
            names.insert(valueOf(*entity, name));
        }
    }
    return names;
}

}  // namespace

MetaDataValidierungIntern::MetaDataValidierungIntern(const MetaDatenartVZApp& root, const DatenartDefinition& datenart,
                                                     std::vector<std::string> usbIndexFeldNamen)
    : root_(root),
      vz_(datenart.vz),
      vzBasiert_(datenart.vzBasiert),
      dezimalTrenner_(datenart.dezimaltrenner),
      q47dv_(datenart.q47dv),
      jahresbeginn_(Date(datenart.startYear, 1, 1)),
      hatIndexFields_(valueOf(root, keys::datenart::indexFields)),
      zeichenpruefungAus_(findAnnotation(root, deactivateLegalCharCheck).has_value()),
      usbIndexFeldNamen_(std::move(usbIndexFeldNamen)) {}

const std::string& MetaDataValidierungIntern::getAnwendung() const {
    return valueOf(root_, keys::datenart::anwendung);
}

const std::string& MetaDataValidierungIntern::getDatenart() const {
    return valueOf(root_, keys::datenart::datenart);
}

const std::string& MetaDataValidierungIntern::getVZ() const {
    return valueOf(root_, keys::datenart::vz);
}

const std::string& MetaDataValidierungIntern::getAppVersion() const {
    return valueOf(root_, keys::datenart::appVersion);
}

const std::string& MetaDataValidierungIntern::getVersion() const {
    return valueOf(root_, keys::datenart::version);
}

const FeldInfo* MetaDataValidierungIntern::findFeld(std::string_view name) const {
    const MetaFeld* found = root_.findeFeld(name);
    return found != nullptr ? &found->getInfo() : nullptr;
}

const FeldInfo* MetaDataValidierungIntern::findFeldEindeutig(std::string_view uniqueName) const {
    const MetaFeld* found = root_.findeFeldEindeutig(uniqueName);
    return found != nullptr ? &found->getInfo() : nullptr;
}

const ContainerInfo* MetaDataValidierungIntern::findContainer(std::string_view path) const {
    const MetaContainer* found = root_.findeContainer(path);
    return found != nullptr ? &found->getInfo() : nullptr;
}

const FeldInfo& MetaDataValidierungIntern::feld(std::string_view name) const {
    if (const FeldInfo* found = findFeld(name)) {
        return *found;
    }
    throw std::invalid_argument("The set of fields does not contain <" + std::string(name) + ">.");
}

const FeldInfo& MetaDataValidierungIntern::feldEindeutig(std::string_view uniqueName) const {
    if (const FeldInfo* found = findFeldEindeutig(uniqueName)) {
        return *found;
    }
    refuseUndefined("Feld", uniqueName);
}

const ContainerInfo& MetaDataValidierungIntern::container(std::string_view path) const {
    if (const ContainerInfo* found = findContainer(path)) {
        return *found;
    }
    refuseUndefined("Container", path);
}

const std::string& MetaDataValidierungIntern::getPfadName(std::string_view uniqueName) const {
    const FeldInfo* found = findFeldEindeutig(uniqueName);
    return found != nullptr ? found->pfadName : container(uniqueName).pfadName;
}

const std::string& MetaDataValidierungIntern::getUniqueName(std::string_view name) const {
    if (const FeldInfo* found = findFeld(name)) {
        return found->uniqueName;
    }
    if (const ContainerInfo* found = findContainer(name)) {
        return found->pfadName;
    }
    refuseUndefined("Feld", name);
}

int MetaDataValidierungIntern::getMaxUSB(std::string_view uniqueName) const {
    if (const MetaFeld* found = root_.findeErstesFeld(uniqueName)) {
        return found->getInfo().maxUSB;
    }
    const ContainerInfo* found = findContainer(uniqueName);
    return found != nullptr ? found->maxUSB : noUsb;
}

const IMetaFeld& MetaDataValidierungIntern::getMetaFeld(std::string_view name) const {
    return *feld(name).feld;
}

const std::vector<long>& MetaDataValidierungIntern::getMaxIndices(const IMetaFeld& feld) const {
    return valueOf(feld, keys::feld::maxIndices);
}

const std::vector<long>& MetaDataValidierungIntern::getMaxIndicesZuFeldname(std::string_view uniqueName) const {
    return feldEindeutig(uniqueName).maxIndices;
}

int MetaDataValidierungIntern::getValidierung(std::string_view uniqueName) const {
    return feldEindeutig(uniqueName).nummer;
}

bool MetaDataValidierungIntern::isExplicitlyMandatory(std::string_view name) const {
    return feld(name).explicitlyMandatory;
}

std::string MetaDataValidierungIntern::getPflichtfeldText(std::string_view name) const {
    const std::string* own = findValue(getMetaFeld(name), keys::feld::customErrorMessageForRequired);
    return own != nullptr ? *own : formalerFehlerText(RuntimeFormalErrorEnum::MandatoryField);
}

bool MetaDataValidierungIntern::isIndexField(std::string_view uniqueName) const {
    const FeldInfo* found = findFeldEindeutig(uniqueName);
    return found != nullptr && found->indexField;
}

const IFormatDefinition* MetaDataValidierungIntern::getFormatDefinition(std::string_view uniqueName) const {
    return root_.getFormatDefinition(uniqueName);
}

int MetaDataValidierungIntern::getMaxZeile(std::string_view uniqueName) const {
    const MetaFeld* found = root_.findeErstesFeld(uniqueName);
    return found != nullptr ? static_cast<int>(found->getInfo().maxIndices.back()) : 0;
}

const std::vector<long>& MetaDataValidierungIntern::getContainerMaxIndices(std::string_view path) const {
    return container(path).maxIndices;
}

const FeldList& MetaDataValidierungIntern::getIndexFields(std::string_view path) const {
    return container(path).indexFields;
}

std::set<std::string> MetaDataValidierungIntern::getFeldnamen(std::string_view path) const {
    return namesIn(root_.findeContainer(path), keys::container::felderListe, keys::feld::uniqueName);
}

std::set<std::string> MetaDataValidierungIntern::getUntercontainer(std::string_view path) const {
    return namesIn(root_.findeContainer(path), keys::container::containerListe, keys::container::pfadName);
}

std::set<std::string> MetaDataValidierungIntern::getAlleEintraege(std::string_view path) const {
    std::set<std::string> entries = getFeldnamen(path);
    entries.merge(getUntercontainer(path));
    return entries;
}

}  // namespace varnekrules_54_0
