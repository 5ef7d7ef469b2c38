#include "tavozeb2/data/zeb_daten.h"

#include <algorithm>
#include <span>

#include "tavozeb2/data/zeb_daten_iterator.h"
#include "tavozeb2/diagnostics/log.h"
#include "tavozeb2/identifiers/field_labels.h"

namespace tavo::zeb2 {
namespace {

std::string listOf(std::span<const int> indices) {
    std::string list;
    for (const int index : indices) {
        list += list.empty() ? "" : ", ";
        list += std::to_string(index);
    }
    return list;
}

}  // namespace

std::string ZEBDaten::getWert(const rules::IIdentifier& identifier) const {
    return textOrEmpty(werte_, identifier);
}

bool ZEBDaten::hasWert(const rules::IIdentifier& identifier) const {
    return findText(werte_, identifier) != nullptr;
}

void ZEBDaten::addWert(const rules::IIdentifier& identifier, std::string wert) {
    werte_.insert_or_assign(identifier, std::move(wert));
}

bool ZEBDaten::insertWert(const rules::IIdentifier& identifier, std::string wert) {
    return werte_.emplace(identifier, std::move(wert));
}

void ZEBDaten::setWerte(ValueMap werte) {
    printIdentifiers_.forgetValues();
    werte_ = std::move(werte);
}

std::unique_ptr<rules::IDatenIterator> ZEBDaten::createIterator() const {
    return std::make_unique<ZEBDatenIterator>(werte_.begin(), werte_.end());
}

std::unique_ptr<iface::IPrintDatenIterator> ZEBDaten::createPrintIterator(const ValueMap::const_iterator& first) const {
    return std::make_unique<ZEBDatenIterator>(first, werte_.end(), &printIdentifiers_);
}

std::string ZEBDaten::getFeldbezeichnung(const rules::IIdentifier& identifier) const {
    return nutzdatenPath_ + buildIndexedPath(identifier);
}

bool ZEBDaten::containsRootElement(std::string_view name) const {
    return std::any_of(werte_.begin(), werte_.end(),
                       [name](const auto& entry) { return firstPathSegment(entry.first) == name; });
}

void ZEBDaten::dump() const {
    if (!isLogEnabled(LogLevel::Debug)) {
        return;
    }
    logDebug("ZEBDaten  Nutzdaten mit ", werte_.size(), " Feldern.");
    for (const auto& [identifier, wert] : werte_) {
        logDebug("ZEBDaten  ", identifier.getName(), " (", listOf(identifier.getIndices()),
                 "), Usb: ", identifier.getUsbNr(), ", Index Lieferung: ", identifier.getQualifier());
    }
}

bool ZEBDaten::operator==(const ZEBDaten& other) const {
    return nutzdatenPath_ == other.nutzdatenPath_ && texts_ == other.texts_ && werte_ == other.werte_;
}

}  // namespace tavo::zeb2
