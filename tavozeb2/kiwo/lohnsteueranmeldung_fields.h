#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tavozeb2/identifiers/zeb_identifier.h"

namespace tavo::kiwo {

/// The container of the declaration's own fields, with the slash that its fields' names follow.
inline constexpr std::string_view lohnsteueranmeldungPath = "/Anmeldungssteuern/Steuerfall/Lohnsteueranmeldung/";

/// The first instance of a field of the declaration, by its name ("Jahr", "Kz09"): index 1 for each of
/// Anmeldungssteuern, Steuerfall, Lohnsteueranmeldung and the field.
inline zeb2::ZEBIdentifier anmeldungsFeld(std::string_view name) {
    return {std::string(lohnsteueranmeldungPath).append(name), std::vector{1, 1, 1, 1}};
}

}  // namespace tavo::kiwo
