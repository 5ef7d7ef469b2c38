/*
 * Runs the built kiwo-host program through a shell and compares its exit status, standard output
 * and standard error with what a user should see. The tests share one fixture, which gives them a
 * workspace for files and a way to start the program. Many of them walk a table of cases: the
 * arguments go to the shell, and the captured result is matched either whole or in part. Requests,
 * definitions and templates are mostly made by replacing a piece of a valid file, so that one
 * defect at a time is under test. Later tests start the program by other means: behind a pipe,
 * under a memory limit, from another folder, or from an installed tree.
 */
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
using testing::StartsWith;

/// The characters of a UTF-8 text whose characters take one or two bytes each, as those of the examples do.
std::u16string charactersOf(std::string_view utf8) {
    // A byte below 0x80 is a character by itself; any other is taken as the first of two. For "ä",
    // the bytes C3 A4, it gives (0xC3 & 0x1F) << 6 = 0xC0, and with 0xA4 & 0x3F = 0x24 that makes
    // U+00E4. Nothing is checked: a character of three bytes would come out wrong, and the text
    // must not end in the middle of a character, because the second byte is read without a look at
    // the size.
    std::u16string characters;
    for (std::size_t at = 0; at < utf8.size(); ++at) {
        const auto byte = static_cast<unsigned char>(utf8[at]);
        if (byte < 0x80) {
            characters.push_back(byte);
        } else {
            const auto next = static_cast<unsigned char>(utf8[++at]);
            characters.push_back(static_cast<char16_t>((byte & 0x1F) << 6 | (next & 0x3F)));
        }
    }
    return characters;
}

/// A UTF-8 text whose characters lie below U+0100, in ISO-8859-1.
std::string latin1(std::string_view utf8) {
    const std::u16string characters = charactersOf(utf8);
    // Each 16-bit unit is narrowed to one char. Up to U+00FF the value fits and is the ISO-8859-1
    // byte, so U+00E4 becomes E4; above that the high byte would be lost.
    return {characters.begin(), characters.end()};
}

// UTF-16 with the low byte first: "M" becomes 4D 00 and "ä" becomes E4 00. No byte order mark is
// written; a caller that wants one puts FF FE in front.
std::string utf16le(std::string_view utf8) {
    std::string bytes;
    for (const char16_t character : charactersOf(utf8)) {
        // Appends a list of two chars and not a C string, so that the high byte is kept even when
        // it is zero, as it is for every character below U+0100.
        bytes += {static_cast<char>(character & 0xFF), static_cast<char>(character >> 8)};
    }
    return bytes;
}

// GoogleTest builds a new fixture object for each test, so the tests do not share a workspace
// object.
class KiwoHost : public testing::Test {
protected:
    // Only the path of the program is quoted. The arguments reach the shell as they stand, and the
    // cases rely on it: they use $W for the workspace folder, quotes for empty values,
    // redirections such as >/dev/full, and $(printf ...) for control characters.
    Finished run(const std::string& arguments) const { return workspace.run("'" KIWO_HOST_PROGRAM "' " + arguments); }

    Workspace workspace;
};

