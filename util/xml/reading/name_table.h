#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

namespace tavo::util::xml {

/// A hash of names whose key is drawn once for each process, so that a text cannot choose names that meet in a table:
/// without the key, which the text never learns, their hashes are as good as random.
class NameHash {
public:
    NameHash();
    std::uint64_t operator()(std::string_view name) const;

private:
    std::uint64_t key0_;
    std::uint64_t key1_;
};

/// Whether two names hold the same bytes; eight at a time, since names are short and compared countless times.
inline bool sameName(std::string_view left, std::string_view right) {
    const std::size_t size = left.size();
    if (size != right.size()) {
        return false;
    }
    const auto differAt = [left, right]<typename Word>(Word, std::size_t at) {
        Word leftWord = 0;
        Word rightWord = 0;
        std::memcpy(&leftWord, left.data() + at, sizeof leftWord);
        std::memcpy(&rightWord, right.data() + at, sizeof rightWord);
        return leftWord != rightWord;
    };
    // Of up to three bytes, the first, the middle and the last are all. Beyond, the last word overlaps the one before
    // it, unless the size is a multiple of the word's.
    if (size < 4) {
        return size == 0 ||
               (left[0] == right[0] && left[size / 2] == right[size / 2] && left[size - 1] == right[size - 1]);
    }
    if (size < 8) {
        return !differAt(std::uint32_t{}, 0) && !differAt(std::uint32_t{}, size - 4);
    }
    for (std::size_t at = 0; at + 8 < size; at += 8) {
        if (differAt(std::uint64_t{}, at)) {
            return false;
        }
    }
    return !differAt(std::uint64_t{}, size - 8);
}

/// The distinct names of a text, each with a value of its own. A text repeats a few names countless times, mostly in
/// the same order: a lookup first tries the names that followed the one looked up before, and only then hashes the
/// name. Whatever the names, a lookup costs their length and a few slots on average.
template <typename Value>
class NameTable {
public:
    NameTable() : slots_(64) {}

    /// The value of a name, and whether the name is new. The value stays where it is as long as the table; the table
    /// keeps a view of each new name, whose bytes must outlive it.
    std::pair<Value*, bool> find(std::string_view name) {
        if (Value* const value =
                findExpected([name](std::string_view expected, const Value&) { return sameName(expected, name); })) {
            return {value, false};
        }
        return findHashed(name);
    }

    /// The same without trying the names expected next, for a caller that has.
    std::pair<Value*, bool> findHashed(std::string_view name) {
        const auto [entry, isNew] = lookUp(name);
        follow(entry);
        return {&entry->value, isNew};
    }

    /// The value of the first of the names expected next for which `matches(name, value)` holds, as if that name had
    /// been looked up; null when it holds for none, and then the table is as it was. The names expected next are those
    /// that followed the name looked up last, the last two times.
    template <typename Matches>
    Value* findExpected(const Matches& matches) {
        if (last_ == nullptr) {
            return nullptr;
        }
        for (Entry* const expected : {last_->next, last_->before}) {
            if (expected != nullptr && matches(expected->name, std::as_const(expected->value))) {
                follow(expected);
                return &expected->value;
            }
        }
        return nullptr;
    }

    /// The most slots that the lookup of one of the names goes through.
    std::size_t longestProbe() const {
        std::size_t longest = 0;
        for (std::size_t index = 0; index < slots_.size(); ++index) {
            if (slots_[index].entry != nullptr) {
                const std::size_t home = slots_[index].hash & (slots_.size() - 1);
                longest = std::max(longest, ((index - home) & (slots_.size() - 1)) + 1);
            }
        }
        return longest;
    }

private:
    struct Entry {
        std::string_view name;
        Value value{};
        /// The entries looked up after this one the last time, and the time before with another one.
        Entry* next = nullptr;
        Entry* before = nullptr;
    };

    struct Slot {
        std::uint64_t hash = 0;
        Entry* entry = nullptr;
    };

    std::pair<Entry*, bool> lookUp(std::string_view name) {
        const std::uint64_t hash = hash_(name);
        std::size_t index = hash & (slots_.size() - 1);
        for (; slots_[index].entry != nullptr; index = (index + 1) & (slots_.size() - 1)) {
            const Slot& slot = slots_[index];
            if (slot.hash == hash && sameName(slot.entry->name, name)) {
                return {slot.entry, false};
            }
        }
        Entry* const entry = &entries_.emplace_back(Entry{.name = name});
        slots_[index] = {hash, entry};
        if (2 * entries_.size() > slots_.size()) {
            grow();
        }
        return {entry, true};
    }

    void grow() {
        std::vector<Slot> slots(2 * slots_.size());
        for (const Slot& slot : slots_) {
            if (slot.entry != nullptr) {
                std::size_t index = slot.hash & (slots.size() - 1);
                while (slots[index].entry != nullptr) {
                    index = (index + 1) & (slots.size() - 1);
                }
                slots[index] = slot;
            }
        }
        slots_ = std::move(slots);
    }

    /// Takes the entry as the one looked up after the last.
    void follow(Entry* entry) {
        if (last_ != nullptr && last_->next != entry) {
            last_->before = last_->next;
            last_->next = entry;
        }
        last_ = entry;
    }

    NameHash hash_;
    std::vector<Slot> slots_;
    /// Where the entries stay while the table grows.
    std::deque<Entry> entries_;
    Entry* last_ = nullptr;
};

}  // namespace tavo::util::xml
