#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "host/api/defdaten.h"
#include "host/api/nutzdaten.h"
#include "host/api/print_daten_iterator.h"
#include "host/api/transfer_header.h"

namespace tavo::plugin2::iface {

/// One block as the print engine sees it. Implemented and owned by the plug-in; it lives for one call of
/// `IPrintEngine::renderPdf`. Every `id` must have come from one of its iterators. A text that is absent is empty.
class IPrintDaten {
public:
    virtual ~IPrintDaten() = default;

    virtual std::string getWert(const IPrintIdentifier& id) const = 0;

    /// A cursor over all values; never null.
    virtual std::unique_ptr<IPrintDatenIterator> getIterator() const = 0;

    /// The text that names the field instance in messages.
    virtual std::string getFeldbezeichnung(const IPrintIdentifier& id) const = 0;

    virtual std::string getKennzahl(const IPrintIdentifier& id) const = 0;

    /// Such as "String" or "GeldBetragMitCent".
    virtual std::string getFeldtyp(const IPrintIdentifier& id) const = 0;

    virtual std::string getSachbereich(const IPrintIdentifier& id) const = 0;

    /// The display text of a key of the enumeration field `path`; the key itself when there is none.
    virtual std::string getOberflaechenwert(std::string_view path, std::string_view key) const = 0;

    virtual std::string getSonderdruck(const IPrintIdentifier& id) const = 0;
    virtual std::string getFormat(const IPrintIdentifier& id) const = 0;

    /// -1 for a field that has no such property, 0 for an unknown field.
    virtual int getNachkommastellen(const IPrintIdentifier& id) const = 0;

    /// The ReferenzId attached to the field instance.
    virtual std::string getRabeWert(const IPrintIdentifier& id) const = 0;

    virtual bool istOptionA() const = 0;
    virtual bool istOptionB() const = 0;

    /// Whether fields are identified by their paths.
    virtual bool istQ47Datenart() const = 0;

    /// Whether any field instance has a ReferenzId.
    virtual bool hatRabeDaten() const = 0;

    /// The transfer header of the request.
    virtual const ITransferHeader& getNutzdatenHeader() const = 0;

    virtual const IDefdaten& getDefdaten() const = 0;
    virtual const INutzdatenblock& getNutzdatenblock() const = 0;

    /// A cursor that starts at the first instance of the field `path` and runs to the end of the block; null when that
    /// instance has no value.
    virtual std::unique_ptr<IPrintDatenIterator> createIterator(std::string_view path) const = 0;

    /// Whether the first instance of the field `path` has a value.
    virtual bool existiertFeld(std::string_view path) const = 0;

    /// The path of the one field that `name` stands for.
    virtual std::optional<std::string> findeEindeutigenPfad(std::string_view name) const = 0;

    /// The position of the block among those printed, from 0.
    virtual int getBlockNummer() const = 0;
    virtual int getBlockAnzahl() const = 0;

    /// Where the PDF goes: a native path, or a mere name when the host keeps PDFs in memory.
    virtual std::string getDateiname() const = 0;

    /// While the switch is on, `getKennzahl` and `getSachbereich` answer the empty text.
    virtual void setSbKzAbfrage(bool on) = 0;

    /// The value of the first instance of the one field that `name` stands for. Throws a `PrintException` when there
    /// is no such field.
    virtual std::string getEindeutigenWert(std::string_view name) const = 0;
};

}  // namespace tavo::plugin2::iface
