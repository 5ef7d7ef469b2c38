#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/api/defdaten.h"
#include "host/standin/namespaces.h"

namespace tavo::standin {

/// Tax offices and tax numbers as a JSON text defines them; definitions.json shows its form. Threads may share them.
class Definitions : public iface::IDefdaten {
public:
    /// The built-in definitions. They are made up, and cannot judge the check digit of a real tax number.
    Definitions();

    /// Throws std::runtime_error, which says what is wrong with the text and at which key: a number that is no whole
    /// number from 0 up, a key that is missing, a value of the wrong type, a refused pattern that does not compile.
    explicit Definitions(std::string_view json);

    ~Definitions() override;

    std::optional<std::string> convertSteuernummer(std::string_view steuernummer) const override;
    std::optional<iface::Finanzamt> getFinanzamt(std::string_view nummer, bool withAddress) const override;
    bool existiertFinanzamt(int nummer) const override;
    std::string getLandeskuerzel(int land) const override;
    bool existiertLaenderkuerzel(std::string_view kuerzel) const override;
    std::unique_ptr<iface::ISteuernummerFormat> getFormatierung(int land) const override;
    std::unique_ptr<iface::IPruefziffernverfahren> getPruefziffernverfahren(int land, int finanzamt,
                                                                            int bezirk) const override;
    iface::TextPairs getNegativmuster(int land) const override;

    // The definitions say nothing of Einheitswert file numbers.
    std::optional<std::string> convertToBescheidEWAz(std::string_view /*aktenzeichen*/) const override { return {}; }
    bool existiertFinanzamtFuerEWAz(int /*nummer*/) const override { return false; }

private:
    struct Land;

    const Land* findLand(int number) const;

    int firstOffice_ = 0;
    int lastOffice_ = 0;
    std::vector<Land> laender_;
    /// The place in `laender_` of the first Land to list each number. Every check of a tax number asks for its Land.
    std::unordered_map<int, std::size_t> landByNumber_;
};

}  // namespace tavo::standin
