/*
 * Drives the data processing service from XML text to result code, with the real rules of the Kiwo
 * plugin. Most tests take one sound block, change single texts in it and pass it to check, which
 * wraps it in a frame, reads it into the request and processes it. The outcome shows in the
 * returned code, in the messages and findings of results, and in the recipient that a run writes
 * to the header. The last test builds the processing steps directly, with a scripted validator, to
 * reach another year.
 */
#include <typeinfo>

#include "tavozeb2/kiwo/entry_points.h"
#include "tavozeb2/kiwo/kiwo_processing_steps.h"
#include "tavozeb2/steps/block/check_content.h"
#include "tests/tavozeb2/fake_validator.h"
#include "tests/tavozeb2/faulty_metadata.h"
#include "tests/tavozeb2/frame_fixture.h"
#include "util/text/strings.h"

namespace tavo::zeb2 {
namespace {

// The parts of this block agree with each other, so one changed text is enough to upset a check.
// Kz48 and Kz49 add up to Kz83 (1000.00 + 55.00 = 1055.00), the version 201701 starts with the
// Jahr 2017, and the Steuernummer starts with the Empfaenger 9123.
constexpr std::string_view soundBlock = R"(<Nutzdatenblock>
  <NutzdatenHeader version="11">
    <NutzdatenTicket>T1</NutzdatenTicket>
    <Empfaenger id="F">9123</Empfaenger>
  </NutzdatenHeader>
  <Nutzdaten>
    <Anmeldungssteuern art="Kiwo" version="201701">
      <DatenLieferant>
        <Name>Muster GmbH</Name><Strasse>Hauptstr. 1</Strasse><PLZ>80331</PLZ><Ort>München</Ort>
      </DatenLieferant>
      <Erstellungsdatum>20170405</Erstellungsdatum>
      <Steuerfall>
        <Lohnsteueranmeldung>
          <Jahr>2017</Jahr><Zeitraum>03</Zeitraum><Steuernummer>9123045678902</Steuernummer>
          <Kz09>12345*Huber****</Kz09><Kz86>3</Kz86>
          <Kz42>1000.00</Kz42><Kz48>1000.00</Kz48><Kz49>55.00</Kz49><Kz61>0.00</Kz61><Kz62>0.00</Kz62><Kz83>1055.00</Kz83>
        </Lohnsteueranmeldung>
      </Steuerfall>
    </Anmeldungssteuern>
  </Nutzdaten>
</Nutzdatenblock>)";

// Replaces every occurrence, so the search text must be narrow enough: ">9123<" with its brackets
// spares the Steuernummer, and ">2017<" spares the version.
std::string changed(std::string_view from, std::string_view to) {
    return util::replaceAll(soundBlock, from, to);
}

class KiwoService : public FrameTest {
protected:
    ResultCode check(std::string_view datenTeil) {
        request.xml = "<Varnek><DatenTeil>" + std::string(datenTeil) + "</DatenTeil></Varnek>";
        // Starts from empty results, so that each check sees the findings of its own run.
        results = {};
        EXPECT_EQ(service->read(request), TAVO_OK);
        return static_cast<ResultCode>(service->process(request, defdaten, results));
    }

