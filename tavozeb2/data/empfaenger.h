#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tavozeb2/data/zeb_daten.h"
#include "util/text/conversions.h"
#include "util/text/strings.h"

namespace tavo::zeb2 {

/// The receiver that a block's header names.
struct Empfaenger {
    static constexpr std::string_view finanzamtKind = "F";
    static constexpr std::string_view landKind = "L";

    /// Both texts without the white space around them.
    static Empfaenger of(const ZEBDaten& block) {
        return {util::trim(block.getEmpfaengerId()), util::trim(block.getEmpfaenger())};
    }

    bool isFinanzamt() const { return kind == finanzamtKind; }

    /// The first two digits of a tax office number.
    std::optional<int> landesnummer() const { return util::parseInteger<int>(std::string_view(text).substr(0, 2)); }

    std::string kind;
    std::string text;
};

}  // namespace tavo::zeb2
