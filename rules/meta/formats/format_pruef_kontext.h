/*
 * Bundles what a format needs for one check: the value, its field, the place for findings and the
 * presentation. It is filled once by the constructor and then only read, while findings go through
 * it to the result object that it refers to.
 */
#pragma once

#include <string_view>

namespace varnekrules_54_0 {

// Declarations are enough for references and pointers; code that calls into these types includes
// their headers itself.
class DarstellungsOptionen;
class IDaten;
class IDefdatenSteuernummer;
class IErgebnis;
class IIdentifier;
class ValidationLogger;

/// What one format check works on. It borrows everything, the value's text included.
class FormatPruefKontext {
public:
    /// With `ohneMeldung` a finding is only answered, not added to `ergebnis`. `defdaten` may be null.
    FormatPruefKontext(std::string_view wert, const IIdentifier& identifier, IErgebnis& ergebnis, bool ohneMeldung,
                       const DarstellungsOptionen& darstellung, IDefdatenSteuernummer* defdaten,
                       const ValidationLogger& logger, const IDaten& daten)
        : wert_(wert),
          identifier_(identifier),
          ergebnis_(ergebnis),
          ohneMeldung_(ohneMeldung),
          darstellung_(darstellung),
          defdaten_(defdaten),
          logger_(logger),
          daten_(daten) {}

    std::string_view getWert() const { return wert_; }
    const IIdentifier& getIdentifier() const { return identifier_; }
    // Hands out a mutable result from a const context, so a format that receives the context as
    // const can still add its findings.
    IErgebnis& getErgebnis() const { return ergebnis_; }
    bool isOhneMeldung() const { return ohneMeldung_; }
    const DarstellungsOptionen& getDarstellung() const { return darstellung_; }
    IDefdatenSteuernummer* getDefdaten() const { return defdaten_; }
    const ValidationLogger& getLogger() const { return logger_; }
    const IDaten& getDaten() const { return daten_; }

private:
    // Only a view: a temporary string passed as the value would be gone after the statement that
    // creates the context.
    std::string_view wert_;
    const IIdentifier& identifier_;
    IErgebnis& ergebnis_;
    bool ohneMeldung_;
    const DarstellungsOptionen& darstellung_;
    IDefdatenSteuernummer* defdaten_;
    const ValidationLogger& logger_;
    const IDaten& daten_;
};

}  // namespace varnekrules_54_0
