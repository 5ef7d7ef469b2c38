#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <tuple>

#include "rules/base/identifiers/rt_external_identifier.h"
#include "rules/engine/run/check_command.h"
#include "rules/values/errors/formale_fehler_constants.h"

namespace varnekrules_54_0 {

class FeldWerteIteratorWrapper;

/// One pass over the values of a command's data block.
///
/// Sound values of sub-areas are staged first and stored afterwards, because the running number of a sub-area may hang
/// on an index field that comes later in the input; so are those of index fields, of which the later of two equal keys
/// counts. Other sound values are stored at once. A value with wrong indices or a wrong USB number names no instance,
/// so it is only reported; one with wrong content also makes its instance invalid.
///
/// Of a run of values of one field that name no instance for one fault, as rows beyond the last given again and again,
/// the first 16 are reported, and the 16th says how many more the run has.
class CheckCommand::FormalCheck {
public:
    FormalCheck(CheckCommand& command, IErgebnis& ergebnis);

    void run();

private:
    /// A value that waits for the rest of the input, and the field or else the container that it belongs to.
    struct Staged {
        FeldWerteSpeicher::Texts texts;
        const FeldInfo* feld = nullptr;
        const ContainerInfo* container = nullptr;
    };

    void checkValue(const FeldWerteIteratorWrapper& values);
    void checkContainer(const IIdentifier& input, const ContainerInfo& container);
    /// `values` stands on the value of `input`.
    void checkField(const IIdentifier& input, const FeldInfo& feld, const FeldWerteIteratorWrapper& values);

    // Each of these reports the first fault that it finds.
    bool indicesFit(const IIdentifier& input, std::span<const long> maxIndices);
    bool indexCountFits(const IIdentifier& input, std::size_t expected);
    bool indicesArePositive(const IIdentifier& input);
    bool indicesAreWithin(const IIdentifier& input, std::span<const long> maxIndices);
    bool usbFits(const IIdentifier& input, int maxUsb);
    /// Turns the line ends of `value` into line feeds.
    PruefErgebnis checkFieldContent(std::string& value, const IIdentifier& input, const FeldInfo& feld) const;

    /// Stores a sound value at once, or stages it when it is one of those that the class comment names.
    void storeOrStage(const IIdentifier& input, const FeldInfo& feld, FeldWerteSpeicher::Texts&& texts);
    void noteEnclosingGroups(const IIdentifier& member, const ContainerInfo* innermost);
    void addEnclosingGroups();
    void handOver();
    void reportUnknownFields() const;

    /// `quietly` leaves the log out.
    void report(const IIdentifier& input, std::string_view errorKey, const std::string& text,
                bool quietly = false) const;
    void report(const IIdentifier& input, std::string_view errorKey, RuntimeFormalErrorEnum id) const;
    /// Reports a value that names no instance, as one of a run.
    void reportMisplaced(const IIdentifier& input, std::string_view errorKey, const std::string& text,
                         bool quietly = false);
    void reportMisplaced(const IIdentifier& input, std::string_view errorKey, RuntimeFormalErrorEnum id);
    /// Reports the finding that the run holds back, if any, and begins none.
    void endRun();

    CheckCommand& command_;
    const IMetaDataValidierung& meta_;
    FeldWerteSpeicher& store_;
    const IDaten& daten_;
    IErgebnis& ergebnis_;
    /// Asked once for the run.
    bool tracing_;
    /// With the USB numbers of the input. The first value of an instance stays.
    std::map<RtInternalIdentifier, Staged> staged_;
    /// The instances of the groups that hold what is stored or staged: container, USB number and indices.
    std::set<std::tuple<const ContainerInfo*, int, IndexVector>> enclosingGroups_;
    /// The innermost group instance of the member noted last, whose enclosing ones are noted too.
    struct {
        const ContainerInfo* group = nullptr;
        int usb = noUsb;
        IndexVector indices;
    } lastNoted_;
    /// A finding that a run holds back.
    struct Finding {
        RtExternalIdentifier input;
        std::string errorKey;
        std::string text;
        bool quietly;
    };
    /// The findings so far of values that name no instance, of one field and for one fault.
    struct {
        std::string name;
        std::string errorKey;
        std::size_t count = 0;
        /// The last finding that the run lists, until the run ends.
        std::optional<Finding> last;
    } run_;
};

}  // namespace varnekrules_54_0
