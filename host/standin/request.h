#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "host/api/processing_request.h"
#include "host/standin/transfer_header.h"

namespace tavo::standin {

/// One tax case. Once read it holds objects of the plug-in, so it must be destroyed before the `Host`.
class Request : public iface::IProcessingRequest {
public:
    explicit Request(std::string xml, HeaderValues header = {}) : xml_(std::move(xml)), header_(std::move(header)) {}

    std::string_view getXml() const override { return xml_; }
    TransferHeader& getTransferHeader() override { return header_; }
    iface::INutzdaten* getNutzdaten() override { return nutzdaten_.get(); }
    void setNutzdaten(std::unique_ptr<iface::INutzdaten> nutzdaten) override { nutzdaten_ = std::move(nutzdaten); }

    /// The real host signs and encrypts this part; the stand-in sends nothing.
    void setDatenTeilPosition(std::string_view /*content*/) override {}

private:
    std::string xml_;
    TransferHeader header_;
    std::unique_ptr<iface::INutzdaten> nutzdaten_;
};

}  // namespace tavo::standin
