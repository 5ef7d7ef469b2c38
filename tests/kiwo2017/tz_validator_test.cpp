/*
 * Runs the complete validator on wage tax returns and compares findings, log lines and metadata.
 * Most tests start from soundReturn(), change a few values and go through check() or findings().
 * The tests that need their own receiver, several threads or a particular validator object call
 * checkAll() directly. Further tests pin the error path, where a failure is logged and then passed
 * on, and the create and release functions, whose objects share one set of metadata.
 */
#include "kiwo2017/tz_validator.h"

#include <thread>

#include <gmock/gmock.h>

#include "rules/meta/meta_interfaces.h"
#include "tests/kiwo2017/wage_tax_return.h"
#include "tests/support/recording_logger.h"

namespace tavo_kiwo_2017::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::StartsWith;
using testing::StrEq;
using testing::ThrowsMessage;
using varnekrules_54_0::DatenImpl;
using varnekrules_54_0::ErgebnisEintrag;
using varnekrules_54_0::ErgebnisFacade;
using varnekrules_54_0::Regelart;
using varnekrules_54_0::test::RecordingLogger;

TEST(Validator, RunsTheRulesOfTheRegelart) {
    // Four faults: Kz10 gets a value, Kz86 is taken away, Kz83 differs from 1000.10 + 55.20 =
    // 1055.30, and month 12 of 2017 lies after the default date in CheckOptions. The first three
    // belong to Plausibility, the last one to Period.
    const Values faulty = soundReturn({{"Kz10", "2"}, {"Kz86", ""}, {"Kz83", "1.00"}, {"Zeitraum", "12"}});
    // Pins only the field of this finding and leaves its rule id open.
    const auto formal = testing::EndsWith(" Kz10");
    EXPECT_THAT(findings(faulty, {Regelart::Plausibility}), ElementsAre(formal, "150085062 Kz86", "150085067 Kz83"));
    EXPECT_THAT(findings(faulty, {Regelart::Period}), ElementsAre("150085077 Zeitraum"));
    EXPECT_THAT(findings(faulty, {Regelart::None}), IsEmpty());
    // ElementsAre also fixes the order: the findings of Plausibility come before that of Period.
    EXPECT_THAT(findings(faulty, {Regelart::All}),
                ElementsAre(formal, "150085062 Kz86", "150085067 Kz83", "150085077 Zeitraum"));
}

// Counts the trace lines that start with mvk_, one for each timed rule. The numbers for All are
// the sums of the two parts: 35 + 2 = 37 for the sound return and 13 + 0 = 13 without data. A rule
// added to or removed from the validator changes these numbers.
TEST(Validator, TimesEveryRuleThatRuns) {
    const struct {
        Values values;
        Regelart regelart;
        int rules;
    } cases[] = {
        {{}, Regelart::All, 13},
        {soundReturn(), Regelart::All, 37},
        {{}, Regelart::Plausibility, 13},
        {soundReturn(), Regelart::Plausibility, 35},
        {{}, Regelart::Period, 0},
        {soundReturn(), Regelart::Period, 2},
        {soundReturn(), Regelart::None, 0},
    };
    for (const auto& c : cases) {
        // A new logger for each case, since the recorded lines add up over several runs.
        RecordingLogger logger;
        check(c.values, {.regelart = c.regelart, .logger = &logger});
        EXPECT_THAT(logger.lines, Contains(StartsWith("trace: mvk_")).Times(c.rules))
            << static_cast<int>(c.regelart) << " with " << c.values.size() << " values";
    }

    RecordingLogger logger;
    check(soundReturn(), {.logger = &logger});
    EXPECT_THAT(logger.lines, Contains(StartsWith("trace: mvk_Name_Pflichtfeld(0): ")));
    EXPECT_THAT(logger.lines, Contains(StartsWith("trace: mvk_Kiwo_LoKi_ND: ")));
    EXPECT_THAT(logger.lines, Contains(StartsWith("trace: mvk_Kiwo_Zeitraum_nicht_beendet: ")));
}

// Regelart{7} is a value the validator does not support, which makes the run fail with a
// runtime_error. The log entry has to be written before the exception goes on to the caller.
TEST(Validator, LogsAFailedRunAndPassesItOn) {
    RecordingLogger logger;
    EXPECT_THROW(check(soundReturn(), {.regelart = Regelart{7}, .logger = &logger}), std::runtime_error);
    EXPECT_EQ(
        logger.lines.back(),
        "error: Unerwarteter Fehler in Validator_tavo_kiwo_2017::checkAll(): Regelart 7 wird nicht unterstuetzt.");

    // The recorder still holds the lines of the first run, whose last one was the error. The info
    // line at the end therefore comes from the second run and shows that no error line followed
    // it.
    logger.enabled = false;
    EXPECT_THROW(check(soundReturn(), {.regelart = Regelart{7}, .logger = &logger}), std::runtime_error);
    EXPECT_EQ(logger.lines.back(), "info: Starte alleRegeln");
}

