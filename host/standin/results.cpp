#include "host/standin/results.h"

#include "util/result_codes.h"

namespace tavo::standin {
namespace {

/// Keeps what a `Finding` shows. The position of the field is part of its id already.
struct Entry final : iface::IResultEntry {
    Finding finding;

    const std::string& getRegelId() const override { return finding.id; }
    void setNutzdatenTicket(std::string_view ticket) override { finding.ticket = ticket; }
    void setFeldId(std::string_view feldId) override { finding.field = feldId; }
    void setZeile(std::string_view /*zeile*/) override {}
    void setLfdNummer(std::string_view /*lfdNummer*/) override {}
    void setVordruckZeilennummer(std::string_view /*zeilennummer*/) override {}
    void setKontextListe(const iface::TextPairs& /*kontexte*/) override {}
    void setUsbNummer(std::string_view /*usbNummer*/) override {}
    void setPrivateKennnummer(std::string_view /*kennnummer*/) override {}
    void setRegelname(std::string_view regelname) override { finding.rule = regelname; }
    void setRegelId(std::string_view regelId) override { finding.id = regelId; }
    void setText(std::string_view text) override { finding.text = text; }
};

}  // namespace

std::string_view nameOf(FindingKind kind) {
    switch (kind) {
        case FindingKind::Error: return "error";
        case FindingKind::Hint: return "hint";
        case FindingKind::Message: return "message";
    }
    return {};
}

std::unique_ptr<iface::IResultEntry> Results::createResult() {
    return std::make_unique<Entry>();
}

void Results::addMeldung(std::string_view ticket, int number, std::string_view text) {
    findings_.push_back({.kind = FindingKind::Message,
                         .ticket = std::string(ticket),
                         .id = std::to_string(number),
                         .text = std::string(text)});
}

void Results::addFehlercode(std::string_view ticket, iface::ResultCode code) {
    findings_.push_back(
        {.ticket = std::string(ticket), .id = std::to_string(code), .text = std::string(util::resultCodeName(code))});
}

void Results::addFehlerDirekt(std::string_view ticket, std::string_view feldId, std::string_view /*zeile*/,
                              std::string_view /*lfdNummer*/, std::string_view /*vordruckZeilennummer*/,
                              const iface::TextPairs& /*kontexte*/, std::string_view /*usbNummer*/,
                              std::string_view /*privateKennnummer*/, std::string_view regelname,
                              std::string_view regelId, std::string_view text) {
    findings_.push_back({.ticket = std::string(ticket),
                         .id = std::string(regelId),
                         .rule = std::string(regelname),
                         .field = std::string(feldId),
                         .text = std::string(text)});
}

void Results::addFehler(const iface::IResultEntry& entry) {
    add(FindingKind::Error, entry);
}

void Results::addHinweis(const iface::IResultEntry& entry) {
    add(FindingKind::Hint, entry);
}

void Results::add(FindingKind kind, const iface::IResultEntry& entry) {
    findings_.emplace_back(dynamic_cast<const Entry&>(entry).finding).kind = kind;
}

}  // namespace tavo::standin
