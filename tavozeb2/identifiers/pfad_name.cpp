#include "tavozeb2/identifiers/pfad_name.h"

#include <stdexcept>

#include "rules/meta/getters.h"

namespace tavo::zeb2 {

std::string getPfadName(std::string_view field, const rules::IMetaDatenartVZApp& meta) {
    const auto subject = [field] { return "Meta-Informationen zum Feld \"" + std::string(field) + '"'; };
    try {
        const rules::IMetaFeld* feld = rules::findFeld(meta, field);
        if (feld == nullptr) {
            throw std::runtime_error(subject() + " koennen nicht geladen werden");
        }
        return rules::valueOf(*feld, rules::keys::feld::pfadName);
    } catch (const boost::bad_any_cast& error) {
        throw std::runtime_error(subject() + " liegen nicht im richtigen Format vor: " + error.what());
    } catch (const std::runtime_error& error) {
        throw std::runtime_error("Es liegen keine entsprechenden " + subject() + " vor: " + error.what());
    }
}

ZEBIdentifier identifierFromMetadata(std::string_view field, const rules::IMetaDatenartVZApp& meta) {
    ZEBIdentifier identifier(getPfadName(field, meta), ZEBIdentifier::Levels::OnePerStep);
    ZEBIdentifier::checkIndices(identifier.getIndices());
    return identifier;
}

}  // namespace tavo::zeb2
