#pragma once

#include <map>
#include <memory_resource>
#include <string>
#include <string_view>
#include <vector>

#include "rules/meta/xml/parser/nutzdaten_handler.h"
#include "rules/meta/xml/qxml/qxml_identifier_impl.h"
#include "rules/meta/xml/qxml_reader.h"

namespace varnekrules_54_0 {

/// Turns the parser's events for one qXML payload into values, steering information and error infos.
class QXMLNutzdatenHandler final : public NutzdatenHandler {
public:
    /// Borrows all its arguments. `ergebnis` must hold `SteuerungsInformation` and `Daten`.
    QXMLNutzdatenHandler(const QXMLSettings& settings, const XMLReaderErgebnis& ergebnis,
                         UniversalStringTranscoder& transcoder, ILogger& logger, XMLFehlerListe& fehler);

private:
    /// How many children of each name an element has had so far. The names are kept by `keep`.
    using ChildCounts = std::pmr::map<std::string_view, int>;

    /// An open element that is a step of the path, or the payload itself.
    struct Frame {
        std::size_t parentPathLength;
        ChildCounts childCounts;
    };

    void openElement(const XMLCh* uri, const XMLCh* localName, const xercesc::Attributes& attributes) override;
    void closeElement(const XMLCh* localName) override;

    void openModelRoot(std::u16string_view name, const xercesc::Attributes& attributes);
    void readRootAttributes(std::u16string_view name, const xercesc::Attributes& attributes);
    void readRabeAttributes(const xercesc::Attributes& attributes);
    void readAnhaengeAttributes(const xercesc::Attributes& attributes);
    void readValueAttributes(const xercesc::Attributes& attributes);
    std::string defaultArtOf(std::u16string_view rootName);

    /// The name in UTF-8, in a text that the next call reuses.
    std::string_view stepOf(std::u16string_view name);
    void pushStep(std::string_view step);
    /// A copy of the name that lives as long as the handler.
    std::string_view keep(std::string_view name);
    void popStep();
    bool isInDoubledAnhaenge() const;
    void storeValue(const IIdentifier& identifier, std::string value);

    const QXMLSettings& settings_;
    ISteuerungsInformation& steuerung_;
    IDaten& daten_;
    IDaten* aliase_;
    /// Null unless the settings ask for RABE data.
    IRabeDaten* rabeDaten_;
    XMLFehlerListe& fehler_;

    bool rootPending_ = true;
    std::string pendingAlias_;
    std::string pendingReferenzId_;
    std::string step_;
    QXMLIdentifierImpl position_;
    std::pmr::monotonic_buffer_resource arena_;
    std::pmr::vector<Frame> frames_{&arena_};
};

}  // namespace varnekrules_54_0
