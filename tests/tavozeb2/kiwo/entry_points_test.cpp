/*
 * Calls the exported functions of the Kiwo plugin as a host would: registering its services,
 * creating each one from a host handle and asking it for its data. A factory takes over the raw
 * handle it is given, so the tests release a new handle into it and count the live ones once the
 * service is gone. The remaining tests look at the plugin properties and unpack the schemas that
 * the resolver delivers.
 */
#include "tavozeb2/kiwo/entry_points.h"

#include <zlib.h>

#include "tavozeb2/kiwo/plugin_properties.h"
#include "tests/tavozeb2/frame_fixture.h"

namespace tavo::zeb2 {
namespace {

using EntryPoints = FrameTest;

std::string inflated(const iface::CompressedSchema& schema) {
    // zlib writes into a buffer that must already have its full size, so plainSize has to be right
    // before anything is unpacked.
    std::string plain(schema.plainSize, '\0');
    // Holds the room in the buffer before the call and the number of bytes written after it. A
    // plainSize that is too small fails the Z_OK check, one that is too large the size check
    // below.
    uLongf size = plain.size();
    EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(plain.data()), &size,
                         reinterpret_cast<const Bytef*>(schema.data.data()), schema.data.size()),
              Z_OK);
    EXPECT_EQ(size, plain.size());
    return plain;
}

TEST_F(EntryPoints, RegisterFourServices) {
    ASSERT_TRUE(kiwo::tavo_plugin2_initialize(&host));
    EXPECT_THAT(host.versions, ElementsAre("43, 2, 4, 0", "2025, 43, 2, 4", "42.0.0.0"));

    const iface::VersionInfo common = {{"Datenart", "Kiwo"},
                                       {"Label-Information", "7.0"},
                                       {"Veranlagungszeitraum", "2017"},
                                       {"ZEB Runtime-Version", "54_0"}};
    iface::VersionInfo extended = common;
    // These two entries are expected for the data processing service alone; the other three
    // register the common ones.
    extended.insert({{"ZEB Paketbezeichnung", ""}, {"Druckvorlage-Information", "2017_kiwo.xml*7.0"}});
    const auto service = [](int id, const char* exportName, const iface::VersionInfo& info) {
        return testing::FieldsAre(static_cast<iface::ServiceId>(id), exportName, "Kiwo_2017", info);
    };
    // ElementsAre also fixes the order of registration: 1, 4, 7, 2.
    EXPECT_THAT(host.registrations,
                ElementsAre(service(1, "tavo_plugin_get_selectlistservice_kiwo", common),
                            service(4, "tavo_plugin_get_processinginformation_service_kiwo", common),
                            service(7, "tavo_plugin_get_schema_resolver_service_kiwo", common),
                            service(2, "tavo_plugin_get_dataprocessing_service_kiwo", extended)));

    // The 9 is there beforehand to show that the call appends its type and keeps what the list
    // holds.
    std::vector<int> types{9};
    kiwo::tavo_plugin_get_types(&types);
    EXPECT_THAT(types, ElementsAre(9, 2));
}

TEST_F(EntryPoints, AServiceOwnsItsHandle) {
    // After release nothing in the test deletes the handle; the service has to, or liveHandles
    // stays above 0.
    iface::PluginHost* handle = host.newHandle().release();
    std::unique_ptr<iface::ISelectListService> service(kiwo::tavo_plugin_get_selectlistservice_kiwo(handle));
    EXPECT_EQ(&service->getHost(), handle);

    std::string lists;
    EXPECT_EQ(service->getSelectList("", lists), TAVO_GLOBAL_KEINE_DATEN_VORHANDEN);
    // Destroyed by hand, so that the count can be read while the test still runs.
    service.reset();
    EXPECT_EQ(host.liveHandles, 0);
}

TEST_F(EntryPoints, EveryServiceDeletesItsHandle) {
    // The factories return different service types. auto* accepts each of them, and the common
    // base IPluginService then holds the result.
    const auto expectOwnership = [this](auto* factory, const char* kind) {
        iface::PluginHost* handle = host.newHandle().release();
        std::unique_ptr<iface::IPluginService> service(factory(handle));
        EXPECT_EQ(&service->getHost(), handle) << kind;
        service.reset();
        EXPECT_EQ(host.liveHandles, 0) << kind;
    };
    expectOwnership(&kiwo::tavo_plugin_get_processinginformation_service_kiwo, "processing info");
    expectOwnership(&kiwo::tavo_plugin_get_schema_resolver_service_kiwo, "schema resolver");
    expectOwnership(&kiwo::tavo_plugin_get_dataprocessing_service_kiwo, "data processing");
}

TEST_F(EntryPoints, ThePropertiesCannotBeOverridden) {
    const std::unique_ptr<iface::IProcessingInfoService> service(
        kiwo::tavo_plugin_get_processinginformation_service_kiwo(host.newHandle().release()));
    // datenArt is built in, so this write has no effect, while the unknown key neu is stored and
    // can be read back.
    service->setValue("datenArt", "X");
    service->setValue("neu", "X");
    EXPECT_EQ(service->getValue("datenArt"), "Kiwo");
    EXPECT_EQ(service->getValue("allowMultipleData"), "4294967295");
    EXPECT_EQ(service->getValue("neu"), "X");
    // A key without a value gives nullopt, not an empty text.
    EXPECT_EQ(service->getValue("validReceiver"), std::nullopt);

    EXPECT_THAT(
        kiwo::pluginProperties(),
        ElementsAre(Pair("isBetaVersion", "false"), Pair("verfahren", "VarnekAnmeldung"), Pair("datenArt", "Kiwo"),
                    Pair("allowNonAuthenticatedTransmission", "false"), Pair("allowAuthenticatedTransmission", "true"),
                    Pair("allowPrinting", "true"), Pair("allowMultipleData", "4294967295")));
    // The passed "true" loses against the built-in "false", whereas the key a comes through
    // unchanged.
    EXPECT_THAT(kiwo::buildPluginProperties({{"a", "1"}, {"isBetaVersion", "true"}}),
                ElementsAre(Pair("isBetaVersion", "false"), Pair("a", "1")));
}

TEST_F(EntryPoints, TheSchemasComeCompressed) {
    const std::unique_ptr<iface::ISchemaResolverService> service(
        kiwo::tavo_plugin_get_schema_resolver_service_kiwo(host.newHandle().release()));
    EXPECT_EQ(service->getVersionLabel(), "Kiwo (7.0-43.2-1)");
    EXPECT_EQ(service->getSecondarySchemaName(), std::nullopt);
    // The main schema refers to ./kiwo_201701.xsd, and the resolver must hand out the second
    // schema under that file name.
    EXPECT_THAT(inflated(service->getSchema(service->getMainSchemaName().value()).value()),
                testing::HasSubstr(R"(schemaLocation="./kiwo_201701.xsd")"));
    EXPECT_THAT(inflated(service->getSchema("kiwo_201701.xsd").value()),
                testing::HasSubstr(R"(name="Anmeldungssteuern")"));
}

}  // namespace
}  // namespace tavo::zeb2
