#pragma once

#include <initializer_list>
#include <string_view>

#include <gtest/gtest.h>

#include "rules/values/verifiers/verifier_factory.h"

namespace varnekrules_54_0::test {

struct VerifierCase {
    std::string_view wert;
    int fehlerId;
};

/// Expects the verifier of the field type to answer each value with its id.
inline void expectAnswers(std::string_view feldtyp, std::initializer_list<VerifierCase> cases,
                          IDefdatenSteuernummer* defdaten = nullptr) {
    for (const auto& [wert, fehlerId] : cases) {
        EXPECT_EQ(verifierForFeldtyp(feldtyp).pruefe(wert, defdaten), fehlerId) << feldtyp << ": " << wert;
    }
}

}  // namespace varnekrules_54_0::test
