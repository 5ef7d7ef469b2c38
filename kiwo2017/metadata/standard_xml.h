#pragma once

#include <map>
#include <string>
#include <string_view>

#include "kiwo2017/metadata/schema_abbildung.h"
#include "rules/meta/xml/sxml_reader.h"
#include "rules/meta/xml/sxml_writer.h"

namespace tavo_kiwo_2017 {

/// The runtime's reader of standard XML, over the return's element table. Borrows the metadata.
class SXMLReader_tavo_kiwo_2017 final : public varnekrules_54_0::IXMLReader {
public:
    explicit SXMLReader_tavo_kiwo_2017(const varnekrules_54_0::IMetaDatenartVZApp& metadaten)
        : reader_(metadaten, schemaAbbildung()) {}

    void read(std::string_view xml, varnekrules_54_0::XmlVersion version,
              const varnekrules_54_0::XMLReaderErgebnis& ergebnis, varnekrules_54_0::ILogger& logger,
              varnekrules_54_0::XMLFehlerListe& fehler) const override {
        reader_.read(xml, version, ergebnis, logger, fehler);
    }

private:
    varnekrules_54_0::SXMLReader reader_;
};

/// The runtime's writer of standard XML, over the return's element table. Borrows the metadata.
class SXMLWriter_tavo_kiwo_2017 final : public varnekrules_54_0::IXMLWriter {
public:
    explicit SXMLWriter_tavo_kiwo_2017(const varnekrules_54_0::IMetaDatenartVZApp& metadaten)
        : writer_(metadaten, schemaAbbildung()) {}

    /// Passes the rest on, but no aliases, which the runtime's writer does not read.
    std::string write(const varnekrules_54_0::IDaten& daten, const std::map<std::string, std::string>& zusatzdaten,
                      const varnekrules_54_0::IDaten* /*aliase*/, const varnekrules_54_0::XMLWriterModus& modus,
                      varnekrules_54_0::ILogger* logger) const override {
        return writer_.write(daten, zusatzdaten, nullptr, modus, logger);
    }

private:
    varnekrules_54_0::SXMLWriter writer_;
};

}  // namespace tavo_kiwo_2017
