#pragma once

#include <string>
#include <string_view>

#include "host/api/print/fixation.h"
#include "host/api/print/variable_names.h"
#include "host/api/print_daten.h"
#include "tavozeb2/namespaces.h"
#include "tavozeb2/print/fixations/sender_fields.h"

namespace tavo::print2::businesslogic {

/// The parameters that hold the texts of a document's closing blocks.
struct DocumentBlockParameters {
    std::string_view variantDescription{};
    std::string_view description{};
    std::string_view variantSignature{};
    std::string_view signature{};
    std::string_view signatureLine{};
};

/// The fixation that every declaration needs, and the parts from which a declaration's own fixation puts the head of
/// its form together. It has no state.
///
/// Missing data leave a variable unset or at a fallback, mostly with a line in the log; a missing parameter is the
/// empty text.
class BaseFixation2 : public FormatFixationExternalClass {
public:
    /// Exports the marks of the case, the modes and versions, and the fields that the parameters list. Throws
    /// `PrintException`, before anything is exported, when `state` lacks the data-set service, the block or the global
    /// store.
    void execute(FormatState& state, const SimplyTypedMap& parameters, SimplyTypedMap& exports) override;
    void completeFixation() override {}

    // The steps of `execute`.

    /// Throws `PrintException` for null.
    virtual bool isSigned(const iface::IPrintDaten* daten);
    /// A mark that is set already stays.
    virtual void exportSignatureState(FormatStateVariables& globals, const iface::IPrintDaten* daten);
    /// The service must have a block.
    virtual void exportTestMarker(const DataSetServiceTaVoDataImpl& service, SimplyTypedMap& exports);
    /// A mode that is set already stays. Throws `PrintException` without a data-set service.
    virtual void exportOperatingMode(FormatState& state, FormatStateVariables& globals);
    virtual void onClientMode(FormatStateVariables& /*globals*/) {}
    virtual void onServerMode(FormatStateVariables& /*globals*/) {}
    virtual void exportVersionInfo(const iface::IPrintDaten& daten, const FormatStateVariables& globals,
                                   SimplyTypedMap& exports);
    /// "43, 2, 4, 0" becomes "43.2.4".
    virtual std::string formatVersion(std::string_view version);
    /// "checkKiwo_2017" becomes "Kiwo_2017".
    virtual std::string stripCheckPrefix(std::string_view pluginName);
    virtual void exportHashcode(std::string_view hashcode, SimplyTypedMap& exports);
    virtual void exportTransmissionTime(const iface::IPrintDaten* daten, SimplyTypedMap& exports);
    /// Exports each field in the comma-separated parameter `listName` under its own path, behind a common prefix.
    virtual void exportFieldVariables(FormatState& state, const SimplyTypedMap& parameters, SimplyTypedMap& exports,
                                      std::string_view listName, bool optional);
    /// In a debug print, exports the fields "<prefix>.1", "<prefix>.2" and so on, each under the name that its
    /// property `prefix` gives.
    virtual void exportDebugVariables(FormatState& state, SimplyTypedMap& exports, std::string_view prefix);
    virtual void exportPrintMode(PrintMode mode, SimplyTypedMap& exports);

    // The senders.

    void exportDataSupplier(FormatState& state, const SimplyTypedMap& parameters, SimplyTypedMap& exports,
                            const SenderSlot& slot, const DataSupplierPaths& paths);
    /// False, with nothing exported, when the sender has neither a Bezeichnung nor a name.
    virtual bool exportSender(FormatState& state, const SimplyTypedMap& parameters, SimplyTypedMap& exports,
                              const SenderSlot& slot, const SenderPaths& paths);
    /// False, with only the heading exported, when the sender has no name.
    virtual bool exportSenderBlock(FormatState& state, const SimplyTypedMap& parameters, SimplyTypedMap& exports,
                                   const SenderSlot& slot, const StructuredSender& sender);
    /// "Muster Max und Muster Erika", from the fields that the parameters name.
    virtual void exportTaxpayerNames(const DataSetServiceTaVoDataImpl& service, const SimplyTypedMap& parameters,
                                     SimplyTypedMap& exports);

    // The rest of the form's head.

    /// The receiver itself stands in for a name that cannot be found.
    void exportTaxOfficeName(const iface::IPrintDaten* daten, SimplyTypedMap& exports);
    /// "März 2017". Always true; throws `boost::bad_lexical_cast` for a code that is neither empty nor a number.
    virtual bool exportPeriod(SimplyTypedMap& exports, std::string_view variableName, std::string_view year,
                              std::string_view code);
    /// The number as its Land writes it. False, with nothing exported, when it cannot be converted.
    virtual bool exportTaxNumber(const iface::IDefdaten& defdaten, std::string_view taxNumber,
                                 const SimplyTypedMap& parameters, SimplyTypedMap& exports,
                                 std::string_view variableName);
    /// The file name that the print suggests.
    void exportOutputFileName(const iface::ITransferHeader& header, std::string_view year, std::string_view taxNumber,
                              SimplyTypedMap& exports);
    void exportUnterfallart(std::string_view code, SimplyTypedMap& exports);
    /// Exports either the description or the signature block, in the `variant` wording or the usual one.
    virtual void exportDocumentBlocks(bool description, bool variant, const DocumentBlockParameters& names,
                                      const SimplyTypedMap& parameters, SimplyTypedMap& exports);

private:
    /// Null, with an error in the log, when there is none.
    static const DataSetServiceTaVoDataImpl* serviceForSender(FormatState& state);

    void exportContact(FormatState& state, const SimplyTypedMap& parameters, SimplyTypedMap& exports,
                       const SenderSlot& slot, std::string_view phonePath, std::string_view emailPath);
};

}  // namespace tavo::print2::businesslogic
