#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "host/api/processing_request.h"

namespace tavo::test {

namespace iface = plugin2::iface;

/// A transfer header whose every answer is a member.
struct FakeHeader : iface::ITransferHeader, iface::IHeaderData, iface::IControlInfo {
    iface::IHeaderData& getHeaderData() override { return *this; }
    const iface::IControlInfo& getControlInfo() const override { return *this; }
    bool isTestfall() const override { return testfall; }
    bool isRegelartVorgabe() const override { return regelartVorgabe; }
    bool isRegelartVorgabeErweitert() const override { return regelartVorgabeErweitert; }
    bool isFreigabedatumAbschaltungAngefordert() const override { return abschaltungAngefordert; }
    bool isFreigabedatumAbschaltungEingeschraenkt() const override { return abschaltungEingeschraenkt; }
    bool isPdfAusgabe() const override { return pdfAusgabe; }
    bool isPdfInMemory() const override { return pdfInMemory; }
    const std::string& getPdfBaseName() const override { return pdfBaseName; }
    bool isPreview() const override { return preview; }
    const std::string& getFooterText() const override { return footerText; }

    const std::string& getDatenart() const override { return datenart; }
    void setEmpfaengerId(std::string_view id) override { empfaengerId = id; }
    void setEmpfaenger(std::string_view text) override { empfaenger = text; }

    const std::string& getFileNamePart() const override { return fileNamePart; }
    const std::string& getTransmissionTime() const override { return transmissionTime; }
    const std::string& getHerstellerId() const override { return herstellerId; }
    const std::string& getTestmerker() const override { return testmerker; }
    const std::string& getHashcode() const override { return hashcode; }
    const std::string& getVersandart() const override { return versandart; }
    bool isSigniert() const override { return signiert; }

    bool testfall = false;
    bool regelartVorgabe = false;
    bool regelartVorgabeErweitert = false;
    bool abschaltungAngefordert = false;
    bool abschaltungEingeschraenkt = false;
    bool pdfAusgabe = false;
    bool pdfInMemory = false;
    bool preview = false;
    bool signiert = false;
    std::string pdfBaseName;
    std::string footerText;
    std::string datenart = "Kiwo";
    std::string empfaengerId;
    std::string empfaenger;
    std::string fileNamePart;
    std::string transmissionTime;
    std::string herstellerId = "12345";
    std::string testmerker;
    std::string hashcode;
    std::string versandart;
};

struct FakeRequest : iface::IProcessingRequest {
    std::string_view getXml() const override { return xml; }
    iface::ITransferHeader& getTransferHeader() override { return header; }
    iface::INutzdaten* getNutzdaten() override { return nutzdaten.get(); }
    void setNutzdaten(std::unique_ptr<iface::INutzdaten> list) override { nutzdaten = std::move(list); }
    void setDatenTeilPosition(std::string_view content) override { datenTeil = content; }

    std::string xml;
    FakeHeader header;
    std::unique_ptr<iface::INutzdaten> nutzdaten;
    std::optional<std::string_view> datenTeil;
};

}  // namespace tavo::test
