#include "tavozeb2/reading/read_nutzdaten.h"

#include <memory>
#include <stdexcept>

#include "rules/meta/xml/qxml_reader.h"
#include "tavozeb2/data/zeb_erkl_daten.h"
#include "tests/tavozeb2/frame_fixture.h"

namespace tavo::zeb2 {
namespace {

constexpr std::string_view payload = R"(<A art="Muster" version="7"><B>1</B><B alias="mine">2</B></A>)";

std::string block(std::string_view nutzdaten = payload, std::string_view header = "") {
    return "<Nutzdatenblock>" + std::string(header) + "<Nutzdaten>" + std::string(nutzdaten) +
           "</Nutzdaten></Nutzdatenblock>";
}

std::string envelope(const std::string& datenTeil) {
    return "<Varnek><TransferHeader/><DatenTeil>" + datenTeil + "</DatenTeil></Varnek>";
}

class Reading : public FrameTest {
protected:
    ResultCode read(std::string xml, ReadMode mode = ReadMode::Plain) {
        clearLog();
        request.nutzdaten.reset();
        request.datenTeil.reset();
        request.xml = std::move(xml);
        return readNutzdaten(host, request, &reader, mode);
    }

    const rules::QXMLReader reader{/*rootInPath=*/true, /*readRabeDaten=*/true};
};

TEST_F(Reading, FillsABlockFromHeaderAndPayload) {
    const std::string datenTeil = block(payload, R"(<NutzdatenHeader version="11">
        <NutzdatenTicket>a&amp;b</NutzdatenTicket><NutzdatenTicket>ignored</NutzdatenTicket>
        <Empfaenger id="F">9123</Empfaenger>
        <Hersteller><ProduktName>Lohn</ProduktName><ProduktVersion>2.0</ProduktVersion></Hersteller>
        <DatenLieferant>Müller</DatenLieferant>
        <Zusatz><Info>1</Info><Info>2</Info></Zusatz><Zusatz><Info>3</Info></Zusatz></NutzdatenHeader>
        <NutzdatenHeader version="ignored"><Zusatz><Info>ignored</Info></Zusatz></NutzdatenHeader>)") +
                                  block();
    ASSERT_EQ(read(envelope(datenTeil)), TAVO_OK);

    ASSERT_EQ(blocks().size(), 2U);
    const ZEBDaten& daten = blocks().at(0);
    EXPECT_THAT((std::vector{daten.getNutzdatenTicket(), daten.getHeaderVersion(), daten.getEmpfaengerId(),
                             daten.getEmpfaenger(), daten.getProduktName(), daten.getProduktVersion(),
                             daten.getDatenLieferant(), daten.getArt(), daten.getVersion()}),
                ElementsAre("a&b", "11", "F", "9123", "Lohn", "2.0", "Müller", "Muster", "7"));
    EXPECT_THAT(daten.getZusatzInfos(), ElementsAre("1", "2", "3"));
    EXPECT_EQ(daten.getWert(ZEBIdentifier("/A/B", {1, 2})), "2");

    EXPECT_EQ(blocks().at(1).getNutzdatenTicket(), "");
    EXPECT_EQ(blocks().at(1).getFeldbezeichnung(first("/A/B")),
              "/Varnek[1]/DatenTeil[1]/Nutzdatenblock[2]/Nutzdaten[1]/A[1]/B[1]");
    EXPECT_EQ(request.datenTeil, datenTeil);
    EXPECT_THAT(host.progress, ElementsAre("10: 0/2", "10: 1/2", "10: 2/2"));
}

TEST_F(Reading, KnowsTheEnvelopeByLocalNamesAndOnlyItsFirstDatenTeil) {
    const std::string datenTeil =
        "<v:Nutzdatenblock><v:Nutzdaten>" + std::string(payload) + "</v:Nutzdaten></v:Nutzdatenblock>";
    ASSERT_EQ(read("<v:Varnek xmlns:v='urn:any'><v:DatenTeil>" + datenTeil + "</v:DatenTeil><DatenTeil>" + block() +
                   "</DatenTeil></v:Varnek>"),
              TAVO_OK);
    EXPECT_EQ(blocks().size(), 1U);
    EXPECT_EQ(request.datenTeil, datenTeil);
}

TEST_F(Reading, LogsItsWay) {
    host.offersProgress = false;
    ASSERT_EQ(read(envelope(block())), TAVO_OK);
    std::erase_if(host.lines, [](const std::string& line) { return line.find("ZEB  ") == 2; });
    EXPECT_THAT(host.lines, ElementsAre("2 {{ >>tavo::zeb2::readNutzdaten<<", "2 Lese DatenTeil...",
                                        "2 Lese mit ZEB-XML Reader", "1 {{ >>tavo::zeb2::readXml<<", "1 nutzdatenIdx=1",
                                        "1 Beginne einlesen XML...", "1 Ende einlesen XML.",
                                        "1 }} >>tavo::zeb2::readXml<<", "2 }} >>tavo::zeb2::readNutzdaten<<"));
}

TEST_F(Reading, StopsAtTheFirstFailureAndHandsOverNoBlocks) {
    const struct {
        std::string xml;
        ResultCode code;
        bool foundDatenTeil;
        const char* error;
    } cases[] = {
        {"<Varnek>", TAVO_IO_PARSE_FEHLER, false, "Fehler beim Lesen der XML-Daten: "},
        {R"(<?xml version="1.0" encoding="ISO-8859-15"?>)" + envelope(block()), TAVO_IO_PARSE_FEHLER, false,
         "Fehler beim Lesen der XML-Daten: "},
        {"<Other><DatenTeil/></Other>", TAVO_IO_DATENTEILNOTFOUND, false, "Keinen DatenTeil in den XML-Daten gefunden"},
        {envelope(""), TAVO_IO_PARSE_FEHLER, true, "Kein Nutzdatenblock in den XML-Daten gefunden"},
        {envelope(block() + block(payload, "<Nutzdaten/>") + block()), TAVO_IO_READER_MEHRFACHE_NUTZDATEN_ELEMENTE,
         true, "Mehrere Nutzdaten-Elemente innerhalb des 2. Nutzdatenblocks gefunden"},
        {envelope(block() + "<Nutzdatenblock/>"), TAVO_IO_PARSE_FEHLER, true,
         "Kein Nutzdaten-Element innerhalb des 2. Nutzdatenblock gefunden"},
        {"<!DOCTYPE Varnek SYSTEM 'unread.dtd'>" +
             envelope(block(payload, "<NutzdatenHeader><Empfaenger>&nbsp;</Empfaenger></NutzdatenHeader>")),
         TAVO_IO_PARSE_FEHLER, true,
         "Fehler beim Einlesen des XML-Daten: Fehler beim Aufloesen einer XML-Entitaet: Referenz nicht zulaessig bei "
         "Empfaenger[1]"},
        {envelope(block("")), TAVO_GLOBAL_UNKNOWN, true,
         "Laufzeitfehler aufgetreten, Nachricht: Die uebergebenen Nutzdaten duerfen nicht leer sein"},
        {envelope(block("<A version='1'/><A/>")), TAVO_IO_PARSE_FEHLER, true,
         "XMLException aufgetreten, Nachricht: Fehler beim Parsen des qXMLs: "},
        {envelope(block("<A><B>1</B></A>")), TAVO_IO_PARSE_FEHLER, true,
         "Das Einlesen durch den ZEB-Reader hat 1 Fehler geliefert: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xml);
        EXPECT_EQ(read(c.xml), c.code);
        EXPECT_THAT(host.errors, Contains(StartsWith(c.error)));
        EXPECT_EQ(request.datenTeil.has_value(), c.foundDatenTeil);
        EXPECT_EQ(request.nutzdaten, nullptr);
    }
    EXPECT_THAT(host.errors.back(), testing::MatchesRegex("Einlesefehler: Code .+; Text \".+\""));
}

TEST_F(Reading, DropsTheEarlierBlocksWhenTheHostCannotTellWhetherThereAreAny) {
    struct Unsure final : test::FakeRequest {
        iface::INutzdaten* getNutzdaten() override { throw std::runtime_error("the host failed"); }
    } unsure;
    unsure.xml = envelope(block());
    unsure.nutzdaten = std::make_unique<ZEBNutzdatenListe>();
    EXPECT_THROW(readNutzdaten(host, unsure, &reader, ReadMode::Plain), std::runtime_error);
    EXPECT_EQ(unsure.nutzdaten, nullptr);
}

TEST_F(Reading, NeedsAReader) {
    request.xml = envelope(block());
    EXPECT_EQ(readNutzdaten(host, request, nullptr, ReadMode::Plain), TAVO_IO_FEHLER);
    EXPECT_THAT(host.errors, ElementsAre("Kein ZEB-Reader vorhanden"));
}

TEST_F(Reading, OnlyDeclarationDataKeepAliasesAndRabeData) {
    const std::string xml = envelope(block(R"(<A version="1" rabeId="r"><B alias="mine" referenzId="x">2</B></A>)"));
    ASSERT_EQ(read(xml), TAVO_OK);
    EXPECT_TRUE(blocks().at(0).getRabeDaten().isEmpty());

    ASSERT_EQ(read(xml, ReadMode::Erklaerung), TAVO_OK);
    const auto& daten = dynamic_cast<const ZEBEErklDaten&>(blocks().at(0));
    EXPECT_EQ(daten.getPrivateKennnummer(first("/A/B")), "mine");
    EXPECT_EQ(daten.getRabeDaten().getRabeId(), "r");
    EXPECT_EQ(daten.getRabeDaten().getReferenzId(first("/A/B")), "x");
}

TEST_F(Reading, AnAliasNeedsABlockThatCanTakeIt) {
    ZEBDaten& plain = addBlock();
    EXPECT_EQ(readXml(host, payload, rules::XmlVersion::V1_0, 1, reader, plain, ReadMode::Erklaerung), TAVO_OK);
    EXPECT_EQ(plain.getVersion(), "7");

    ZEBEErklDaten taken;
    taken.addPrivateKennnummer(ZEBIdentifier("/A/B", {1, 2}), "earlier");
    EXPECT_EQ(readXml(host, payload, rules::XmlVersion::V1_0, 1, reader, taken, ReadMode::Erklaerung),
              TAVO_GLOBAL_UNKNOWN);
    EXPECT_THAT(host.errors, ElementsAre("Nutzdaten liegen nicht im erwartetem Typ vor.",
                                         StartsWith("Laufzeitfehler aufgetreten, Nachricht: Unter /A/B ist bereits")));
}

}  // namespace
}  // namespace tavo::zeb2
