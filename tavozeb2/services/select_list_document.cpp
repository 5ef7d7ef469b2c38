/*
 * Writes the collected lists as one XML document, in which each field becomes an element with its
 * Feldkennung followed by its values.
 */
#include "tavozeb2/services/select_list_document.h"

#include "util/xml/xml_stream_writer.h"

namespace tavo::zeb2 {
namespace {

constexpr std::string_view selectListNamespace = "http://example.org/TavoXML/1.0/TavoGetAuswahlListen";

}  // namespace

void SelectListDocument::writeTo(std::string& output) const {
    // `getSelectList` takes an empty output as the sign that there is no list, so not even the
    // start of a document may be written.
    if (lists_.empty()) {
        return;
    }
    util::xml::XmlStreamWriter writer(output, "UTF-8", /*layout=*/true);
    writer.setDefaultNamespace(selectListNamespace);
    writer.writeStartDocument();
    writer.writeStartElement("TavoGetAuswahlListen");
    for (const auto& [feldkennung, values] : lists_) {
        writer.writeStartElement("AuswahlListe");
        writer.writeTextElement("Feldkennung", feldkennung);
        // A field without values still gets its "AuswahlListe", with the Feldkennung alone.
        for (const std::string& value : values) {
            writer.writeTextElement("ListenElement", value);
        }
        writer.writeEndElement();
    }
    writer.writeEndDocument();
}

}  // namespace tavo::zeb2
