#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace varnekrules_54_0 {

class RtInternalIdentifier;

/// How to find a repetition level that is addressed by a key value and not by number.
class SemanticIndexSpec {
public:
    /// No level is addressed by key.
    SemanticIndexSpec() = default;
    /// The key is the value of another field instance.
    explicit SemanticIndexSpec(const RtInternalIdentifier& identifier);
    /// The key is a fixed text.
    explicit SemanticIndexSpec(std::string key) : kind_(Kind::Key), key_(std::move(key)) {}

    bool isNone() const { return kind_ == Kind::None; }
    bool isIdentifier() const { return kind_ == Kind::Identifier; }
    bool isKey() const { return kind_ == Kind::Key; }

    /// Null unless `isIdentifier`.
    const RtInternalIdentifier* getIdentifier() const { return identifier_.get(); }
    /// Empty unless `isKey`.
    const std::string& getKey() const { return key_; }

    void swap(SemanticIndexSpec& other) noexcept { std::swap(*this, other); }

    bool operator==(const SemanticIndexSpec& other) const;
    bool operator<(const SemanticIndexSpec& other) const;
    std::uint64_t hash() const;

private:
    enum class Kind { None, Identifier, Key };

    Kind kind_ = Kind::None;
    std::shared_ptr<const RtInternalIdentifier> identifier_;
    std::string key_;
};

}  // namespace varnekrules_54_0
