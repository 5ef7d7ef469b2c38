#include "host/cli/exit_status.h"

#include <algorithm>
#include <iterator>
#include <variant>

#include "util/result_codes.h"

namespace tavo::cli {
namespace {

struct StatusOf {
    std::variant<plugin2::iface::ResultCode, Situation> cause;
    ExitStatus status;
};

// README.md shows the same table; keep the two alike.
constexpr StatusOf statuses[] = {
    {TAVO_OK, ExitStatus::Success},
    {TAVO_GLOBAL_HINWEISE, ExitStatus::Success},

    // Findings.
    {TAVO_GLOBAL_PRUEF_FEHLER, ExitStatus::Refused},
    // A declaration that the plug-in cannot read: not XML, not UTF-8, or no envelope of the return.
    {TAVO_IO_PARSE_FEHLER, ExitStatus::Refused},
    {TAVO_IO_DATENTEILNOTFOUND, ExitStatus::Refused},
    {TAVO_IO_READER_MEHRFACHE_NUTZDATEN_ELEMENTE, ExitStatus::Refused},
    // A request whose blocks the plug-in refuses as a whole, before their fields are checked.
    {TAVO_IO_READER_FORMALE_FEHLER, ExitStatus::Refused},
    {TAVO_IO_READER_MEHRFACHE_NUTZDATENBLOCK_ELEMENTE, ExitStatus::Refused},
    {TAVO_IO_READER_ZU_VIELE_NUTZDATENBLOCK_ELEMENTE, ExitStatus::Refused},
    {TAVO_IO_READER_UNERWARTETE_ELEMENTE, ExitStatus::Refused},
    {TAVO_GLOBAL_NUTZDATENTICKETS_NICHT_EINDEUTIG, ExitStatus::Refused},
    {TAVO_GLOBAL_BUNDESLAENDER_UNEINHEITLICH, ExitStatus::Refused},
    {TAVO_GLOBAL_NUTZDATENHEADERVERSIONEN_UNEINHEITLICH, ExitStatus::Refused},
    {TAVO_GLOBAL_ZEITRAEUME_UNEINHEITLICH, ExitStatus::Refused},
    {TAVO_GLOBAL_NUTZDATENHEADER_EMPFAENGER_NICHT_KORREKT, ExitStatus::Refused},
    {TAVO_GLOBAL_BUFANR_UNBEKANNT, ExitStatus::Refused},
    {TAVO_GLOBAL_EWAZ_LANDESKUERZEL_UNBEKANNT, ExitStatus::Refused},
    {TAVO_IO_READER_RABE_FEHLER, ExitStatus::Refused},
    {TAVO_IO_READER_KEINE_RABEID, ExitStatus::Refused},
    {TAVO_IO_READER_RABEID_UNGUELTIG, ExitStatus::Refused},
    {TAVO_IO_READER_RABE_VERIFIKATIONSID_UNGUELTIG, ExitStatus::Refused},
    {TAVO_IO_READER_RABE_REFERENZID_UNGUELTIG, ExitStatus::Refused},
    {TAVO_IO_READER_RABE_REFERENZID_NICHT_ERLAUBT, ExitStatus::Refused},
    {TAVO_IO_READER_RABE_REFERENZIDS_NICHT_EINDEUTIG, ExitStatus::Refused},
    // No select list of the field asked for, or of any field.
    {TAVO_GLOBAL_KEINE_DATEN_VORHANDEN, ExitStatus::Refused},

    // What the options set and the command line could not judge: the PDF's path as the tickets complete it, and the
    // test date as the plug-in's calendar reads it.
    {TAVO_PRINT_UNGUELTIGER_DATEI_PFAD, ExitStatus::WrongUsage},
    {TAVO_GLOBAL_ECHTFALL_NICHT_ERLAUBT, ExitStatus::WrongUsage},
    {TAVO_GLOBAL_EINSTELLUNG_WERT_UNGUELTIG, ExitStatus::WrongUsage},
    {Situation::CommandLineMistake, ExitStatus::WrongUsage},
    {Situation::UnusableFile, ExitStatus::WrongUsage},

    // Like every code that no row names.
    {Situation::NoMemory, ExitStatus::SystemFault},
    {Situation::Exception, ExitStatus::SystemFault},
    {Situation::StandardOutputLost, ExitStatus::SystemFault},
};

template <typename Cause>
ExitStatus statusOf(Cause cause) {
    const auto* row = std::ranges::find_if(statuses, [cause](const StatusOf& candidate) {
        const Cause* named = std::get_if<Cause>(&candidate.cause);
        return named != nullptr && *named == cause;
    });
    return row == std::end(statuses) ? ExitStatus::SystemFault : row->status;
}

}  // namespace

ExitStatus exitStatusOf(plugin2::iface::ResultCode code) {
    return statusOf(code);
}

ExitStatus exitStatusOf(Situation situation) {
    return statusOf(situation);
}

}  // namespace tavo::cli
