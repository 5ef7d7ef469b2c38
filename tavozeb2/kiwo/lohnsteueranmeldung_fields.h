#pragma once

#include <string>
#include <string_view>

#include "tavozeb2/identifiers/zeb_identifier.h"

namespace tavo::kiwo {

/// The container of the declaration's own fields, with the slash that its fields' names follow.
inline constexpr std::string_view lohnsteueranmeldungPath = "/Anmeldungssteuern/Steuerfall/Lohnsteueranmeldung/";

/// The first instance of a field of the declaration, by its name ("Jahr", "Kz09").
inline zeb2::ZEBIdentifier anmeldungsFeld(std::string_view name) {
    return {std::string(lohnsteueranmeldungPath).append(name), zeb2::ZEBIdentifier::Levels::OnePerStep};
}

}  // namespace tavo::kiwo
