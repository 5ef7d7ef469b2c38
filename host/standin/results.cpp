#include "host/standin/results.h"

#include <string>
#include <utility>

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

/// Where the text names the field as the end of a path before a "$", as an error's text does; npos for nowhere.
/// Compared from its end, a field without "$" stops at the latest at the "$" before, so that each character of the
/// text is read for one "$" only.
std::size_t placeOfField(std::string_view text, std::string_view field) {
    if (field.empty() || field.find('$') != std::string_view::npos) {
        return std::string_view::npos;
    }
    for (std::size_t end = text.find('$'); end != std::string_view::npos; end = text.find('$', end + 1)) {
        std::size_t matched = 0;
        while (matched < field.size() && matched < end &&
               text[end - 1 - matched] == field[field.size() - 1 - matched]) {
            ++matched;
        }
        if (matched == field.size()) {
            return end - field.size();
        }
    }
    return std::string_view::npos;
}

}  // namespace

std::size_t FindingList::size() const {
    return results_ == nullptr ? 0 : results_->held_.size();
}

Finding FindingList::operator[](std::size_t position) const {
    return results_->finding(results_->held_[position]);
}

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
    add(FindingKind::Message, ticket, std::to_string(number), {}, {}, text);
}

void Results::addFehlercode(std::string_view ticket, iface::ResultCode code) {
    add(FindingKind::Error, ticket, std::to_string(code), {}, {}, util::resultCodeName(code));
}

void Results::addFehlerDirekt(std::string_view ticket, std::string_view feldId, std::string_view /*zeile*/,
                              std::string_view /*lfdNummer*/, std::string_view /*vordruckZeilennummer*/,
                              const iface::TextPairs& /*kontexte*/, std::string_view /*usbNummer*/,
                              std::string_view /*privateKennnummer*/, std::string_view regelname,
                              std::string_view regelId, std::string_view text) {
    add(FindingKind::Error, ticket, regelId, regelname, feldId, text);
}

void Results::addFehler(const iface::IResultEntry& entry) {
    add(FindingKind::Error, entry);
}

void Results::addHinweis(const iface::IResultEntry& entry) {
    add(FindingKind::Hint, entry);
}

void Results::add(FindingKind kind, const iface::IResultEntry& entry) {
    const Finding& finding = dynamic_cast<const Entry&>(entry).finding;
    add(kind, finding.ticket, finding.id, finding.rule, finding.field, finding.text);
}

// A text that is kept and then a failure leave the list as it was; the text only waits for a finding that uses it.
void Results::add(FindingKind kind, std::string_view ticket, std::string_view id, std::string_view rule,
                  std::string_view field, std::string_view text) {
    const std::size_t place = placeOfField(text, field);
    const bool fieldInText = place != std::string_view::npos;
    const std::string_view before = fieldInText ? text.substr(0, place) : text;
    const std::string_view after = fieldInText ? text.substr(place + field.size()) : std::string_view();
    held_.push_back({.ticket = texts_.keep(ticket),
                     .id = texts_.keep(id),
                     .rule = texts_.keep(rule),
                     .field = texts_.keep(field),
                     .before = texts_.keep(before),
                     .after = texts_.keep(after),
                     .kind = kind,
                     .fieldInText = fieldInText});
}

Finding Results::finding(const Held& held) const {
    const std::string_view field = texts_[held.field];
    std::string text(texts_[held.before]);
    if (held.fieldInText) {
        text += field;
    }
    text += texts_[held.after];
    return {.kind = held.kind,
            .ticket = std::string(texts_[held.ticket]),
            .id = std::string(texts_[held.id]),
            .rule = std::string(texts_[held.rule]),
            .field = std::string(field),
            .text = std::move(text)};
}

}  // namespace tavo::standin