TEST_F(KiwoHost, AnswersWithAStatusAndWords) {
    const std::string definitions = readFile("host/standin/definitions.json");
    // The request that passes with the built-in definitions is rejected with these, which shows
    // that the file given to --definitions really takes part in the check.
    workspace.write("other.json", replaced(definitions, "[91, 92]", "[91], \"factors\": [1,1,1,1,1,1,1,1,1,1,1,1]"));
    // Serves two cases: as a template without content, and as a plain file where the path of a PDF
    // needs a folder.
    workspace.write("empty", "");

    const std::string check = "check examples/march-2017.xml ";
    const std::string print = "print examples/march-2017.xml ";
    // The statuses told apart here: 0 for success, 1 for a rejected request or a missing select
    // list, 2 for a command line or a file that cannot be used, 3 for output that cannot be
    // written. `out` and `err` are parts of the two streams, and an empty one demands an empty
    // stream. The dates try the calendar as well as the form: 20170229 has eight good digits, but
    // 2017 is no leap year.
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
        {check + ">/dev/full", 3, "", "cannot write"},
        {"check README.md", 1, "rejected: TAVO_IO_PARSE_FEHLER (610301006)\n", "Zeile 1"},
        {print + "--pdf $W/a.pdf --template examples/mistakes.xml", 2, "TAVO_PRINT_", "its root is <Varnek>"},
        {"info", 0, "Druckvorlage-Information: 2017_kiwo.xml*7.0", ""},
        {"schema kiwo_201701.xsd", 0, readFile("tavozeb2/kiwo/schemas/kiwo_201701.xsd"), ""},
        {"lists", 1, "", "kiwo-host: no field has a select list (TAVO_GLOBAL_KEINE_DATEN_VORHANDEN)\n"},
        {"lists /Anmeldungssteuern/Steuerfall/Lohnsteueranmeldung/Kz09", 1, "",
         "no select list of '/Anmeldungssteuern"},
        {"check --help", 0, "--manufacturer-id", ""},

        {"", 2, "", "a command is required; the commands are check, print, info, schema, lists"},
        {"chek examples/march-2017.xml", 2, "",
         "'chek' is no command; the commands are check, print, info, schema, lists"},
        {"check", 2, "", "FILE"},
        {"check missing.xml", 2, "", "cannot read 'missing.xml'"},
        {"check examples", 2, "", "cannot read 'examples'"},
        {check + "--rules some", 2, "", "--rules"},
        {check + "--log-level 5", 2, "", "--log-level"},
        {check + "--test-date 2017", 2, "", "YYYYMMDDhhmmss"},
        {check + "--test-date 20170315120000", 2, "", "--test-date requires --test-case"},
        {check + "--test-case --test-date 20171345000000", 2, "", "--test-date: 20171345000000 has no month 13"},
        {check + "--test-case --test-date 20170229120000", 2, "", "has no day 29"},
        {check + "--test-case --test-date 20170431120000", 2, "", "has no day 31"},
        {check + "--test-case --test-date 20170315240000", 2, "", "no such time of day"},
        {check + "--test-case --test-date 20170315235960", 2, "", "no such time of day"},
        {check + "--definitions README.md", 2, "", "invalid definitions"},
        {check + "--plugin README.md", 2, "", "cannot load the plug-in"},
        {print, 2, "", "--pdf"},
        {print + "--pdf $W/none/a.pdf", 2, "", "--pdf: the folder '" + workspace.path("none") + "' does not exist"},
        {print + "--pdf $W", 2, "", "' is a folder; expected the path of a file in it"},
        {print + "--pdf $W/empty/a.pdf", 2, "", "--pdf: '" + workspace.path("empty") + "' is no folder"},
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
        // Every text contains the empty string, so the two matches above prove nothing where a
        // case expects "". Comparing the emptiness closes that gap: a stray warning beside
        // "passed: TAVO_OK (0)" fails the first case here.
        EXPECT_EQ(finished.out.empty(), c.out.empty()) << finished.out;
        EXPECT_EQ(finished.err.empty(), c.err.empty()) << finished.err;
    }
}

