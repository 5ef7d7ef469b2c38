/*
 * Checks the adapters between the rules and the host: errors become result entries, log lines take
 * the host's levels, and the host's tax number definitions answer the rules' questions. The tests
 * of results and logging use the header, results and host of their fixture, while those of the
 * definitions create a fake of their own. They then look at what the fakes collected, what the
 * adapters return or what they throw.
 */
#include <stdexcept>
#include <vector>

#include "rules/values/verifiers/verifier_factory.h"
#include "tavozeb2/adapters/defdaten_steuernummer_impl.h"
#include "tavozeb2/adapters/host_calls.h"
#include "tavozeb2/adapters/zeb_ergebnis_adapter.h"
#include "tavozeb2/adapters/zeb_logger_adapter.h"
#include "tavozeb2/data/zeb_erkl_daten.h"
#include "tests/support/sample_datenart.h"
#include "tests/tavozeb2/frame_fixture.h"

namespace tavo::zeb2 {
namespace {

class ErgebnisAdapter : public FrameTest {
protected:
    /// The entry that an error about `feld` becomes.
    test::FakeEntry entryFor(const ZEBIdentifier& feld, const IDatenblock& daten,
                             const rules::IMetaDatenartVZApp& meta = rules::test::sampleDatenart()) {
        // The adapter lives for this one call, but the results belong to the fixture and grow, so
        // the entry of this call is the last one. The rule id 4711 is not the one that a test case
        // drops.
        ZebErgebnisAdapter(header, daten, meta, results).addFehler("regel", "4711", feld, "Text");
        return results.fehler.back();
    }

