#pragma once

#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <boost/any.hpp>

#include "rules/meta/formats/format_pruef_kontext.h"
#include "rules/meta/keys.h"

namespace varnekrules_54_0 {

class DarstellungsInformation;
class IMetaDataValidierung;

/// The verdict of a formal check.
enum class PruefErgebnis {
    Gueltig = 0,
    Fehler = 1,
    Hinweis = 2,  ///< Reported like an error, but the value is usable.
};

/// The class of a format. Enumerations of every kind are strings.
enum class FormatTyp { Zahl = 0, String = 1, Datum = 2, DatumBereich = 3, Ja = 4, JaNein = 5, Vordefiniert = 6 };

/// The format of a field. It never changes, so any number of checks may use it at once.
class IFormatDefinition {
public:
    virtual ~IFormatDefinition() = default;

    /// Checks the context's value, which is in display form, and reports its first fault through the context.
    virtual PruefErgebnis pruefe(const FormatPruefKontext& kontext, const IMetaDataValidierung& meta) const = 0;

    /// A setting, by one of the format keys of `keys::feld`; empty for any key that the format does not know.
    const boost::any& getWert(std::string_view key) const;

    /// Zero as the field would show it; empty for all but numbers.
    virtual std::string getNullWert(const IMetaDataValidierung& meta, const DarstellungsInformation& information) const;

    virtual FormatTyp getTyp() const = 0;

    /// Converts a valid value to its display form (`zuAnzeige`) or back. `defdaten` may be null.
    virtual std::string konvertiere(std::string_view wert, const DarstellungsOptionen& darstellung, bool zuAnzeige,
                                    IDefdatenSteuernummer* defdaten) const;

    /// Orders two valid values in internal form: -1, 0 or 1.
    virtual int vergleiche(std::string_view a, std::string_view b) const = 0;

protected:
    template <typename T>
    void set(Key<T> key, std::type_identity_t<T> value) {
        settings_[key.text] = std::move(value);
    }

    /// The order of plain texts, in which the case of "a" to "z" does not count.
    static int compareIgnoringCase(std::string_view a, std::string_view b);

    template <typename T>
    static int compare(const T& a, const T& b) {
        return static_cast<int>(b < a) - static_cast<int>(a < b);
    }

private:
    std::map<std::string_view, boost::any> settings_;
};

}  // namespace varnekrules_54_0
