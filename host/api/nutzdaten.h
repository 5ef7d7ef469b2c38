#pragma once

#include <string>

namespace tavo::plugin2::iface {

/// One payload block of a request. Implemented by the plug-in; owned by its `INutzdaten`.
class INutzdatenblock {
public:
    virtual ~INutzdatenblock() = default;

    /// The name by which findings refer to this block.
    virtual const std::string& getNutzdatenTicket() const = 0;
};

/// The payload blocks of a request, in the plug-in's own form. Implemented by the plug-in; the request owns it once
/// reading has succeeded, and destroys it before the plug-in is unloaded.
class INutzdaten {
public:
    virtual ~INutzdaten() = default;

    /// Describes the blocks in the host's log.
    virtual void dump() const = 0;
};

}  // namespace tavo::plugin2::iface
