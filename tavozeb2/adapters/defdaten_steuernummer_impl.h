#pragma once

#include <string>
#include <vector>

#include "host/api/defdaten.h"
#include "rules/values/verifiers/defdaten_steuernummer.h"
#include "tavozeb2/namespaces.h"

namespace tavo::zeb2 {

/// A copy of the host's tax-number format of one Land.
class FormatierungImpl final : public rules::IFormatierung {
public:
    void fillFormatierung(const iface::ISteuernummerFormat& format);

    int getStellenBezirk() const override { return stellenBezirk_; }
    int getStellenFinanzamt() const override { return stellenFinanzamt_; }
    int getStellenzahl3() const override { return stellenzahl3_; }
    int getStellenUnterscheidungsnummer() const override { return stellenUnterscheidungsnummer_; }
    const std::string& getPraefix() const override { return praefix_; }
    const std::string& getTrennzeichen1() const override { return trennzeichen1_; }
    const std::string& getTrennzeichen2() const override { return trennzeichen2_; }
    const std::string& getTrennzeichen3() const override { return trennzeichen3_; }

private:
    int stellenBezirk_ = 0;
    int stellenFinanzamt_ = 0;
    int stellenzahl3_ = 0;
    int stellenUnterscheidungsnummer_ = 0;
    std::string praefix_;
    std::string trennzeichen1_;
    std::string trennzeichen2_;
    std::string trennzeichen3_;
};

/// A copy of one of the host's check-digit methods.
class PruefziffernverfahrenDefinitionImpl final : public rules::IPruefziffernverfahrenDefinition {
public:
    void fillPruefziffernverfahren(const iface::IPruefziffernverfahren& verfahren);

    const std::string& getBezeichnung() const override { return bezeichnung_; }
    const std::vector<int>& getFaktoren() const override { return faktoren_; }
    const std::vector<int>& getSummanden() const override { return summanden_; }

private:
    std::string bezeichnung_;
    std::vector<int> faktoren_;
    std::vector<int> summanden_;
};

/// The host's definitions as the rule runtime's verifiers ask for them. Where the host has no format or no check-digit
/// method for a Land, it throws `std::runtime_error`; what the host's definitions throw leaves as
/// `rules::CallerFailure`.
class DefdatenSteuernummerImpl final : public rules::IDefdatenSteuernummer {
public:
    /// `defdaten` must outlive the adapter.
    explicit DefdatenSteuernummerImpl(const iface::IDefdaten& defdaten) : defdaten_(defdaten) {}

    const rules::IFormatierung& getFormatierung(int land) override;
    const rules::IPruefziffernverfahrenDefinition& getPruefziffernverfahren(int land, int finanzamt,
                                                                            int bezirk) override;
    const std::vector<rules::Negativmuster>& getNegativmuster(int land) override;

    bool existiertFinanzamt(int nummer) override;
    bool existiertFinanzamtFuerEWAz(int nummer) override;
    std::string getLandeskuerzel(int land) override;
    bool existiertLaenderkuerzel(const std::string& kuerzel) override;

private:
    const iface::IDefdaten& defdaten_;
    std::vector<rules::Negativmuster> negativmuster_;
    FormatierungImpl formatierung_;
    PruefziffernverfahrenDefinitionImpl pruefziffernverfahren_;
};

}  // namespace tavo::zeb2
