/*
 * Loads the built plug-in as a host would and checks its outer surface: the symbols it exports,
 * how loading behaves after a refusal and beside a loaded library, and what its registered
 * services answer. The plain tests create their own Host, since they are about loading itself,
 * while the `Services` tests use the one of the fixture. The schema test goes furthest: it writes
 * the schemas the resolver hands out into a folder tree and lets xmllint judge sound and broken
 * returns by them.
 */
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/standin/schemas.h"
#include "tests/host/plugin_fixture.h"

namespace tavo::standin::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

TEST(BuiltLibrary, ExportsItsEntryPointsAndNothingElse) {
    // Demangled C++ functions come with their parameter list, C functions as the bare name.
    // Cutting at the first parenthesis makes both comparable; without one, find() gives npos and
    // substr() keeps the whole line.
    std::istringstream listing(
        Workspace().run("nm --dynamic --defined-only --demangle --just-symbols '" KIWO_PLUGIN "'").out);
    std::vector<std::string> exports;
    for (std::string symbol; std::getline(listing, symbol);) {
        exports.push_back(symbol.substr(0, symbol.find('(')));
    }
    EXPECT_THAT(exports, UnorderedElementsAre("tavo_plugin2_initialize", "tavo_plugin_get_types",
                                              "tavo_plugin_get_dataprocessing_service_kiwo",
                                              "tavo_plugin_get_processinginformation_service_kiwo",
                                              "tavo_plugin_get_schema_resolver_service_kiwo",
                                              "tavo_plugin_get_selectlistservice_kiwo",
                                              "tavo_kiwo_2017::ErzeugeTZValidator_tavo_kiwo_2017",
                                              "tavo_kiwo_2017::ReleaseTZValidator_tavo_kiwo_2017"));
}

TEST(BuiltLibrary, CanBeLoadedAfterAnotherWasRefused) {
    // The refused file is no library at all. The load after it must succeed, so a failed attempt
    // may leave nothing behind that blocks the next.
    EXPECT_THROW(Host("README.md", {}), std::runtime_error);

    const Host host(KIWO_PLUGIN, {.makeFileSystemObject = nullptr});
    Request request(example("march-2017"));
    Results results;
    EXPECT_EQ(host.check(request, Definitions(), results).code, TAVO_OK);
    // The first host is still alive here, and a second one beside it is refused with another
    // exception type than a file that cannot be loaded.
    EXPECT_THROW(Host(KIWO_PLUGIN, {}), std::logic_error);
}

using Services = PluginTest;

TEST_F(Services, AreRegisteredAndAnswer) {
    using iface::ServiceId;
    std::vector<ServiceId> ids;
    for (const Registration::Service& service : host.registration().services) {
        ids.push_back(service.id);
        EXPECT_EQ(service.dataTypeKey, "Kiwo_2017");
    }
    // ElementsAre compares the order too, so registering the same services in another order fails.
    EXPECT_THAT(ids, ElementsAre(ServiceId::SelectList, ServiceId::ProcessingInfo, ServiceId::SchemaResolver,
                                 ServiceId::DataProcessing));
    EXPECT_THAT(host.registration().types, ElementsAre(2));
    EXPECT_EQ(host.processingInfo().getValue("verfahren"), "VarnekAnmeldung");
    EXPECT_THAT(schemaNames(host.schemaResolver()), ElementsAre("varnek11_Kiwo_201701_extern.xsd", "kiwo_201701.xsd"));

    // The 2017 return has no open enumeration.
    std::string lists;
    // The same call with a text that already holds something answers TAVO_OK, as the next test
    // shows; the empty start is what leads to this code.
    EXPECT_EQ(host.selectList("", lists).code, TAVO_GLOBAL_KEINE_DATEN_VORHANDEN);
}

TEST_F(Services, CountATextThatHeldSomethingBeforeAsASelectList) {
    // Neither the whole return nor its field Kz09 has an open enumeration, so nothing is appended; the text is not
    // empty all the same.
    for (const char* field : {"", "/Anmeldungssteuern/Steuerfall/Lohnsteueranmeldung/Kz09"}) {
        std::string lists = "earlier";
        EXPECT_EQ(host.selectList(field, lists).code, TAVO_OK) << field;
        EXPECT_EQ(lists, "earlier") << field;
    }
    std::string lists = "earlier";
    // A field the return does not know is refused even though the text is not empty, and the text
    // stays untouched.
    EXPECT_EQ(host.selectList("/Anmeldungssteuern/Kz99", lists).code, TAVO_GLOBAL_KEINE_DATEN_VORHANDEN);
    EXPECT_EQ(lists, "earlier");
}

TEST_F(Services, HandOutSchemasThatAcceptTheExamplesAndRefuseBrokenReturns) {
    // The main schema looks for the host's own three folders up.
    const iface::ISchemaResolverService& resolver = host.schemaResolver();
    for (const std::string& name : schemaNames(resolver)) {
        // Three folders up from Anmeldung/Kiwo/Schema is the workspace itself, so the host's
        // schemas must go to VarnekBasisSchema/Schema directly below it. Another depth would break
        // the relative imports.
        workspace.write("Anmeldung/Kiwo/Schema/" + name, inflateSchema(resolver, name).value());
    }
    for (const std::string name : {"th000011_extern.xsd", "ndh000011.xsd"}) {
        workspace.write("VarnekBasisSchema/Schema/" + name, readFile("host/standin/basis_schemas/" + name));
    }
    const std::string xmllint =
        "xmllint --noout --nonet --schema $W/Anmeldung/Kiwo/Schema/" + resolver.getMainSchemaName().value();

    // The sound examples come first: they show that the schemas load and accept, so that a refusal
    // below is owed to the one replaced text.
    const Finished examples = workspace.run(xmllint + " examples/*.xml");
    EXPECT_EQ(examples.status, 0) << examples.err;

    const struct {
        const char* from;
        const char* to;
        const char* named;
    } faults[] = {
        {"<Kz86>12</Kz86>", "", "Missing child element"},
        {"1234.50", "1234,50", "Kz42"},
        {"<Zeitraum>03", "<Zeitraum>13", "Zeitraum"},
        {"version=\"201701\"", "version=\"201601\"", "version"},
    };
    for (const auto& fault : faults) {
        // Every fault starts from the unbroken example, so faults do not add up.
        workspace.write("broken.xml", replaced(example("march-2017"), fault.from, fault.to));
        const Finished broken = workspace.run(xmllint + " $W/broken.xml");
        // xmllint ends with 3 for a document that does not validate; a schema it cannot compile or
        // a file it cannot parse gives another status.
        EXPECT_EQ(broken.status, 3) << fault.named;
        EXPECT_THAT(broken.err, HasSubstr(fault.named));
    }
}

}  // namespace
}  // namespace tavo::standin::test
