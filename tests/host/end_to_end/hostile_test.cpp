#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include <malloc.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/host/plugin_fixture.h"
#include "tests/support/namespace_declarations.h"
#include "tests/support/repeated.h"

namespace tavo::standin::test {
namespace {

using testing::ElementsAre;

/// A file and a port that a request may name, and that must never be opened.
class Bait {
public:
    explicit Bait(const Workspace& workspace) : file_(workspace.write("bait.dtd", "<!ENTITY bait 'taken'>")) {
        watch_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        ::inotify_add_watch(watch_, file_.c_str(), IN_OPEN | IN_ACCESS);
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listener_, SOMAXCONN) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            throw std::system_error(errno, std::generic_category(), "no port on the loopback");
        }
        url_ = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/bait.dtd";
    }
    Bait(const Bait&) = delete;
    Bait& operator=(const Bait&) = delete;
    ~Bait() {
        ::close(watch_);
        ::close(listener_);
    }

    const std::string& file() const { return file_; }
    const std::string& url() const { return url_; }

    bool fileWasOpened() const {
        char events[4096];
        return ::read(watch_, events, sizeof events) > 0;
    }

    bool portWasCalled() const {
        pollfd pending{.fd = listener_, .events = POLLIN, .revents = 0};
        return ::poll(&pending, 1, 0) > 0;
    }

private:
    std::string file_;
    std::string url_;
    int watch_ = -1;
    int listener_ = -1;
};

class Hostile : public PluginTest {
protected:
    struct Answer {
        iface::ResultCode code = TAVO_OK;
        std::vector<std::string> findings{};
    };

    /// Checks, and prints into the folder "out" when that passes.
    Answer answer(const std::string& xml) {
        std::filesystem::create_directories(workspace.path("out"));
        Request request(xml, {.pdfOutput = PdfOutput::File, .pdfPath = workspace.path("out/return-%t.pdf")});
        Results results;
        PrintEngine engine;
        const auto start = std::chrono::steady_clock::now();
        Answer answer{.code = host.checkAndPrint(request, definitions, results, engine).code};
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
        for (const Finding& finding : results.findings()) {
            answer.findings.push_back(finding.ticket + ' ' + finding.id);
        }
        return answer;
    }

    /// The files in "out".
    std::vector<std::string> outputs() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(workspace.path("out"))) {
            names.push_back(entry.path().filename());
        }
        std::ranges::sort(names);
        return names;
    }

    std::string march = example("march-2017");
    Bait bait{workspace};
};

std::string nested(int levels) {
    std::string tags;
    for (int n = 0; n < levels; ++n) {
        tags += "<a>";
    }
    for (int n = 0; n < levels; ++n) {
        tags += "</a>";
    }
    return tags;
}

std::string tenMegabytes() {
    std::string text;
    text.resize(10'000'000, 'x');
    return text;
}

/// Elements that no field knows, one inside the other, around as many leaves, of one name or each of its own.
std::string unknownAround(const std::vector<std::string>& names, int leaves, bool distinct = false) {
    std::string elements;
    for (const std::string& name : names) {
        elements += '<' + name + '>';
    }
    for (int n = 0; n < leaves; ++n) {
        elements += distinct ? "<u" + std::to_string(n) + ">1</u" + std::to_string(n) + '>' : "<b>1</b>";
    }
    std::for_each(names.rbegin(), names.rend(),
                  [&elements](const std::string& name) { elements += "</" + name + '>'; });
    return elements;
}

std::vector<std::string> fourteenLongNames() {
    std::vector<std::string> names;
    for (char letter = 'a'; names.size() < 14; ++letter) {
        names.emplace_back(250, letter);
    }
    return names;
}

