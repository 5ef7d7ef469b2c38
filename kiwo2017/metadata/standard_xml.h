#pragma once

#include "kiwo2017/metadata/schema_abbildung.h"
#include "rules/meta/xml/sxml_reader.h"
#include "rules/meta/xml/sxml_writer.h"

namespace tavo_kiwo_2017 {

/// The runtime's reader of standard XML, over the return's element table. Borrows the metadata.
class SXMLReader_tavo_kiwo_2017 final : public varnekrules_54_0::SXMLReader {
public:
    explicit SXMLReader_tavo_kiwo_2017(const varnekrules_54_0::IMetaDatenartVZApp& metadaten)
        : SXMLReader(metadaten, schemaAbbildung()) {}
};

/// The runtime's writer of standard XML, over the return's element table. Borrows the metadata.
class SXMLWriter_tavo_kiwo_2017 final : public varnekrules_54_0::SXMLWriter {
public:
    explicit SXMLWriter_tavo_kiwo_2017(const varnekrules_54_0::IMetaDatenartVZApp& metadaten)
        : SXMLWriter(metadaten, schemaAbbildung()) {}
};

}  // namespace tavo_kiwo_2017
