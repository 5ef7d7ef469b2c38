#pragma once

namespace varnekrules_54_0 {

/// The outcome of checking a value of a predefined field type: either the answer of the type's verifier, or the
/// format-check code (0 valid, 1 error, 2 hint) of a fault that was reported before the verifier was asked.
class FeldtypPruefergebnis {
public:
    /// The format-check code of such a result is always 1: only its error id tells whether the value is valid.
    static constexpr FeldtypPruefergebnis fromVerifier(int fehlerId) { return {fehlerId, 1, true}; }
    static constexpr FeldtypPruefergebnis fromFormatCheck(int pruefErgebnis) { return {0, pruefErgebnis, false}; }

    /// One of `IFeldtypVordefiniertFehlerIds`.
    constexpr int getFehlerId() const { return fehlerId_; }
    constexpr int getPruefErgebnis() const { return pruefErgebnis_; }
    constexpr bool isVerifierErgebnis() const { return verifierErgebnis_; }

private:
    constexpr FeldtypPruefergebnis(int fehlerId, int pruefErgebnis, bool verifierErgebnis)
        : fehlerId_(fehlerId), pruefErgebnis_(pruefErgebnis), verifierErgebnis_(verifierErgebnis) {}

    int fehlerId_;
    int pruefErgebnis_;
    bool verifierErgebnis_;
};

}  // namespace varnekrules_54_0
