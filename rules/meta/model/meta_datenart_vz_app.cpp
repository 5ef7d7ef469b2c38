#include "rules/meta/model/meta_datenart_vz_app.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "rules/base/text/field_path.h"
#include "rules/base/text/strings.h"
#include "rules/meta/model/meta_data_validierung_intern.h"
#include "rules/meta/xml/xml_reader.h"
#include "rules/meta/xml/xml_writer.h"

namespace varnekrules_54_0 {
namespace {

const KeyTable& datenartKeys() {
    namespace key = keys::datenart;
    static const KeyTable keyTable(makeKeySet({
        key::datenart,
        key::vz,
        key::appVersion,
        key::anwendung,
        key::version,
        key::branchUrsprung,
        key::dezimaltrenner,
        key::vzBasiert,
        key::metaContainer,
        key::containerListe,
        key::metaFeld,
        key::xmlReader,
        key::xmlWriter,
        key::indexFields,
        key::qXMLRootGroupLevelAsRoot,
        key::qXMLRootElementName,
        key::qXMLSchemaSpecificationVersion,
        key::dvlNamespace,
        key::anhaengeVersion,
        key::anhaengeNamespace,
        key::q47dv,
        key::annotation,
        key::allAnnotatedEntities,
    }));
    return keyTable;
}

std::string composeName(const DatenartDefinition& datenart) {
    const std::string parts[] = {std::string(datenart.anwendung), std::string(datenart.datenart),
                                 datenart.vzBasiert ? intToString(datenart.vz) : std::string(datenart.appVersion),
                                 std::string(datenart.namePart)};
    return joinWithChar(parts, '_');
}

[[noreturn]] void refuseWithoutParameter(const std::string& constantName) {
    throw std::runtime_error("Fuer den Schluessel '" + constantName +
                             "' muss ein Parameter angegeben werden. Dies erfolgt mit getWertParams().");
}

const std::string& onlyText(const std::vector<boost::any>& params, std::string_view meaning) {
    if (params.size() != 1) {
        throw std::runtime_error("Anzahl der Parameter muss 1 sein");
    }
    return textParameter(params.front(), meaning);
}

const MetaFeld* feldIn(const FeldMap& felder, std::string_view name) {
    const auto feld = felder.find(name);
    return feld != felder.end() ? feld->second : nullptr;
}

}  // namespace

std::size_t NameEndHash::operator()(std::string_view name) const {
    std::uint64_t front = 0;
    std::uint64_t back = 0;
    if (name.size() >= 2 * sizeof back) {
        std::memcpy(&front, name.data() + name.size() - 2 * sizeof back, sizeof front);
        std::memcpy(&back, name.data() + name.size() - sizeof back, sizeof back);
    } else {
        for (const char c : name) {
            back = back * 131 + static_cast<unsigned char>(c);
        }
    }
    return (front * 0x9e37'79b9'7f4a'7c15) ^ back ^ name.size();
}

MetaDatenartVZApp::MetaDatenartVZApp(const DatenartDefinition& datenart, std::span<const MetaFeldDefinition> felder,
                                     std::span<const MetaContainerDefinition> container, const ITableCache* tableCache)
    : name_(composeName(datenart)), entity_(datenartKeys()), tableCache_(tableCache), q47dv_(datenart.q47dv) {
    setzeSchluessel(datenart);
    baueContainer(container);
    baueFelder(felder);
    for (const auto& [path, built] : containerByPath_) {
        built->setzeListen();
    }
    validierung_ = std::make_unique<MetaDataValidierungIntern>(*this, datenart, verbindeUSBIndexFelder(container));
}

MetaDatenartVZApp::~MetaDatenartVZApp() = default;

void MetaDatenartVZApp::setzeSchluessel(const DatenartDefinition& datenart) {
    entity_.setWert(keys::datenart::datenart, std::string(datenart.datenart));
    if (datenart.vz != 0) {
        entity_.setWert(keys::datenart::vz, intToString(datenart.vz));
    }
    if (!datenart.appVersion.empty()) {
        entity_.setWert(keys::datenart::appVersion, std::string(datenart.appVersion));
    }
    entity_.setWert(keys::datenart::vzBasiert, datenart.vzBasiert);
    entity_.setWert(keys::datenart::anwendung, std::string(datenart.anwendung));
    entity_.setWert(keys::datenart::version, std::string(datenart.version));
    entity_.setWert(keys::datenart::branchUrsprung, std::string(datenart.branchUrsprung));
    entity_.setWert(keys::datenart::dezimaltrenner, datenart.dezimaltrenner);
    entity_.setWert(keys::datenart::q47dv, datenart.q47dv);
    entity_.setWert(keys::datenart::xmlReader, nullptr);
    entity_.setWert(keys::datenart::xmlWriter, nullptr);
    entity_.setWert(keys::datenart::qXMLRootGroupLevelAsRoot, datenart.qXMLRootGroupLevelAsRoot);
    entity_.setWert(keys::datenart::qXMLRootElementName, std::string(datenart.qXMLRootElementName));
    entity_.setWert(keys::datenart::qXMLSchemaSpecificationVersion,
                    std::string(datenart.qXMLSchemaSpecificationVersion));
    entity_.setWert(keys::datenart::dvlNamespace, std::string(datenart.dvlNamespace));
    entity_.setWert(keys::datenart::anhaengeVersion, std::string(datenart.anhaengeVersion));
    entity_.setWert(keys::datenart::anhaengeNamespace, std::string(datenart.anhaengeNamespace));
    entity_.setAnnotationen(datenart.annotations);
    registriereAnnotationen("", datenart.annotations);
}

void MetaDatenartVZApp::baueContainer(std::span<const MetaContainerDefinition> definitions) {
    ContainerList forms;
    for (const MetaContainerDefinition& definition : definitions) {
        MetaContainer* parent = parentPath(definition.pfadName).empty() ? nullptr : &parentOf(definition.pfadName);
        const auto [entry, isNew] =
            containerByPath_.emplace(definition.pfadName, std::make_unique<MetaContainer>(definition, parent));
        if (!isNew) {
            throw std::invalid_argument("Container <" + entry->first + "> ist mehrfach definiert");
        }
        if (parent != nullptr) {
            parent->addContainer(*entry->second);
        } else {
            entry->second->setUSBIndexFeldPfad(definition.usbIndexFeld);
            forms.push_back(entry->second.get());
        }
        registriereAnnotationen(definition.pfadName, definition.annotations);
    }
    entity_.setWert(keys::datenart::containerListe, std::move(forms));
    entity_.setWert(keys::datenart::indexFields,
                    std::ranges::any_of(definitions, [](const MetaContainerDefinition& definition) {
                        return !definition.indexFields.empty();
                    }));
}

void MetaDatenartVZApp::baueFelder(std::span<const MetaFeldDefinition> definitions) {
    for (const MetaFeldDefinition& definition : definitions) {
        MetaContainer& container = parentOf(definition.pfadName);
        const MetaFeld& feld =
            *felder_.emplace_back(std::make_unique<MetaFeld>(*this, definition, container.getInfo()));
        const FeldInfo& info = feld.getInfo();
        container.addFeld(feld, info.pfadName);
        feldByPath_[info.pfadName] = &feld;
        feldByUniqueName_[info.uniqueName] = &feld;
        firstFeldByUniqueName_.try_emplace(info.uniqueName, &feld);
        registriereAnnotationen(definition.pfadName, definition.annotations);
    }
    for (std::size_t i = 0; i < definitions.size(); ++i) {
        felder_[i]->setSbKzIndexFeld(findeFeld(definitions[i].indexFieldRequired4SbKzQuery));
        felder_[i]->setByUniqueName(findeFeldEindeutig(definitions[i].uniqueName)->getInfo());
    }
}

std::vector<std::string> MetaDatenartVZApp::verbindeUSBIndexFelder(
    std::span<const MetaContainerDefinition> definitions) {
    std::vector<std::string> names;
    for (const MetaContainerDefinition& definition : definitions) {
        MetaContainer& container = *containerByPath_.find(definition.pfadName)->second;
        if (const std::string& path = container.getUSBIndexFeldPfad(); !path.empty()) {
            container.setWert(keys::container::usbIndexFeld, feldIn(feldByPath_, path));
            names.emplace_back(lastPathSegment(path));
        }
    }
    return names;
}

MetaContainer& MetaDatenartVZApp::parentOf(std::string_view path) {
    const auto parent = containerByPath_.find(parentPath(path));
    if (parent == containerByPath_.end()) {
        throw std::invalid_argument("Container <" + std::string(parentPath(path)) + "> in Regelmenge nicht definiert");
    }
    return *parent->second;
}

void MetaDatenartVZApp::registriereAnnotationen(std::string_view path,
                                                std::span<const AnnotationDefinition> annotations) {
    for (const auto& [annotationKey, text] : annotations) {
        annotatedEntities_[std::string(annotationKey)][std::string(path)] = text;
    }
}

const boost::any& MetaDatenartVZApp::getWert(std::string_view key) const {
    if (key == keys::datenart::metaContainer) {
        refuseWithoutParameter("KEY_MetaContainer");
    }
    if (key == keys::datenart::metaFeld) {
        refuseWithoutParameter("KEY_MetaFeld");
    }
    if (key == keys::datenart::metaFeldEindeutig) {
        refuseWithoutParameter("KEY_MetaFeldUnique");
    }
    return entity_.getWert(key);
}

boost::any MetaDatenartVZApp::getWertParams(std::string_view key, const std::vector<boost::any>& params) const {
    if (key == keys::datenart::metaFeld) {
        return static_cast<const IMetaFeld*>(findeFeld(onlyText(params, "Feldpfad")));
    }
    if (key == keys::datenart::metaFeldEindeutig) {
        return static_cast<const IMetaFeld*>(findeFeldEindeutig(onlyText(params, "UniqueName")));
    }
    if (key == keys::datenart::metaContainer) {
        return static_cast<const IMetaContainer*>(findeContainer(onlyText(params, "Pfadname")));
    }
    if (key == keys::datenart::allAnnotatedEntities) {
        return getAnnotierteEntitaeten(params);
    }
    return key == keys::datenart::annotation ? entity_.getAnnotation(params) : getWert(key);
}

boost::any MetaDatenartVZApp::getAnnotierteEntitaeten(const std::vector<boost::any>& params) const {
    const auto entities = annotatedEntities_.find(annotationKeyOf(params));
    return entities != annotatedEntities_.end() ? entities->second : boost::any();
}

void MetaDatenartVZApp::setXMLReader(std::unique_ptr<const IXMLReader> reader) {
    entity_.setWert(keys::datenart::xmlReader, reader.get());
    xmlReader_ = std::move(reader);
}

void MetaDatenartVZApp::setXMLWriter(std::unique_ptr<const IXMLWriter> writer) {
    entity_.setWert(keys::datenart::xmlWriter, writer.get());
    xmlWriter_ = std::move(writer);
}

const ITableCache& MetaDatenartVZApp::getTableCache() const {
    if (tableCache_ == nullptr) {
        throw std::runtime_error(
            "MetaDatenartVZApp::getTableCache() has been called although the generated code has not provided any "
            "ITableCache. This should not happen.");
    }
    return *tableCache_;
}

const MetaFeld* MetaDatenartVZApp::findeFeld(std::string_view name) const {
    return feldIn(name.starts_with('/') ? feldByPath_ : feldByUniqueName_, name);
}

const MetaFeld* MetaDatenartVZApp::findeFeldEindeutig(std::string_view uniqueName) const {
    return feldIn(q47dv_ ? feldByUniqueName_ : firstFeldByUniqueName_, uniqueName);
}

const MetaFeld* MetaDatenartVZApp::findeErstesFeld(std::string_view uniqueName) const {
    return feldIn(firstFeldByUniqueName_, uniqueName);
}

const MetaFeld* MetaDatenartVZApp::findeFeldZuNummer(int nummer) const {
    const auto feld = std::ranges::find(felder_, nummer, [](const auto& each) { return each->getInfo().nummer; });
    return feld != felder_.end() ? feld->get() : nullptr;
}

const MetaContainer* MetaDatenartVZApp::findeContainer(std::string_view path) const {
    const auto container = containerByPath_.find(path);
    return container != containerByPath_.end() ? container->second.get() : nullptr;
}

const IFormatDefinition* MetaDatenartVZApp::getFormatDefinition(std::string_view uniqueName) const {
    const MetaFeld* feld = feldIn(feldByUniqueName_, uniqueName);
    return feld != nullptr ? &feld->getFormatDefinition() : nullptr;
}

}  // namespace varnekrules_54_0
