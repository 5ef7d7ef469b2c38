#pragma once

#include <string_view>

namespace tavo::zeb2 {

/// The namespace of version 11 of the declaration XML.
inline constexpr std::string_view declarationNamespaceV11 = "http://example.org/varnekxml/schema/v11";

}  // namespace tavo::zeb2
