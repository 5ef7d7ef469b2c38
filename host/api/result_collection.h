#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "host/api/result_code.h"
#include "host/api/text_pairs.h"

namespace tavo::plugin2::iface {

/// One finding about one field instance. A property that is never set is empty.
class IResultEntry {
public:
    virtual ~IResultEntry() = default;

    virtual const std::string& getRegelId() const = 0;

    virtual void setNutzdatenTicket(std::string_view ticket) = 0;
    virtual void setFeldId(std::string_view feldId) = 0;

    /// The innermost index of the field instance.
    virtual void setZeile(std::string_view zeile) = 0;

    /// The outermost index of the field instance.
    virtual void setLfdNummer(std::string_view lfdNummer) = 0;

    /// The line of the paper form.
    virtual void setVordruckZeilennummer(std::string_view zeilennummer) = 0;

    /// The (label, value) pairs that identify the enclosing repeated groups, outermost first.
    virtual void setKontextListe(const TextPairs& kontexte) = 0;

    virtual void setUsbNummer(std::string_view usbNummer) = 0;
    virtual void setPrivateKennnummer(std::string_view kennnummer) = 0;
    virtual void setRegelname(std::string_view regelname) = 0;
    virtual void setRegelId(std::string_view regelId) = 0;
    virtual void setText(std::string_view text) = 0;
};

/// Receives the findings of one `process` call, in the order in which they arise. It stays the host's.
class IResultCollection {
public:
    virtual ~IResultCollection() = default;

    /// An empty entry to be filled for `addFehler` or `addHinweis`; never null. It is not yet in the collection.
    virtual std::unique_ptr<IResultEntry> createResult() = 0;

    /// Adds a numbered message about a block as a whole.
    virtual void addMeldung(std::string_view ticket, int number, std::string_view text) = 0;

    /// Adds a result code as a finding about a block.
    virtual void addFehlercode(std::string_view ticket, ResultCode code) = 0;

    /// Adds an error without the detour through an entry; the arguments are the properties of `IResultEntry`.
    virtual void addFehlerDirekt(std::string_view ticket, std::string_view feldId, std::string_view zeile,
                                 std::string_view lfdNummer, std::string_view vordruckZeilennummer,
                                 const TextPairs& kontexte, std::string_view usbNummer,
                                 std::string_view privateKennnummer, std::string_view regelname,
                                 std::string_view regelId, std::string_view text) = 0;

    /// Adds a copy of `entry`, which came from this collection's `createResult`.
    virtual void addFehler(const IResultEntry& entry) = 0;
    virtual void addHinweis(const IResultEntry& entry) = 0;
};

}  // namespace tavo::plugin2::iface
