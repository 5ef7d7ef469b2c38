#include "tavozeb2/data/zeb_erkl_daten.h"

#include "tavozeb2/diagnostics/log.h"
#include "tavozeb2/identifiers/field_labels.h"

namespace tavo::zeb2 {
namespace {

/// Three elements of the Vorsatzdaten begin with a small letter.
std::string_view vorsatzdatenElement(std::string_view name) {
    constexpr std::pair<std::string_view, std::string_view> spellings[] = {
        {"Unterfallart", "unterfallart"},
        {"OrdNrArt", "ordNrArt"},
        {"Vorgang", "vorgang"},
    };
    for (const auto& [usual, element] : spellings) {
        if (usual == name) {
            return element;
        }
    }
    return name;
}

}  // namespace

std::string ZEBErklDaten::getFeldbezeichnung(const rules::IIdentifier& identifier) const {
    return buildShortFieldLabel(identifier);
}

void ZEBErklDaten::dump() const {
    logInfo("ZEBErklDaten  Nutzdaten eines Erklaerungssteuerfalls inklusive Vorsatzdaten");
    ZEBDaten::dump();
}

std::string ZEBErklDaten::getPrivateKennnummer(const rules::IIdentifier& identifier) const {
    return textOrEmpty(privateKennnummern_, identifier);
}

void ZEBErklDaten::addPrivateKennnummer(const rules::IIdentifier& identifier, std::string kennnummer) {
    if (!privateKennnummern_.emplace(identifier, std::move(kennnummer))) {
        throw PrivateKennnummerFehler("Unter " + identifier.getName() +
                                      " ist bereits eine private Kennnummer hinterlegt worden");
    }
}

void ZEBErklDaten::addZuordnung(const rules::IIdentifier& identifier, std::string zuordnung) {
    zuordnungen_.emplace(identifier, std::move(zuordnung));
}

ZEBIdentifier ZEBErklDaten::vorsatzFeld(std::string_view name) const {
    return {std::string("/Vorsatzdat/Vorsatzdaten/").append(vorsatzdatenElement(name)), ZEBIdentifier::Levels::Two};
}

std::string ZEBEErklDaten::getFeldbezeichnung(const rules::IIdentifier& identifier) const {
    return buildIndexedPath(identifier);
}

void ZEBEErklDaten::dump() const {
    logInfo("ZEBEErklDaten  Nutzdaten eines qXML-Erklaerungssteuerfalls inklusive Vorsatzdaten");
    ZEBDaten::dump();  // NOLINT(bugprone-parent-virtual-call): this heading replaces the parent's
}

std::string ZEBEErklDaten::getStNr() const {
    return getWert(vorsatzFeld(getOrdNrArt() == "S" ? "StNr" : "Ordnungsbegriff"));
}

ZEBIdentifier ZEBEErklDaten::vorsatzFeld(std::string_view name) const {
    return {std::string("/Vorsatz/").append(name), ZEBIdentifier::Levels::Two};
}

}  // namespace tavo::zeb2
