#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/host/plugin_fixture.h"

namespace tavo::standin::test {
namespace {

using nlohmann::json;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class KiwoHost : public testing::Test {
protected:
    Finished run(const std::string& arguments) const { return workspace.run("'" KIWO_HOST_PROGRAM "' " + arguments); }

    Workspace workspace;
};

TEST_F(KiwoHost, AnswersWithAStatusAndWords) {
    const std::string definitions = readFile("host/standin/definitions.json");
    workspace.write("other.json", replaced(definitions, "[91, 92]", "[91], \"factors\": [1,1,1,1,1,1,1,1,1,1,1,1]"));
    workspace.write("empty", "");

    const std::string check = "check examples/march-2017.xml ";
    const std::string print = "print examples/march-2017.xml ";
    const struct {
        std::string arguments;
        int status;
        std::string out;
        std::string err;
    } cases[] = {
        {check, 0, "passed: TAVO_OK (0)\n", ""},
        {check + "--rules period --test-case --test-date 20170315120000", 0, "ticket 1: hint 150085078 at /", ""},
        {check + "--log-level 1", 0, "TAVO_OK", "[debug] ZEB  "},
        {check + "--manufacturer-id 54321", 1, "ticket 1: message 89: Die angegebenen", ""},
        {check + "--definitions $W/other.json", 1, "rejected: TAVO_GLOBAL_PRUEF_FEHLER (610001002)\n", ""},
        {check + "--test-date 20170315120000", 3, "failed: TAVO_GLOBAL_ECHTFALL_NICHT_ERLAUBT", "Echtfall"},
        {check + ">/dev/full", 3, "", "cannot write"},
        {"check README.md", 3, "TAVO_IO_PARSE_FEHLER", "Zeile 1"},
        {print + "--pdf $W/a.pdf --template examples/mistakes.xml", 3, "TAVO_PRINT_", "its root is <Varnek>"},
        {"info", 0, "Druckvorlage-Information: 2017_kiwo.xml*7.0", ""},
        {"schema kiwo_201701.xsd", 0, readFile("tavozeb2/kiwo/schemas/kiwo_201701.xsd"), ""},
        {"lists", 3, "", "TAVO_GLOBAL_KEINE_DATEN_VORHANDEN"},
        {"check --help", 0, "--manufacturer-id", ""},

        {"", 2, "", "A command is required"},
        {"chek", 2, "", "chek"},
        {"check", 2, "", "FILE"},
        {"check missing.xml", 2, "", "cannot read 'missing.xml'"},
        {"check examples", 2, "", "cannot read 'examples'"},
        {check + "--rules some", 2, "", "--rules"},
        {check + "--log-level 5", 2, "", "--log-level"},
        {check + "--test-date 2017", 2, "", "YYYYMMDDhhmmss"},
        {check + "--definitions README.md", 2, "", "invalid definitions"},
        {check + "--plugin README.md", 2, "", "cannot load the plug-in"},
        {print, 2, "", "--pdf"},
        {print + "--pdf $W/a.pdf --template missing.xml", 2, "", "cannot read 'missing.xml'"},
        {print + "--pdf $W/a.pdf --template $W/empty", 2, "", "is empty"},
        {"schema other.xsd", 2, "", "no schema 'other.xsd'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        const Finished finished = run(c.arguments);
        EXPECT_EQ(finished.status, c.status);
        EXPECT_THAT(finished.out, HasSubstr(c.out));
        EXPECT_THAT(finished.err, HasSubstr(c.err));
        EXPECT_EQ(finished.out.empty(), c.out.empty()) << finished.out;
        EXPECT_EQ(finished.err.empty(), c.err.empty()) << finished.err;
    }
}

TEST_F(KiwoHost, WritesExactlyOneJsonObject) {
    workspace.write("wrong.xml", replaced(example("march-2017"), "1506.65", "1.00"));
    const Finished rejected = run("check --json --log-level 0 --manufacturer-id 54321 $W/wrong.xml");
    EXPECT_EQ(rejected.status, 1);
    EXPECT_EQ(json::parse(rejected.out), json::parse(R"json({
        "code": 610001002, "name": "TAVO_GLOBAL_PRUEF_FEHLER", "receiver": {"id": "L", "value": "BY"},
        "findings": [
          {"kind": "error", "ticket": "1", "id": "150085067",
           "rule": "/Anmeldungssteuern/Steuerfall/Lohnsteueranmeldung/Kiwo_Kz83_Summenplausi",
           "field": "/Anmeldungssteuern[1]/Steuerfall[1]/Lohnsteueranmeldung[1]/Kz83[1]",
           "text": "Der angegebene Gesamtbetrag stimmt rechnerisch nicht mit den Einzelbeträgen überein."},
          {"kind": "message", "ticket": "1", "id": "89", "rule": "", "field": "", "text":
 "Die angegebenen Identifikationsnummern des Softwareherstellers in Vorsatz und Kz 09 (Satz2) unterscheiden sich."}]
    })json"));

    const Finished failed = run("check --json README.md");
    EXPECT_EQ(failed.status, 3);
    EXPECT_EQ(json::parse(failed.out), json::parse(R"({"code": 610301006, "name": "TAVO_IO_PARSE_FEHLER",
                                                       "receiver": {"id": "", "value": ""}, "findings": []})"));
}

TEST_F(KiwoHost, KeepsTheControlCharactersOfARequestFromTheTerminal) {
    // XML 1.1 admits them as references.
    const std::string xml = replaced(example("several-employers"), "version=\"1.0\"", "version=\"1.1\"");
    const std::string ticket = "<NutzdatenTicket>&#x1b;[2J&#x0A;X</NutzdatenTicket>";
    workspace.write("escape.xml", replaced(replaced(xml, "<NutzdatenTicket>1</NutzdatenTicket>", ticket),
                                           "<NutzdatenTicket>2</NutzdatenTicket>", ticket));
    const Finished finished = run("check $W/escape.xml");
    EXPECT_EQ(finished.status, 3);
    EXPECT_EQ(finished.err, "[error] Nutzdatenticket  [2J X kommt mehrfach vor\n");
    EXPECT_THAT(finished.out, HasSubstr("TAVO_GLOBAL_NUTZDATENTICKETS_NICHT_EINDEUTIG"));
}

TEST_F(KiwoHost, ReadsALongRequestFromAPipe) {
    workspace.write("long.xml", example("march-2017") + "<!--" + std::string(100'000, 'x') + "-->");
    EXPECT_EQ(workspace.run("cat $W/long.xml | '" KIWO_HOST_PROGRAM "' check /dev/stdin").status, 0);
}

TEST_F(KiwoHost, TakesNoLibraryFromTheFolderThatItRunsIn) {
    // One that the program needs, one that the plug-in needs, and one that both need.
    for (const char* library : {"libz.so.1", "libpcre2-8.so.0", "libstdc++.so.6"}) {
        workspace.write(library, "not a library");
    }
    const Finished finished =
        workspace.run("root=$(pwd) && cd $W && '" KIWO_HOST_PROGRAM "' check \"$root/examples/march-2017.xml\"");
    EXPECT_EQ(finished.status, 0) << finished.err;
}

TEST_F(KiwoHost, NamesTheFilesThatItPrinted) {
    const Finished one =
        run("print examples/march-2017.xml --pdf $W/march.pdf --rules all --test-case "
            "--test-date 20170315120000");
    EXPECT_EQ(one.status, 0);
    EXPECT_THAT(one.out, HasSubstr("wrote " + workspace.path("march.pdf") + "\npassed with hints"));
    EXPECT_EQ(one.err, "");

    workspace.write("own.xml", replaced(readFile("tavozeb2/print/2017_kiwo.xml"), "Verbleiben", "Es verbleiben"));
    const Finished several =
        run("print examples/several-employers.xml --pdf $W/%t.pdf --json --preview --template $W/own.xml");
    EXPECT_THAT(json::parse(several.out).at("pdfs").get<std::vector<std::string>>(),
                ElementsAre(workspace.path("1.pdf"), workspace.path("2.pdf"), workspace.path("3.pdf")));
    EXPECT_THAT(
        workspace.textOfPdf(workspace.path("3.pdf")),
        AllOf(HasSubstr("Es verbleiben 48 61.250,00"), HasSubstr("*** Vorschau ***"), Not(HasSubstr("Testfall"))));
}

TEST_F(KiwoHost, FindsItsPluginWhenInstalledAndMoved) {
    const Finished installed = workspace.run(KIWO_INSTALL_COMMAND " --prefix $W/first && mv $W/first $W/moved");
    ASSERT_EQ(installed.status, 0) << installed.err;
    const std::string check = "$W/moved/bin/kiwo-host check examples/march-2017.xml";
    EXPECT_EQ(workspace.run(check).status, 0);
    EXPECT_EQ(workspace.run("cmp $W/moved/include/kiwo/host/api/services.h host/api/services.h").status, 0);

    // It was not the plug-in of the build tree that answered.
    EXPECT_THAT(workspace.run("rm $W/moved/lib/libkiwo_2017.so && " + check).err, HasSubstr("cannot load the plug-in"));
}

}  // namespace
}  // namespace tavo::standin::test
