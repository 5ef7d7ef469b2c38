#pragma once

#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "host/api/result_collection.h"
#include "host/api/transfer_header.h"
#include "rules/base/data/ergebnis.h"
#include "rules/meta/meta_interfaces.h"
#include "tavozeb2/data/datenblock.h"

namespace tavo::zeb2 {

/// Turns the rule runtime's findings about one block into entries of the host's result collection, and counts them.
/// In a test case the error about a test identification number is dropped. An exception by which the host refuses a
/// finding passes on as `rules::CallerFailure`, and is kept for `rethrowHostFailure`.
class ZebErgebnisAdapter final : public rules::IErgebnis {
public:
    /// The last three arguments must outlive the adapter.
    ZebErgebnisAdapter(const iface::ITransferHeader& header, const IDatenblock& daten,
                       const rules::IMetaDatenartVZApp& meta, iface::IResultCollection& results);

    /// The host has no place for infos.
    void addInfo(const std::string& /*regel*/, const std::string& /*regelId*/, const rules::IIdentifier& /*feld*/,
                 const std::string& /*text*/) override {}

    void addHinweis(const std::string& regel, const std::string& regelId, const rules::IIdentifier& feld,
                    const std::string& text) override;
    void addFehler(const std::string& regel, const std::string& regelId, const rules::IIdentifier& feld,
                   const std::string& text) override;

    /// The host has no place for `zusatz` either.
    void addHinweisErweitert(const std::string& regel, const std::string& regelId, const rules::IIdentifier& feld,
                             std::string_view /*zusatz*/, const std::string& text) {
        addHinweis(regel, regelId, feld, text);
    }
    void addFehlerErweitert(const std::string& regel, const std::string& regelId, const rules::IIdentifier& feld,
                            std::string_view /*zusatz*/, const std::string& text) {
        addFehler(regel, regelId, feld, text);
    }

    /// Adds an error that the caller has filled in.
    void addResultEntry(const iface::IResultEntry& entry);

    int getAnzahlFehler() const override { return anzahlFehler_; }
    int getAnzahlHinweise() const { return anzahlHinweise_; }

    /// Throws again the first exception by which the host refused a finding, if there was one, should something in
    /// between have caught it: the lost finding must not stay hidden from the host.
    void rethrowHostFailure() const;

    /// Whether the data type identifies its fields by their paths.
    bool isQ47Datenart() const { return q47Datenart_; }

    /// The names and values of the index fields of the groups around a field instance, outermost first.
    iface::TextPairs collectKontextListe(const rules::IIdentifier& feld) const;

private:
    template <typename Delivery>
    void deliver(const Delivery& delivery);

    bool isDropped(std::string_view regelId) const;
    std::unique_ptr<iface::IResultEntry> createEntry(std::string_view regel, std::string_view regelId,
                                                     const rules::IIdentifier& feld, std::string_view text) const;
    void describePosition(const rules::IIdentifier& feld, iface::IResultEntry& entry) const;

    bool q47Datenart_;
    bool testfall_;
    const IDatenblock& daten_;
    const rules::IMetaDatenartVZApp& meta_;
    iface::IResultCollection& results_;
    int anzahlHinweise_ = 0;
    int anzahlFehler_ = 0;
    std::exception_ptr hostFailure_;
};

}  // namespace tavo::zeb2
