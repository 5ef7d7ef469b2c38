#pragma once

namespace varnekrules_54_0 {

/// A value that rules compute with. Its marks travel through every operation and decide whether a comparison is
/// true, unknown or false.
class ZEBValue {
public:
    virtual ~ZEBValue() = default;

    /// The value cannot be used: its field is not applicable, or it was derived from such a value.
    virtual bool isInvalid() const = 0;
    /// The value stands in for an absent field, or was derived from one.
    virtual bool isUncertain() const = 0;
    virtual bool hasValue() const = 0;

protected:
    ZEBValue() = default;
    ZEBValue(const ZEBValue&) = default;
    ZEBValue& operator=(const ZEBValue&) = default;
};

}  // namespace varnekrules_54_0