TEST_F(KiwoHost, TellsAMistakeOfTheCommandLineInItsOwnWords) {
    const std::string check = "check examples/march-2017.xml ";
    // `said` is the whole message between the program's name and the closing hint about --help.
    // Unlike the table of the test before, nothing may be left out or added.
    const struct {
        std::string arguments;
        std::string said;
    } cases[] = {
        {check + "extra g.tpl", "unexpected arguments 'extra', 'g.tpl'"},
        {check + "b '' d", "unexpected arguments 'b', an empty value, 'd'"},
        {"--version", "unexpected argument '--version'"},
        {check + "--template g.tpl", "--template belongs to print, not to check"},
        {check + "--preview", "--preview belongs to print, not to check"},
        {"info --json", "--json belongs to check and print, not to info"},
        {check + "--rules ''", "--rules: expected one of all, period, standard, not an empty value"},
        {check + "--rules some", "--rules: expected one of all, period, standard, not 'some'"},
        {check + "--log-level 9", "--log-level: expected one of 0, 1, 2, 3, 4, not '9'"},
        {check + "--rules all --rules period", "--rules is given 2 times; it takes one value"},
        {check + "--json=some", "--json: expected no value, or true or false, not 'some'"},
        {"print examples/march-2017.xml --pdf a.pdf --preview=maybe",
         "--preview: expected no value, or true or false, not 'maybe'"},
        {"print examples/march-2017.xml --pdf a.pdf --pdf b.pdf", "--pdf is given 2 times; it takes one value"},
        {check + "--plugin", "--plugin: expected a value"},
        {"print examples/march-2017.xml --pdf --json", "--pdf: expected a value, not the option --json"},
        {"print examples/march-2017.xml --pdf --help", "--pdf: expected a value, not the option --help"},
        {"print examples/march-2017.xml --template --pdf a.pdf", "--template: expected a value, not the option --pdf"},
        {check + "--manufacturer-id --rules=all", "--manufacturer-id: expected a value, not the option --rules"},
        {"print examples/march-2017.xml --pdf ''", "--pdf: expected a path, not an empty value"},
        {check + "--plugin ''", "--plugin: expected a path, not an empty value"},
        {check + "--definitions ''", "--definitions: expected a path, not an empty value"},
        {"print examples/march-2017.xml --pdf a.pdf --template ''", "--template: expected a path, not an empty value"},
        {check + "--test-case --test-date ''", "--test-date: expected YYYYMMDDhhmmss, not an empty value"},
        {check + "--test-case --test-date 00000101000000",
         "--test-date: 00000101000000 is outside the calendar's years 1400 to 9999"},
        {check + "--test-case --test-date 13991231235959",
         "--test-date: 13991231235959 is outside the calendar's years 1400 to 9999"},
        {"print examples/march-2017.xml --pdf \"$(printf '/no\\033[2Jfolder/a.pdf')\"",
         "--pdf: the folder '/no [2Jfolder' does not exist"},
        {"\"$(printf 'ch\\001ek')\"", "'ch ek' is no command; the commands are check, print, info, schema, lists"},
    };
    // Each case runs twice, the second time with --json put behind the request file: "check
    // examples/march-2017.xml extra g.tpl" becomes "check examples/march-2017.xml --json extra
    // g.tpl".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        // With --json as well: the mistake is told before any check, so nothing is written on standard output.
        const std::string request = "march-2017.xml ";
        // Within this loop `json` is a string and hides the alias for the JSON type.
        for (const std::string json : {"", "--json "}) {
            // Cases that name no request file, such as "--version" or "info --json", have no place
            // for the insertion and run unchanged both times. The blank at the end of `request`
            // matters: the option must come after it, as a word of its own.
            const bool checks = c.arguments.find(request) != std::string::npos;
            const Finished finished = run(checks ? replaced(c.arguments, request, request + json) : c.arguments);
            EXPECT_EQ(finished.status, 2);
            EXPECT_EQ(finished.out, "");
            // Compared whole, so one mistake gives exactly one message and one hint, and no log
            // line comes between them.
            EXPECT_EQ(finished.err, "kiwo-host: " + c.said + "\nRun with --help for more information.\n");
        }
    }
    // The first and the last years of the calendar.
    for (const char* date : {"14000101000000", "99991231235959"}) {
        // Both ends belong to the range. 14000101000000 is one second after 13991231235959, which
        // the table above expects to be refused; a year after 9999 would not fit into the four
        // digits of the form.
        const Finished finished = run(check + "--test-case --test-date " + date);
        EXPECT_EQ(finished.status, 0) << date;
        EXPECT_EQ(finished.err, "") << date;
    }
}

