// Every predefined field type's verifier and conversions over one text, with and without tax-number definitions.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "rules/values/verifiers/verifier_factory.h"
#include "tests/support/fake_defdaten.h"

namespace {

using namespace varnekrules_54_0;

constexpr std::string_view typeNames[] = {
    "DATUM_MMJJ",
    "DATUM_TTMMJJ",
    "BIC",
    "IBAN",
    "IBANinternational",
    "UStIdNr",
    "deutscheUStIdNr",
    "EMail",
    "IDNr",
    "WirtschaftsIdentifikationsnummer",
    "WirtschaftsIdentifikationsnummerU",
    "Bundesfinanzamtsnummer",
    "Steuernummer",
    "Bundessteuernummer",
    "Laenderkuerzel",
    "EinheitswertAktenzeichen",
    "StrafAktenzeichen",
};

// A verifier may refuse to work without definitions (std::invalid_argument, or std::runtime_error for a conversion),
// and what the definitions throw passes through. Any other exception, a crash or a sanitizer's report is a fault.
template <typename Call>
void attempt(Call call) {
    try {
        call();
    } catch (const std::runtime_error&) {
    } catch (const std::invalid_argument&) {
    }
}

void exercise(const IFeldtypVordefiniert& verifier, std::string_view text, IDefdatenSteuernummer* defdaten) {
    attempt([&] { verifier.pruefe(text, defdaten); });
    attempt([&] { verifier.konvertiereZuIntern(text, defdaten); });
    attempt([&] { verifier.konvertiereZuAnzeige(text, defdaten); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    static test::FakeDefdaten defdaten;
    const std::string_view name = typeNames[data[0] % std::size(typeNames)];
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const IFeldtypVordefiniert& verifier = verifierForFeldtyp(name);
    exercise(verifier, text, nullptr);
    exercise(verifier, text, &defdaten);
    return 0;
}
