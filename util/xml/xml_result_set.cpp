/*
 * Looks up what a reading pass matched and converts the values on demand. Getters that take a Key
 * go through entry(), which turns a path or position into one entry or a shared empty one, so an
 * unknown query looks like one without values. Values stay slices of the document until a string
 * getter copies them. Child results share ownership of the whole tree, and takeChildResults()
 * splits it up where it can.
 */
#include "util/xml/xml_result_set.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "util/xml/reading/transcoding.h"
#include "util/xml/references.h"

namespace tavo::util::xml {
namespace {

// Keeps the order of the items. The decay is needed because a member pointer such as
// &XmlValue::content yields a reference, which a vector cannot hold.
template <class Item, class Convert>
auto convertEach(const std::vector<Item>& items, Convert convert) {
    std::vector<std::decay_t<std::invoke_result_t<Convert, const Item&>>> converted;
    converted.reserve(items.size());
    std::ranges::transform(items, std::back_inserter(converted), convert);
    return converted;
}

}  // namespace

XmlResultSet::XmlResultSet(std::vector<XmlResultEntry> entries, const std::string& encoding, bool encodingDeclared,
                           bool xml11)
    : XmlResultSet(XmlStatus::Ok, {}, encodingDeclared, std::move(entries)) {
    xml11_ = xml11;
    if (makeTranscoder(encoding) == nullptr) {
        status_ = XmlStatus::WrongEncoding;
        message_ = "Konnte Transcoder fuer \"" + encoding + "\" nicht initialisieren";
    }
}

XmlResultSet::XmlResultSet(XmlStatus status, std::string message, bool encodingDeclared,
                           std::vector<XmlResultEntry> entries)
    : entries_(std::make_shared<Entries>(std::move(entries))),
      message_(std::move(message)),
      status_(status),
      encodingDeclared_(encodingDeclared) {}

std::size_t XmlResultSet::indexOf(std::string_view path) const {
    if (entries_ == nullptr) {
        return npos;
    }
    // An entry whose query matched nothing has a null path, so only its position can name it.
    const auto found = std::ranges::find_if(
        *entries_, [path](const XmlResultEntry& entry) { return entry.path != nullptr && *entry.path == path; });
    return found == entries_->end() ? npos : static_cast<std::size_t>(found - entries_->begin());
}

std::string XmlResultSet::getPath(std::size_t position) const {
    const auto& path = entry(Key(position)).path;
    return path != nullptr ? *path : std::string();
}

std::size_t XmlResultSet::getValueCount(Key query) const {
    return entry(query).values.size();
}

std::optional<std::string_view> XmlResultSet::getRawValue(Key query) const {
    const auto& values = entry(query).values;
    return values.empty() ? std::nullopt : std::optional(values.front().content);
}

std::vector<std::string_view> XmlResultSet::getRawValues(Key query) const {
    return convertEach(entry(query).values, &XmlValue::content);
}

std::optional<std::string_view> XmlResultSet::getRawElement(Key query, std::size_t occurrence) const {
    const auto& values = entry(query).values;
    return occurrence < values.size() ? std::optional(values[occurrence].rawElement) : std::nullopt;
}

std::string XmlResultSet::getString(Key query, bool decode, bool stripComments) const {
    const XmlResultEntry& found = entry(query);
    if (found.values.empty()) {
        return {};
    }
    std::string text(found.values.front().content);
    // Comments go before decoding, since an escaped &lt;!-- would otherwise turn into the start of
    // one.
    if (stripComments) {
        stripXmlComments(text);
    }
    if (!decode || text.find('&') == npos) {
        return text;
    }
    try {
        return decodeReferences(text);
    } catch (ParseException& error) {
        error.setPath(*found.path);
        throw;
    }
}

// One reference that cannot be decoded makes the whole call throw, and the exception then carries
// no path.
std::vector<std::string> XmlResultSet::getStrings(Key query) const {
    return convertEach(entry(query).values, [](const XmlValue& value) { return decodeReferences(value.content); });
}

std::vector<NamespaceMap> XmlResultSet::getNamespaces(Key query) const {
    return convertEach(entry(query).values, [](const XmlValue& value) {
        return value.namespaces != nullptr ? *value.namespaces : NamespaceMap();
    });
}

XmlResultSet XmlResultSet::getChildResult(Key query) const {
    const auto& childSets = entry(query).childSets;
    if (childSets.empty()) {
        XmlResultSet none(XmlStatus::NoResults, "No results", encodingDeclared_);
        none.xml11_ = xml11_;
        return none;
    }
    return childResult(childSets.front());
}

std::vector<XmlResultSet> XmlResultSet::getChildResults(Key query) const {
    return convertEach(entry(query).childSets, [this](const Entries& childSet) { return childResult(childSet); });
}

std::vector<XmlResultSet> XmlResultSet::takeChildResults(Key query) && {
    // Counted before getChildResults(), because each result shares ownership: with three
    // occurrences a sole holder would then see 4. A living parent set that shares the entries
    // counts too.
    const bool isSoleHolder = entries_.use_count() == 1;
    std::vector<XmlResultSet> results = getChildResults(query);
    if (isSoleHolder) {
        // The entries were made for this set alone, and nothing but its results reads them from here on. They are
        // no const objects, so they may be moved from.
        for (XmlResultSet& result : results) {
            // The new vector takes over the content before the assignment drops this share, while
            // entries_ keeps the other child sets alive.
            result.entries_ = std::make_shared<Entries>(std::move(const_cast<Entries&>(*result.entries_)));
        }
    }
    entries_.reset();
    return results;
}

// A path without a match becomes npos and Key(-1) the largest std::size_t, so both fail the bounds
// check and end at the empty entry.
const XmlResultEntry& XmlResultSet::entry(Key query) const {
    static const XmlResultEntry none;
    const auto* const path = std::get_if<std::string_view>(&query.key_);
    const std::size_t position = path != nullptr ? indexOf(*path) : std::get<std::size_t>(query.key_);
    return entries_ != nullptr && position < entries_->size() ? (*entries_)[position] : none;
}

XmlResultSet XmlResultSet::childResult(const Entries& childSet) const {
    XmlResultSet child;
    // Owns the parent's whole tree but points at one child set, so nothing is copied and the child
    // may outlive the parent set. Its status is Ok even if the parent's is not.
    child.entries_ = std::shared_ptr<const Entries>(entries_, &childSet);
    child.encodingDeclared_ = encodingDeclared_;
    child.xml11_ = xml11_;
    return child;
}

}  // namespace tavo::util::xml
