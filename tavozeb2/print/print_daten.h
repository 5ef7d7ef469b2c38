#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "host/api/print_daten.h"
#include "rules/base/darstellungs_information.h"
#include "rules/engine/tz_validator.h"
#include "tavozeb2/data/zeb_daten.h"

namespace varnekrules_54_0 {
class IMetaFeld;
}

namespace tavo::zeb2 {

/// One block with its metadata, as the print engine and the print classes read it. It borrows all that it is given but
/// the file name.
///
/// A field that the metadata lack is no error: a question about it gets a default, and a warning goes to the log.
class PrintDaten final : public iface::IPrintDaten {
public:
    /// Changes `block` for good and throws as `renumberInstances` does. Without a validator the block stays as it is,
    /// and whatever needs the metadata throws `std::logic_error`.
    PrintDaten(ZEBDaten& block, int blockNummer, int blockAnzahl, const rules::ITZValidator* validator,
               const iface::ITransferHeader& header, std::string dateiname, const iface::IDefdaten& defdaten);

    std::string getWert(const iface::IPrintIdentifier& id) const override;
    std::unique_ptr<iface::IPrintDatenIterator> getIterator() const override { return block_.createPrintIterator(); }
    std::string getFeldbezeichnung(const iface::IPrintIdentifier& id) const override;
    std::string getKennzahl(const iface::IPrintIdentifier& id) const override;
    std::string getFeldtyp(const iface::IPrintIdentifier& id) const override;
    std::string getSachbereich(const iface::IPrintIdentifier& id) const override;
    std::string getOberflaechenwert(std::string_view path, std::string_view key) const override;
    std::string getSonderdruck(const iface::IPrintIdentifier& id) const override;
    std::string getFormat(const iface::IPrintIdentifier& id) const override;
    int getNachkommastellen(const iface::IPrintIdentifier& id) const override;
    std::string getRabeWert(const iface::IPrintIdentifier& id) const override;
    bool istOptionA() const override { return false; }
    bool istOptionB() const override { return false; }
    bool istQ47Datenart() const override;
    bool hatRabeDaten() const override { return block_.getRabeDaten().getReferenzIdAnzahl() != 0; }
    const iface::ITransferHeader& getNutzdatenHeader() const override { return header_; }
    const iface::IDefdaten& getDefdaten() const override { return defdaten_; }
    const iface::INutzdatenblock& getNutzdatenblock() const override { return block_; }
    std::unique_ptr<iface::IPrintDatenIterator> createIterator(std::string_view path) const override;
    bool existiertFeld(std::string_view path) const override;
    std::optional<std::string> findeEindeutigenPfad(std::string_view name) const override;
    int getBlockNummer() const override { return blockNummer_; }
    int getBlockAnzahl() const override { return blockAnzahl_; }
    std::string getDateiname() const override { return dateiname_; }
    void setSbKzAbfrage(bool on) override { sbKzSuppressed_ = on; }
    std::string getEindeutigenWert(std::string_view name) const override;

    static const std::string& getPfad(const iface::IPrintIdentifier& id) { return id.getName(); }

private:
    const rules::IMetaDatenartVZApp& meta() const;
    const rules::IMetaFeld* findMetaFeld(std::string_view path) const;
    ValueMap::const_iterator findFirstInstance(std::string_view path) const;

    /// The value of the index field on which a field's Sachbereich and Kennzahl depend; empty when there is none.
    std::string sbKzSelector(const rules::IMetaFeld& feld, const iface::IPrintIdentifier& id) const;

    const ZEBDaten& block_;
    int blockNummer_;
    int blockAnzahl_;
    const rules::ITZValidator* validator_;
    const iface::ITransferHeader& header_;
    std::string dateiname_;
    const iface::IDefdaten& defdaten_;
    bool sbKzSuppressed_ = false;
    rules::DarstellungsInformation darstellung_;
};

}  // namespace tavo::zeb2
