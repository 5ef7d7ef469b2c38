#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/api/result_collection.h"

namespace tavo::test {

namespace iface = plugin2::iface;

/// An entry whose optional members show which setters were called.
struct FakeEntry : iface::IResultEntry {
    const std::string& getRegelId() const override { return regelId; }
    void setNutzdatenTicket(std::string_view value) override { ticket = value; }
    void setFeldId(std::string_view value) override { feldId = value; }
    void setZeile(std::string_view value) override { zeile = value; }
    void setLfdNummer(std::string_view value) override { lfdNummer = value; }
    void setVordruckZeilennummer(std::string_view value) override { vordruckZeile = value; }
    void setKontextListe(const iface::TextPairs& value) override { kontexte = value; }
    void setUsbNummer(std::string_view value) override { usbNummer = value; }
    void setPrivateKennnummer(std::string_view value) override { privateKennnummer = value; }
    void setRegelname(std::string_view value) override { regelname = value; }
    void setRegelId(std::string_view value) override { regelId = value; }
    void setText(std::string_view value) override { text = value; }

    std::string ticket;
    std::string feldId;
    std::string zeile;
    std::string lfdNummer;
    std::optional<std::string> vordruckZeile;
    iface::TextPairs kontexte;
    std::optional<std::string> usbNummer;
    std::optional<std::string> privateKennnummer;
    std::string regelname;
    std::string regelId;
    std::string text;
};

struct FakeResults : iface::IResultCollection {
    std::unique_ptr<iface::IResultEntry> createResult() override { return std::make_unique<FakeEntry>(); }
    void addFehler(const iface::IResultEntry& entry) override {
        fehler.push_back(dynamic_cast<const FakeEntry&>(entry));
    }
    void addHinweis(const iface::IResultEntry& entry) override {
        hinweise.push_back(dynamic_cast<const FakeEntry&>(entry));
    }

    void addMeldung(std::string_view ticket, int number, std::string_view text) override {
        meldungen.push_back(std::string(ticket) + ' ' + std::to_string(number) + ' ' + std::string(text));
    }

    void addFehlercode(std::string_view ticket, iface::ResultCode code) override {
        meldungen.push_back(std::string(ticket) + ' ' + std::to_string(code));
    }

    void addFehlerDirekt(std::string_view ticket, std::string_view feldId, std::string_view zeile,
                         std::string_view lfdNummer, std::string_view vordruckZeile, const iface::TextPairs& kontexte,
                         std::string_view usbNummer, std::string_view privateKennnummer, std::string_view regelname,
                         std::string_view regelId, std::string_view text) override {
        FakeEntry& entry = fehler.emplace_back();
        entry.ticket = ticket;
        entry.feldId = feldId;
        entry.zeile = zeile;
        entry.lfdNummer = lfdNummer;
        entry.vordruckZeile = vordruckZeile;
        entry.kontexte = kontexte;
        entry.usbNummer = usbNummer;
        entry.privateKennnummer = privateKennnummer;
        entry.regelname = regelname;
        entry.regelId = regelId;
        entry.text = text;
    }

    std::vector<FakeEntry> fehler;
    std::vector<FakeEntry> hinweise;
    std::vector<std::string> meldungen;  ///< "ticket number text", or "ticket code".
};

}  // namespace tavo::test
