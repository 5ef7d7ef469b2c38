#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "tavozeb2/data/zeb_daten.h"

namespace tavo::zeb2 {

/// A field instance was given a second private Kennnummer.
class PrivateKennnummerFehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A block of declaration data, whose payload has a header record of its own: the Vorsatz, here the fields under
/// "/Vorsatzdat/Vorsatzdaten". The wage-tax return has none.
class ZEBErklDaten : public ZEBDaten, public IPrivateKennnummern {
public:
    static constexpr std::size_t zusatztextCount = 7;

    ZEBErklDaten() : ZEBDaten(std::string()) {}

    /// The short label of the instance.
    std::string getFeldbezeichnung(const rules::IIdentifier& identifier) const override;
    void dump() const override;

    std::string getUnterfallart() const { return getWert(vorsatzFeld("Unterfallart")); }
    std::string getOrdNrArt() const { return getWert(vorsatzFeld("OrdNrArt")); }
    std::string getVorgang() const { return getWert(vorsatzFeld("Vorgang")); }
    virtual std::string getStNr() const { return getWert(vorsatzFeld("StNr")); }
    std::string getID() const { return getWert(vorsatzFeld("ID")); }
    std::string getIDEhefrau() const { return getWert(vorsatzFeld("IDEhefrau")); }
    std::string getZeitraum() const { return getWert(vorsatzFeld("Zeitraum")); }
    std::string getErstelldatum() const { return getWert(vorsatzFeld("Erstelldatum")); }
    std::string getErstellzeit() const { return getWert(vorsatzFeld("Erstellzeit")); }
    std::string getAbsName() const { return getWert(vorsatzFeld("AbsName")); }
    std::string getAbsStr() const { return getWert(vorsatzFeld("AbsStr")); }
    std::string getAbsPlz() const { return getWert(vorsatzFeld("AbsPlz")); }
    std::string getAbsOrt() const { return getWert(vorsatzFeld("AbsOrt")); }

    void setUnterfallart(std::string wert) { addWert(vorsatzFeld("Unterfallart"), std::move(wert)); }
    void setOrdNrArt(std::string wert) { addWert(vorsatzFeld("OrdNrArt"), std::move(wert)); }
    void setVorgang(std::string wert) { addWert(vorsatzFeld("Vorgang"), std::move(wert)); }
    void setStNr(std::string wert) { addWert(vorsatzFeld("StNr"), std::move(wert)); }
    void setID(std::string wert) { addWert(vorsatzFeld("ID"), std::move(wert)); }
    void setIDEhefrau(std::string wert) { addWert(vorsatzFeld("IDEhefrau"), std::move(wert)); }
    void setZeitraum(std::string wert) { addWert(vorsatzFeld("Zeitraum"), std::move(wert)); }
    void setErstelldatum(std::string wert) { addWert(vorsatzFeld("Erstelldatum"), std::move(wert)); }
    void setErstellzeit(std::string wert) { addWert(vorsatzFeld("Erstellzeit"), std::move(wert)); }
    void setAbsName(std::string wert) { addWert(vorsatzFeld("AbsName"), std::move(wert)); }
    void setAbsStr(std::string wert) { addWert(vorsatzFeld("AbsStr"), std::move(wert)); }
    void setAbsPlz(std::string wert) { addWert(vorsatzFeld("AbsPlz"), std::move(wert)); }
    void setAbsOrt(std::string wert) { addWert(vorsatzFeld("AbsOrt"), std::move(wert)); }

    std::string getPrivateKennnummer(const rules::IIdentifier& identifier) const override;

    /// Throws `PrivateKennnummerFehler` when the instance has one already.
    void addPrivateKennnummer(const rules::IIdentifier& identifier, std::string kennnummer);

    const ValueMap& getZuordnungen() const { return zuordnungen_; }

    /// The first text for an instance stays.
    void addZuordnung(const rules::IIdentifier& identifier, std::string zuordnung);

    /// Texts that the block keeps for its user. Both throw `std::out_of_range` from `zusatztextCount` on.
    const std::string& getZusatztext(std::size_t index) const { return zusatztexte_.at(index); }
    void setZusatztext(std::size_t index, std::string text) { zusatztexte_.at(index) = std::move(text); }

protected:
    /// Where this dialect keeps a value of the Vorsatz.
    virtual ZEBIdentifier vorsatzFeld(std::string_view name) const;

private:
    std::array<std::string, zusatztextCount> zusatztexte_;
    ValueMap privateKennnummern_;
    ValueMap zuordnungen_;
};

/// Declaration data in the qXML dialect, with the Vorsatz under "/Vorsatz".
class ZEBEErklDaten final : public ZEBErklDaten {
public:
    /// The indexed path of the instance within the payload.
    std::string getFeldbezeichnung(const rules::IIdentifier& identifier) const override;
    void dump() const override;

    /// The Ordnungsbegriff, unless the OrdNrArt is "S".
    std::string getStNr() const override;

private:
    ZEBIdentifier vorsatzFeld(std::string_view name) const override;
};

}  // namespace tavo::zeb2
