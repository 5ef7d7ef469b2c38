/*
 * Lets a host setting stand in for the reference time of the rules. The time is replaced only for
 * a test case with a readable date; a missing or empty setting changes nothing and succeeds.
 */
#include "tavozeb2/validation/test_date.h"

#include <exception>
#include <new>
#include <optional>
#include <string>

#include <boost/date_time/posix_time/time_parsers.hpp>

#include "tavozeb2/adapters/host_settings.h"
#include "tavozeb2/diagnostics/log.h"

namespace tavo::zeb2 {
namespace {

/// YYYYMMDD and at least the first digit of hhmmss.
rules::TimePoint parseTestDate(std::string text) {
    constexpr std::size_t dateLength = 8;
    // "20170415120000" becomes "20170415T120000", the form Boost parses. With fewer than 8
    // characters insert() throws std::out_of_range, which applyTestDate answers as an invalid
    // setting.
    return boost::posix_time::from_iso_string(text.insert(dateLength, "T"));
}

}  // namespace

ResultCode applyTestDate(iface::PluginHost& host, const iface::ITransferHeader& header,
                         rules::TimePoint& referenceTime) {
    const iface::ISettings* settings = getSettings(host);
    if (settings == nullptr) {
        return TAVO_OK;
    }
    const std::optional<std::string> text = settings->getString(iface::testDateKey);
    if (!text) {
        logInfo("Die Einstellung 'test.datum' ist unbekannt.");
        return TAVO_OK;
    }
    if (text->empty()) {
        return TAVO_OK;
    }
    if (!header.isTestfall()) {
        logError("Wenn in den Einstellungen ein Test-Datum gesetzt ist, darf kein Echtfall übergeben werden.");
        return TAVO_GLOBAL_ECHTFALL_NICHT_ERLAUBT;
    }
    try {
        referenceTime = parseTestDate(*text);
        return TAVO_OK;
    } catch (const std::bad_alloc&) {
        // std::bad_alloc derives from std::exception, so without this clause a lack of memory
        // would be answered as an invalid setting.
        throw;
    } catch (const std::exception& error) {
        logError("Fehler beim Auswerten des Test-Datums '", *text, "': ", error.what());
        return TAVO_GLOBAL_EINSTELLUNG_WERT_UNGUELTIG;
    }
}

}  // namespace tavo::zeb2
