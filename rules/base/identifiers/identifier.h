#pragma once

#include <memory>
#include <string>
#include <vector>

namespace varnekrules_54_0 {

/// Names one instance of a field between the runtime and its caller.
class IIdentifier {
public:
    virtual ~IIdentifier() = default;

    /// The path of the field, such as "/Form/Group/Field".
    virtual const std::string& getName() const = 0;
    /// One index per repetition level, outermost first, each counted from 1.
    virtual const std::vector<int>& getIndices() const = 0;
    /// The number of the sub-area (USB) that the instance belongs to, or `noUsb`.
    virtual int getUsbNr() const = 0;
    virtual std::unique_ptr<IIdentifier> clone() const = 0;
};

}  // namespace varnekrules_54_0
