#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rules/base/identifiers/identifier.h"
#include "rules/base/identifiers/index_vector.h"

namespace varnekrules_54_0 {

/// The place of an element in a qXML payload: its path, with one index for each step. qXML has no sub-areas.
class QXMLIdentifierImpl final : public IIdentifier {
public:
    /// The place of the payload itself, without any step.
    QXMLIdentifierImpl() = default;
    QXMLIdentifierImpl(std::string path, std::vector<int> indices)
        : path_(std::move(path)), indices_(std::move(indices)) {}
    explicit QXMLIdentifierImpl(const IIdentifier& other) : QXMLIdentifierImpl(other.getName(), other.getIndices()) {}

    const std::string& getName() const override { return path_; }
    const std::vector<int>& getIndices() const override { return indices_; }
    int getUsbNr() const override { return noUsb; }
    std::unique_ptr<IIdentifier> clone() const override { return std::make_unique<QXMLIdentifierImpl>(*this); }

    /// Room for a path of `length` characters and `depth` steps.
    void reserve(std::size_t length, std::size_t depth) {
        path_.reserve(length);
        indices_.reserve(depth);
    }

    /// Moves to a child element.
    void descend(std::string_view step, int index) {
        path_ += '/';
        path_ += step;
        indices_.push_back(index);
    }

    /// Moves back to the parent, whose path has the given length.
    void ascend(std::size_t parentPathLength) {
        path_.resize(parentPathLength);
        indices_.pop_back();
    }

    bool operator==(const QXMLIdentifierImpl& other) const {
        return path_ == other.path_ && indices_ == other.indices_;
    }

    /// By path, then by indices; of two index vectors that agree as far as both go, the shorter comes first.
    bool operator<(const QXMLIdentifierImpl& other) const {
        return path_ != other.path_ ? path_ < other.path_ : indices_ < other.indices_;
    }

private:
    std::string path_;
    std::vector<int> indices_;
};

}  // namespace varnekrules_54_0
