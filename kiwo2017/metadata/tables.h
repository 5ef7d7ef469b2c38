#pragma once

#include <span>

#include "rules/meta/model/definitions.h"

// What the 2017 wage-tax return consists of. Everything else in this folder is derived from these tables.
namespace tavo_kiwo_2017 {

inline constexpr varnekrules_54_0::DatenartDefinition datenartDefinition{
    .namePart = "54.0.1",
    .dezimaltrenner = '.',
    .datenart = "Kiwo",
    .vz = 2017,
    .startYear = 2017,
    .appVersion = "2017",
    .anwendung = "tavo",
    .version = "7.0",
    .vzBasiert = true,
    .qXMLRootElementName = "Kiwo",
    .anhaengeVersion = "1",
    .anhaengeNamespace = "http://example.org/varnek/anhaenge/v1",
    .q47dv = true,
};

/// The one form, within which all containers and fields lie.
inline constexpr std::string_view formName = "Anmeldungssteuern";

/// The elements directly within the form, in the order of the schema.
inline constexpr std::string_view formElements[] = {"DatenLieferant", "Erstellungsdatum", "Steuerfall"};

/// None of them repeats.
inline constexpr varnekrules_54_0::MetaContainerDefinition containerDefinitionen[] = {
    {"/Anmeldungssteuern"},
    {"/Anmeldungssteuern/DatenLieferant"},
    {"/Anmeldungssteuern/Steuerfall"},
    {"/Anmeldungssteuern/Steuerfall/Berater"},
    {"/Anmeldungssteuern/Steuerfall/Mandant"},
    {"/Anmeldungssteuern/Steuerfall/Unternehmer"},
    {"/Anmeldungssteuern/Steuerfall/Lohnsteueranmeldung"},
};

/// The fields, in the order of their numbers. See fields.cpp.
extern const std::span<const varnekrules_54_0::MetaFeldDefinition> feldDefinitionen;

/// The legal characters, as ascending pairs of first and last.
inline constexpr char32_t zeichensatz[] = {
    // clang-format off
    U'\n', U'\n',
    U'\r', U'\r',
    U' ', U'~',
    U'¡', U'£',
    U'¥', U'¥',
    U'§', U'§',
    U'ª', U'¬',
    U'®', U'³',
    U'µ', U'µ',
    U'¹', U'»',
    U'¿', U'ÿ',
    U'Œ', U'œ',
    U'Š', U'š',
    U'Ÿ', U'Ÿ',
    U'Ž', U'ž',
    U'€', U'€',
    // clang-format on
};

}  // namespace tavo_kiwo_2017
