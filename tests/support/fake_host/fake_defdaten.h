#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/api/defdaten.h"

namespace tavo::test {

namespace iface = plugin2::iface;

/// Knows Bayern (91 and 92) and Berlin (11), each with the offices 01 to 98. 9123045678902 is a valid tax number.
struct FakeDefdaten : iface::IDefdaten {
    struct Format : iface::ISteuernummerFormat {
        int getStellenBezirk() const override { return 3; }
        int getStellenFinanzamt() const override { return stellenFinanzamt; }
        int getStellenzahl3() const override { return 1; }
        int getStellenUnterscheidungsnummer() const override { return 4; }
        const std::string& getPraefix() const override { return praefix; }
        const std::string& getTrennzeichen1() const override { return separators[0]; }
        const std::string& getTrennzeichen2() const override { return separators[1]; }
        const std::string& getTrennzeichen3() const override { return separators[2]; }

        int stellenFinanzamt = 0;
        std::string praefix = "#";
        std::string separators[3] = {"/", "-", " "};
    };

    struct Verfahren : iface::IPruefziffernverfahren {
        const std::string& getBezeichnung() const override { return bezeichnung; }
        const std::vector<int>& getFaktoren() const override { return faktoren; }
        const std::vector<int>& getSummanden() const override { return summanden; }

        std::string bezeichnung = "11er-Verfahren";
        std::vector<int> faktoren{0, 0, 1, 2, 0, 3, 4, 5, 6, 7, 8, 9};
        std::vector<int> summanden = std::vector<int>(12, 1);
    };

    /// "123/456/78902" for 9123045678902.
    std::optional<std::string> convertSteuernummer(std::string_view steuernummer) const override {
        const std::string digits(steuernummer);
        if (digits.size() != 13) {
            return std::nullopt;
        }
        return digits.substr(1, 3) + '/' + digits.substr(5, 3) + '/' + digits.substr(8);
    }

    std::optional<std::string> convertToBescheidEWAz(std::string_view) const override { return bescheidEWAz; }

    std::optional<iface::Finanzamt> getFinanzamt(std::string_view nummer, bool) const override {
        return nummer == "9123" ? std::optional(finanzamt9123) : std::nullopt;
    }

    bool existiertFinanzamt(int nummer) const override {
        return !getLandeskuerzel(nummer / 100).empty() && nummer % 100 >= 1 && nummer % 100 <= 98;
    }

    bool existiertFinanzamtFuerEWAz(int nummer) const override { return nummer == 9199; }

    std::string getLandeskuerzel(int land) const override {
        if (land == 91 || land == 92) {
            return "BY";
        }
        return land == 11 ? "BE" : "";
    }

    bool existiertLaenderkuerzel(std::string_view kuerzel) const override { return kuerzel == "BY" || kuerzel == "BE"; }

    std::unique_ptr<iface::ISteuernummerFormat> getFormatierung(int land) const override {
        if (getLandeskuerzel(land).empty()) {
            return nullptr;
        }
        auto format = std::make_unique<Format>();
        format->stellenFinanzamt = land == 11 ? 2 : 3;
        return format;
    }

    std::unique_ptr<iface::IPruefziffernverfahren> getPruefziffernverfahren(int land, int, int) const override {
        return getLandeskuerzel(land).empty() ? nullptr : std::make_unique<Verfahren>();
    }

    iface::TextPairs getNegativmuster(int land) const override {
        return land == 91 ? iface::TextPairs{{"91..0999.*", "Bezirk 999"}} : iface::TextPairs();
    }

    iface::Finanzamt finanzamt9123{.name = "Musterstadt", .namenszusatz = "Nord"};
    std::optional<std::string> bescheidEWAz;
};

}  // namespace tavo::test
