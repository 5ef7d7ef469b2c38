/*
 * Builds wage tax returns for the tests and runs the validator on them. Values go by unique field
 * name: soundReturn() completes them, contentOf() turns them into nested XML along the field and
 * container tables, and readPayload() has the real reader fill a DatenImpl from that. check()
 * passes the data to one shared validator, and findings() shortens the entries to comparable
 * texts.
 */
#include "tests/kiwo2017/wage_tax_return.h"

#include <gtest/gtest.h>

#include "kiwo2017/metadata/tables.h"
#include "kiwo2017/tz_validator.h"
#include "rules/base/text/field_path.h"
#include "rules/meta/xml/qxml_reader.h"
#include "tests/support/fake_defdaten.h"
#include "tests/support/xml_reading.h"

namespace tavo_kiwo_2017::test {
namespace {

using namespace varnekrules_54_0;

// Names the element after the last step of the path. The content goes in unescaped because it may
// be XML itself, so a value must not contain markup characters.
std::string element(std::string_view path, const std::string& content, const std::string& attributes = {}) {
    const std::string name(lastPathSegment(path));
    return '<' + name + attributes + '>' + content + "</" + name + '>';
}

// Writes the fields directly below the path first, then calls itself for each container there. If
// B is a container, a value 1 for /A/B/F comes out of contentOf("/A") as <B><F>1</F></B>.
std::string contentOf(std::string_view path, const Values& values) {
    std::string xml;
    for (const auto& field : feldDefinitionen) {
        const auto value = values.find(std::string(field.uniqueName));
        if (parentPath(field.pfadName) == path && value != values.end() && !value->second.empty()) {
            xml += element(field.pfadName, value->second);
        }
    }
    for (const auto& child : containerDefinitionen) {
        if (parentPath(child.pfadName) == path) {
            const std::string content = contentOf(child.pfadName, values);
            // A container without any value below it is left out instead of being written as an
            // empty element.
            xml += content.empty() ? content : element(child.pfadName, content);
        }
    }
    return xml;
}

}  // namespace

Values soundReturn(const Values& changes) {
    Values values = changes;
    // insert() leaves existing keys alone, so the changes win over these defaults. An empty text
    // also counts as existing and is dropped later by contentOf().
    values.insert({{"Erstellungsdatum", "20170405"},
                   {"Name_0", "Bäckerei Korn"},
                   {"Strasse", "Mühlweg 3"},
                   {"PLZ_0", "80331"},
                   {"Ort_0", "München"},
                   {"Jahr", "2017"},
                   {"Zeitraum", "03"},
                   {"Steuernummer", taxNumberOf(91)},
                   {"Kz09", "12345"},
                   {"Kz42", "1000.10"},
                   {"Kz48", "1000.10"},
                   {"Kz49", "55.20"},
                   {"Kz83", "1055.30"},
                   {"Kz86", "4"}});
    return values;
}

std::string taxNumberOf(int landNumber) {
    // Land 91 gives 9123045678900, whose first four digits, 9123, are the number that check()
    // registers as 91 * 100 + 23.
    return std::to_string(landNumber) + "23045678900";
}

DatenImpl readPayload(const Values& values) {
    DatenImpl daten;
    varnekrules_54_0::test::RecordingSteering steering;
    LoggerImpl logger;
    XMLFehlerListe fehler;
    const std::string xml =
        element(formName, contentOf("/Anmeldungssteuern", values), R"( art="Kiwo" version="201701")");
    QXMLReader(true).read(xml, XmlVersion::V1_0, {&steering, &daten}, logger, fehler);
    // A reading error fails the calling test here, before incomplete data could be mistaken for
    // the result of a rule.
    EXPECT_TRUE(fehler.empty());
    return daten;
}

std::vector<ErgebnisEintrag> check(const Values& values, const CheckOptions& options) {
    // Built on the first call and used by all later ones.
    static const TZValidator_tavo_kiwo_2017 validator;
    varnekrules_54_0::test::FakeDefdaten defdaten;
    // Registers one number for each Land from 10 to 98, that is 1023 to 9823, to match
    // taxNumberOf().
    for (int land = 10; land < 99; ++land) {
        defdaten.finanzaemter.insert(land * 100 + 23);
    }
    LoggerImpl silent;
    ErgebnisFacade ergebnis;
    // An empty map bypasses the XML altogether, so the rules see data without a single value.
    validator.checkAll(values.empty() ? DatenImpl() : readPayload(values), {}, ergebnis,
                       {.defdaten = &defdaten, .regelart = options.regelart, .referenzZeit = options.today},
                       options.logger != nullptr ? *options.logger : silent);
    return ergebnis.getEintraege();
}

std::vector<std::string> findings(const Values& values, const CheckOptions& options) {
    std::vector<std::string> result;
    for (const ErgebnisEintrag& finding : check(values, options)) {
        // A rule that fails reports under the same id and on the same field as one that finds something.
        EXPECT_FALSE(finding.text.starts_with("Es trat ein Fehler")) << finding.text;
        result.push_back(finding.schluessel + ' ' + std::string(lastPathSegment(finding.identifier.getName())));
    }
    return result;
}

}  // namespace tavo_kiwo_2017::test
