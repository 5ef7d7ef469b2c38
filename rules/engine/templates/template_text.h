#pragma once

#include <string_view>

#include "rules/engine/templates/identifier_template.h"

// The text form of templates, as messages use it:
//
//     name "@" usb-range { "@" index-range } [ "->" column ] [ "#" ( quoted-key | key-field-template ) ]
namespace varnekrules_54_0 {

/// Stands between a field and a column of its enumeration.
inline constexpr std::string_view columnMarker = "->";

/// The name counts as a path, whatever it looks like. Throws `std::runtime_error` when the USB range is missing, and
/// what `parseIndexRange` throws.
IdentifierTemplate parseIdentifierTemplate(std::string_view text);

/// Reads "7", "1-3", "e" for `enclosingIndex`, and the markers "-2", "-4" and "-6".
/// Throws `boost::bad_lexical_cast` for anything else.
LayerSpec parseIndexRange(std::string_view text);

}  // namespace varnekrules_54_0
