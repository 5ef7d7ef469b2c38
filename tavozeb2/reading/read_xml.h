#pragma once

#include <cstddef>
#include <string_view>

#include "host/api/plugin_host.h"
#include "rules/meta/xml/xml_reader.h"
#include "tavozeb2/data/zeb_daten.h"
#include "util/result_codes.h"

namespace tavo::zeb2 {

/// What kind of block a payload becomes.
enum class ReadMode {
    Plain,       ///< A `ZEBDaten`; aliases and RABE data are dropped.
    Erklaerung,  ///< A `ZEBEErklDaten`, which keeps the RABE data, and the aliases as private Kennnummern.
};

/// Reads the content of one "Nutzdaten" element into `block`, and describes a failure in the log. `number` counts the
/// blocks from 1. The payload is a part of a request that the envelope's pass has read whole, and so holds no more
/// namespace declarations or prefixed attributes than that pass allows; it is read by the rules of the request's
/// `version`.
ResultCode readXml(iface::PluginHost& host, std::string_view payload, rules::XmlVersion version, std::size_t number,
                   const rules::IXMLReader& reader, ZEBDaten& block, ReadMode mode);

}  // namespace tavo::zeb2