    std::unique_ptr<iface::IVarnekDataProcessingService> service{
        kiwo::tavo_plugin_get_dataprocessing_service_kiwo(host.newHandle().release())};
};

TEST_F(KiwoService, AcceptsAndEnrichesASoundReturn) {
    // The second block needs a ticket of its own, as equal tickets stop the run.
    EXPECT_EQ(check(std::string(soundBlock) + changed("T1", "T2")), TAVO_OK) << testing::PrintToString(host.lines);
    EXPECT_THAT(host.errors, IsEmpty());
    // The F and 9123 of the blocks have become L and BY in the header.
    EXPECT_EQ(header.empfaengerId + header.empfaenger, "LBY");
    // The input has no Berater element. The name is taken from Kz09, where it stands between the
    // first two asterisks of 12345*Huber****.
    EXPECT_EQ(blocks().at(1).getWert(ZEBIdentifier("/Anmeldungssteuern/Steuerfall/Berater/Name", {1, 1, 1, 1})),
              "Huber");
    EXPECT_EQ(host.lines.back(), "1 Beende Verarbeitung von Kiwo-Verarbeitung");
    EXPECT_EQ(service->unsupportedOperation1(), TAVO_GLOBAL_FUNKTION_NICHT_ERLAUBT);
    EXPECT_EQ(service->unsupportedOperation2(), TAVO_GLOBAL_FUNKTION_NICHT_ERLAUBT);
}

TEST_F(KiwoService, GoesOnAfterCheckErrors) {
    // Art, version and Empfaenger are changed together, and the header gets another herstellerId.
    // Four messages from one run show that a check error does not keep later checks from running.
    const std::string faulty =
        util::replaceAll(changed(R"(art="Kiwo" version="201701")", R"(art="X" version="2017")"), ">9123<", ">9124<");
    header.herstellerId = "54321";
    EXPECT_EQ(check(faulty), TAVO_GLOBAL_PRUEF_FEHLER);
    EXPECT_THAT(
        results.meldungen,
        ElementsAre("T1 170 Element Anmeldungssteuern Attribut version: gueltige Notation: yyyy01. Das Jahr yyyy "
                    "muss der Jahresangabe im Steuerfallabschnitt entsprechen.",
                    StartsWith("T1 150 Die im Attribut 'art'"), StartsWith("T1 80 "), StartsWith("T1 89 ")));
    // The recipient is still written to the header despite the check errors.
    EXPECT_EQ(header.empfaenger, "BY");
}

TEST_F(KiwoService, DeliversTheFindingsOfTheRules) {
    // With 999.00 the sum 999.00 + 55.00 = 1054.00 misses the 1055.00 in Kz83.
    EXPECT_EQ(check(changed("<Kz48>1000.00", "<Kz48>999.00")), TAVO_GLOBAL_PRUEF_FEHLER);
    // Ends the test if there is no finding, because the lines below index fehler[0] without a
    // bounds check.
    ASSERT_THAT(results.fehler, testing::Not(IsEmpty()));
    EXPECT_EQ(results.fehler[0].regelId, "150085066");
    EXPECT_EQ(results.fehler[0].feldId, "/Anmeldungssteuern[1]/Steuerfall[1]/Lohnsteueranmeldung[1]/Kz48[1]");
    EXPECT_EQ(results.fehler[0].vordruckZeile, "22");

    EXPECT_EQ(check(changed("9123045678902", "9123045678903")), TAVO_GLOBAL_PRUEF_FEHLER);
    EXPECT_EQ(results.fehler.at(0).regelname, "formalePruefung");
    EXPECT_EQ(check(changed("<Steuerfall>", "<Steuerfall><Berater/>")), TAVO_GLOBAL_PRUEF_FEHLER);
    EXPECT_EQ(results.fehler.at(0).regelId, "kontextLeer");
}

TEST_F(KiwoService, StopsAtAHardFailure) {
    const std::string other = changed("T1", "T2");
    // Where two different blocks are compared, the first has the ticket T2, so that the tickets
    // differ and the intended difference decides the code.
    const std::pair<std::string, ResultCode> cases[] = {
        {std::string(soundBlock) + std::string(soundBlock), TAVO_GLOBAL_NUTZDATENTICKETS_NICHT_EINDEUTIG},
        {other + changed(">9123<", "> 1101<"), TAVO_GLOBAL_BUNDESLAENDER_UNEINHEITLICH},
        {other + changed(R"("11")", R"("12")"), TAVO_GLOBAL_NUTZDATENHEADERVERSIONEN_UNEINHEITLICH},
        {other + changed(">2017<", ">2016<"), TAVO_GLOBAL_ZEITRAEUME_UNEINHEITLICH},
        {changed("</NutzdatenHeader>", "<Zusatz><Info>#!</Info></Zusatz></NutzdatenHeader>"), TAVO_IO_PARSE_FEHLER},
        {changed(R"(id="F")", R"(id="L")"), TAVO_GLOBAL_NUTZDATENHEADER_EMPFAENGER_NICHT_KORREKT},
        {changed(">9123<", ">9199<"), TAVO_GLOBAL_BUFANR_UNBEKANNT},
    };
    for (const auto& [datenTeil, code] : cases) {
        EXPECT_EQ(check(datenTeil), code);
        // An empty id shows that the run ended before the recipient was written to the header.
        EXPECT_EQ(header.empfaengerId, "");
    }
}

using LaterYears = FrameTest;

TEST_F(LaterYears, HaveThePlainYearAsVersionAndNoArt) {
    const DataProcessingInfo info{iface::TextPairs()};
    FakeValidator validator;
    // The steps depend on the metadata: the same question gives 3 for the sample data type and 2
    // for the later year below.
    EXPECT_EQ(kiwo::KiwoProcessingSteps(validator, "", info).isType(typeid(CheckContent).name()), 3);
    FaultyDatenart spelt;
    // The year comes as a text with other characters around it.
    spelt.replaced["VZ"] = std::string("VZ 2021.");
    validator.meta = &spelt;
    EXPECT_EQ(kiwo::KiwoProcessingSteps(validator, "", info).isType(typeid(CheckContent).name()), 2);

    rules::DatenartDefinition datenart = rules::test::sample::datenart;
    datenart.vz = 2021;
    const auto meta = rules::test::makeSampleDatenart(datenart);
    // The validator keeps a bare pointer, so meta has to stay alive until the last run.
    validator.meta = meta.get();
    kiwo::KiwoProcessingSteps steps(validator, "", info);

    addBlock().setVersion("2021");
    EXPECT_EQ(run(steps), TAVO_OK);
    // The form with 01 at the end, right for 2017, is a check error for 2021.
    blocks().at(0).setVersion("202101");
    EXPECT_EQ(run(steps), TAVO_GLOBAL_PRUEF_FEHLER);
    EXPECT_THAT(results.meldungen, ElementsAre(testing::HasSubstr("Notation: yyyy. Das Jahr")));
}

}  // namespace
}  // namespace tavo::zeb2
