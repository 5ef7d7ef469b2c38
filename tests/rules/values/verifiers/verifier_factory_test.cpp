#include "rules/values/verifiers/verifier_factory.h"

#include <gtest/gtest.h>

#include "tests/support/thrown_message.h"

namespace varnekrules_54_0::test {
namespace {

TEST(VerifierFactory, KnowsATypeByItsExactNameOnly) {
    EXPECT_EQ(&verifierForFeldtyp("IBAN"), &verifierForFeldtyp("IBAN"));
    for (const char* name : {"iban", "IBAN ", ""}) {
        EXPECT_EQ(thrownMessage([&] { verifierForFeldtyp(name); }), "Ungueltiger Vordefinierter Typ");
    }
}

TEST(VerifierFactory, TypesWithoutADisplayFormConvertNothing) {
    const KonvertierErgebnis unchanged{"1/2@91", ""};
    for (const char* name : {"IBAN", "Bundessteuernummer"}) {
        EXPECT_EQ(verifierForFeldtyp(name).konvertiereZuIntern("1/2@91", nullptr), unchanged);
        EXPECT_EQ(verifierForFeldtyp(name).konvertiereZuAnzeige("1/2@91", nullptr), unchanged);
    }
}

}  // namespace
}  // namespace varnekrules_54_0::test
