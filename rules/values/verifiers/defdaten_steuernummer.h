#pragma once

#include <string>
#include <utility>
#include <vector>

namespace varnekrules_54_0 {

/// How one Land displays its tax numbers: prefix, tax office, separator 1, district, separator 2, distinguishing
/// number, separator 3, check digit. The texts are used verbatim, also inside regular expressions.
class IFormatierung {
public:
    virtual ~IFormatierung() = default;

    virtual int getStellenBezirk() const = 0;
    /// How many of the four digits of the tax office number are shown, counted from the right.
    virtual int getStellenFinanzamt() const = 0;
    /// Not read by the verifiers.
    virtual int getStellenzahl3() const = 0;
    virtual int getStellenUnterscheidungsnummer() const = 0;
    virtual const std::string& getPraefix() const = 0;
    virtual const std::string& getTrennzeichen1() const = 0;
    virtual const std::string& getTrennzeichen2() const = 0;
    virtual const std::string& getTrennzeichen3() const = 0;
};

/// One method of computing the check digit of a tax number.
class IPruefziffernverfahrenDefinition {
public:
    virtual ~IPruefziffernverfahrenDefinition() = default;

    /// "11er-Verfahren", "2er-Verfahren", "modifiziertes 11er-Verfahren" or "11er-Verfahren-NRW"; no number is valid
    /// under any other name.
    virtual const std::string& getBezeichnung() const = 0;
    /// Exactly twelve, one for each digit before the check digit.
    virtual const std::vector<int>& getFaktoren() const = 0;
    /// Read by the "2er-Verfahren" only; no more than there are factors.
    virtual const std::vector<int>& getSummanden() const = 0;
};

/// A regular expression that no valid tax number matches, and a text that the verifiers do not read.
using Negativmuster = std::pair<std::string, std::string>;

/// What the caller knows about tax offices and the tax numbers of the Länder. A Land number is the first two digits of
/// a four-digit tax office number.
///
/// A returned reference is valid until the same operation is called again, so one object serves one check at a time.
class IDefdatenSteuernummer {
public:
    virtual ~IDefdatenSteuernummer() = default;

    /// May throw `std::runtime_error` for a Land without a format.
    virtual const IFormatierung& getFormatierung(int landesnummer) = 0;
    virtual bool existiertFinanzamt(int finanzamtsnummer) = 0;
    /// `finanzamtsnummer` is -1 for a number of the federal tax office.
    virtual const IPruefziffernverfahrenDefinition& getPruefziffernverfahren(int landesnummer, int finanzamtsnummer,
                                                                             int bezirk) = 0;
    virtual std::string getLandeskuerzel(int landesnummer) = 0;
    virtual const std::vector<Negativmuster>& getNegativmuster(int landesnummer) = 0;
    virtual bool existiertLaenderkuerzel(const std::string& kuerzel) = 0;
    /// Whether an Einheitswert file number may name this tax office although the built-in list lacks it.
    virtual bool existiertFinanzamtFuerEWAz(int finanzamtsnummer) = 0;
};

}  // namespace varnekrules_54_0
