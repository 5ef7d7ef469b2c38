#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/api/text_pairs.h"

namespace tavo::plugin2::iface {

/// How one Land writes its tax numbers: prefix, the last digits of the tax office, separator 1, district, separator 2,
/// distinguishing number, separator 3, check digit. The texts are used verbatim, inside regular expressions too.
class ISteuernummerFormat {
public:
    virtual ~ISteuernummerFormat() = default;

    virtual int getStellenBezirk() const = 0;
    virtual int getStellenFinanzamt() const = 0;

    /// Handed on to the rule runtime, which does not read it.
    virtual int getStellenzahl3() const = 0;

    virtual int getStellenUnterscheidungsnummer() const = 0;
    virtual const std::string& getPraefix() const = 0;
    virtual const std::string& getTrennzeichen1() const = 0;
    virtual const std::string& getTrennzeichen2() const = 0;
    virtual const std::string& getTrennzeichen3() const = 0;
};

/// How the check digit of a tax number is computed.
class IPruefziffernverfahren {
public:
    virtual ~IPruefziffernverfahren() = default;

    /// The name of the method, such as "11er-Verfahren".
    virtual const std::string& getBezeichnung() const = 0;

    /// Exactly twelve factors.
    virtual const std::vector<int>& getFaktoren() const = 0;

    /// The addends of the "2er-Verfahren"; not more of them than factors.
    virtual const std::vector<int>& getSummanden() const = 0;
};

/// The name and address of a tax office.
struct Finanzamt {
    std::string name{};
    std::string namenszusatz{};
    std::string strasse{};
    std::string plz{};
    std::string ort{};
};

/// The host's definitions of tax offices and tax numbers. They stay the host's. A `land` is the first two digits of a
/// four-digit tax office number. The operations stand in the order of the host's slots.
class IDefdaten {
public:
    virtual ~IDefdaten() = default;

    /// A 13-digit tax number as its Land writes it; nothing when it cannot be converted.
    virtual std::optional<std::string> convertSteuernummer(std::string_view steuernummer) const = 0;

    /// The tax office with a four-digit number; nothing when there is none.
    virtual std::optional<Finanzamt> getFinanzamt(std::string_view nummer, bool withAddress) const = 0;

    virtual bool existiertFinanzamt(int nummer) const = 0;

    /// The code of a Land, such as "BY"; empty for a Land that the host does not know.
    virtual std::string getLandeskuerzel(int land) const = 0;

    /// Null for a Land that the host does not know.
    virtual std::unique_ptr<ISteuernummerFormat> getFormatierung(int land) const = 0;

    /// Null for a Land that the host does not know. `finanzamt` is -1 for a federal tax number.
    virtual std::unique_ptr<IPruefziffernverfahren> getPruefziffernverfahren(int land, int finanzamt,
                                                                             int bezirk) const = 0;

    /// (regular expression, description) pairs; a valid 13-digit tax number of the Land matches none of them.
    virtual TextPairs getNegativmuster(int land) const = 0;

    virtual bool existiertLaenderkuerzel(std::string_view kuerzel) const = 0;

    /// An Einheitswert file number as an assessment notice shows it; nothing when it cannot be converted.
    virtual std::optional<std::string> convertToBescheidEWAz(std::string_view aktenzeichen) const = 0;

    /// Whether a tax office that the rule runtime's own list lacks may issue Einheitswert file numbers.
    virtual bool existiertFinanzamtFuerEWAz(int nummer) const = 0;
};

}  // namespace tavo::plugin2::iface
