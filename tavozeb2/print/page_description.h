#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "host/api/plugin_host.h"
#include "tavozeb2/namespaces.h"

namespace tavo::zeb2::PrintUtils {

/// A print template that lies in the library's constant data as a zlib stream.
struct CompressedTemplate {
    std::string_view bytes;
    std::size_t plainSize = 0;
};

/// The text of a print template.
struct PageDescription {
    std::string text;
    /// False when the built-in template did not inflate; the text is then what came out, filled up with zero bytes.
    bool intact = true;
};

/// The template that the host's settings hold or name the file of; the built-in one when that comes out empty. A
/// setting that is neither XML nor a readable file is itself taken for the template. Throws as `util::fileType` does.
PageDescription getPageDescription(iface::PluginHost& host, std::string_view builtInBytes, std::size_t plainSize);

inline PageDescription getPageDescription(iface::PluginHost& host, const CompressedTemplate& builtIn) {
    return getPageDescription(host, builtIn.bytes, builtIn.plainSize);
}

}  // namespace tavo::zeb2::PrintUtils
