#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace varnekrules_54_0 {

class IMetaContainer;
class IMetaFeld;
class IXMLReader;
class IXMLWriter;

/// A metadata key together with the exact type of its value. It converts to its text; "rules/meta/getters.h" reads
/// values by it.
template <typename T>
struct Key {
    std::string_view text;

    constexpr operator std::string_view() const { return text; }
    friend constexpr bool operator==(Key key, std::string_view other) { return key.text == other; }
};

using ContainerList = std::vector<const IMetaContainer*>;
using FeldList = std::vector<const IMetaFeld*>;
/// Annotation texts by annotation key (or, for "ALL_AnnotatedEntities", by entity path).
using AnnotationMap = std::map<std::string, std::string>;
/// Texts by enumeration value and category name.
using CategoryValues = std::map<std::string, std::map<std::string, std::string>>;
/// Sachbereich (first) and Kennzahl (second) by index combination.
using SbKzMap = std::map<std::vector<long>, std::pair<std::string, std::string>>;

/// The keys of a data type's root.
namespace keys::datenart {
inline constexpr Key<std::string> datenart{"Datenart"};
inline constexpr Key<std::string> vz{"VZ"};                  ///< Unset without an assessment period.
inline constexpr Key<std::string> appVersion{"AppVersion"};  ///< May be unset.
inline constexpr Key<std::string> anwendung{"Anwendung"};
inline constexpr Key<std::string> version{"Version"};
inline constexpr Key<std::string> branchUrsprung{"BranchUrsprung"};
inline constexpr Key<char> dezimaltrenner{"Dezimaltrenner"};
inline constexpr Key<bool> vzBasiert{"VZbasiert"};
inline constexpr Key<ContainerList> containerListe{"ContainerListe"};
inline constexpr Key<const IXMLReader*> xmlReader{"XMLReader"};
inline constexpr Key<const IXMLWriter*> xmlWriter{"XMLWriter"};
inline constexpr Key<bool> indexFields{"IndexFields"};
inline constexpr Key<bool> qXMLRootGroupLevelAsRoot{"qXMLRootGroupLevelAsRoot"};
inline constexpr Key<std::string> qXMLRootElementName{"qXMLRootElementName"};
inline constexpr Key<std::string> qXMLSchemaSpecificationVersion{"qXMLSchemaSpecificationVersion"};
inline constexpr Key<std::string> dvlNamespace{"DVLNamespace"};
inline constexpr Key<std::string> anhaengeVersion{"AnhaengeVersion"};
inline constexpr Key<std::string> anhaengeNamespace{"AnhaengeNamespace"};
inline constexpr Key<bool> q47dv{"Q47DV"};
inline constexpr Key<AnnotationMap> annotation{"Annotation"};  ///< Unset without annotations.

// These take one text as their parameter and are answered by getWertParams only.
inline constexpr Key<const IMetaContainer*> metaContainer{"MetaContainer"};
inline constexpr Key<const IMetaFeld*> metaFeld{"MetaFeld"};
inline constexpr Key<const IMetaFeld*> metaFeldEindeutig{"MetaFeldEindeutig"};
inline constexpr Key<AnnotationMap> allAnnotatedEntities{"ALL_AnnotatedEntities"};
}  // namespace keys::datenart

/// The keys of a container.
namespace keys::container {
inline constexpr Key<std::string> name{"Name"};
inline constexpr Key<std::string> pfadName{"PfadName"};
inline constexpr Key<ContainerList> containerListe{"ContainerListe"};
inline constexpr Key<FeldList> felderListe{"FelderListe"};
inline constexpr Key<std::vector<long>> maxIndices{"MaxIndices"};
inline constexpr Key<long> maxIndex{"MaxIndex"};  ///< Unset when the container adds no index level.
inline constexpr Key<long> maxUSB{"MaxUSB"};      ///< Unset without sub-areas.
inline constexpr Key<const IMetaFeld*> usbIndexFeld{"USBIndexFeld"};
inline constexpr Key<const FeldList*> indexFields{"IndexFields"};
inline constexpr Key<AnnotationMap> annotation{"Annotation"};  ///< Unset without annotations.
}  // namespace keys::container

