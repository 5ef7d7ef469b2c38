#pragma once

#include <string_view>

namespace tavo::zeb2 {

/// The namespace of version 11 of the declaration XML.
inline constexpr std::string_view declarationNamespaceV11 = "http://example.org/varnekxml/schema/v11";

/// The namespace of the select-list service's answer.
inline constexpr std::string_view selectListNamespace = "http://example.org/TavoXML/1.0/TavoGetAuswahlListen";

}  // namespace tavo::zeb2
