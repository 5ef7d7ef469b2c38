#pragma once

#include <string>
#include <vector>

namespace tavo::plugin2::iface {

/// The address of one field instance. Implemented by the plug-in; it belongs to its block and is never deleted
/// through this interface.
class IPrintIdentifier {
public:
    /// The path of the field.
    virtual const std::string& getName() const = 0;

    /// One index for each level of repetition, outermost first; never empty.
    virtual const std::vector<int>& getIndices() const = 0;

    /// The number of the sub-area; -2 when there is none.
    virtual int getUsbNr() const = 0;

    virtual const std::string& getQualifier() const = 0;

protected:
    ~IPrintIdentifier() = default;
};

/// A cursor over the values of a block, in the order of their identifiers. Implemented by the plug-in; usable while
/// the block lives.
class IPrintDatenIterator {
public:
    virtual ~IPrintDatenIterator() = default;

    /// Whether the cursor stands on a value. The other operations may be called only while it does.
    virtual bool hasNext() const = 0;

    virtual void next() = 0;

    /// Valid while the block lives, however the cursor moves.
    virtual const IPrintIdentifier& getIdentifier() const = 0;

    virtual std::string getWert() const = 0;
};

}  // namespace tavo::plugin2::iface
