#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/api/result_collection.h"
#include "host/standin/namespaces.h"

namespace tavo::standin {

enum class FindingKind {
    Error,
    Hint,
    /// A numbered message about a block as a whole. It has neither rule nor field.
    Message,
};

/// "error", "hint" or "message".
std::string_view nameOf(FindingKind kind);

struct Finding {
    FindingKind kind = FindingKind::Error;
    std::string ticket{};
    /// The id of the rule, the key of a formal error, or the number of a message or of a result code.
    std::string id{};
    std::string rule{};
    std::string field{};
    std::string text{};
};

/// The findings of one request, in the order of delivery.
class Results : public iface::IResultCollection {
public:
    const std::vector<Finding>& findings() const { return findings_; }

    std::unique_ptr<iface::IResultEntry> createResult() override;
    void addMeldung(std::string_view ticket, int number, std::string_view text) override;
    void addFehlercode(std::string_view ticket, iface::ResultCode code) override;
    void addFehlerDirekt(std::string_view ticket, std::string_view feldId, std::string_view zeile,
                         std::string_view lfdNummer, std::string_view vordruckZeilennummer,
                         const iface::TextPairs& kontexte, std::string_view usbNummer,
                         std::string_view privateKennnummer, std::string_view regelname, std::string_view regelId,
                         std::string_view text) override;
    void addFehler(const iface::IResultEntry& entry) override;
    void addHinweis(const iface::IResultEntry& entry) override;

private:
    void add(FindingKind kind, const iface::IResultEntry& entry);

    std::vector<Finding> findings_;
};

}  // namespace tavo::standin
