#pragma once

#include <array>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "rules/values/verifiers/defdaten_steuernummer.h"

namespace varnekrules_54_0::test {

/// Definitions with one format and one check-digit method for all Länder. As they are made, the format is
/// "FFF/BBB/UUUUP" and the check digit repeats the digit before it.
struct FakeDefdaten final : IDefdatenSteuernummer, private IFormatierung, private IPruefziffernverfahrenDefinition {
    static constexpr int landOhneFormat = 99;

    std::set<int> finanzaemter = {1234, 2801, 9123};
    std::set<int> ewazFinanzaemter;
    std::set<std::string> kuerzel = {"BW", "BY", "HE", "HH", "NI", "NW", "RP", "XY"};
    std::vector<Negativmuster> negativmuster;

    int stellenFinanzamt = 3;
    int stellenBezirk = 3;
    std::string praefix;
    std::array<std::string, 3> trennzeichen = {"/", "/", ""};

    std::string bezeichnung = "11er-Verfahren-NRW";
    std::vector<int> faktoren = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    std::vector<int> summanden;
    /// Land, tax office and district of the last question for a method.
    std::array<int, 3> verfahrenGefragt{};

    const IFormatierung& getFormatierung(int land) override {
        if (land == landOhneFormat) {
            throw std::runtime_error("no format");
        }
        return *this;
    }
    const IPruefziffernverfahrenDefinition& getPruefziffernverfahren(int land, int finanzamt, int bezirk) override {
        verfahrenGefragt = {land, finanzamt, bezirk};
        return *this;
    }
    bool existiertFinanzamt(int nummer) override { return finanzaemter.contains(nummer); }
    std::string getLandeskuerzel(int /*land*/) override { return {}; }
    const std::vector<Negativmuster>& getNegativmuster(int /*land*/) override { return negativmuster; }
    bool existiertLaenderkuerzel(const std::string& text) override { return kuerzel.contains(text); }
    bool existiertFinanzamtFuerEWAz(int nummer) override { return ewazFinanzaemter.contains(nummer); }

private:
    int getStellenBezirk() const override { return stellenBezirk; }
    int getStellenFinanzamt() const override { return stellenFinanzamt; }
    int getStellenzahl3() const override { return 0; }
    int getStellenUnterscheidungsnummer() const override { return 7 - stellenBezirk; }
    const std::string& getPraefix() const override { return praefix; }
    const std::string& getTrennzeichen1() const override { return trennzeichen[0]; }
    const std::string& getTrennzeichen2() const override { return trennzeichen[1]; }
    const std::string& getTrennzeichen3() const override { return trennzeichen[2]; }

    const std::string& getBezeichnung() const override { return bezeichnung; }
    const std::vector<int>& getFaktoren() const override { return faktoren; }
    const std::vector<int>& getSummanden() const override { return summanden; }
};

}  // namespace varnekrules_54_0::test