TEST(Validator, PassesOnWhateverTheReceiverThrows) {
    struct : ErgebnisFacade {
        void addFehler(const std::string&, const std::string&, const varnekrules_54_0::IIdentifier&,
                       const std::string&) override {
            // An int does not derive from std::exception, so the validator has no message to log
            // and must still hand on the same type.
            throw 42;
        }
    } receiver;
    RecordingLogger logger;
    // Empty data is enough here, because it already leads to a finding and so to the throwing
    // addFehler().
    EXPECT_THROW(TZValidator_tavo_kiwo_2017().checkAll(DatenImpl(), {}, receiver, {}, logger), int);
    EXPECT_EQ(logger.lines.back(), "error: Unbekannte exception in Validator_tavo_kiwo_2017::checkAll().");
}

// Shares one const validator and one set of data between four threads, while each thread has its
// own receiver and logger. This test makes no checkAll() call before the threads start, so the
// first calls on this object may overlap.
TEST(Validator, ServesSeveralThreadsFromItsFirstCall) {
    const TZValidator_tavo_kiwo_2017 validator;
    const DatenImpl daten = readPayload(soundReturn({{"Steuernummer", ""}, {"Kz83", "1.00"}}));
    constexpr int threadCount = 4;
    // Declared after validator and daten, and so destroyed before them: each jthread joins in its
    // destructor, which keeps the captured references valid until the threads have ended.
    std::vector<std::jthread> threads;
    threads.reserve(threadCount);
    for (int i = 0; i < threadCount; ++i) {
        threads.emplace_back([&] {
            ErgebnisFacade ergebnis;
            varnekrules_54_0::LoggerImpl logger;
            validator.checkAll(daten, {}, ergebnis, {.regelart = Regelart::Plausibility}, logger);
            EXPECT_THAT(ergebnis.getEintraege(), ElementsAre(Field(&ErgebnisEintrag::schluessel, "150085044"),
                                                             Field(&ErgebnisEintrag::schluessel, "150085067")));
        });
    }
}

TEST(Validator, AnswersTheKeysOfTheDataTypeAsTheMetadataDoes) {
    // An object from the create function goes back through the release function, here as the
    // deleter of the unique_ptr.
    const std::unique_ptr<const TZValidator_tavo_kiwo_2017, decltype(&ReleaseTZValidator_tavo_kiwo_2017)> validator(
        ErzeugeTZValidator_tavo_kiwo_2017(), ReleaseTZValidator_tavo_kiwo_2017);
    EXPECT_EQ(boost::any_cast<std::string>(validator->getWert("VZ")), "2017");
    // any_cast to a value demands the exact type, so these lines pin the type of each answer as
    // well: a char here, not a string.
    EXPECT_EQ(boost::any_cast<char>(validator->getWert("Dezimaltrenner")), '.');
    EXPECT_TRUE(boost::any_cast<bool>(validator->getWert("Q47DV")));
    EXPECT_THAT([&] { validator->getWert("DVLNamespace"); },
                ThrowsMessage<std::runtime_error>(StrEq("Der Schlüssel wird nicht unterstützt!")));

    EXPECT_TRUE(boost::any_cast<bool>(validator->getWert("VZbasiert")));
    EXPECT_EQ(boost::any_cast<std::string>(validator->getWert("BranchUrsprung")), "");

    const auto& meta = validator->getMetaDatenartVZApp();
    EXPECT_EQ(meta.getName(), "tavo_Kiwo_2017_54.0.1");
    EXPECT_EQ(boost::any_cast<char>(meta.getWert("Dezimaltrenner")), '.');
    // For these keys the validator and its metadata must give the same answer, so a version
    // changed in one place only is noticed.
    for (const char* key : {"Datenart", "AppVersion", "Version", "Anwendung", "BranchUrsprung", "VZ"}) {
        EXPECT_EQ(boost::any_cast<std::string>(validator->getWert(key)),
                  boost::any_cast<std::string>(meta.getWert(key)));
    }
}

// Compares addresses, not contents: both validators must refer to the same metadata object.
TEST(Validator, SharesTheMetadataWithEveryOtherValidator) {
    const TZValidator_tavo_kiwo_2017* first = ErzeugeTZValidator_tavo_kiwo_2017();
    const TZValidator_tavo_kiwo_2017 second;
    const auto* metadata = &first->getMetaDatenartVZApp();
    EXPECT_EQ(&second.getMetaDatenartVZApp(), metadata);

    // Releasing the first validator must not take the shared metadata with it. The pointer
    // obtained through that validator is still used below, and the second one has to complete a
    // run.
    ReleaseTZValidator_tavo_kiwo_2017(first);
    // Releasing a null pointer has to be accepted and change nothing.
    ReleaseTZValidator_tavo_kiwo_2017(nullptr);
    EXPECT_EQ(&second.getMetaDatenartVZApp(), metadata);
    EXPECT_EQ(metadata->getName(), "tavo_Kiwo_2017_54.0.1");
    ErgebnisFacade ergebnis;
    varnekrules_54_0::LoggerImpl logger;
    second.checkAll(readPayload(soundReturn({{"Steuernummer", ""}, {"Kz86", ""}})), {}, ergebnis,
                    {.regelart = Regelart::Plausibility}, logger);
    EXPECT_THAT(ergebnis.getEintraege(), ElementsAre(Field(&ErgebnisEintrag::schluessel, "150085044"),
                                                     Field(&ErgebnisEintrag::schluessel, "150085062")));
}

}  // namespace
}  // namespace tavo_kiwo_2017::test
