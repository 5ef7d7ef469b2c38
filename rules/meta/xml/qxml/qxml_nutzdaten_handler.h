#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <memory_resource>
#include <string>
#include <string_view>
#include <vector>

#include <boost/unordered/unordered_flat_map.hpp>

#include "rules/meta/xml/parser/nutzdaten_handler.h"
#include "rules/meta/xml/qxml/qxml_identifier_impl.h"
#include "rules/meta/xml/qxml_reader.h"

namespace varnekrules_54_0 {

/// Turns the parser's events for one qXML payload into values, steering information and error infos.
class QXMLNutzdatenHandler final : public NutzdatenHandler {
public:
    /// Borrows all its arguments. `ergebnis` must hold `SteuerungsInformation` and `Daten`. The payload has
    /// `payloadSize` bytes.
    QXMLNutzdatenHandler(const QXMLSettings& settings, const XMLReaderErgebnis& ergebnis,
                         UniversalStringTranscoder& transcoder, ILogger& logger, XMLFehlerListe& fehler,
                         std::size_t payloadSize);

private:
    /// A name among the children of an open element, which is the frame of that number, or of a path, which is the
    /// step of that number. Frames are numbered as they open, from 1, so that the counts of a closed one are never
    /// met again; steps as their paths first occur, from 1, and the payload is step 0.
    struct Sibling {
        std::size_t parent;
        /// Lives as long as the handler.
        std::string_view name;
        /// Of the name and the frame, computed once for the look-up and the entry.
        std::size_t hash;

        bool operator==(const Sibling&) const = default;
    };
    struct SiblingHash {
        std::size_t operator()(const Sibling& sibling) const { return sibling.hash; }
    };
    /// How many children of each name each frame has had so far: one table for all frames, so that an element costs
    /// one hash of its name and no search by text.
    using SiblingCounts = boost::unordered_flat_map<Sibling, int, SiblingHash, std::equal_to<>,
                                                    std::pmr::polymorphic_allocator<std::pair<const Sibling, int>>>;

    /// Serves one table at a time from a buffer of its own while it fits and the rest from the heap, and gives back
    /// each table that the map outgrows: an arena would keep them all until the payload is read.
    class TableResource final : public std::pmr::memory_resource {
    private:
        void* do_allocate(std::size_t bytes, std::size_t alignment) override;
        void do_deallocate(void* table, std::size_t bytes, std::size_t alignment) override;
        bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }

        alignas(std::max_align_t) std::array<std::byte, 3072> buffer_;
        bool bufferTaken_ = false;
    };

    /// The step that ends each distinct path so far, by the step that ends its parent's path and its last name.
    using PathSteps = boost::unordered_flat_map<Sibling, std::size_t, SiblingHash, std::equal_to<>,
                                                std::pmr::polymorphic_allocator<std::pair<const Sibling, std::size_t>>>;

    /// An open element that is a step of the path, or the payload itself.
    struct Frame {
        std::size_t parentPathLength;
        std::size_t number;
        std::size_t pathStep;
    };

    void openElement(const XMLCh* uri, const XMLCh* localName, const xercesc::Attributes& attributes) override;
    void closeElement(const XMLCh* localName) override;

    void openModelRoot(std::u16string_view name, const xercesc::Attributes& attributes);
    void readRootAttributes(std::u16string_view name, const xercesc::Attributes& attributes);
    void readRabeAttributes(const xercesc::Attributes& attributes);
    void readAnhaengeAttributes(const xercesc::Attributes& attributes);
    void readValueAttributes(const xercesc::Attributes& attributes);
    std::string defaultArtOf(std::u16string_view rootName);

    /// The name in UTF-8, which lives as long as the handler.
    std::string_view stepOf(std::u16string_view name);
    /// `step` is to live as long as the handler.
    void pushStep(std::string_view step);
    /// The index of a child named `step` of the innermost open frame. `hash` is that of `step`.
    int countChild(std::string_view step, std::size_t hash);
    /// The number of the path that `step` has just been added to, which it counts when it is new.
    std::size_t pathStepOf(std::string_view step, std::size_t hash);
    /// A copy of the name that lives as long as the handler.
    std::string_view keep(std::string_view name);
    void popStep();
    bool isInDoubledAnhaenge() const;
    void storeValue(const IIdentifier& identifier, std::string&& value);

    const QXMLSettings& settings_;
    ISteuerungsInformation& steuerung_;
    IDaten& daten_;
    IDaten* aliase_;
    /// Null unless the settings ask for RABE data.
    IRabeDaten* rabeDaten_;
    XMLFehlerListe& fehler_;
    /// Whether each value goes to the debug log: the logger is asked once a payload rather than once a value.
    const bool logsValues_;

    bool rootPending_ = true;
    std::string pendingAlias_;
    std::string pendingReferenzId_;
    QXMLIdentifierImpl position_;
    /// Most payloads need no more than this for their names and frames.
    std::array<std::byte, 4096> firstChunk_;
    std::pmr::monotonic_buffer_resource arena_{firstChunk_.data(), firstChunk_.size()};
    TableResource tableResource_;
    SiblingCounts siblingCounts_{&tableResource_};
    TableResource pathResource_;
    PathSteps pathSteps_{&pathResource_};
    /// Of the distinct paths so far, together, as `pathsRoom` counts it.
    std::size_t pathsCost_ = 0;
    const std::size_t payloadSize_;
    std::pmr::vector<Frame> frames_{&arena_};
    std::size_t framesOpened_ = 0;
};

}  // namespace varnekrules_54_0
