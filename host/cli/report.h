#pragma once

#include <iosfwd>
#include <optional>
#include <span>

#include "host/standin/host.h"
#include "host/standin/print/print_engine.h"
#include "host/standin/results.h"
#include "host/standin/transfer_header.h"

namespace tavo::cli {

/// What came of a request.
struct Report {
    standin::Outcome outcome{};
    standin::Receiver receiver{};
    standin::FindingList findings{};
    /// Nothing when no print was asked for.
    std::optional<std::span<const standin::Pdf>> pdfs{};
};

/// One line that says how an operation ended, in the words of its exit status, with the name of its code.
void writeVerdict(std::ostream& out, const standin::Outcome& outcome);

/// One line for each finding and each file, then the verdict.
void writeText(std::ostream& out, const Report& report);

/// One object, in one line.
void writeJson(std::ostream& out, const Report& report);

}  // namespace tavo::cli
