#pragma once

#include "rules/meta/xml/schema_abbildung.h"
#include "rules/meta/xml/xml_writer.h"

namespace varnekrules_54_0 {

class IMetaDatenartVZApp;

/// Writes standard schema XML in the order of an element table: pretty-printed, without an XML declaration.
///
/// It keeps nothing of a write and no Xerces object, so it may serve several threads at once and outlive Xerces.
class SXMLWriter : public IXMLWriter {
public:
    /// Both must outlive the writer; neither is looked at before a write.
    SXMLWriter(const IMetaDatenartVZApp& metadaten, SchemaAbbildung abbildung)
        : metadaten_(metadaten), abbildung_(abbildung) {}

    /// Leaves out empty values and transient fields, and writes empty elements for missing lower instances. A key of
    /// the extra data is a whole schema path or the name of its last step, such as "@version".
    ///
    /// Throws `std::invalid_argument` for any but the default mode and for a value or key that has no place in the
    /// schema; `std::out_of_range` for an identifier with too few indices and for a table without a row for every
    /// step; and `std::runtime_error` when a text cannot be written as XML.
    std::string write(const IDaten& daten, const std::map<std::string, std::string>& zusatzdaten, const IDaten* aliase,
                      const XMLWriterModus& modus, ILogger* logger) const override;

private:
    const IMetaDatenartVZApp& metadaten_;
    SchemaAbbildung abbildung_;
};

}  // namespace varnekrules_54_0
