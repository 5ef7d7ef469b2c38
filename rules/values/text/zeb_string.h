#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "rules/values/zeb_value.h"

namespace varnekrules_54_0 {

/// The text of the rules, in UTF-8.
class ZEBString final : public ZEBValue {
public:
    /// An absent field: empty and uncertain.
    static const ZEBString EMPTY;
    /// A field that is not applicable: empty and invalid.
    static const ZEBString INVALID;

    explicit ZEBString(std::string text, bool uncertain = false, bool invalid = false)
        : text_(std::move(text)), uncertain_(uncertain), invalid_(invalid) {}

    const std::string& getText() const { return text_; }
    bool isInvalid() const override { return invalid_; }
    bool isUncertain() const override { return uncertain_; }
    bool hasValue() const override { return !text_.empty(); }

    /// Uncertain when both parts are; invalid when either is.
    ZEBString concat(const ZEBString& other) const;
    /// Stays uncertain only when `text` is empty.
    ZEBString concat(std::string_view text) const;

    /// Byte-wise; the marks are ignored.
    bool operator==(const ZEBString& other) const { return text_ == other.text_; }
    bool operator<(const ZEBString& other) const { return text_ < other.text_; }

private:
    struct Marks {
        bool uncertain = false;
        bool invalid = false;
    };

    constexpr explicit ZEBString(Marks marks) : uncertain_(marks.uncertain), invalid_(marks.invalid) {}

    std::string text_;
    bool uncertain_;
    bool invalid_;
};

}  // namespace varnekrules_54_0
