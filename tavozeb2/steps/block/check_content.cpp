/*
 * Compares one text of the block with a list of allowed values that the constructor splits once.
 * Both constructors end in the same `process`, and the stored result code decides whether a
 * mismatch also adds a message to the results or is only logged and returned.
 */
#include "tavozeb2/steps/block/check_content.h"

#include <algorithm>
#include <utility>

#include "tavozeb2/diagnostics/log.h"
#include "util/text/strings.h"
#include "util/text/utf8_strings.h"

namespace tavo::zeb2 {

CheckContent::CheckContent(std::string name, ZEBDaten::TextGetter getter, std::string_view allowed, int number,
                           std::string message)
    : CheckContent(std::move(name), getter, allowed, TAVO_GLOBAL_PRUEF_FEHLER) {
    // The delegated constructor has already set the check error code, which is what makes
    // `process` use this number and message.
    number_ = number;
    message_ = std::move(message);
}

CheckContent::CheckContent(std::string name, ZEBDaten::TextGetter getter, std::string_view allowed, ResultCode code)
    : name_(std::move(name)), getter_(getter), allowed_(util::utf8str::split(allowed, ",:;")), code_(code) {}

ResultCode CheckContent::process(const iface::ITransferHeader& /*header*/, ZEBDaten& block,
                                 const ProcessingContext& /*context*/, iface::IResultCollection& results) {
    // `getter_` is a pointer to a member function, so the caller chooses which text is read. The
    // comparison is exact, upper and lower case included.
    if (std::ranges::find(allowed_, util::trim((block.*getter_)())) != allowed_.end()) {
        return TAVO_OK;
    }
    logError('"', name_, "\" ist nicht ", util::joinOder(allowed_));
    if (code_ == TAVO_GLOBAL_PRUEF_FEHLER) {
        results.addMeldung(block.getNutzdatenTicket(), number_, message_);
    }
    return code_;
}

}  // namespace tavo::zeb2
