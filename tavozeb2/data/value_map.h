#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tavozeb2/data/field_path_table.h"
#include "tavozeb2/identifiers/zeb_identifier.h"

namespace tavo::zeb2 {

/// Texts by field instance, in identifier order: by path, then sub-area, then indices. It can be searched with an
/// identifier of any class, without a copy.
///
/// An instance costs a few words, whatever the depth or the length of its path: the path is the one text that the
/// request's table holds for it, and the indices are a chain of levels that an instance shares with the one stored
/// before it as far as the two agree, the outer levels of a group instance with all its members. An iterator shows
/// each instance as a `ZEBIdentifier` of its own, valid until the iterator moves; it makes that identifier only when
/// asked for it, so that a walk that needs the paths alone, or a look-up that needs the text alone, pays for none.
class ValueMap {
    /// One level of an index vector, in a chain from the innermost level outwards.
    struct Level {
        const Level* outer;
        int index;
    };
    struct Key {
        const FieldPathTable::Entry* path;  ///< In the table of paths.
        const Level* innermost;
        std::uint32_t depth;
        int usbNr;
    };
    struct Order {
        using is_transparent = void;
        bool operator()(const Key& a, const Key& b) const;
        bool operator()(const Key& a, const rules::IIdentifier& b) const;
        bool operator()(const rules::IIdentifier& a, const Key& b) const;
    };
    using Entries = std::map<Key, std::string, Order>;

public:
    class const_iterator {
    public:
        using value_type = std::pair<const ZEBIdentifier&, const std::string&>;
        using reference = value_type;
        using difference_type = std::ptrdiff_t;
        using iterator_category = std::forward_iterator_tag;

        const_iterator() = default;

        const ZEBIdentifier& identifier() const;
        /// The table's text of the instance's path, as `identifier().getSharedPath()`.
        const ZEBIdentifier::SharedPath& path() const { return entry_->first.path->path; }
        const std::string& text() const { return entry_->second; }
        reference operator*() const { return {identifier(), entry_->second}; }

        const_iterator& operator++();
        const_iterator operator++(int);
        bool operator==(const const_iterator& other) const { return entry_ == other.entry_; }

    private:
        friend class ValueMap;
        explicit const_iterator(Entries::const_iterator entry) : entry_(entry) {}

        Entries::const_iterator entry_;
        /// Made on the first call of `identifier`, and then taken to each instance that is asked for, keeping its
        /// memory.
        mutable std::optional<ZEBIdentifier> identifier_;
        mutable bool shown_ = false;
    };

    /// With a table of paths of its own.
    ValueMap() = default;
    /// Shares the table of paths of a request.
    explicit ValueMap(std::shared_ptr<FieldPathTable> paths) : paths_(std::move(paths)) {}
    ValueMap(std::initializer_list<std::pair<ZEBIdentifier, std::string>> entries);
    /// A copy shares the table of paths.
    ValueMap(const ValueMap& other);
    /// What is moved from is left empty, and can be used again.
    ValueMap(ValueMap&& other) noexcept;
    ValueMap& operator=(const ValueMap& other);
    ValueMap& operator=(ValueMap&& other) noexcept;
    ~ValueMap() = default;

    /// An empty map with the same table of paths.
    ValueMap emptyLike() const { return ValueMap(paths_); }

    /// Keeps an earlier text of the instance, and then answers false.
    bool emplace(const rules::IIdentifier& identifier, std::string text);
    /// Replaces an earlier text of the instance.
    void insert_or_assign(const rules::IIdentifier& identifier, std::string text);

    const_iterator find(const rules::IIdentifier& identifier) const;
    const_iterator begin() const { return const_iterator(entries_.begin()); }
    const_iterator end() const { return const_iterator(entries_.end()); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear();

    friend bool operator==(const ValueMap& a, const ValueMap& b);

private:
    /// The key of the instance, from the table of paths and the chain of the instance stored last.
    Key keyOf(const rules::IIdentifier& identifier);
    /// The first entry that does not come before `key`.
    Entries::iterator placeOf(const Key& key);

    /// Makes a level that stays at its address as long as the map, in chunks that grow with the map: a block of a
    /// few values pays for a few levels.
    const Level* addLevel(const Level* outer, int index);

    std::shared_ptr<FieldPathTable> paths_;
    Entries entries_;
    std::vector<std::unique_ptr<Level[]>> levelChunks_;
    std::size_t levelsInLastChunk_ = 0;
    std::size_t lastChunkSize_ = 0;
    /// The chain of the key made last, which the next key shares as far as their indices agree.
    const Level* lastInnermost_ = nullptr;
    std::uint32_t lastDepth_ = 0;
    /// The entry that `insert_or_assign` added last, if any.
    std::optional<Entries::iterator> lastPlaced_;
};

/// The text stored for an instance, or null. Throws `std::invalid_argument` for an identifier without indices.
inline const std::string* findText(const ValueMap& values, const rules::IIdentifier& identifier) {
    ZEBIdentifier::checkIndices(identifier.getIndices());
    const auto found = values.find(identifier);
    return found != values.end() ? &found.text() : nullptr;
}

/// As `findText`, with the empty text for an instance that has none.
inline std::string textOrEmpty(const ValueMap& values, const rules::IIdentifier& identifier) {
    const std::string* text = findText(values, identifier);
    return text != nullptr ? *text : std::string();
}

}  // namespace tavo::zeb2
