#pragma once

#include <memory>
#include <string_view>

#include "host/api/nutzdaten.h"
#include "host/api/transfer_header.h"

namespace tavo::plugin2::iface {

/// One tax case on its way through read, process and print. It stays the host's, and carries all that has to last
/// from one of these calls to the next.
class IProcessingRequest {
public:
    virtual ~IProcessingRequest() = default;

    /// The declaration XML. Its bytes stay in place and unchanged during a read.
    virtual std::string_view getXml() const = 0;

    virtual ITransferHeader& getTransferHeader() = 0;

    /// What `setNutzdaten` was given, or null. It stays the request's.
    virtual INutzdaten* getNutzdaten() = 0;
    virtual void setNutzdaten(std::unique_ptr<INutzdaten> nutzdaten) = 0;

    /// `content` is the part of `getXml` between the tags of the element "DatenTeil". A read calls it as soon as it has
    /// found the element, before it reads the blocks; a read that fails sooner leaves the position of an earlier one.
    virtual void setDatenTeilPosition(std::string_view content) = 0;
};

}  // namespace tavo::plugin2::iface
