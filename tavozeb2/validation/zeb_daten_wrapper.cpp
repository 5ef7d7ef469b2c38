/*
 * Answers reads of a block's values with a placeholder for containers, refuses writes, and picks
 * the wrapper class for a block.
 */
#include "tavozeb2/validation/zeb_daten_wrapper.h"

#include <stdexcept>

#include "rules/meta/getters.h"

namespace tavo::zeb2 {

std::string ZEBDatenWrapper::getWert(const rules::IIdentifier& identifier) const {
    return rules::findContainer(meta_, identifier.getName()) != nullptr ? "x" : block_.getWert(identifier);
}

void ZEBDatenWrapper::addWert(const rules::IIdentifier& /*identifier*/, std::string /*wert*/) {
    throw std::runtime_error("Die Methode 'addWert()' wird vom ZEBDatenWrapper nicht unterstuetzt");
}

std::unique_ptr<ZEBDatenWrapper> wrapBlock(const ZEBDaten& block, const rules::IMetaDatenartVZApp& meta) {
    // Declaration data need their own wrapper: behind a plain ZEBDatenWrapper the block would lose
    // its IPrivateKennnummern interface.
    if (const auto* erklaerung = dynamic_cast<const ZEBErklDaten*>(&block)) {
        return std::make_unique<ZEBErklDatenWrapper>(*erklaerung, meta);
    }
    return std::make_unique<ZEBDatenWrapper>(block, meta);
}

}  // namespace tavo::zeb2
