/*
 * Fills a map of validators under the code each one reports and hands out read-only pointers into
 * it. The constructor does all the adding, and `getInstance` shares the one finished object, so
 * lookups change nothing. A second German validator is kept outside the map, because the map has
 * one place per code and the two differ in how they treat a leading zero.
 */
#include "rules/values/verifiers/vat_id/ust_id_nr_validator_registry.h"

#include <utility>

#include "rules/values/verifiers/vat_id/laender_validatoren.h"

namespace varnekrules_54_0 {

UstIdNrValidatorRegistry::UstIdNrValidatorRegistry()
    : deutschlandValidator_(std::make_unique<DeutschlandValidator>(/*erlaubeFuehrendeNull=*/true)) {
    add(std::make_unique<AustriaValidator>());
    add(std::make_unique<BelgienValidator>());
    // One class serves two codes, so the code is passed in. Each needs its own entry because a
    // lookup matches the whole code.
    add(std::make_unique<BritannienValidator>("GB"));
    add(std::make_unique<BritannienValidator>("XI"));
    add(std::make_unique<BulgarienValidator>());
    add(std::make_unique<DaenemarkValidator>());
    add(std::make_unique<DeutschlandValidator>(/*erlaubeFuehrendeNull=*/false));
    add(std::make_unique<EstlandValidator>());
    add(std::make_unique<FinnlandValidator>());
    add(std::make_unique<FrankreichValidator>());
    add(std::make_unique<GriechenlandValidator>());
    add(std::make_unique<IrlandValidator>());
    add(std::make_unique<ItalienValidator>());
    add(std::make_unique<KroatienValidator>());
    add(std::make_unique<LettlandValidator>());
    add(std::make_unique<LitauenValidator>());
    add(std::make_unique<LuxemburgValidator>());
    add(std::make_unique<MaltaValidator>());
    add(std::make_unique<NiederlandeValidator>());
    add(std::make_unique<PolenValidator>());
    add(std::make_unique<PortugalValidator>());
    add(std::make_unique<RumaenienValidator>());
    add(std::make_unique<SchwedenValidator>());
    add(std::make_unique<SlowakeiValidator>());
    add(std::make_unique<SlowenienValidator>());
    add(std::make_unique<SpanienValidator>());
    add(std::make_unique<TschechienValidator>());
    add(std::make_unique<UngarnValidator>());
    add(std::make_unique<ZypernValidator>());
}

const UstIdNrValidatorRegistry& UstIdNrValidatorRegistry::getInstance() {
    // C++ runs this initialisation once, even when several threads arrive together.
    static const UstIdNrValidatorRegistry registry;
    return registry;
}

// The pointer stays the registry's property; callers must not delete it.
const IUstIdNrValidator* UstIdNrValidatorRegistry::getValidator(std::string_view laenderkennzeichen) const {
    const auto eintrag = validatoren_.find(laenderkennzeichen);
    return eintrag == validatoren_.end() ? nullptr : eintrag->second.get();
}

void UstIdNrValidatorRegistry::add(std::unique_ptr<const IUstIdNrValidator> validator) {
    // The key is a view and copies no characters, so the text behind it must live as long as the
    // map.
    const std::string_view laenderkennzeichen = validator->getLaenderkennzeichen();
    // `emplace` keeps the first entry of a code; a second validator with the same code would be
    // discarded silently.
    validatoren_.emplace(laenderkennzeichen, std::move(validator));
}

}  // namespace varnekrules_54_0