TEST_F(KiwoHost, NamesTheOptionWhoseFileCannotBeUsedAndBlamesTheSystemForAFailedWrite) {
    const std::string print = "print examples/march-2017.xml --pdf $W/a.pdf ";
    const std::string definitions = readFile("host/standin/definitions.json");
    // The file stays valid JSON and only the pattern in it is broken, so the refusal must come
    // from the check of the pattern, which names its place in the definitions, and not from the
    // JSON parser.
    const std::string badPattern = workspace.write("pattern.json", replaced(definitions, "[0-9]{4}0999[0-9]{5}", "["));
    // 1e30 is a good JSON number but far above 2147483647, so the range has to be checked before
    // it is used as an integer.
    const std::string hugeOffice =
        workspace.write("office.json", replaced(definitions, "\"last\": 98", "\"last\": 1e30"));
    const std::string builtIn = readFile("tavozeb2/print/2017_kiwo.xml");
    // Still well-formed XML with the right root element, unlike examples/mistakes.xml and
    // README.md; only a font size of 0 makes it unusable.
    const std::string noSize =
        workspace.write("size.xml", replaced(builtIn, "fontgroesse=\"20\"", "fontgroesse=\"0\""));
    const auto unusableTemplate = [](const std::string& path) {
        return "kiwo-host: --template: '" + path + "' is no print template that the engine can use\n";
    };
    // `out` is the whole of standard output, while `lastLine` is only the end of standard error,
    // since the engine may log lines of its own before it. A path or template that the user can
    // correct gives 2 and a last line that names the option; a write that fails on /dev/full gives
    // 3 and blames no option.
    const struct {
        std::string arguments;
        int status;
        std::string out;
        std::string lastLine;
    } cases[] = {
        {print + "--template examples/mistakes.xml", 2, "failed: TAVO_PRINT_INITIALISIERUNG_FEHLERHAFT (610501007)\n",
         "kiwo-host: --template: 'examples/mistakes.xml' is no print template that the engine can use\n"},
        {print + "--template README.md", 2, "failed: TAVO_PRINT_INITIALISIERUNG_FEHLERHAFT (610501007)\n",
         "kiwo-host: --template: 'README.md' is no print template that the engine can use\n"},
        {print + "--template missing.xml", 2, "",
         "kiwo-host: --template: cannot read 'missing.xml': No such file or directory\n"},
        {"check examples/march-2017.xml --definitions missing.json", 2, "",
         "kiwo-host: --definitions: cannot read 'missing.json': No such file or directory\n"},
        {"check examples/march-2017.xml --definitions " + badPattern, 2, "",
         "kiwo-host: --definitions: invalid definitions: laender[15].refused[0].pattern: the pattern '[' that BY "
         "(Bayern) refuses is no valid pattern: missing terminating ] for character class at offset 1\n"},
        {"check examples/march-2017.xml --definitions " + hugeOffice, 2, "",
         "kiwo-host: --definitions: invalid definitions: offices.last is 1e+30, not a whole number from 0 to "
         "2147483647\n"},
        {print + "--template " + noSize, 2, "failed: TAVO_PRINT_INITIALISIERUNG_FEHLERHAFT (610501007)\n",
         unusableTemplate(noSize)},
        {"check examples/march-2017.xml --plugin README.md", 2, "",
         "kiwo-host: --plugin: cannot load the plug-in: ./README.md: invalid ELF header\n"},
        {"print examples/march-2017.xml --pdf $W/%t/a.pdf", 2,
         "failed: TAVO_PRINT_UNGUELTIGER_DATEI_PFAD (610501004)\n",
         "kiwo-host: --pdf: no PDF can be written at '" + workspace.path("%t/a.pdf") + "'\n"},
        {"print examples/march-2017.xml --pdf /dev/full", 3, "failed: TAVO_PRINT_ABBRUCH_GENERIERUNG (610501010)\n",
         "[error] Aufruf der PDF-Erstellung ist gescheitert, Fehlercode = TAVO_PRINT_ABBRUCH_GENERIERUNG\n"},
        {"check \"$(printf 'no\\001such.xml')\"", 2, "",
         "kiwo-host: cannot read 'no such.xml': No such file or directory\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        const Finished finished = run(c.arguments);
        EXPECT_EQ(finished.status, c.status);
        EXPECT_EQ(finished.out, c.out);
        EXPECT_THAT(finished.err, testing::EndsWith(c.lastLine));
    }
    // The table sees only the end of standard error, and for /dev/full that is the engine's line
    // about the failed PDF. The system's reason stands before it and needs a look of its own.
    // /dev/full is the Linux device on which every write fails for lack of space.
    EXPECT_THAT(run("print examples/march-2017.xml --pdf /dev/full").err,
                HasSubstr("[error] cannot write '/dev/full': No space left on device\n"));
}

TEST_F(KiwoHost, RefusesARequestThatCannotBeReadLikeOneWithErrors) {
    const std::string march = example("march-2017");
    const std::string several = example("several-employers");
    // `name` is looked for on standard output and `reason` on standard error. The binary case
    // gives its length, 16, because a C string would end at its first zero byte. Two cases declare
    // ISO-8859-1: in one the bytes are still UTF-8 and only the declaration is changed, in the
    // other the bytes are converted too. E2 82 is the start of a three-byte character whose last
    // byte is absent.
    const struct {
        const char* what;
        std::string content;
        const char* name;
        const char* reason;
    } cases[] = {
        {"an empty file", "", "TAVO_IO_PARSE_FEHLER", "Die XML-Daten sind leer"},
        {"binary bytes", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "TAVO_IO_PARSE_FEHLER",
         "Das Byte 0x89 ist kein gueltiges UTF-8"},
        {"plain text", "Lohnsteuer M\xc3\xa4rz 2017\n", "TAVO_IO_PARSE_FEHLER", "invalid document structure"},
        {"another encoding", replaced(march, "encoding=\"UTF-8\"", "encoding=\"ISO-8859-1\""), "TAVO_IO_PARSE_FEHLER",
         "ISO-8859-1"},
        {"bytes that are not UTF-8 behind the root element", march + "\xE2\x82", "TAVO_IO_PARSE_FEHLER",
         "in Zeile 62 Spalte 1. Nachricht: \"Das Byte 0xE2 ist kein gueltiges UTF-8\""},
        {"Latin-1 that says so", latin1(replaced(march, "encoding=\"UTF-8\"", "encoding=\"ISO-8859-1\"")),
         "TAVO_IO_PARSE_FEHLER", R"(Falsches Encoding der XML-Daten: "ISO-8859-1". Erwartetes Encoding ist "UTF-8")"},
        {"UTF-16", "\xFF\xFE" + utf16le(march), "TAVO_IO_PARSE_FEHLER",
         R"(Falsches Encoding der XML-Daten in Zeile 1 Spalte 1: "UTF-16". Erwartetes Encoding ist "UTF-8")"},
        {"XML of something else", "<a/>", "TAVO_IO_DATENTEILNOTFOUND", "DatenTeil"},
        {"blocks of two years", replaced(several, "<Jahr>2017</Jahr>", "<Jahr>2016</Jahr>"),
         "TAVO_GLOBAL_ZEITRAEUME_UNEINHEITLICH", "\"2016\" != \"2017\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every pass overwrites the same request.xml, and `write` gives back the path that goes on
        // the command line.
        const Finished finished = run("check " + workspace.write("request.xml", c.content));
        // A file that was read but makes no sense counts as a rejected request, 1; one that cannot
        // be read at all, such as missing.xml above, gives 2.
        EXPECT_EQ(finished.status, 1);
        EXPECT_THAT(finished.out, AllOf(StartsWith("rejected: "), HasSubstr(c.name)));
        EXPECT_THAT(finished.err, HasSubstr(c.reason));
    }
}

TEST_F(KiwoHost, NamesAFileThatDoesNotFitInMemory) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    // The macro returns from the test, so the rest is compiled but does not run in such a build.
    GTEST_SKIP() << "a sanitizer ends the process where memory runs out";
#endif
    // `truncate` only sets the length, so on a file system with sparse files the 4 GiB take up
    // hardly any disk space. 4 × 1024³ is the 4294967296 that the message must name.
    workspace.run("truncate --size 4G $W/huge.xml");
    // The two files run out of memory in different ways. /dev/zero has no size to ask for and
    // never ends, so the message can only say "at least"; the size of huge.xml is known and is
    // told exactly.
    const struct {
        std::string file;
        std::string said;
    } cases[] = {
        {"/dev/zero", "cannot read '/dev/zero', of at least "},
        {"$W/huge.xml", "cannot read '" + workspace.path("huge.xml") + "', of 4294967296 bytes, into memory"},
    };
    for (const auto& c : cases) {
        // `ulimit -v` counts in units of 1024 bytes, so 1500000 allows about 1.5 GB of address
        // space, well below the 4 GiB of huge.xml. The limit holds for that shell and what it
        // starts, not for the test program. Because of the &&, the program does not run at all if
        // the limit cannot be set.
        SCOPED_TRACE(c.file);
        // Less memory than the machine has, so that the test runs out and not the machine.
        const Finished finished = workspace.run("ulimit -v 1500000 && '" KIWO_HOST_PROGRAM "' check " + c.file);
        // An ordinary exit with the status of an unreadable file; a process ended by a signal or
        // an uncaught exception would not give 2.
        EXPECT_EQ(finished.status, 2);
        EXPECT_EQ(finished.out, "");
        EXPECT_THAT(finished.err, AllOf(StartsWith("kiwo-host: " + c.said), HasSubstr("memory")));
    }
}

TEST_F(KiwoHost, WritesExactlyOneJsonObject) {
    // The changed total breaks the rule about the sum, and the foreign manufacturer ID adds a
    // message. One run thus yields findings of both kinds, which must share one object.
    workspace.write("wrong.xml", replaced(example("march-2017"), "1506.65", "1.00"));
    const Finished rejected = run("check --json --log-level 0 --manufacturer-id 54321 $W/wrong.xml");
    EXPECT_EQ(rejected.status, 1);
    // `json::parse` throws when anything but white space follows the first value, so a second
    // object or a stray line of text fails here. The order of the keys does not matter for the
    // comparison, but that of the findings does.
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

    // A request that could not even be parsed still gets the full set of keys, with empty values
    // for the receiver and an empty list of findings, so a reader needs no special case for it.
    const Finished failed = run("check --json README.md");
    EXPECT_EQ(failed.status, 1);
    EXPECT_EQ(json::parse(failed.out), json::parse(R"({"code": 610301006, "name": "TAVO_IO_PARSE_FEHLER",
                                                       "receiver": {"id": "", "value": ""}, "findings": []})"));
}

TEST_F(KiwoHost, KeepsTheControlCharactersOfARequestFromTheTerminal) {
    // XML 1.1 admits them as references.
    const std::string xml = replaced(example("several-employers"), "version=\"1.0\"", "version=\"1.1\"");
    // The references stand for an escape character, which with "[2J" clears a terminal, and for a
    // line feed, which could fake a line of its own in the log.
    const std::string ticket = "<NutzdatenTicket>&#x1b;[2J&#x0A;X</NutzdatenTicket>";
    // Two tickets get the same value on purpose: the error about duplicates quotes the ticket, and
    // so carries its control characters to standard error.
    workspace.write("escape.xml", replaced(replaced(xml, "<NutzdatenTicket>1</NutzdatenTicket>", ticket),
                                           "<NutzdatenTicket>2</NutzdatenTicket>", ticket));
    const Finished finished = run("check $W/escape.xml");
    EXPECT_EQ(finished.status, 1);
    // Each control character has become one blank. Of the two blanks before "[2J" the first
    // belongs to the sentence and the second was the escape character; the blank before "X" was
    // the line feed.
    EXPECT_EQ(finished.err, "[error] Nutzdatenticket  [2J X kommt mehrfach vor\n");
    EXPECT_THAT(finished.out, HasSubstr("TAVO_GLOBAL_NUTZDATENTICKETS_NICHT_EINDEUTIG"));
}

TEST_F(KiwoHost, ReadsALongRequestFromAPipe) {
    // With the comment the request is longer than the 65536 bytes that a Linux pipe holds by
    // default, so it cannot arrive in one piece, and the program has to read on until the end.
    workspace.write("long.xml", example("march-2017") + "<!--" + std::string(100'000, 'x') + "-->");
    // The shell reports the status of the last command of a pipeline, which is that of the program
    // and not of `cat`.
    EXPECT_EQ(workspace.run("cat $W/long.xml | '" KIWO_HOST_PROGRAM "' check /dev/stdin").status, 0);
}

TEST_F(KiwoHost, TakesNoLibraryFromTheFolderThatItRunsIn) {
    // One that the program needs, one that the plug-in needs, and one that both need.
    for (const char* library : {"libz.so.1", "libpcre2-8.so.0", "libstdc++.so.6"}) {
        // The dynamic loader would stop at such a file, and the program would not start or not
        // load its plug-in. An empty entry in a library search path means the current folder, so
        // this also catches one that slipped in.
        workspace.write(library, "not a library");
    }
    // The starting folder is kept in `root` before the change to the workspace, since the example
    // lies relative to it. The path of the program is used after the change and so must be
    // absolute.
    const Finished finished =
        workspace.run("root=$(pwd) && cd $W && '" KIWO_HOST_PROGRAM "' check \"$root/examples/march-2017.xml\"");
    EXPECT_EQ(finished.status, 0) << finished.err;
}

TEST_F(KiwoHost, NamesTheFilesThatItPrinted) {
    const Finished one =
        run("print examples/march-2017.xml --pdf $W/march.pdf --rules all --test-case "
            "--test-date 20170315120000");
    EXPECT_EQ(one.status, 0);
    // The line about the file comes directly before the verdict, and `HasSubstr` spans the line
    // break to hold them to that order.
    EXPECT_THAT(one.out, HasSubstr("wrote " + workspace.path("march.pdf") + "\npassed with hints"));
    EXPECT_EQ(one.err, "");

    // A changed word in the built-in template makes it visible in the PDF which template was used.
    workspace.write("own.xml", replaced(readFile("tavozeb2/print/2017_kiwo.xml"), "Verbleiben", "Es verbleiben"));
    const Finished several =
        run("print examples/several-employers.xml --pdf $W/%t.pdf --json --preview --template $W/own.xml");
    // %t in the name of the file becomes the ticket, so three tickets give three files.
    // `ElementsAre` also demands their order.
    EXPECT_THAT(json::parse(several.out).at("pdfs").get<std::vector<std::string>>(),
                ElementsAre(workspace.path("1.pdf"), workspace.path("2.pdf"), workspace.path("3.pdf")));
    // Shows three things in one document: the words of the own template, the mark that --preview
    // adds, and no mark of a test case, since --test-case was not given.
    EXPECT_THAT(
        workspace.textOfPdf(workspace.path("3.pdf")),
        AllOf(HasSubstr("Es verbleiben 48 61.250,00"), HasSubstr("*** Vorschau ***"), Not(HasSubstr("Testfall"))));
}

TEST_F(KiwoHost, FindsItsPluginWhenInstalledAndMoved) {
    // The tree is moved after the installation, so a plug-in path fixed to the first prefix would
    // lead nowhere.
    const Finished installed = workspace.run(KIWO_INSTALL_COMMAND " --prefix $W/first && mv $W/first $W/moved");
    // An ASSERT, because without the installed tree every check below would fail for a reason that
    // has nothing to do with it.
    ASSERT_EQ(installed.status, 0) << installed.err;
    const std::string check = "$W/moved/bin/kiwo-host check examples/march-2017.xml";
    EXPECT_EQ(workspace.run(check).status, 0);
    // `cmp` gives 0 only for equal bytes, so the installed header is the one of the source tree.
    EXPECT_EQ(workspace.run("cmp $W/moved/include/kiwo/host/api/services.h host/api/services.h").status, 0);

    // It was not the plug-in of the build tree that answered.
    EXPECT_THAT(workspace.run("rm $W/moved/lib/libkiwo_2017.so && " + check).err, HasSubstr("cannot load the plug-in"));
}

TEST_F(KiwoHost, LeavesAnInstalledTreeThatAHostBuildsAgainst) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    // The host in this test is compiled without the sanitizer's options, so its run time would not
    // be there first.
    GTEST_SKIP() << "a sanitized plug-in needs its sanitizer's run time loaded before the host";
#endif
    // The compile line of README.md, in a folder whose name a shell must quote.
    const Finished built = workspace.run(KIWO_INSTALL_COMMAND
                                         " --prefix \"$W/the tree \303\244\" >/dev/null && "
                                         "P=\"$W/the tree \303\244\" && '" KIWO_CXX_COMPILER
                                         "' -std=c++20 "
                                         "-I \"$P/include/kiwo\" examples/small_host.cpp -L \"$P/lib\" -lkiwo_host_api "
                                         "-Wl,-rpath,\"$P/lib\" -o $W/small_host");
    // Ends the test here when the compiler fails, with its messages shown, as there would be no
    // small_host to run.
    ASSERT_EQ(built.status, 0) << built.err;
    // The host is started without a library path in its environment; the -rpath of the build lets
    // it find libkiwo_host_api in the tree. The plug-in is given as an argument, quoted because
    // the folder has blanks in its name. \303\244 are the UTF-8 bytes of "ä".
    const Finished ran = workspace.run("$W/small_host \"$W/the tree \303\244/lib/libkiwo_2017.so\"");
    EXPECT_EQ(ran.status, 0) << ran.err;
    // One line comes from asking the plug-in for a service, the other from an answer, so the host
    // has not only linked but also loaded and used the plug-in.
    EXPECT_THAT(ran.out,
                AllOf(HasSubstr("service 4 for Kiwo_2017: tavo_plugin_get_processinginformation_service_kiwo\n"),
                      HasSubstr("verfahren: VarnekAnmeldung\n")));
}

}  // namespace
}  // namespace tavo::standin::test