std::string longNamesAroundLeaves(const std::string& march) {
    return replaced(march, "<Steuerfall>", "<Steuerfall>" + unknownAround(fourteenLongNames(), 300'000));
}

template <int leaves>
std::string longNamesAroundDistinctLeaves(const std::string& march) {
    return replaced(march, "<Steuerfall>", "<Steuerfall>" + unknownAround(fourteenLongNames(), leaves, true));
}

template <int leaves>
std::string distinctLeaves(const std::string& march) {
    return replaced(march, "<Steuerfall>", "<Steuerfall>" + unknownAround({}, leaves, true));
}

std::string shortNamesAroundLeaves(const std::string& march) {
    constexpr int count = 230;
    std::vector<std::string> names;
    names.reserve(count);
    for (int n = 0; n < count; ++n) {
        names.push_back('e' + std::to_string(1'000'000 + n));
    }
    return replaced(march, "<Steuerfall>", "<Steuerfall>" + unknownAround(names, 200'000));
}

/// Empty elements that no field knows, inside one that no field knows either: each a value of four bytes.
std::string emptyLeaves(const std::string& march) {
    return replaced(march, "<Steuerfall>", "<Steuerfall><g>" + repeated("<b/>", 600'000) + "</g>");
}

// Empty entries of the header, which the block holds once, besides what the pass over the envelope found of them.
std::string emptyHeaderEntries(const std::string& march) {
    return replaced(march, "</NutzdatenHeader>",
                    "<Zusatz>" + repeated("<Info/>", 514'000) + "</Zusatz></NutzdatenHeader>");
}

// The step that reads the long form of Kz09 splits it at each "*".
std::string longKz09(const std::string& march) {
    std::string value = "12345";
    for (int part = 0; part < 1'499'997; ++part) {
        value += "*x";
    }
    value += '*';
    return replaced(march, "<Kz09>12345<", "<Kz09>" + value + '<');
}

/// The request with `count` copies of its block, the n-th of the ticket n and as `change(block, n)` answers it.
std::string copiesOfBlock(const std::string& march, int count,
                          const std::function<std::string(const std::string&, int)>& change) {
    const std::string_view end = "</Nutzdatenblock>";
    const std::size_t begin = march.find("<Nutzdatenblock>");
    const std::size_t length = march.find(end) + end.size() - begin;
    const std::string block = march.substr(begin, length);
    std::string copies;
    for (int ticket = 1; ticket <= count; ++ticket) {
        copies +=
            replaced(change(block, ticket), "<NutzdatenTicket>1<", "<NutzdatenTicket>" + std::to_string(ticket) + '<');
    }
    return std::string(march).replace(begin, length, copies);
}

/// The request with `count` copies of its block, the n-th of the ticket n and with `unknown(n)` at the start of its
/// Steuerfall.
std::string blocks(const std::string& march, int count, const std::function<std::string(int)>& unknown) {
    return copiesOfBlock(march, count, [&unknown](const std::string& block, int ticket) {
        return replaced(block, "<Steuerfall>", "<Steuerfall>" + unknown(ticket));
    });
}

/// Each of 200 blocks as deep as the reader allows, with a leaf that no field knows at each level.
std::string leavesAtEachLevel(const std::string& march) {
    std::string levels;
    for (int n = 0; n < 248; ++n) {
        levels += "<e" + std::to_string(n) + "><l>1</l>";
    }
    for (int n = 247; n >= 0; --n) {
        levels += "</e" + std::to_string(n) + '>';
    }
    return blocks(march, 200, [&levels](int) { return levels; });
}

// A row beyond the last of a field that has one, 200,000 times.
std::string rowsBeyondTheLast(const std::string& march) {
    return replaced(march, "<Kz86>", repeated("<Kz42>1.00</Kz42>", 200'000) + "<Kz86>");
}

// Each payload within what it may hold alone, the request far beyond.
std::string longNamesOfTheirOwnAroundDistinctLeaves(const std::string& march) {
    return blocks(march, 40, [](int ticket) {
        std::vector<std::string> names = fourteenLongNames();
        for (std::string& name : names) {
            name += std::to_string(ticket);
        }
        return unknownAround(names, 400, true);
    });
}

// A path of its own for each leaf, each short.
std::string groupsAroundDistinctLeaves(const std::string& march) {
    const std::string leaves = unknownAround({}, 9'000, true);
    std::string groups;
    for (int n = 0; n < 40; ++n) {
        groups += "<g" + std::to_string(n) + '>' + leaves + "</g" + std::to_string(n) + '>';
    }
    return replaced(march, "<Steuerfall>", "<Steuerfall>" + groups);
}

/// The example as XML 1.1, in which NEL separates the attributes of a tag.
std::string asXml11(const std::string& march) {
    return replaced(march, "version=\"1.0\"", "version=\"1.1\"");
}

/// `count` namespace declarations, each behind a NEL.
std::string declarationsBehindNel(int count) {
    std::string text;
    for (int n = 0; n < count; ++n) {
        text += "\xC2\x85xmlns:p" + std::to_string(n) + "='urn:" + std::to_string(n) + "'";
    }
    return text;
}

// The parser would resolve every prefix through all of the declarations in scope.
std::string declarationsBehindNelOnEachLevel(const std::string& march) {
    std::string levels;
    for (int n = 0; n < 248; ++n) {
        levels += "<e" + std::to_string(n) + declarationsBehindNel(33) + '>';
    }
    for (int n = 247; n >= 0; --n) {
        levels += "</e" + std::to_string(n) + '>';
    }
    return replaced(asXml11(march), "<Steuerfall>", "<Steuerfall>" + levels);
}

// The parser builds some 400 bytes for each.
std::string plainAttributesOnTheHeader(const std::string& march) {
    std::string attributes;
    for (int n = 0; n < 500'000; ++n) {
        attributes += " a" + std::to_string(n) + "=''";
    }
    return replaced(march, "<TransferHeader ", "<TransferHeader" + attributes + ' ');
}

// Skipped by the reader of the envelope, but not by its parser.
std::string distinctNamesInTheHeader(const std::string& march) {
    std::string names;
    for (int n = 0; n < 1'000'000; ++n) {
        names += "<n" + std::to_string(n) + "/>";
    }
    return replaced(march, "</TransferHeader>", names + "</TransferHeader>");
}

/// The example with a document type of this internal subset.
std::string withDocumentType(const std::string& march, const std::string& subset) {
    return replaced(march, "<Varnek ", "<!DOCTYPE Varnek [" + subset + "]><Varnek ");
}

std::string oneContentModelOfOneName(const std::string& march) {
    return withDocumentType(march, "<!ELEMENT a (a" + repeated("|a", 2'000'000) + ")>");
}

// The parser makes a node of each operator.
std::string nestedGroupsWithAnOperatorEach(const std::string& march) {
    return withDocumentType(march, "<!ELEMENT a " + repeated("(", 1'000'000) + "a" + repeated(")*", 1'000'000) + ">");
}

std::string elementDeclarations(const std::string& march) {
    std::string declarations;
    for (int n = 0; n < 300'000; ++n) {
        declarations += "<!ELEMENT e" + std::to_string(n) + " EMPTY>";
    }
    return withDocumentType(march, declarations);
}

// Copied into each of 600,000 leaves.
std::string longDefaultsOnEachLeaf(const std::string& march) {
    std::string attributes;
    for (int n = 0; n < 63; ++n) {
        attributes += " x" + std::to_string(n) + " CDATA '" + std::string(240, 'd') + "'";
    }
    return withDocumentType(emptyLeaves(march), "<!ATTLIST b" + attributes + ">");
}

/// The block of the example, without line breaks and indentation, 50,000 times with a ticket of its own./// The block
/// of the example, without line breaks and indentation, 50,000 times with a ticket of its own.
std::string fiftyThousandSoundBlocks(const std::string& march) {
    std::string compact;
    std::istringstream lines(march);
    for (std::string line; std::getline(lines, line);) {
        compact += line.erase(0, line.find_first_not_of(' '));
    }
    const std::string_view end = "</Nutzdatenblock>";
    const std::size_t begin = compact.find("<Nutzdatenblock>");
    const std::size_t length = compact.find(end) + end.size() - begin;
    const std::string block = compact.substr(begin, length);
    std::string blocks;
    for (int ticket = 1; ticket <= 50'000; ++ticket) {
        blocks += replaced(block, "<NutzdatenTicket>1<", "<NutzdatenTicket>" + std::to_string(ticket) + '<');
    }
    return compact.replace(begin, length, blocks);
}

bool refused(iface::ResultCode code) {
    return code != TAVO_OK && code != TAVO_GLOBAL_HINWEISE;
}

TEST_F(Hostile, AnswersEveryHostileRequestWithACodeAndReachesNothingOutside) {
    const std::string declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    const std::string root = "<Varnek xmlns=\"http://example.org/varnekxml/schema/v11\">";
    const std::string body = march.substr(march.find(root));
    const std::string name = "<Name>Lohnbüro Beispiel GmbH</Name>";
    const auto withName = [&](const std::string& text) { return replaced(march, name, "<Name>" + text + "</Name>"); };
    const std::string thousands = namespaceDeclarations(8'000);
    const std::pair<const char*, std::string> cases[] = {
        {"a file as external entity", declaration + "<!DOCTYPE Varnek [<!ENTITY x SYSTEM \"" + bait.file() + "\">]>" +
                                          replaced(body, "GmbH", "&x;")},
        {"a URL as external entity",
         declaration + "<!DOCTYPE Varnek [<!ENTITY x SYSTEM \"" + bait.url() + "\">]>" + replaced(body, "GmbH", "&x;")},
        {"an external parameter entity",
         declaration + "<!DOCTYPE Varnek [<!ENTITY % p SYSTEM \"" + bait.url() + "\"> %p;]>" + body},
        {"nested entities",
         declaration +
             "<!DOCTYPE Varnek [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
             "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">]>" +
             replaced(body, "GmbH", "&d;")},
        {"100,000 levels of nesting", withName(nested(100'000))},
        {"a value of 10 MB", withName(tenMegabytes())},
        {"the backtracking Kz09",
         replaced(march, "<Kz09>12345", "<Kz09>12345" + std::string(400, '*') + std::string(200, 'x'))},
        {"invalid UTF-8", withName("Lohnb\xC3\x41ro")},
        {"a lone continuation byte", withName("Lohnb\xBCro")},
        {"an over-long form", withName("Lohnb\xC0\xAFro")},
        {"a zero byte", withName(std::string("Lohn\0buero", 10))},
        {"another encoding declared", replaced(march, "encoding=\"UTF-8\"", "encoding=\"ISO-8859-1\"")},
        {"a value beyond what a field holds",
         replaced(march, "<PLZ>80331</PLZ>", "<PLZ>" + std::string(400, '8') + "</PLZ>")},
        {"8,000 namespaces above the blocks", replaced(march, "<DatenTeil>", "<DatenTeil" + thousands + ">")},
        {"8,000 namespaces above the values",
         replaced(march, "<Steuerfall>", "<Steuerfall" + thousands + ">" + repeated("<x/>", 8'000))},
        {"34 namespaces on four elements",
         replaced(replaced(march, "<DatenTeil>", "<DatenTeil" + namespaceDeclarations(11) + ">"), "<Steuerfall>",
                  "<Steuerfall" + namespaceDeclarations(11, 11) + "><Berater" + namespaceDeclarations(11, 22) + ">")},
        {"4,000 prefixed attributes of one name on the header",
         replaced(march, "<TransferHeader ",
                  "<TransferHeader" + namespaceDeclarations(4'000) + prefixedAttributes(4'000) + ' ')},
        {"33 prefixed attributes on Kz09",
         replaced(march, "<Kz09>",
                  "<Kz09" + namespaceDeclarations(31) + " p0:x='1' p0:y='1'" + prefixedAttributes(31) + '>')},
    };
    for (const auto& [what, xml] : cases) {
        const Answer answer = this->answer(xml);
        EXPECT_TRUE(refused(answer.code)) << what << ": " << answer.code;
        EXPECT_FALSE(bait.fileWasOpened()) << what;
        EXPECT_FALSE(bait.portWasCalled()) << what;
    }
    // A document type without declarations and a schema hint are no fault, but nothing is fetched for them.
    const std::string hinted = replaced(march, root,
                                        "<Varnek xmlns=\"http://example.org/varnekxml/schema/v11\" "
                                        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                                        "xsi:schemaLocation=\"http://example.org/varnekxml/schema/v11 " +
                                            bait.url() + "\" xsi:noNamespaceSchemaLocation=\"" + bait.file() + "\">");
    const std::string externalDtd = declaration + "<!DOCTYPE Varnek SYSTEM \"" + bait.file() + "\">" + body;
    for (const std::string& xml : {externalDtd, hinted}) {
        EXPECT_EQ(answer(xml).code, TAVO_OK);
        EXPECT_FALSE(bait.fileWasOpened());
        EXPECT_FALSE(bait.portWasCalled());
    }
    EXPECT_THAT(workspace.names(), ElementsAre("bait.dtd", "out"));
    EXPECT_THAT(outputs(), ElementsAre("return-%t.pdf"));

    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    EXPECT_LT(usage.ru_maxrss, 2L * 1024 * 1024) << "peak kilobytes";
}

/// What a check in a child process answered, and the most memory that the child had resident at once.
struct Peak {
    iface::ResultCode code = TAVO_OK;
    /// The id of the first finding, cut to fit; empty when there is none.
    std::array<char, 32> firstFinding{};
    /// The bytes of the texts of the findings that the host keeps.
    std::size_t keptBytes = 0;
    long residentBytes = 0;
};

/// Checks requests in a child process, whose peak resident size is then the check's. The host logs errors only, as
/// kiwo-host does unless told otherwise: a warning names each value that no field knows, with its path.
class HostileMemory : public PluginTest {
protected:
    HostileMemory() : PluginTest(iface::LogLevel::Error) {}

    /// A child starts with the pages that its parent has resident, the loaded library among them, but not with the
    /// parent's earlier peaks; and what the check allocates dies with the child. The parent first hands back the free
    /// pages that earlier tests left in its heap, which the child would count as its own.
    Peak checkInChild(std::string xml) const {
        ::malloc_trim(0);
        int channel[2];
        if (::pipe(channel) != 0) {
            throw std::system_error(errno, std::generic_category(), "no pipe");
        }
        const pid_t child = ::fork();
        if (child < 0) {
            throw std::system_error(errno, std::generic_category(), "no child");
        }
        if (child == 0) {
            ::close(channel[0]);
            const Peak peak = check(std::move(xml));
            ::_exit(::write(channel[1], &peak, sizeof peak) == sizeof peak ? 0 : 1);
        }
        ::close(channel[1]);
        Peak peak;
        const bool reported = ::read(channel[0], &peak, sizeof peak) == sizeof peak;
        ::close(channel[0]);
        int status = 0;
        rusage usage{};
        ::wait4(child, &status, 0, &usage);
        EXPECT_TRUE(reported && WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child ended with " << status;
        peak.residentBytes = usage.ru_maxrss * 1024;
        return peak;
    }

    /// Checks in this process, and counts what the host keeps of the findings.
    Peak check(std::string xml) const {
        Request request(std::move(xml));
        Results results;
        Peak peak{.code = host.check(request, definitions, results).code};
        for (const Finding& finding : results.findings()) {
            peak.keptBytes += finding.ticket.size() + finding.id.size() + finding.rule.size() + finding.field.size() +
                              finding.text.size();
        }
        if (!results.findings().empty()) {
            const std::string id = results.findings().front().id;
            std::copy_n(id.begin(), std::min(id.size(), peak.firstFinding.size() - 1), peak.firstFinding.begin());
        }
        return peak;
    }

    std::string march = example("march-2017");
};

TEST_F(HostileMemory, StaysWithinFortyMegabytesAndTwelveTimesTheRequestBeyondTheFindingsKept) {
    if (!memoryIsMeasurable) {
        GTEST_SKIP() << "the sanitizers keep shadow memory and a heap of their own, so a process's size says nothing "
                        "of the plug-in's";
    }
    constexpr long allowanceBytes = 40'000'000;
    constexpr long bytesPerByteOfRequest = 12;
    const struct {
        const char* what;
        std::string (*request)(const std::string& march);
        iface::ResultCode code;
        std::string_view firstFinding;
    } cases[] = {
        {"14 nested long names around 300,000 leaves", longNamesAroundLeaves, TAVO_GLOBAL_PRUEF_FEHLER,
         "feldUnbekannt"},
        {"230 nested short names around 200,000 leaves", shortNamesAroundLeaves, TAVO_GLOBAL_PRUEF_FEHLER,
         "feldUnbekannt"},
        {"a Kz09 of 3 million characters", longKz09, TAVO_GLOBAL_PRUEF_FEHLER, "wertZuLang"},
        {"600,000 empty leaves", emptyLeaves, TAVO_GLOBAL_PRUEF_FEHLER, "feldUnbekannt"},
        {"514,000 empty entries of a header", emptyHeaderEntries, TAVO_OK, ""},
        {"200 blocks of 248 levels with a leaf at each", leavesAtEachLevel, TAVO_GLOBAL_PRUEF_FEHLER, "feldUnbekannt"},
        {"50,000 sound blocks", fiftyThousandSoundBlocks, TAVO_OK, ""},
        // As many distinct names and paths as the reader takes, and far more.
        {"9,900 distinct leaves", distinctLeaves<9'900>, TAVO_GLOBAL_PRUEF_FEHLER, "feldUnbekannt"},
        {"131,000 distinct leaves", distinctLeaves<131'000>, TAVO_IO_PARSE_FEHLER, ""},
        {"14 nested long names around 300 distinct leaves", longNamesAroundDistinctLeaves<300>,
         TAVO_GLOBAL_PRUEF_FEHLER, "feldUnbekannt"},
        {"14 nested long names around 9,000 distinct leaves", longNamesAroundDistinctLeaves<9'000>,
         TAVO_IO_PARSE_FEHLER, ""},
        {"40 blocks of 400 distinct leaves below 14 long names of their own", longNamesOfTheirOwnAroundDistinctLeaves,
         TAVO_IO_PARSE_FEHLER, ""},
        {"40 groups around the same 9,000 distinct leaves", groupsAroundDistinctLeaves, TAVO_IO_PARSE_FEHLER, ""},
        {"200,000 rows of Kz42", rowsBeyondTheLast, TAVO_GLOBAL_PRUEF_FEHLER, "zuGrosseZeile"},
        // Refused before the parser pays for them.
        {"33 declarations behind NEL on each of 248 levels", declarationsBehindNelOnEachLevel, TAVO_IO_PARSE_FEHLER,
         ""},
        {"500,000 plain attributes on the header", plainAttributesOnTheHeader, TAVO_IO_PARSE_FEHLER, ""},
        {"a million distinct names in the header", distinctNamesInTheHeader, TAVO_IO_PARSE_FEHLER, ""},
        {"one content model of 2 million names", oneContentModelOfOneName, TAVO_IO_PARSE_FEHLER, ""},
        {"a million nested groups, each with an operator", nestedGroupsWithAnOperatorEach, TAVO_IO_PARSE_FEHLER, ""},
        {"300,000 element declarations", elementDeclarations, TAVO_IO_PARSE_FEHLER, ""},
        {"63 defaults of 240 characters on 600,000 leaves", longDefaultsOnEachLeaf, TAVO_IO_PARSE_FEHLER, ""},
    };
    for (const auto& c : cases) {
        std::string xml = c.request(march);
        const long size = static_cast<long>(xml.size());
        const Peak peak = checkInChild(std::move(xml));
        EXPECT_EQ(peak.code, c.code) << c.what;
        EXPECT_EQ(peak.firstFinding.data(), c.firstFinding) << c.what;
        EXPECT_LE(peak.residentBytes, allowanceBytes + bytesPerByteOfRequest * size + static_cast<long>(peak.keptBytes))
            << c.what << ": a request of " << size << " bytes, findings of " << peak.keptBytes << " bytes";
        EXPECT_LE(static_cast<long>(peak.keptBytes), bytesPerByteOfRequest * size) << c.what;
    }
}

TEST_F(Hostile, ReadsTheTagsOfXml11AsTheParserDoes) {
    const std::string xml11 = asXml11(march);
    // With that of the root, 32.
    const std::string written = namespaceDeclarations(31);
    std::string defaults;
    for (int n = 0; n < 32; ++n) {
        defaults += " xmlns:q" + std::to_string(n) + " CDATA 'urn:q" + std::to_string(n) + "'";
    }
    std::string prefixed;
    for (int n = 0; n < 31; ++n) {
        prefixed += "\xC2\x85p" + std::to_string(n % 3) + ":a" + std::to_string(n) + "='1'";
    }
    const struct {
        const char* what;
        std::string xml;
        iface::ResultCode code;
    } cases[] = {
        {"XML 1.1", xml11, TAVO_OK},
        {"33 declarations behind NEL",
         replaced(xml11, "<TransferHeader ", "<TransferHeader" + declarationsBehindNel(33) + "\xC2\x85"),
         TAVO_IO_PARSE_FEHLER},
        {"3 declarations and 31 prefixed attributes behind NEL",
         replaced(xml11, "<TransferHeader ", "<TransferHeader" + declarationsBehindNel(3) + prefixed + "\xC2\x85"),
         TAVO_OK},
        {"32 written declarations", replaced(march, "<Steuerfall>", "<Steuerfall" + written + '>'), TAVO_OK},
        {"32 written and 32 default declarations",
         withDocumentType(replaced(march, "<Steuerfall>", "<Steuerfall" + written + '>'),
                          "<!ATTLIST Steuerfall" + defaults + ">"),
         TAVO_IO_PARSE_FEHLER},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(answer(c.xml).code, c.code) << c.what;
    }
}

/// Ten fields given 17 times each, empty: a finding for each row beyond the first and one for each empty first.
std::string emptyRows(const std::string& march) {
    std::string rows;
    for (const char* field : {"Kz41", "Kz42", "Kz43", "Kz44", "Kz47", "Kz48", "Kz49", "Kz61", "Kz62", "Kz83"}) {
        rows += repeated("<" + std::string(field) + "/>", 17);
    }
    return replaced(march, "<Kz86>", rows + "<Kz86>");
}

std::string blocksOfEmptyRows(const std::string& march) {
    return blocks(emptyRows(march), 4'000, [](int) { return std::string(); });
}

/// Blocks without a value, each of which misses every mandatory field.
std::string emptyBlocks(const std::string& march) {
    const std::string_view open = R"(<Anmeldungssteuern art="Kiwo" version="201701">)";
    const std::size_t begin = march.find(open) + open.size();
    const std::string empty = std::string(march).erase(begin, march.find("</Anmeldungssteuern>") - begin);
    return copiesOfBlock(empty, 32'000, [](const std::string& block, int) { return block; });
}

/// Blocks whose 16 fields that no field knows each have a path of some 4,000 characters.
std::string blocksOfDeepDistinctLeaves(const std::string& march) {
    std::vector<std::string> names;
    names.reserve(240);
    for (int n = 0; n < 240; ++n) {
        names.push_back('n' + std::to_string(1'000 + n) + std::string(9, 'x'));
    }
    std::string unknown = unknownAround(names, 16, true);
    const std::size_t leaves = unknown.find("<u0>");
    unknown.insert(leaves, repeated(unknownAround({}, 16, true), 29));
    return blocks(march, 250, [&unknown](int) { return unknown; });
}

/// Each finding names the block by its ticket.
std::string longTicket(const std::string& march) {
    return replaced(emptyRows(march), "<NutzdatenTicket>1<", "<NutzdatenTicket>" + std::string(1'000'000, 't') + '<');
}

// Here the findings count as all else does: they are many, and their texts repeat.
TEST_F(HostileMemory, KeepsTheFindingsOfARequestWithinTwentyTimesItsSizeBeyondFortyMegabytes) {
    if (!memoryIsMeasurable) {
        GTEST_SKIP() << "the sanitizers' heap is not the plug-in's";
    }
    // Each request with the id of its first finding.
    const std::pair<std::string (*)(const std::string& march), std::string_view> cases[] = {
        {blocksOfEmptyRows, "feldLeer"},
        {emptyBlocks, "kontextLeer"},
        {blocksOfDeepDistinctLeaves, "feldUnbekannt"},
        {longTicket, "feldLeer"},
    };
    for (const auto& [request, firstFinding] : cases) {
        std::string xml = request(march);
        const long bound = 40'000'000 + 20 * static_cast<long>(xml.size());
        const Peak peak = checkInChild(std::move(xml));
        EXPECT_EQ(peak.code, TAVO_GLOBAL_PRUEF_FEHLER);
        EXPECT_EQ(std::string_view(peak.firstFinding.data()), firstFinding);
        EXPECT_LE(peak.residentBytes, bound) << firstFinding << ", findings of " << peak.keptBytes << " bytes";
    }
}

TEST_F(Hostile, RefusesARequestCutAnywhereBeforeItsEnd) {
    const std::size_t end = march.find("</Varnek>") + std::string_view("</Varnek>").size();
    for (std::size_t length = 0; length < end; ++length) {
        EXPECT_TRUE(refused(answer(march.substr(0, length)).code)) << "cut after " << length << " bytes";
    }
    EXPECT_EQ(answer(march.substr(0, end)).code, TAVO_OK);
}

TEST_F(Hostile, TakesAByteOrderMarkAndLineEndsOfCarriageReturnAndLineFeedAsTheyAre) {
    const Answer plain = answer(example("mistakes"));
    std::string crlf;
    for (const char c : example("mistakes")) {
        crlf += c == '\n' ? "\r\n" : std::string(1, c);
    }
    for (const std::string& xml : {"\xEF\xBB\xBF" + example("mistakes"), crlf, "\xEF\xBB\xBF" + crlf}) {
        const Answer other = answer(xml);
        EXPECT_EQ(other.code, plain.code);
        EXPECT_EQ(other.findings, plain.findings);
    }
}

TEST_F(Hostile, KeepsEveryPdfInTheFolderThatTheHostNamed) {
    std::string xml = example("several-employers");
    const char* tickets[] = {"..", "../escaped", "/tmp/escaped"};
    for (int n = 1; n <= 3; ++n) {
        xml = replaced(xml, "<NutzdatenTicket>" + std::to_string(n) + "<",
                       std::string("<NutzdatenTicket>") + tickets[n - 1] + "<");
    }
    const Answer answered = answer(xml);
    EXPECT_TRUE(refused(answered.code)) << answered.code;
    EXPECT_THAT(workspace.names(), ElementsAre("bait.dtd", "out"));
    EXPECT_THAT(outputs(), ElementsAre());
    EXPECT_FALSE(std::filesystem::exists("/tmp/escaped_3.pdf"));
}

}  // namespace
}  // namespace tavo::standin::test