    ZEBDaten& block = addBlock();
};

TEST_F(ErgebnisAdapter, DescribesTheFieldInstance) {
    // The path has two levels with an index for each: 2 belongs to Antrag and 3 to Betrag. The
    // outer one also comes back as lfdNummer and the inner one as zeile.
    const test::FakeEntry plain = entryFor(ZEBIdentifier("/Antrag/Betrag", {2, 3}), block);
    EXPECT_THAT((std::vector{plain.ticket, plain.feldId, plain.lfdNummer, plain.zeile, plain.regelname, plain.regelId,
                             plain.text}),
                ElementsAre("T1", "/Antrag[2]/Betrag[3]", "2", "3", "regel", "4711", "Text"));
    EXPECT_EQ(plain.vordruckZeile, "7");
    EXPECT_EQ(plain.usbNummer, std::nullopt);
    EXPECT_EQ(plain.privateKennnummer, std::nullopt);

    // The negative outer index must come out as lfdNummer "0", not "-5", and the third argument,
    // 4, as usbNummer.
    const ZEBIdentifier firma("/Betrieb/Firma", {-5, 1}, 4);
    ZEBErklDaten erklaerung;
    // The Kennnummer is stored under the same identifier that the error names; the plain block
    // above has none for its field, hence the nullopt there.
    erklaerung.addPrivateKennnummer(firma, "mine");
    const test::FakeEntry other =
        entryFor(firma, erklaerung, rules::test::sampleDatenart(rules::test::SampleVariant::OhneQ47DV));
    // With this variant of the Datenart the field is named by the last part of its path alone,
    // without indices, and has no vordruckZeile.
    EXPECT_EQ(other.feldId, "Firma");
    EXPECT_EQ(other.lfdNummer, "0");
    EXPECT_EQ(other.vordruckZeile, std::nullopt);
    EXPECT_EQ(other.usbNummer, "4");
    EXPECT_EQ(other.privateKennnummer, "mine");
}

TEST_F(ErgebnisAdapter, ListsTheKeysOfTheEnclosingGroups) {
    // The last index counts the field and those before it the group, so this key belongs to the
    // Posten {1, 2}. A text at {1, 2, 5} lies in the same Posten and gets "17"; one at {1, 3, 1}
    // lies in the next and gets no key.
    block.addWert(ZEBIdentifier("/Antrag/Posten/PostenNr", {1, 2, 1}), "17");
    // The lambda returns the list by value, so it outlives the temporary entry that it is taken
    // from.
    const auto kontexte = [&](const char* path, std::vector<int> indices) {
        return entryFor(ZEBIdentifier(path, std::move(indices)), block).kontexte;
    };
    EXPECT_THAT(kontexte("/Antrag/Posten/PostenText", {1, 2, 5}), ElementsAre(Pair("PostenNr", "17")));
    EXPECT_THAT(kontexte("/Antrag/Posten/PostenText", {1, 3, 1}), IsEmpty());
    EXPECT_THAT(kontexte("/Antrag/Partner/Lohn", {1, 2, 1}), ElementsAre(Pair("Rolle", "A")));
    // Partner is itself the group here, not a field within it, so no key is listed. A path with
    // the same ending under another root yields an empty list too, not an exception.
    EXPECT_THAT(kontexte("/Antrag/Partner", {1, 2}), IsEmpty());
    EXPECT_THAT(kontexte("/Fremd/Partner/Lohn", {1, 2, 1}), IsEmpty());
}

TEST_F(ErgebnisAdapter, DropsOnlyTheErrorAboutATestIdInATestCase) {
    for (const bool testfall : {false, true}) {
        header.testfall = testfall;
        // Fresh results in each round keep the counts of the first out of the second.
        test::FakeResults collected;
        test::FakeEntry ready;
        ready.regelId = "testIDNummer";
        ZebErgebnisAdapter adapter(header, block, rules::test::sampleDatenart(), collected);

        // Three errors arrive by three different calls, and two carry the id testIDNummer: a test
        // case keeps 3 - 2 = 1. The hint has that id as well and must stay in both rounds, and the
        // info counts as neither.
        adapter.addInfo("r", "info", first("/A"), "");
        adapter.addHinweisErweitert("r", "testIDNummer", first("/A"), "", "");
        adapter.addFehlerErweitert("r", "testIDNummer", first("/A"), "", "");
        adapter.addResultEntry(ready);
        adapter.addFehler("r", "other", first("/A"), "");

        EXPECT_EQ(adapter.getAnzahlFehler(), testfall ? 1 : 3);
        EXPECT_EQ(collected.fehler.size(), testfall ? 1U : 3U);
        EXPECT_EQ(adapter.getAnzahlHinweise(), 1);
        EXPECT_EQ(collected.hinweise.size(), 1U);
    }
}

using LoggerAdapter = FrameTest;

TEST_F(LoggerAdapter, MapsSixLevelsToTheHostsFour) {
    ZebLoggerAdapter logger(host);
    logger.trace("t");
    logger.debug("d");
    logger.info("i");
    logger.warn("w");
    logger.error("e");
    logger.fatal("f");
    // Debug and info share a number, as do error and fatal, which leaves four different ones for
    // six calls.
    EXPECT_THAT(host.lines, ElementsAre("0 ZEB  t", "1 ZEB  d", "1 ZEB  i", "3 ZEB  w", "4 ZEB  e", "4 ZEB  f"));
}

TEST_F(LoggerAdapter, AsksTheSettingsForTheDebugSwitchEveryTime) {
    const ZebLoggerAdapter logger(host);
    // The same logger must answer differently once the setting is there, so it may not keep an
    // answer from its construction.
    EXPECT_FALSE(logger.isDebugEnabled());
    host.settings.emplace(iface::ruleDebugKey, "true");
    EXPECT_TRUE(logger.isTraceEnabled());

    // Without settings the debug switch counts as off, while the answer for info does not depend
    // on them.
    host.offersSettings = false;
    EXPECT_FALSE(ZebLoggerAdapter(host).isDebugEnabled());
    EXPECT_TRUE(ZebLoggerAdapter(host).isInfoEnabled());
}

TEST_F(LoggerAdapter, AnswersForInfoWarningsAndErrorsWhetherTheHostTakesTheirLines) {
    const ZebLoggerAdapter logger(host);
    const auto enabled = [&] {
        return std::vector<bool>{logger.isInfoEnabled(), logger.isWarnEnabled(), logger.isErrorEnabled(),
                                 logger.isFatalEnabled()};
    };
    host.logLevel = iface::LogLevel::Debug;
    EXPECT_THAT(enabled(), ElementsAre(true, true, true, true));
    // Info lines go out at the same host level as debug lines, so a host that is set to Info no
    // longer takes them.
    host.logLevel = iface::LogLevel::Info;
    EXPECT_THAT(enabled(), ElementsAre(false, true, true, true));
    host.logLevel = iface::LogLevel::Error;
    EXPECT_THAT(enabled(), ElementsAre(false, false, true, true));
    // With no logger to take a line, even errors and fatal errors are reported as disabled.
    host.offersLogger = false;
    EXPECT_THAT(enabled(), ElementsAre(false, false, false, false));
}

TEST(DefdatenAdapter, HoldsTheHostsLastAnswer) {
    const test::FakeDefdaten defdaten;
    DefdatenSteuernummerImpl adapter(defdaten);

    const rules::IFormatierung& format = adapter.getFormatierung(91);
    // The adapter is asked for another Land before the first reference is read, so that reference
    // must still be usable after a later call.
    adapter.getFormatierung(11);
    EXPECT_THAT((std::vector{format.getStellenBezirk(), format.getStellenFinanzamt(), format.getStellenzahl3(),
                             format.getStellenUnterscheidungsnummer()}),
                ElementsAre(3, 2, 1, 4));
    EXPECT_EQ(format.getPraefix() + format.getTrennzeichen1() + format.getTrennzeichen2() + format.getTrennzeichen3(),
              "#/- ");

    const auto& verfahren = adapter.getPruefziffernverfahren(91, 9123, 456);
    EXPECT_EQ(verfahren.getFaktoren().back(), 9);
    EXPECT_EQ(verfahren.getSummanden().back(), 1);

    // An empty list is a proper answer here, unlike a missing format, which throws.
    EXPECT_EQ(adapter.getNegativmuster(91).size(), 1U);
    EXPECT_THAT(adapter.getNegativmuster(11), IsEmpty());
    // The two questions get different answers for the same number, so each must reach its own call
    // of the host.
    EXPECT_TRUE(adapter.existiertFinanzamtFuerEWAz(9199));
    EXPECT_FALSE(adapter.existiertFinanzamt(9199));
}

TEST(DefdatenAdapter, ThrowsWhereTheHostHasNoAnswer) {
    const test::FakeDefdaten defdaten;
    DefdatenSteuernummerImpl adapter(defdaten);
    // The format is returned by reference, which leaves no null to stand for a missing one.
    EXPECT_THROW(adapter.getFormatierung(77), std::runtime_error);
    EXPECT_THROW(adapter.getPruefziffernverfahren(77, 7701, 1), std::runtime_error);
}

/// Fails as a host's definitions may: by throwing, from any call.
struct ThrowingDefdaten : test::FakeDefdaten {
    // This has the type that a missing format also leads to, so the type alone does not tell a
    // failing host from a Land without a format.
    std::unique_ptr<iface::ISteuernummerFormat> getFormatierung(int /*land*/) const override {
        throw std::runtime_error("the host failed");
    }
    // An int is not a std::exception, so handlers for that class miss it.
    bool existiertFinanzamt(int /*nummer*/) const override { throw 42; }
};

TEST(DefdatenAdapter, PassesOnWhatTheHostThrowsPastTheVerifiers) {
    const ThrowingDefdaten defdaten;
    DefdatenSteuernummerImpl adapter(defdaten);
    const rules::IFeldtypVordefiniert& verifier = rules::verifierForFeldtyp("Steuernummer");
    // A Land without a format makes the tax number wrong; a host that fails does not.
    EXPECT_THAT(
        [&] { passingHostFailures([&] { return verifier.konvertiereZuIntern("123/456/78911@91", &adapter); }); },
        testing::ThrowsMessage<std::runtime_error>("the host failed"));
    // The int must arrive with its own type, neither swallowed by the verifier nor wrapped in
    // another exception.
    EXPECT_THROW(passingHostFailures([&] { return verifier.pruefe("9123045678902", &adapter); }), int);
    // Called directly, the adapter throws a CallerFailure around the host's failure;
    // passingHostFailures is what brings the host's own exception back in the two checks above.
    EXPECT_THROW(adapter.getFormatierung(91), rules::CallerFailure);
}

}  // namespace
}  // namespace tavo::zeb2
