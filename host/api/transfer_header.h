#pragma once

#include <string>
#include <string_view>

namespace tavo::plugin2::iface {

/// The addressing part of a transfer header. Owned by its `ITransferHeader`.
class IHeaderData {
public:
    virtual ~IHeaderData() = default;

    /// The data type of the request, such as "Kiwo".
    virtual const std::string& getDatenart() const = 0;

    /// The kind of the receiver: "L" for a Land code, "F" for a tax office number.
    virtual void setEmpfaengerId(std::string_view id) = 0;
    virtual void setEmpfaenger(std::string_view empfaenger) = 0;
};

/// What the host knows about the sender and the transmission. Owned by its `ITransferHeader`.
class IControlInfo {
public:
    virtual ~IControlInfo() = default;

    /// Stands between the year and the tax number in the file name that a print suggests.
    virtual const std::string& getFileNamePart() const = 0;

    /// YYYYMMDDhhmmss, or empty when the case has not been sent.
    virtual const std::string& getTransmissionTime() const = 0;

    /// The number of the manufacturer of the sending software.
    virtual const std::string& getHerstellerId() const = 0;

    /// Empty, "0" or "000000000" for a real case.
    virtual const std::string& getTestmerker() const = 0;

    virtual const std::string& getHashcode() const = 0;
    virtual const std::string& getVersandart() const = 0;
    virtual bool isSigniert() const = 0;
};

/// The header of a request and the options it is to be handled with. Owned by its `IProcessingRequest`. The operations
/// stand in the order of the host's slots.
class ITransferHeader {
public:
    virtual ~ITransferHeader() = default;

    virtual IHeaderData& getHeaderData() = 0;
    virtual const IControlInfo& getControlInfo() const = 0;

    /// Neither this flag nor `isRegelartVorgabe`: the standard rules (kind 0). `isRegelartVorgabe` alone: rule kind 1.
    /// Both: rule kind 3.
    virtual bool isRegelartVorgabeErweitert() const = 0;

    /// A PDF is wanted.
    virtual bool isPdfAusgabe() const = 0;

    /// Only a privileged manufacturer may ask for the rules about the release date to be switched off.
    virtual bool isFreigabedatumAbschaltungEingeschraenkt() const = 0;

    virtual bool isRegelartVorgabe() const = 0;

    /// The caller asks for the rules about the release date to be switched off.
    virtual bool isFreigabedatumAbschaltungAngefordert() const = 0;

    virtual bool isPreview() const = 0;

    /// The path of the PDF. With several blocks each ticket replaces "%t" in it, or else is added to its stem.
    virtual const std::string& getPdfBaseName() const = 0;

    virtual const std::string& getFooterText() const = 0;

    /// The host keeps the PDFs in memory; their names are then no paths.
    virtual bool isPdfInMemory() const = 0;

    virtual bool isTestfall() const = 0;
};

}  // namespace tavo::plugin2::iface
