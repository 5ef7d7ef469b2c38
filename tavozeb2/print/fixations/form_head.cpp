#include <algorithm>
#include <iterator>
#include <optional>
#include <string>

#include "tavozeb2/data/empfaenger.h"
#include "tavozeb2/diagnostics/log.h"
#include "tavozeb2/print/fixations/base_fixation2.h"
#include "tavozeb2/print/print_variables.h"
#include "util/text/conversions.h"

namespace tavo::print2::businesslogic {
namespace {

using zeb2::logError;

struct Period {
    int code;
    std::string_view word;
};

constexpr int calendarYear = 19;

// clang-format off
constexpr Period periods[] = {
    {1, "Januar"},   {2, "Februar"},    {3, "März"},
    {4, "April"},    {5, "Mai"},        {6, "Juni"},
    {7, "Juli"},     {8, "August"},     {9, "September"},
    {10, "Oktober"}, {11, "November"},  {12, "Dezember"},
    {calendarYear, "Kalenderjahr"},
    {41, "1. Kalendervierteljahr"},
    {42, "2. Kalendervierteljahr"},
    {43, "3. Kalendervierteljahr"},
    {44, "4. Kalendervierteljahr"},
};
// clang-format on

constexpr std::string_view descriptionVariable = "export.block103031.beschreibung";
constexpr std::string_view signatureLineVariable = "export.block1030.unterschriftlinie";

std::string_view periodWord(std::string_view code) {
    const int number = code.empty() ? calendarYear : util::lexicalCast<int>(code);
    const auto* period = std::ranges::find(periods, number, &Period::code);
    if (period == std::end(periods)) {
        logError("Quartal/Monat im Veranlagungszeitraum nicht aufloesbar: ", code, " - wird ignoriert");
        return {};
    }
    return period->word;
}

std::string taxOfficeName(const zeb2::Empfaenger& empfaenger, const iface::IDefdaten& defdaten) {
    if (empfaenger.isFinanzamt()) {
        if (const auto amt = defdaten.getFinanzamt(empfaenger.text, /*withAddress=*/false)) {
            return amt->namenszusatz.empty() ? amt->name : amt->name + ' ' + amt->namenszusatz;
        }
    }
    logError("Kann Namen fuer Finanzamt mit Nr=", empfaenger.text, " nicht ermitteln - vermerke Nummer");
    return empfaenger.text;
}

void exportSentences(std::string_view text, SimplyTypedMap& exports) {
    constexpr std::string_view sentenceEnd = ". ";
    int number = 0;
    const auto add = [&](std::string_view sentence) {
        exports.setStringVariable(std::string(descriptionVariable) + '.' + std::to_string(++number), sentence);
    };
    for (auto end = text.find(sentenceEnd); end != std::string_view::npos; end = text.find(sentenceEnd)) {
        add(text.substr(0, end + 1));
        text.remove_prefix(end + sentenceEnd.size());
    }
    add(text);
}

}  // namespace

void BaseFixation2::exportTaxOfficeName(const iface::IPrintDaten* daten, SimplyTypedMap& exports) {
    if (daten == nullptr) {
        return logError("Steuerfall ist nicht gesetzt!");
    }
    const auto* block = dynamic_cast<const zeb2::ZEBDaten*>(&daten->getNutzdatenblock());
    if (block == nullptr) {
        return logError("Steuerfalldaten liegen nicht im erwarteten Format vor");
    }
    exports.setStringVariable(variable::finanzamtname,
                              taxOfficeName(zeb2::Empfaenger::of(*block), daten->getDefdaten()));
}

bool BaseFixation2::exportPeriod(SimplyTypedMap& exports, std::string_view variableName, std::string_view year,
                                 std::string_view code) {
    exports.setStringVariable(variableName, std::string(periodWord(code)).append(" ").append(year));
    return true;
}

bool BaseFixation2::exportTaxNumber(const iface::IDefdaten& defdaten, std::string_view taxNumber,
                                    const SimplyTypedMap& parameters, SimplyTypedMap& exports,
                                    std::string_view variableName) {
    const auto converted = defdaten.convertSteuernummer(taxNumber);
    if (!converted) {
        logError("Kann Steuernummer nicht in das laenderspezifische Format konvertieren");
        return false;
    }
    exports.setStringVariable(variableName, readText(parameters, parameter::prefixSteuernummer) + *converted);
    return true;
}

void BaseFixation2::exportOutputFileName(const iface::ITransferHeader& header, std::string_view year,
                                         std::string_view taxNumber, SimplyTypedMap& exports) {
    const std::string stem = std::string(year).append(header.getControlInfo().getFileNamePart()).append(taxNumber);
    exports.setStringVariable(variable::outputFileName, stem + (header.isPreview() ? "_Preview.pdf" : ".pdf"));
}

void BaseFixation2::exportUnterfallart(std::string_view code, SimplyTypedMap& exports) {
    exports.setStringVariable(variable::unterfallart, code);
}

void BaseFixation2::exportDocumentBlocks(bool description, bool variant, const DocumentBlockParameters& names,
                                         const SimplyTypedMap& parameters, SimplyTypedMap& exports) {
    if (!description) {
        exports.setStringVariable(descriptionVariable,
                                  readText(parameters, variant ? names.variantSignature : names.signature));
        exports.setStringVariable(signatureLineVariable, readText(parameters, names.signatureLine));
        return;
    }
    const std::string text = readText(parameters, variant ? names.variantDescription : names.description);
    if (dokumenttyp::hasOwnLayout(readText(exports, variable::dokumentTyp))) {
        exportSentences(text, exports);
        exports.setStringVariable(descriptionVariable, "-");
    } else {
        exports.setStringVariable(descriptionVariable, text);
    }
}

}  // namespace tavo::print2::businesslogic
