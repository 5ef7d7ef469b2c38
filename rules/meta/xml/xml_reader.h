#pragma once

#include <cstddef>
#include <forward_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rules/meta/xml/rabe_daten.h"
#include "rules/meta/xml/steuerungs_information.h"

namespace varnekrules_54_0 {

class IDaten;
class ILogger;

/// The receivers that a read fills; none is owned. Each reader says which of them it needs.
struct XMLReaderErgebnis {
    ISteuerungsInformation* SteuerungsInformation = nullptr;
    /// The field values.
    IDaten* Daten = nullptr;
    /// The extra data of standard schema XML, by schema path.
    std::map<std::string, std::string>* Textwerte = nullptr;
    /// The "alias" of each qXML value that has one, under the value's identifier.
    IDaten* Aliase = nullptr;
    IRabeDaten* RabeDaten = nullptr;
};

/// What a receiver holds for each distinct path besides its text, as a count of characters.
inline constexpr std::size_t pathCost = 256;

/// What the distinct paths of `bytes` of XML may cost together, each its characters and `pathCost`. A return has some
/// hundred paths of some dozens of characters, far within the room; it leaves enough as well for a leaf at each of 256
/// levels, or for a thousand fields that no field knows below groups of long names, which the check then lists.
constexpr std::size_t pathsRoom(std::size_t bytes) {
    return std::size_t{8} * 1024 * 1024 + 2 * bytes;
}

/// The rules by which a text is read.
enum class XmlVersion {
    V1_0,
    /// NEL, LINE SEPARATOR and CR NEL end lines, and NEL and LINE SEPARATOR separate names and attributes in a tag.
    V1_1,
};

/// The faults that did not stop a read, in document order. A read may find one on every element, so an entry is two
/// views: the codes and most messages are a reader's constants, and the list keeps a message that a reader composed.
/// It hands out views of what it keeps, so it is neither copied nor moved. An empty list allocates nothing.
class XMLFehlerListe {
public:
    /// First the code, second the message.
    using value_type = std::pair<std::string_view, std::string_view>;
    using const_iterator = std::vector<value_type>::const_iterator;

    XMLFehlerListe() = default;
    XMLFehlerListe(const XMLFehlerListe&) = delete;
    XMLFehlerListe& operator=(const XMLFehlerListe&) = delete;
    ~XMLFehlerListe() = default;

    /// Appends an entry of constants, which outlive the list.
    void add(value_type constant) { entries_.push_back(constant); }

    /// Appends an entry whose code is a constant and whose message the list keeps.
    void add(std::string_view code, std::string message) {
        const std::string& kept = messages_.emplace_front(std::move(message));
        try {
            entries_.emplace_back(code, kept);
        } catch (...) {
            messages_.pop_front();
            throw;
        }
    }

    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

private:
    std::vector<value_type> entries_;
    /// A node for each, so that their places never change while the list lives.
    std::forward_list<std::string> messages_;
};

/// Turns the XML text of one payload into field values. The host must have initialised Xerces.
class IXMLReader {
public:
    virtual ~IXMLReader() = default;

    /// Hands what `xml` holds to the receivers of `ergebnis` as it is found, and appends to `fehler`. `version` is that
    /// of the document that `xml` was cut from, which then carries no XML declaration of its own; a whole document is
    /// read with `XmlVersion::V1_0` and may declare its own.
    ///
    /// Throws `XMLException` when the text is not well-formed, declares an entity or attributes beyond all measure, or
    /// has a path of more than 256 levels or 4096 bytes or distinct paths beyond `pathsRoom`; and when a receiver
    /// throws. What was handed over until then stays.
    virtual void read(std::string_view xml, XmlVersion version, const XMLReaderErgebnis& ergebnis, ILogger& logger,
                      XMLFehlerListe& fehler) const = 0;
};

}  // namespace varnekrules_54_0
