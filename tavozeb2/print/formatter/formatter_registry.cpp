#include "tavozeb2/print/formatter/formatter_registry.h"

#include <initializer_list>

#include "tavozeb2/diagnostics/log.h"
#include "tavozeb2/print/formatter/datum_formatter.h"
#include "tavozeb2/print/formatter/enumeration_formatter.h"
#include "tavozeb2/print/formatter/ja_formatter.h"
#include "tavozeb2/print/formatter/vordefiniert_formatter.h"
#include "tavozeb2/print/formatter/zahl_formatter.h"

namespace tavo::print2::businesslogic::formatter {

FormatterRegistry::FormatterRegistry() : default_(std::make_shared<StringFormatter>()) {
    const auto add = [this](const std::shared_ptr<const Formatter>& formatter,
                            std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) {
            formatters_.emplace(name, formatter);
        }
    };
    add(default_,
        {"String", "NichtAbgeschlosseneEnumeration", "Bundessteuernummer", "WirtschaftsIdentifikationsnummer"});
    add(std::make_shared<ZahlFormatter>(), {"Zahl"});
    add(std::make_shared<DatumFormatter>(), {"Datum"});
    add(std::make_shared<DatumBereichFormatter>(), {"DatumBereich"});
    add(std::make_shared<GeldMitCentFormatter>(), {"GeldBetragMitCent"});
    add(std::make_shared<GeldOhneCentFormatter>(), {"GeldBetragOhneCent"});
    add(std::make_shared<JaFormatter>(), {"Ja"});
    add(std::make_shared<JaNeinFormatter>(), {"JaNein"});
    add(std::make_shared<EnumerationFormatter>(), {"Enumeration"});
    add(std::make_shared<VordefiniertFormatter>(),
        {"EMail", "IDNr", "EinheitswertAktenzeichen", "IBAN", "BIC", "Steuernummer", "Bundesfinanzamtsnummer",
         "Länderkürzel", "Laenderkuerzel", "UStIdNr", "DATUM_MMJJ", "DATUM_TTMMJJ"});
}

const FormatterRegistry& FormatterRegistry::instance() {
    static const FormatterRegistry registry;
    return registry;
}

const Formatter& FormatterRegistry::getFormatter(std::string_view formatName) const {
    if (const auto found = formatters_.find(formatName); found != formatters_.end()) {
        return *found->second;
    }
    zeb2::logError("Unbekanntes Feldformat: ", formatName, ". Es wird das Feldformat 'String' verwendet.");
    return *default_;
}

}  // namespace tavo::print2::businesslogic::formatter
