#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tavo::util::xml {

/// Namespace URIs by prefix; the default namespace has the empty prefix.
using NamespaceMap = std::map<std::string, std::string, std::less<>>;
/// The declarations of one start tag, held once for the element and all its attributes; null when there are none.
using SharedNamespaces = std::shared_ptr<const NamespaceMap>;

/// One matched element or attribute, as slices of the document.
struct XmlValue {
    std::string_view content;     ///< What stands between the tags or the quotes, not decoded.
    std::string_view rawElement;  ///< The element with its tags; empty for an attribute.
    SharedNamespaces namespaces;  ///< Those written in the element's own start tag.
};

/// What one query has matched within one occurrence of its parent.
struct XmlResultEntry {
    std::shared_ptr<const std::string> path;  ///< The query's path; null while nothing has matched.
    std::vector<XmlValue> values;
    /// For each occurrence, one entry for each child query.
    std::vector<std::vector<XmlResultEntry>> childSets;
};

/// How a reading pass ended.
enum class XmlStatus {
    Ok = 0,
    WrongEncoding = 1,  ///< Not the expected encoding, or one that cannot be transcoded.
    ParserError = 2,
    SyntaxError = 3,   ///< The set keeps what was read before the error.
    HandlerError = 4,  ///< The document is one that the reader refuses (see xml_reader.h).
    NoResults = 5,     ///< A child result was asked of a query that has none.
};

/// The answer to the children of one XmlQuery. It points into the document, which must outlive it and every set made
/// from it. Copies and child results share their entries, so they are cheap.
///
/// Asking for a query that does not exist is no error: it has no values.
class XmlResultSet {
public:
    static constexpr std::size_t npos = std::string_view::npos;

    /// A reference in a value that cannot be decoded. The message ends so that the query's path can follow it.
    class ParseException : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;

        /// Empty unless getString() threw.
        const std::string& getPath() const { return path_; }
        void setPath(std::string_view path) { path_ = path; }

    private:
        std::string path_;
    };

    /// Names a query: by the position that XmlQuery::addChild() answered, or by its path, byte for byte. A position
    /// is named as such, `Key(0)`, so that a stray char or bool cannot pass for one.
    class Key {
    public:
        explicit Key(std::integral auto position) : key_(static_cast<std::size_t>(position)) {}
        Key(const std::convertible_to<std::string_view> auto& path) : key_(std::string_view(path)) {}

    private:
        friend XmlResultSet;
        std::variant<std::size_t, std::string_view> key_;
    };

    XmlResultSet() = default;
    /// A result; its status is WrongEncoding when the parser has no transcoder for the document's encoding.
    XmlResultSet(std::vector<XmlResultEntry> entries, const std::string& encoding, bool encodingDeclared, bool xml11);
    /// An error, with the entries that were collected before it.
    XmlResultSet(XmlStatus status, std::string message, bool encodingDeclared,
                 std::vector<XmlResultEntry> entries = {});

    bool hasError() const { return status_ != XmlStatus::Ok; }
    XmlStatus getStatus() const { return status_; }
    const std::string& getErrorMessage() const { return message_; }
    /// Whether the document's XML declaration names an encoding.
    bool isEncodingDeclared() const { return encodingDeclared_; }
    /// Whether the document declares XML 1.1. Its raw values are then slices of a text that the parser read by the
    /// rules of that version, and whoever parses one again must read it by the same rules.
    bool isXml11() const { return xml11_; }

    /// The position of the first query with this path that has matched, or npos.
    std::size_t indexOf(std::string_view path) const;
    /// Empty unless the query has matched.
    std::string getPath(std::size_t position) const;

    bool hasValues(Key query) const { return getValueCount(query) != 0; }
    std::size_t getValueCount(Key query) const;

    /// The first value, or all, as they stand in the document.
    std::optional<std::string_view> getRawValue(Key query) const;
    std::vector<std::string_view> getRawValues(Key query) const;
    /// An occurrence, counted from 0, with its tags.
    std::optional<std::string_view> getRawElement(Key query, std::size_t occurrence) const;

    /// The first value, or the empty text. Throws ParseException.
    std::string getString(Key query, bool decode = true, bool stripComments = true) const;
    /// All values, decoded but with their comments. Throws ParseException.
    std::vector<std::string> getStrings(Key query) const;
    /// One map for each value.
    std::vector<NamespaceMap> getNamespaces(Key query) const;

    /// The answer to the query's children within its first occurrence; an empty set with NoResults when there is none.
    XmlResultSet getChildResult(Key query) const;
    /// The same for every occurrence.
    std::vector<XmlResultSet> getChildResults(Key query) const;
    /// The same, for a set that is no longer needed. Where no copy of the set shares its entries, those of each
    /// occurrence move into its result, which frees them when it goes, rather than all staying until the last goes.
    std::vector<XmlResultSet> takeChildResults(Key query) &&;

private:
    using Entries = std::vector<XmlResultEntry>;

    const XmlResultEntry& entry(Key query) const;
    XmlResultSet childResult(const Entries& childSet) const;

    /// Read only through the set, but made as mutable objects: `takeChildResults` moves from them.
    std::shared_ptr<const Entries> entries_;
    std::string message_;
    XmlStatus status_ = XmlStatus::Ok;
    bool encodingDeclared_ = false;
    bool xml11_ = false;
};

}  // namespace tavo::util::xml
