#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/api/print_daten_iterator.h"
#include "tavozeb2/data/datenblock.h"
#include "tavozeb2/data/kept_identifiers.h"
#include "tavozeb2/data/value_map.h"
#include "tavozeb2/data/zeb_rabe_daten.h"

namespace tavo::zeb2 {

/// One payload block: the texts of its header, and the field values of its payload in identifier order.
///
/// A text that the XML lacks is empty. Whatever stores or looks up a value throws `std::invalid_argument` for an
/// identifier without indices.
class ZEBDaten : public IDatenblock {
public:
    using TextMap = std::map<std::string, std::string>;

    /// One of the getters of the block's texts.
    using TextGetter = const std::string& (ZEBDaten::*)() const;

    /// `nutzdatenPath` is the XPath of the payload element in the declaration XML. The blocks of a request share
    /// `paths`; without it, the block has a table of its own.
    explicit ZEBDaten(std::string nutzdatenPath, std::shared_ptr<FieldPathTable> paths = nullptr)
        : nutzdatenPath_(std::move(nutzdatenPath)), werte_(std::move(paths)) {}

    std::string getWert(const rules::IIdentifier& identifier) const override;

    /// An empty text counts as a value.
    bool hasWert(const rules::IIdentifier& identifier) const;

    /// Replaces an earlier value of the instance.
    void addWert(const rules::IIdentifier& identifier, std::string wert) override;

    /// Keeps an earlier value of the instance, and then answers false.
    bool insertWert(const rules::IIdentifier& identifier, std::string wert);

    const ValueMap& getWerte() const { return werte_; }
    /// Gives back what the values hold beyond themselves, once the block is read. Invalidates iterators and
    /// references into them. Throws `std::bad_alloc`, and then leaves them as they were.
    void shrinkWerte() { werte_.shrinkToFit(); }
    /// The identifiers that print cursors have shown stay valid, with the values they had.
    void setWerte(ValueMap werte);

    /// Its identifier is valid until it moves.
    std::unique_ptr<rules::IDatenIterator> createIterator() const override;
    /// Each identifier that it shows stays valid and unchanged while the block lives, also after the cursor is gone.
    std::unique_ptr<iface::IPrintDatenIterator> createPrintIterator() const {
        return createPrintIterator(werte_.begin());
    }
    /// As `createPrintIterator`, from `first`, a place in `getWerte()`, to the end.
    std::unique_ptr<iface::IPrintDatenIterator> createPrintIterator(const ValueMap::const_iterator& first) const;

    /// The XPath of the instance in the declaration XML.
    std::string getFeldbezeichnung(const rules::IIdentifier& identifier) const override;

    /// Whether any value lies below the payload element `name`.
    bool containsRootElement(std::string_view name) const;

    /// Lists the identifiers, but not the values, in the debug log.
    virtual void dump() const;

    const std::string& getNutzdatenTicket() const override { return texts_.nutzdatenTicket; }
    const std::string& getHeaderVersion() const { return texts_.headerVersion; }
    /// The attribute "version" of the payload's root element.
    const std::string& getVersion() const { return texts_.version; }
    /// The attribute "art" of the payload's root element.
    const std::string& getArt() const { return texts_.art; }
    /// The kind of the receiver: "F" for a tax office number, "L" for a Land code.
    const std::string& getEmpfaengerId() const { return texts_.empfaengerId; }
    const std::string& getEmpfaenger() const { return texts_.empfaenger; }
    const std::string& getProduktName() const { return texts_.produktName; }
    const std::string& getProduktVersion() const { return texts_.produktVersion; }
    const std::string& getDatenLieferant() const { return texts_.datenLieferant; }
    const std::string& getAnhaengeVersion() const { return anhaengeVersion_; }

    void setNutzdatenTicket(std::string text) { texts_.nutzdatenTicket = std::move(text); }
    void setHeaderVersion(std::string text) { texts_.headerVersion = std::move(text); }
    void setVersion(std::string text) { texts_.version = std::move(text); }
    void setArt(std::string text) { texts_.art = std::move(text); }
    void setEmpfaengerId(std::string text) { texts_.empfaengerId = std::move(text); }
    void setEmpfaenger(std::string text) { texts_.empfaenger = std::move(text); }
    void setProduktName(std::string text) { texts_.produktName = std::move(text); }
    void setProduktVersion(std::string text) { texts_.produktVersion = std::move(text); }
    void setDatenLieferant(std::string text) { texts_.datenLieferant = std::move(text); }
    void setAnhaengeVersion(std::string text) { anhaengeVersion_ = std::move(text); }

    /// The header's "Zusatz/Info" texts, in document order.
    const std::vector<std::string>& getZusatzInfos() const { return zusatzInfos_; }
    void addZusatzInfo(std::string info) { zusatzInfos_.push_back(std::move(info)); }
    /// Replaces the texts that were added before.
    void setZusatzInfos(std::vector<std::string> infos) { zusatzInfos_ = std::move(infos); }

    /// What the XML reader found besides the field values.
    const TextMap& getTextMap() const { return textMap_; }
    /// Leaves `textMap` empty.
    void setTextMap(TextMap& textMap) { textMap_ = std::exchange(textMap, {}); }

    const ZEBRabeDaten& getRabeDaten() const { return rabeDaten_; }
    ZEBRabeDaten& getRabeDaten() { return rabeDaten_; }
    void setRabeDaten(ZEBRabeDaten rabeDaten) { rabeDaten_ = std::move(rabeDaten); }

    /// Leaves out the Zusatz/Info texts, the Anhaenge version, the text map and the RABE data.
    bool operator==(const ZEBDaten& other) const;

private:
    struct Texts {
        std::string nutzdatenTicket;
        std::string headerVersion;
        std::string version;
        std::string art;
        std::string empfaengerId;
        std::string empfaenger;
        std::string produktName;
        std::string produktVersion;
        std::string datenLieferant;

        bool operator==(const Texts&) const = default;
    };

    std::string nutzdatenPath_;
    Texts texts_;
    std::vector<std::string> zusatzInfos_;
    std::string anhaengeVersion_;
    TextMap textMap_;
    ValueMap werte_;
    ZEBRabeDaten rabeDaten_;
    /// Filled as print cursors show identifiers, which a const block does too.
    mutable KeptIdentifiers printIdentifiers_;
};

}  // namespace tavo::zeb2
