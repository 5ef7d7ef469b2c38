/*
 * Builds the name for one block's PDF, which is a path only when the output goes to files. With
 * several blocks the raw ticket is first checked against the base name, and only then converted
 * and put in.
 */
#include "tavozeb2/print/pdf_file_name.h"

#include <algorithm>
#include <vector>

#include "rules/base/text/utf8.h"
#include "tavozeb2/diagnostics/log.h"
#include "util/system/file_path.h"
#include "util/text/strings.h"
#include "util/text/utf8_strings.h"

namespace tavo::zeb2::PrintUtils {
namespace {

constexpr std::string_view ticketPlaceholder = "%t";

/// A ticket that is harmless by itself can complete a step of the base name: "" makes "%t/a.pdf" begin at the root,
/// and "." makes ".%t/a.pdf" begin at the parent.
bool completesDangerousStep(const util::FilePath& base, std::string_view ticket) {
    const std::vector<std::string> steps = util::utf8str::split(base.str(), "\\");
    return std::ranges::any_of(steps, [&](const std::string& step) {
        const std::string completed = util::replaceAll(step, ticketPlaceholder, ticket);
        // Only a step that the ticket changes counts, so a ".." of the base name's own is let
        // through. An empty step matters only at the front, which the address comparison
        // recognises: "x\%t\a.pdf" with an empty ticket passes.
        return completed != step && (completed == ".." || (completed.empty() && &step == &steps.front()));
    });
}

// Printing does not require that the tickets have been checked.
bool mayLeaveDirectory(const util::FilePath& base, std::string_view ticket) {
    return ticket == ".." || ticket.find_first_of("/\\") != std::string_view::npos ||
           completesDangerousStep(base, ticket);
}

util::FilePath withTicket(const util::FilePath& base, const std::string& ticket) {
    if (util::contains(base.str(), ticketPlaceholder)) {
        return util::FilePath(util::replaceAll(base.str(), ticketPlaceholder, ticket));
    }
    // Without a placeholder, "out\b.pdf" and the ticket "7" give "out\b_7.pdf".
    const auto [directory, stem, extension] = base.split();
    return directory / (stem + '_' + ticket + extension);
}

}  // namespace

std::string buildPdfFileName(std::string_view baseName, std::string_view ticket, bool inMemory, bool severalBlocks) {
    if (inMemory) {
        return std::string(ticket.empty() ? "Uebertragungsprotokoll" : ticket);
    }
    const util::FilePath base(baseName);
    if (!severalBlocks) {
        return base.str();
    }
    // The check may precede the conversion because that only turns single bytes into "_", which
    // adds neither a separator nor a dot.
    return mayLeaveDirectory(base, ticket) ? std::string() : withTicket(base, convertUtf8ToAnsi(ticket)).str();
}

std::string convertUtf8ToAnsi(std::string_view text) {
    std::string converted(text);
    if (isPureAscii(text)) {
        return converted;
    }
    // `converted` keeps the length of `text`, so one position serves both. After a failure only
    // one byte is skipped, and decoding resumes right behind it: "a\xFFb" becomes "a_b".
    for (std::size_t position = 0; position < text.size();) {
        std::size_t next = position;
        if (rules::decodeUtf8CodePoint(next, text)) {
            position = next;
        } else {
            converted[position++] = '_';
        }
    }
    if (converted != text) {
        logWarning(
            "Problem bei der Konvertierung von UTF-8 in die aktuelle ANSI-Codepage: Mindestens ein Zeichen konnte "
            "nicht konvertiert werden und wurde durch einen Unterstrich ersetzt");
    }
    return converted;
}

bool isPureAscii(std::string_view text) {
    // The parameter is unsigned because bytes from 0x80 up would be negative in a signed `char`
    // and pass as ASCII.
    return std::ranges::all_of(text, [](unsigned char byte) { return byte < 0x80; });
}

}  // namespace tavo::zeb2::PrintUtils
