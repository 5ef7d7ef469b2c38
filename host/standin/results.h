#pragma once

#include <cstddef>
#include <deque>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

#include "host/api/result_collection.h"
#include "host/standin/namespaces.h"
#include "host/standin/shared_texts.h"

namespace tavo::standin {

enum class FindingKind {
    Error,
    Hint,
    /// A numbered message about a block as a whole. It has neither rule nor field.
    Message,
};

/// "error", "hint" or "message".
std::string_view nameOf(FindingKind kind);

struct Finding {
    FindingKind kind = FindingKind::Error;
    std::string ticket{};
    /// The id of the rule, the key of a formal error, or the number of a message or of a result code.
    std::string id{};
    std::string rule{};
    std::string field{};
    std::string text{};
};

class Results;

/// The findings of a collection in the order of delivery, each put together from the collection's texts when it is
/// read. It and its iterators are valid while the collection lives; it shows the findings added later too. Empty when
/// made without one.
class FindingList {
public:
    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = Finding;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = Finding;

        Iterator() = default;
        Iterator(const FindingList& list, std::size_t position) : results_(list.results_), position_(position) {}

        Finding operator*() const { return FindingList(*results_)[position_]; }
        Iterator& operator++() {
            ++position_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++position_;
            return before;
        }
        bool operator==(const Iterator& other) const { return position_ == other.position_; }

    private:
        // The collection's, not the list's: a list is a mere view, and its iterators outlive it.
        const Results* results_ = nullptr;
        std::size_t position_ = 0;
    };

    FindingList() = default;
    explicit FindingList(const Results& results) : results_(&results) {}

    std::size_t size() const;
    bool empty() const { return size() == 0; }
    /// The finding at `position`, which must be below `size()`.
    Finding operator[](std::size_t position) const;
    Finding front() const { return (*this)[0]; }

    Iterator begin() const { return {*this, 0}; }
    Iterator end() const { return {*this, size()}; }

private:
    const Results* results_ = nullptr;
};

/// The findings of one request, in the order of delivery. The findings of a request can be many and repeat their
/// texts, a ticket of any length among them, so each distinct text is kept once; the place where an error's text names
/// its field is kept as that field. Movable, not copyable.
class Results : public iface::IResultCollection {
public:
    Results() = default;
    Results(const Results&) = delete;
    Results& operator=(const Results&) = delete;
    Results(Results&&) = default;
    Results& operator=(Results&&) = default;
    ~Results() override = default;

    FindingList findings() const { return FindingList(*this); }

    std::unique_ptr<iface::IResultEntry> createResult() override;
    void addMeldung(std::string_view ticket, int number, std::string_view text) override;
    void addFehlercode(std::string_view ticket, iface::ResultCode code) override;
    void addFehlerDirekt(std::string_view ticket, std::string_view feldId, std::string_view zeile,
                         std::string_view lfdNummer, std::string_view vordruckZeilennummer,
                         const iface::TextPairs& kontexte, std::string_view usbNummer,
                         std::string_view privateKennnummer, std::string_view regelname, std::string_view regelId,
                         std::string_view text) override;
    void addFehler(const iface::IResultEntry& entry) override;
    void addHinweis(const iface::IResultEntry& entry) override;

private:
    friend class FindingList;

    /// A finding by the indices of its texts. Its text is `before`, then the field when `fieldInText`, then `after`.
    struct Held {
        SharedTexts::Index ticket;
        SharedTexts::Index id;
        SharedTexts::Index rule;
        SharedTexts::Index field;
        SharedTexts::Index before;
        SharedTexts::Index after;
        FindingKind kind;
        bool fieldInText;
    };

    void add(FindingKind kind, std::string_view ticket, std::string_view id, std::string_view rule,
             std::string_view field, std::string_view text);
    void add(FindingKind kind, const iface::IResultEntry& entry);
    Finding finding(const Held& held) const;

    SharedTexts texts_;
    // Chunks that never move, so that a long list does not hold twice its size while it grows.
    std::deque<Held> held_;
};

}  // namespace tavo::standin
