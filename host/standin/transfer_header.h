#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "host/api/transfer_header.h"
#include "host/standin/namespaces.h"

namespace tavo::standin {

enum class RuleKind {
    Standard = 0,
    Period = 1,
    All = 3,
};

enum class PdfOutput {
    None,
    File,
    Memory,
};

/// What the real host takes from a request's transfer header and from its caller. The stand-in is simply told.
struct HeaderValues {
    std::string datenart = "Kiwo";
    std::string manufacturerId = "12345";
    RuleKind rules = RuleKind::Standard;
    /// Sets the flag and a test marker.
    bool testCase = false;
    bool isSigned = true;
    /// YYYYMMDDhhmmss; empty for a case that has not been sent.
    std::string transmissionTime{};
    std::string hashcode{};
    PdfOutput pdfOutput = PdfOutput::None;
    std::string pdfPath{};
    bool preview = false;
    std::string footer{};
};

/// Whom a request goes to, as processing has determined it; empty before that.
struct Receiver {
    std::string id{};
    std::string value{};
};

/// The three faces of a transfer header, over one set of values.
class TransferHeader final : public iface::ITransferHeader, private iface::IHeaderData, private iface::IControlInfo {
public:
    explicit TransferHeader(HeaderValues values)
        : values_(std::move(values)), testMarker_(values_.testCase ? "999999999" : "") {}

    const Receiver& receiver() const { return receiver_; }

    iface::IHeaderData& getHeaderData() override { return *this; }
    const iface::IControlInfo& getControlInfo() const override { return *this; }
    bool isTestfall() const override { return values_.testCase; }
    bool isRegelartVorgabe() const override { return values_.rules != RuleKind::Standard; }
    bool isRegelartVorgabeErweitert() const override { return values_.rules == RuleKind::All; }
    bool isFreigabedatumAbschaltungAngefordert() const override { return false; }
    bool isFreigabedatumAbschaltungEingeschraenkt() const override { return true; }
    bool isPdfAusgabe() const override { return values_.pdfOutput != PdfOutput::None; }
    bool isPdfInMemory() const override { return values_.pdfOutput == PdfOutput::Memory; }
    const std::string& getPdfBaseName() const override { return values_.pdfPath; }
    bool isPreview() const override { return values_.preview; }
    const std::string& getFooterText() const override { return values_.footer; }

private:
    const std::string& getDatenart() const override { return values_.datenart; }
    void setEmpfaengerId(std::string_view id) override { receiver_.id = id; }
    void setEmpfaenger(std::string_view empfaenger) override { receiver_.value = empfaenger; }

    const std::string& getFileNamePart() const override { return values_.datenart; }
    const std::string& getTransmissionTime() const override { return values_.transmissionTime; }
    const std::string& getHerstellerId() const override { return values_.manufacturerId; }
    const std::string& getTestmerker() const override { return testMarker_; }
    const std::string& getHashcode() const override { return values_.hashcode; }
    const std::string& getVersandart() const override { return versandart_; }
    bool isSigniert() const override { return values_.isSigned; }

    HeaderValues values_;
    std::string testMarker_;
    std::string versandart_ = "ohne Versand";
    Receiver receiver_;
};

}  // namespace tavo::standin
