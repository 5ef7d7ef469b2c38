/*
 * Builds the return's metadata from the constant tables and answers identifying keys straight from
 * the data type's definition. The constructor hands the tables to the base class, then adds what
 * the base does not receive there: the writer, the reader and the legal characters.
 */
#include "kiwo2017/metadata/meta.h"

#include <stdexcept>

#include "kiwo2017/metadata/standard_xml.h"
#include "kiwo2017/metadata/tables.h"
#include "rules/meta/keys.h"

namespace tavo_kiwo_2017 {

const Meta_tavo_kiwo_2017& Meta_tavo_kiwo_2017::instance() {
    static const Meta_tavo_kiwo_2017 meta;
    return meta;
}

Meta_tavo_kiwo_2017::Meta_tavo_kiwo_2017()
    : MetaDatenartVZApp(datenartDefinition, feldDefinitionen, containerDefinitionen) {
    // Writer and reader borrow this object while it is still being constructed, so they must not
    // outlive it.
    setXMLWriter(std::make_unique<SXMLWriter_tavo_kiwo_2017>(*this));
    setXMLReader(std::make_unique<SXMLReader_tavo_kiwo_2017>(*this));
    getMetaDataValidierung().setZeichensatz(zeichensatz);
}

boost::any getDatenartWert(std::string_view key) {
    namespace keys = varnekrules_54_0::keys::datenart;
    const auto& definition = datenartDefinition;
    // Texts are wrapped as `std::string`, so a caller must cast to exactly that type; `vz` too
    // comes back as text, "2017".
    const std::pair<std::string_view, boost::any> answers[] = {
        {keys::datenart, std::string(definition.datenart)},
        {keys::appVersion, std::string(definition.appVersion)},
        {keys::version, std::string(definition.version)},
        {keys::anwendung, std::string(definition.anwendung)},
        {keys::branchUrsprung, std::string(definition.branchUrsprung)},
        {keys::dezimaltrenner, definition.dezimaltrenner},
        {keys::vzBasiert, definition.vzBasiert},
        {keys::q47dv, definition.q47dv},
        {keys::vz, std::to_string(definition.vz)},
    };
    for (const auto& [known, value] : answers) {
        if (known == key) {
            return value;
        }
    }
    throw std::runtime_error("Der Schlüssel wird nicht unterstützt!");
}

}  // namespace tavo_kiwo_2017
