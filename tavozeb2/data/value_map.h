#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <boost/intrusive/set.hpp>

#include "tavozeb2/data/field_path_table.h"
#include "tavozeb2/identifiers/zeb_identifier.h"

namespace tavo::zeb2 {

/// Texts by field instance, in identifier order: by path, then sub-area, then indices. It can be searched with an
/// identifier of any class, without a copy.
///
/// An instance costs a few words, whatever the depth or the length of its path: the path is the one text that the
/// request's table holds for it, the innermost index is the instance's own, and the outer indices are a chain of levels
/// that an instance shares with the one stored before it as far as the two agree, the outer levels of a group instance
/// with all its members. The instances and their texts live in chunks that grow with the map, and every empty text is
/// one text that all share. An iterator shows each instance as a `ZEBIdentifier` of its own, valid until the iterator
/// moves; it makes that identifier only when asked for it, so that a walk that needs the paths alone, or a look-up that
/// needs the text alone, pays for none.
class ValueMap {
    /// Objects that stay at their addresses as long as the map, made in chunks that grow with it: a block of a few
    /// values pays for a few of them, and a large one pays no allocation for each.
    template <typename T>
    class Chunks {
    public:
        Chunks() = default;
        Chunks(Chunks&& other) noexcept;
        Chunks& operator=(Chunks&& other) noexcept;
        ~Chunks() = default;

        /// Makes room for one more object. Throws `std::bad_alloc`, and is then unchanged.
        void reserve();
        /// The next object, default-initialised, in the room that `reserve` made.
        T& take() noexcept { return chunks_.back()[usedOfLast_++]; }
        void clear() noexcept;

        /// Room for exactly the objects of the last chunk, or null where the room that chunk has to spare is too
        /// little to be worth a move. Throws `std::bad_alloc`.
        std::unique_ptr<T[]> roomToShrink() const;
        /// Moves the objects of the last chunk into `room`, which `roomToShrink` made, by `move(from, to)` for each,
        /// and frees the chunk. A chunk made after it is small again.
        template <typename Move>
        void shrinkInto(std::unique_ptr<T[]> room, Move move) noexcept;
        /// Whether `object` lies in the last chunk.
        bool isInLast(const T* object) const noexcept;
        /// The objects of the last chunk.
        T* last() const noexcept { return chunks_.empty() ? nullptr : chunks_.back().get(); }
        std::uint32_t usedOfLast() const noexcept { return usedOfLast_; }

    private:
        std::vector<std::unique_ptr<T[]>> chunks_;
        std::uint32_t usedOfLast_ = 0;
        std::uint32_t sizeOfLast_ = 0;
    };

    /// One of the outer levels of an index vector, in a chain from the innermost of them outwards.
    struct Level {
        const Level* outer;
        int index;
        /// Of the index vector up to this level.
        std::uint32_t depth;
    };
    struct Key {
        const FieldPathTable::Entry* path;  ///< In the table of paths.
        /// The levels above the innermost index, or null for an instance of one index.
        const Level* outer;
        int innermost;
        int usbNr;

        std::uint32_t depth() const { return outer != nullptr ? outer->depth + 1 : 1; }
    };
    struct Order {
        using is_transparent = void;
        bool operator()(const Key& a, const Key& b) const;
        bool operator()(const Key& a, const rules::IIdentifier& b) const;
        bool operator()(const rules::IIdentifier& a, const Key& b) const;
    };
    /// Three words of links, without a check on destruction: the nodes die with their chunks.
    using Hook = boost::intrusive::set_base_hook<boost::intrusive::optimize_size<true>,
                                                 boost::intrusive::link_mode<boost::intrusive::normal_link>>;
    struct Node : Hook {
        Key key;
        /// A text of the map's own, or the empty text that all share.
        std::string* text;
    };
    /// The node of an instance that came with a text, or, unlinked and with a key that names no path, the text that an
    /// instance which came without one took later.
    struct TextNode : Node {
        std::string ownText;
    };
    struct KeyOfNode {
        using type = Key;
        const Key& operator()(const Node& node) const { return node.key; }
    };
    using Entries =
        boost::intrusive::set<Node, boost::intrusive::key_of_value<KeyOfNode>, boost::intrusive::compare<Order>>;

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
        const ZEBIdentifier::SharedPath& path() const { return entry_->key.path->path; }
        const std::string& text() const { return *entry_->text; }
        /// Tells the instance from every other of its map, for as long as it is in the map. Texts do not: the empty
        /// ones are one text.
        const void* address() const { return &*entry_; }
        reference operator*() const { return {identifier(), *entry_->text}; }

        const_iterator& operator++();
        const_iterator operator++(int);
        bool operator==(const const_iterator& other) const { return entry_ == other.entry_; }

    private:
        friend class ValueMap;
        explicit const_iterator(const Entries::const_iterator& entry) : entry_(entry) {}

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
    /// Replaces an earlier text of the instance. Where that text was empty, a reference to it stays empty, and
    /// iterators show the new one.
    void insert_or_assign(const rules::IIdentifier& identifier, std::string text);

    const_iterator find(const rules::IIdentifier& identifier) const;
    const_iterator begin() const { return const_iterator(entries_.begin()); }
    const_iterator end() const { return const_iterator(entries_.end()); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear();
    /// Gives back what the map holds beyond its entries, but for a few hundred bytes, for a map that is filled; one
    /// that grows after it holds little more. Invalidates iterators and references into the map. Throws
    /// `std::bad_alloc`, and then leaves the map as it was.
    void shrinkToFit();

    friend bool operator==(const ValueMap& a, const ValueMap& b);

private:
    /// The key of the instance, from the table of paths and the chain of the instance stored last.
    Key keyOf(const rules::IIdentifier& identifier);
    /// The first entry that does not come before `key`.
    Entries::iterator placeOf(const Key& key);
    /// A node of the instance and its text, not yet linked. Throws `std::bad_alloc`, and then leaves the map as it was.
    Node& makeNode(const Key& key, std::string&& text);
    /// Replaces the text of an entry. Throws as `makeNode` does.
    void assign(Node& node, std::string&& text);

    const Level* addLevel(const Level* outer, int index);

    std::shared_ptr<FieldPathTable> paths_;
    /// Declared before the entries, which are thus unlinked before their nodes die.
    Chunks<Level> levels_;
    Chunks<Node> nodes_;
    Chunks<TextNode> textNodes_;
    Entries entries_;
    /// The outer levels of the key made last, which the next key shares as far as their indices agree.
    const Level* lastOuter_ = nullptr;
    /// The entry that `insert_or_assign` added last, or null.
    Node* lastPlaced_ = nullptr;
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
