/*
 * Renders the outcome of a command either as text for people or as one JSON object on a single
 * line. Both forms go through the findings in their given order. The text form blanks control
 * characters and ends with the verdict, while the JSON form relies on the library's escaping and
 * starts with the code.
 */
#include "host/cli/report.h"

#include <ostream>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "host/cli/exit_status.h"
#include "host/standin/plain_text.h"

namespace tavo::cli {
namespace {

using standin::withoutControlCharacters;

std::string_view verdictOf(plugin2::iface::ResultCode code) {
    // Hints share the Success status with a plain pass, so they are told apart before the switch.
    if (code == TAVO_GLOBAL_HINWEISE) {
        return "passed with hints";
    }
    switch (exitStatusOf(code)) {
        case ExitStatus::Success: return "passed";
        case ExitStatus::Refused: return "rejected";
        case ExitStatus::WrongUsage:
        case ExitStatus::SystemFault: return "failed";
    }
    return "failed";
}

/// ticket 1: error 150085066 at Kz48: Der angegebene Betrag ...
std::string lineOf(const standin::Finding& finding) {
    std::string line = "ticket " + finding.ticket + ": " + std::string(nameOf(finding.kind)) + ' ' + finding.id;
    if (!finding.field.empty()) {
        line += " at " + finding.field;
    }
    // Filters the assembled line, so a line break in any part cannot split a finding; the caller
    // adds the newline.
    return withoutControlCharacters(line + ": " + finding.text);
}

/// A text that is not UTF-8, as a path may be, must not keep the report from being written.
std::string dump(const nlohmann::ordered_json& value) {
    // The indent of -1 keeps the value on one line; invalid bytes become U+FFFD instead of raising
    // an exception.
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

void writeVerdict(std::ostream& out, const standin::Outcome& outcome) {
    out << verdictOf(outcome.code) << ": " << util::resultCodeName(outcome.code) << " (" << outcome.code << ")\n";
}

void writeText(std::ostream& out, const Report& report) {
    for (const standin::Finding& finding : report.findings) {
        out << lineOf(finding) << '\n';
    }
    if (report.pdfs) {
        for (const standin::Pdf& pdf : *report.pdfs) {
            out << "wrote " << withoutControlCharacters(pdf.name) << '\n';
        }
    }
    writeVerdict(out, report.outcome);
}

// Written a finding at a time: the findings of a request can be many, and each object of a JSON tree costs several
// times its text.
void writeJson(std::ostream& out, const Report& report) {
    const nlohmann::ordered_json head{
        {"code", report.outcome.code},
        {"name", util::resultCodeName(report.outcome.code)},
        {"receiver", {{"id", report.receiver.id}, {"value", report.receiver.value}}},
    };
    std::string opening = dump(head);
    // Drops the closing brace, so that {"code":0} would become {"code":0 and the members below can
    // follow; the last write closes the object.
    opening.pop_back();
    out << opening << R"(,"findings":[)";
    // Empty before the first finding: three findings get two commas, and none leave a valid [].
    std::string_view separator;
    for (const standin::Finding& finding : report.findings) {
        out << separator
            << dump({
                   {"kind", nameOf(finding.kind)},
                   {"ticket", finding.ticket},
                   {"id", finding.id},
                   {"rule", finding.rule},
                   {"field", finding.field},
                   {"text", finding.text},
               });
        separator = ",";
    }
    out << ']';
    // A list that is set but empty still gives "pdfs":[], while an unset one omits the key.
    if (report.pdfs) {
        auto names = nlohmann::ordered_json::array();
        for (const standin::Pdf& pdf : *report.pdfs) {
            names.push_back(pdf.name);
        }
        out << R"(,"pdfs":)" << dump(names);
    }
    if (!report.outcome.exception.empty()) {
        out << R"(,"exception":)" << dump(report.outcome.exception);
    }
    out << "}\n";
}

}  // namespace tavo::cli
