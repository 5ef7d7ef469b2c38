#include "tavozeb2/validation/zeb_validator.h"

#include <memory>
#include <stdexcept>

#include "rules/base/exceptions.h"
#include "rules/base/logging/logger.h"
#include "rules/values/date/german_time.h"
#include "tavozeb2/validation/check_freigabedatum_pruefen.h"
#include "tavozeb2/validation/zeb_daten_wrapper.h"
#include "tests/tavozeb2/fake_validator.h"
#include "tests/tavozeb2/faulty_metadata.h"
#include "tests/tavozeb2/frame_fixture.h"

namespace tavo::zeb2 {
namespace {

class Validation : public FrameTest {
protected:
    ResultCode validate(bool emptyContextCheck = true) {
        return run(ZebValidator(validator, emptyContextCheck), block);
    }

    void find(int fehler, int hinweise) {
        validator.script = [=](rules::IErgebnis& ergebnis) {
            for (int i = 0; i < fehler; ++i) {
                ergebnis.addFehler("r", "1", first("/Antrag/Titel"), "");
            }
            for (int i = 0; i < hinweise; ++i) {
                ergebnis.addHinweis("r", "2", first("/Antrag/Titel"), "");
            }
        };
    }

    FakeValidator validator;
    ZEBDaten& block = addBlock();
};

TEST_F(Validation, AnswersByTheGravestFinding) {
    const struct {
        int fehler;
        int hinweise;
        ResultCode code;
        const char* summary;
    } cases[] = {
        {0, 0, TAVO_OK, "1 Beende Validierung: Keine Fehler gefunden"},
        {0, 2, TAVO_GLOBAL_HINWEISE, "2 Es wurden 2 Hinweise gefunden"},
        {1, 2, TAVO_GLOBAL_PRUEF_FEHLER, "2 Es wurden 1 Plausibilisierungsfehler gefunden"},
    };
    for (const auto& c : cases) {
        find(c.fehler, c.hinweise);
        EXPECT_EQ(validate(), c.code);
        EXPECT_EQ(host.lines.back(), c.summary);
    }
}

TEST_F(Validation, CountsAnEmptyGroupAsAnError) {
    block.addWert(ZEBIdentifier("/Kind/Betreuung", {3, 2}), "");
    EXPECT_EQ(validate(/*emptyContextCheck=*/false), TAVO_OK);
    EXPECT_EQ(validate(), TAVO_GLOBAL_PRUEF_FEHLER);

    ASSERT_EQ(results.fehler.size(), 1U);
    const test::FakeEntry entry = results.fehler.front();
    EXPECT_THAT((std::vector{entry.ticket, entry.feldId, entry.zeile, entry.lfdNummer, entry.regelname, entry.regelId,
                             entry.text}),
                ElementsAre("T1", "/Nutzdaten[1]/Kind[3]/Betreuung[2]", "", "3", "formalePruefung", "kontextLeer",
                            "Der Kontext '/Nutzdaten[1]/Kind[3]/Betreuung[2]' ist leer."));
    find(3, 0);
    validate();
    EXPECT_EQ(host.lines.back(), "2 Es wurden 4 Plausibilisierungsfehler gefunden");
}

TEST_F(Validation, AsksOnceAPathForGroupsAndReportsEveryEmptyOne) {
    FaultyDatenart meta;
    int lookups = 0;
    meta.beforeLookup = [&lookups] { ++lookups; };
    validator.meta = &meta;
    const auto paths = std::make_shared<FieldPathTable>();
    ZebValidator step(validator, /*emptyContextCheck=*/true);
    for (const char* ticket : {"T1", "T2"}) {
        ZEBDaten block("/Nutzdaten[1]", paths);
        block.setNutzdatenTicket(ticket);
        block.addWert(ZEBIdentifier("/Kind/Betreuung", {1, 1}), "");
        block.addWert(ZEBIdentifier("/Kind/Betreuung", {2, 1}), "");
        block.addWert(first("/Antrag/Titel"), "Dr.");
        EXPECT_EQ(run(step, block), TAVO_GLOBAL_PRUEF_FEHLER);
        EXPECT_EQ(host.lines.back(), "2 Es wurden 2 Plausibilisierungsfehler gefunden");
    }
    ASSERT_EQ(results.fehler.size(), 4U);
    EXPECT_EQ(results.fehler[3].ticket, "T2");
    EXPECT_EQ(results.fehler[3].feldId, "/Nutzdaten[1]/Kind[2]/Betreuung[1]");
    EXPECT_EQ(lookups, 2);
}

TEST_F(Validation, EmptyGroupsAreAllowedByVersion1OfTheSchema) {
    block.addWert(first("/Kind"), "");
    const struct {
        boost::any version;
        ResultCode code;
        std::string line;
    } cases[] = {
        {std::string("1.4"), TAVO_OK, "1 Q-XML Schemaversion 1.4, Pruefung auf leere Kontexte inaktiv"},
        {std::string("10.0"), TAVO_GLOBAL_PRUEF_FEHLER,
         "1 Q-XML Schemaversion 10.0, Pruefung auf leere Kontexte aktiv"},
        {{}, TAVO_OK, "1 Keine Q-XML Schemaversion angegeben, Pruefung auf leere Kontexte inaktiv"},
        {std::string(""), TAVO_OK, "1 Keine Q-XML Schemaversion angegeben, Pruefung auf leere Kontexte inaktiv"},
    };
    FaultyDatenart meta;
    validator.meta = &meta;
    for (const auto& c : cases) {
        meta.replaced["qXMLSchemaSpecificationVersion"] = c.version;
        clearLog();
        ZebValidator step(validator);
        EXPECT_THAT(host.lines, ElementsAre(c.line, StartsWith("1 Pruefung auf leere Kontexte explizit ")));
        EXPECT_EQ(run(step, block), c.code) << c.line;
    }
}

TEST_F(Validation, NoRuleRunsAfterTheMetadataHaveFailed) {
    FaultyDatenart meta;
    meta.failLookups(std::runtime_error("kaputt"));
    validator.meta = &meta;
    block.addWert(first("/Kind"), "");
    find(1, 0);
    EXPECT_EQ(validate(), TAVO_GLOBAL_INTERNER_FEHLER);
    EXPECT_THAT(host.errors, ElementsAre(testing::EndsWith(R"(Meta-Informationen zu "/Kind" : kaputt)")));
    EXPECT_THAT(results.fehler, IsEmpty());
}

TEST_F(Validation, TakesTheRuleKindFromTheHeader) {
    const struct {
        bool vorgabe;
        bool erweitert;
        int regelart;
    } cases[] = {{false, false, 0}, {false, true, 0}, {true, false, 1}, {true, true, 3}};
    for (const auto& c : cases) {
        header.regelartVorgabe = c.vorgabe;
        header.regelartVorgabeErweitert = c.erweitert;
        validate();
        EXPECT_EQ(static_cast<int>(validator.lastParameters.regelart), c.regelart);
        EXPECT_EQ(static_cast<int>(validator.lastParameters.modus), 2);
    }
}

TEST_F(Validation, RunsAtTheCurrentTimeWithoutATestDate) {
    const rules::TimePoint before = rules::germanLocalNow();
    EXPECT_EQ(validate(), TAVO_OK);
    EXPECT_GE(validator.lastParameters.referenzZeit, before);
    EXPECT_THAT(host.lines, Contains("2 Die Einstellung 'test.datum' ist unbekannt."));

    host.settings.emplace(iface::testDateKey, "");
    EXPECT_EQ(validate(), TAVO_OK);
    EXPECT_EQ(host.lines.size(), 1U);
}

TEST_F(Validation, ATestDateNeedsATestCaseAndATimeOfDay) {
    std::string& setting = host.settings[std::string(iface::testDateKey)] = "20170315120000";
    EXPECT_EQ(validate(), TAVO_GLOBAL_ECHTFALL_NICHT_ERLAUBT);

    header.testfall = true;
    for (const char* text : {"20170315120000", "201703151200"}) {
        setting = text;
        EXPECT_EQ(validate(), TAVO_OK);
        EXPECT_EQ(validator.lastParameters.referenzZeit, rules::TimePoint({2017, 3, 15}, {12, 0, 0}));
    }
    for (const char* text : {"20170315", "2017", "20170230120000", "2017-03-15 12:00"}) {
        setting = text;
        EXPECT_EQ(validate(), TAVO_GLOBAL_EINSTELLUNG_WERT_UNGUELTIG) << text;
        EXPECT_THAT(host.errors, ElementsAre(StartsWith("Fehler beim Auswerten des Test-Datums '" + setting + "': ")));
    }
}

TEST_F(Validation, OnlyAValidatorExceptionBecomesACode) {
    validator.script = [](rules::IErgebnis&) { throw rules::ValidatorException("", "", "", "kaputt"); };
    EXPECT_EQ(validate(), TAVO_GLOBAL_INTERNER_FEHLER);
    EXPECT_THAT(host.errors, ElementsAre("Aufruf des Validators scheiterte: kaputt"));

    validator.script = [](rules::IErgebnis&) { throw std::runtime_error("kaputt"); };
    EXPECT_THROW(validate(), std::runtime_error);
}

TEST_F(Validation, BothWrappersFillContainersAndTakeNoValues) {
    ZEBErklDaten erklaerung;
    erklaerung.setNutzdatenTicket("T2");
    const struct {
        ZEBDaten& wrapped;
        const char* label;
        bool hasKennnummern;
    } cases[] = {{block, "/Nutzdaten[1]/Kind[1]", false}, {erklaerung, "Kind/1.1", true}};
    for (const auto& c : cases) {
        c.wrapped.addWert(first("/Antrag/Titel"), "Dr.");
        const auto wrapper = wrapBlock(c.wrapped, *validator.meta);
        EXPECT_EQ(wrapper->getWert(first("/Kind")), "x");
        EXPECT_EQ(wrapper->getWert(first("/Antrag/Titel")), "Dr.");
        EXPECT_EQ(wrapper->getFeldbezeichnung(first("/Kind")), c.label);
        EXPECT_EQ(wrapper->getNutzdatenTicket(), c.wrapped.getNutzdatenTicket());
        EXPECT_EQ(dynamic_cast<const IPrivateKennnummern*>(wrapper.get()) != nullptr, c.hasKennnummern);

        const auto cursor = wrapper->createIterator();
        ASSERT_TRUE(cursor->hasNext());
        EXPECT_EQ(cursor->getIdentifier().getName(), "/Antrag/Titel");
        cursor->next();
        EXPECT_FALSE(cursor->hasNext());

        EXPECT_THAT([&] { wrapper->addWert(first("/Antrag/Betrag"), ""); },
                    testing::ThrowsMessage<std::runtime_error>(
                        "Die Methode 'addWert()' wird vom ZEBDatenWrapper nicht unterstuetzt"));
        EXPECT_EQ(c.wrapped.getWerte().size(), 1U);
    }
}

TEST_F(Validation, APrivateKennnummerReachesTheHostThroughTheWrapper) {
    ZEBEErklDaten erklaerung;
    erklaerung.addPrivateKennnummer(first("/Antrag/Titel"), "mine");
    find(1, 0);
    run(ZebValidator(validator, true), erklaerung);
    EXPECT_EQ(results.fehler.at(0).privateKennnummer, "mine");
}

TEST_F(Validation, EachRunBindsTheConditionsToItsOwnBlock) {
    ZebValidator step(validator, true);
    ZEBDaten& other = addBlock("T2");
    for (ZEBDaten* daten : {&block, &other}) {
        run(step, *daten);
        const auto& condition = dynamic_cast<const ZebApplikationsbedingung&>(
            *validator.lastConditions.at("TAVO_DV_Freigabedatum_pruefen"));
        EXPECT_EQ(condition.getDaten(), daten);
        EXPECT_EQ(condition.getTransferHeader(), &header);
        EXPECT_EQ(condition.getProcessingContext(), &context);
        EXPECT_NE(condition.getErgebnisAdapter(), nullptr);
    }
}

TEST_F(Validation, TheReleaseDateRulesStayUnlessTheSenderMaySwitchThemOff) {
    const std::string off = "2 Pruefungen zum Freigabedatum werden deaktiviert";
    const std::string kept = "3 Pruefungen zum Freigabedatum werden nicht deaktiviert";
    const struct {
        bool asked;
        bool restricted;
        const char* herstellerId;
        bool active;
        std::vector<std::string> lines;
    } cases[] = {
        {false, false, "100001", true, {}},
        {true, false, "x", false, {off}},
        {true, true, "12345", true, {kept}},
        {true, true, " +100002x", false, {off}},
        {true, true, "x100001", true, {"4 Die Hersteller-ID x100001 ist nicht numerisch", kept}},
        {true, true, "4295067297", true, {"4 Die Hersteller-ID 4295067297 ist nicht numerisch", kept}},
    };
    const auto evaluate = [&](rules::IApplikationsBed& condition) {
        rules::IdentifierSet unused;
        rules::LoggerImpl logger;
        clearLog();
        return condition.evaluate(block, ZEBIdentifier(), unused, unused, logger);
    };
    for (const auto& c : cases) {
        header.abschaltungAngefordert = c.asked;
        header.abschaltungEingeschraenkt = c.restricted;
        header.herstellerId = c.herstellerId;
        validator.script = [&](rules::IErgebnis&) {
            EXPECT_EQ(evaluate(*validator.lastConditions.at("TAVO_DV_Freigabedatum_pruefen")), c.active)
                << c.herstellerId;
            EXPECT_EQ(host.lines, c.lines);
        };
        validate();
    }

    CheckFreigabedatumPruefen unbound;
    EXPECT_TRUE(evaluate(unbound));
    EXPECT_THAT(host.errors, ElementsAre("Kontrolldaten nicht verfuegbar"));
}

}  // namespace
}  // namespace tavo::zeb2