/// The keys of a field.
namespace keys::feld {
inline constexpr Key<std::string> name{"Name"};
inline constexpr Key<std::string> pfadName{"PfadName"};
inline constexpr Key<std::string> uniqueName{"UniqueName"};
inline constexpr Key<int> validierung{"Validierung"};  ///< The field's number.
inline constexpr Key<long> maxZeile{"MaxZeile"};
inline constexpr Key<std::vector<long>> maxIndices{"MaxIndices"};
inline constexpr Key<char> dezimalTrenner{"DezimalTrenner"};
inline constexpr Key<std::string> formatKennzeichen{"FormatKennzeichen"};
inline constexpr Key<std::string> sonderdruck{"Sonderdruck"};
inline constexpr Key<std::string> eingefuegtKennzeichen{"EingefuegtKennzeichen"};
inline constexpr Key<std::string> vordruckZeilennummer{"VordruckZeilennummer"};
inline constexpr Key<bool> explicitlyMandatory{"ExplicitlyMandatory"};
/// Set for explicitly mandatory fields only.
inline constexpr Key<std::string> customErrorMessageForRequired{"CustomErrorMessageForRequired"};
inline constexpr Key<bool> transientField{"TransientField"};
inline constexpr Key<bool> indexField{"IndexField"};
inline constexpr Key<int> hierarchyLevel4UsbMapping{"HierarchyLevel4UsbMapping"};
inline constexpr Key<SbKzMap> sbKz{"SbKz"};
inline constexpr Key<std::vector<long>> sbKzRepetition1{"SbKzRepetition1"};  ///< May be unset.
inline constexpr Key<const IMetaFeld*> indexFieldRequired4SbKzQuery{"IndexFieldRequired4SbKzQuery"};
inline constexpr Key<AnnotationMap> annotation{"Annotation"};  ///< Unset without annotations.
inline constexpr Key<std::string> enumerationFreitextBezeichnung{"EnumerationFreitextBezeichnung"};  ///< Never set.
inline constexpr Key<std::string> interneNr{"InterneNr"};                                            ///< Never set.

// These come from the field's format, which answers them too. A format sets those that apply to it.
inline constexpr Key<std::string> feldtyp{"Feldtyp"};
inline constexpr Key<int> minLaenge{"MinLaenge"};
inline constexpr Key<int> maxLaenge{"MaxLaenge"};
inline constexpr Key<std::string> fehlertext{"Fehlertext"};
inline constexpr Key<int> nachkommastellen{"Nachkommastellen"};
inline constexpr Key<std::string> format{"Format"};
inline constexpr Key<std::string> wertWahr{"WertWahr"};
inline constexpr Key<std::string> wertFalsch{"WertFalsch"};
inline constexpr Key<std::vector<std::string>> enumerationWerte{"EnumerationWerte"};
inline constexpr Key<std::vector<std::string>> enumerationOberflaechenwerte{"EnumerationOberflaechenwerte"};
inline constexpr Key<CategoryValues> enumerationCategoryValues{"EnumerationCategoryValues"};
inline constexpr Key<std::string> sValue{"SValue"};
}  // namespace keys::feld

/// The values of the key "Feldtyp". A field of a predefined type answers the name of that type instead.
namespace feldtyp {
inline constexpr std::string_view zahl = "Zahl";
inline constexpr std::string_view geldBetragMitCent = "GeldBetragMitCent";
inline constexpr std::string_view geldBetragOhneCent = "GeldBetragOhneCent";
inline constexpr std::string_view string = "String";
inline constexpr std::string_view enumeration = "Enumeration";
inline constexpr std::string_view nichtAbgeschlosseneEnumeration = "NichtAbgeschlosseneEnumeration";
inline constexpr std::string_view datum = "Datum";
inline constexpr std::string_view datumBereich = "DatumBereich";
inline constexpr std::string_view ja = "Ja";
inline constexpr std::string_view jaNein = "JaNein";
}  // namespace feldtyp

}  // namespace varnekrules_54_0
