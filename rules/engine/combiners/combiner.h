#pragma once

namespace varnekrules_54_0 {

class IFormatDefinition;

/// The running result of one reduction of many values to one, and what is known about its completeness.
/// A `format` is that of the field being read, and null when it has none.
template <typename In, typename Out>
class Combiner {
public:
    virtual ~Combiner() = default;

    virtual void add(const In& value, const IFormatDefinition* format) = 0;
    /// Notes that the field has instances which were not added.
    virtual void markMissing(const IFormatDefinition* format) = 0;
    /// `forced` makes the result uncertain whatever was seen.
    virtual Out result(bool forced) const = 0;

    /// The result when an instance is not applicable.
    static Out emptyResult() { return Out::INVALID; }
};

}  // namespace varnekrules_54_0
