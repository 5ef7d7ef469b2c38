#pragma once

#include <string>
#include <string_view>

// Some data types have "." and ":" in their names, which their generated code and metadata spell "__pt" and "__co".
// The adapters of this folder translate between the host's names and these substitutes.

namespace varnekrules_54_0 {

/// A data type that carries this annotation, whatever its text, needs the adapters.
inline constexpr std::string_view ersatzzeichenAnnotation = "_Cpp_point_colon_instead_substitute";

/// "a.b:c" becomes "a__ptb__coc".
std::string toErsatzzeichen(std::string_view name);

/// "a__ptb__coc" becomes "a.b:c".
std::string toPunktDoppelpunkt(std::string_view name);

}  // namespace varnekrules_54_0
