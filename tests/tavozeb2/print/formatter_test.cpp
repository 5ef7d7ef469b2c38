#include <stdexcept>
#include <vector>

#include "tavozeb2/print/formatter/formatter_registry.h"
#include "tests/tavozeb2/print/print_fixture.h"

namespace tavo::zeb2 {
namespace {

using print2::businesslogic::formatter::FormatterRegistry;

/// "print text|Kennzahl text"
std::string printedAs(const std::string& druckText, const std::string& kennzahlText) {
    return druckText + '|' + kennzahlText;
}

class Formatters : public PrintTest {
protected:
    std::string format(const std::string& feldtyp, const std::string& wert, const std::string& pattern = "",
                       int places = -1) {
        const DataField field({fieldId, wert, feldtyp, pattern, places});
        const auto texts =
            FormatterRegistry::instance().getFormatter(feldtyp).format({field, state, "2017", view.get()});
        return printedAs(texts.druckText, texts.kennzahlText);
    }

    std::string fieldId = "/Antrag/Feld";
};

TEST_F(Formatters, WriteAmountsTheGermanWay) {
    const std::pair<std::string, std::string> cases[] = {
        {"1234.50", "1.234,50"}, {"-123.45", "-123,45"}, {"1234.5", "1.234,5"}, {"123456", "1.234,56"},
        {"123", "1,23"},         {"12", "0,12"},         {"7", "0,07"},         {"", "0,00"},
        {"-5", "-0,05"},         {"-12", "-0,12"},       {"-123", "-1,23"},     {"-1234567.00", "-1.234.567,00"},
    };
    for (const auto& [wert, text] : cases) {
        EXPECT_EQ(format("GeldBetragMitCent", wert, "", 2), printedAs(text, text)) << wert;
    }
    EXPECT_EQ(format("GeldBetragOhneCent", "123456", "", 0), "123.456|123.456");
}

TEST_F(Formatters, FollowThePatternOfTheField) {
    const struct {
        const char* feldtyp;
        const char* pattern;
        const char* wert;
        const char* texts;
    } cases[] = {
        {"Zahl", "ha/a/m", "5", "0/00/05|0/00/05"},
        {"Zahl", "ha/a/m", "12345678", "1234/56/78|1234/56/78"},
        {"Zahl", "JJJJ", "2017", "2017|"},
        {"Datum", "MM", "05", "05.2017|05.2017"},
        {"Datum", "TTMM", "3112", "31.12.|"},
        {"Datum", "TT.MM.", "31.12.", "31.12.2017|3112"},
        {"Datum", "JJJJMMTT", "20170331", "31.03.2017|"},
        {"Datum", "TT.MM.JJJJ", "31.12.2017", "31.12.2017|31122017"},
        {"DatumBereich", "", "01.03.2016-30.06.2017", "01.03.2016-30.06.2017|0103201630062017"},
        {"DATUM_MMJJ", "", "0ä3.17", "0ä3.17|0317"},
        {"Länderkürzel", "", "BY", "BY|BY"},
        {"Bundessteuernummer", "", "9123045678902", "9123045678902|9123045678902"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(format(c.feldtyp, c.wert, c.pattern), c.texts) << c.feldtyp << ' ' << c.pattern;
    }
    EXPECT_THAT(host.lines, IsEmpty());
    EXPECT_THROW(format("Datum", "2017", "JJJJMMTT"), std::out_of_range);
}

TEST_F(Formatters, AreSharedBetweenTheFormatsOfAKind) {
    const std::vector<std::vector<const char*>> kinds{
        {"String", "NichtAbgeschlosseneEnumeration", "Bundessteuernummer", "WirtschaftsIdentifikationsnummer"},
        {"EMail", "IDNr", "EinheitswertAktenzeichen", "IBAN", "BIC", "Steuernummer", "Bundesfinanzamtsnummer",
         "Länderkürzel", "Laenderkuerzel", "UStIdNr", "DATUM_MMJJ", "DATUM_TTMMJJ"},
    };
    const FormatterRegistry& registry = FormatterRegistry::instance();
    for (const auto& names : kinds) {
        for (const char* name : names) {
            EXPECT_EQ(&registry.getFormatter(name), &registry.getFormatter(names.front())) << name;
        }
    }
    EXPECT_THAT(host.lines, IsEmpty());
}

TEST_F(Formatters, PrintAnUnknownFormatAsText) {
    EXPECT_EQ(format("Vordefiniert", "1.5"), "1.5|1.5");
    EXPECT_THAT(host.errors,
                ElementsAre("Unbekanntes Feldformat: Vordefiniert. Es wird das Feldformat 'String' verwendet."));

    const DataField untyped({fieldId, "DE02"});
    const auto texts = FormatterRegistry::instance().getFormatter("IBAN").format({untyped, state});
    EXPECT_EQ(texts.druckText + '|' + texts.kennzahlText, "DE02|");
    EXPECT_EQ(host.errors.back(), "Illegales Feldformat für VordefiniertFormatter: /Antrag/Feld");
}

TEST_F(Formatters, CutSomeRangesToTheAssessmentYear) {
    fieldId = "/Kind/0501903";
    const std::pair<std::string, std::string> cases[] = {
        {"01.03.2016-30.06.2017", "01013006"}, {"01.02.2017-31.10.2018", "01023112"},
        {"01.02.2017-31.10.2017", "01023110"}, {"01.01.2015-31.12.2016", "keinWert"},
        {"01.01.2018-31.12.2018", "keinWert"}, {"01.03-30.06", "01033006"},
    };
    for (const auto& [wert, kennzahlText] : cases) {
        EXPECT_EQ(format("DatumBereich", wert), printedAs(wert, kennzahlText));
    }
    EXPECT_THROW(format("DatumBereich", "01.03.2016-TT.MM.JJJJ"), std::out_of_range);
}

TEST_F(Formatters, TakeYesAndNoFromTheTemplate) {
    EXPECT_EQ(format("Ja", "1"), "1|1");
    globals.setStringVariable("k_true_drucktext", "${wert} (= Ja)");
    globals.setStringVariable("k_true_kennzahltext", "+${wert}${wert}");
    globals.setStringVariable("k_false_drucktext", "${wert} (= Nein)");
    globals.setStringVariable("k_false_kennzahltext", "-${wert}");
    EXPECT_EQ(format("Ja", "1"), "1 (= Ja)|+11");
    EXPECT_EQ(format("JaNein", "true"), "Nein|-true");
    EXPECT_EQ(format("JaNein", ""), " (= Ja)|+");

    locals.setStringVariable("jaWert", "true");
    EXPECT_EQ(format("JaNein", "true"), "Ja|+truetrue");
    EXPECT_EQ(format("JaNein", "N"), "N (= Nein)|-N");
}

TEST_F(Formatters, LetTheHostConvertItsNumbers) {
    EXPECT_EQ(format("Steuernummer", "9123045678902"), "9123045678902|9123045678902");
    show({});
    EXPECT_EQ(format("Steuernummer", "9123045678902"), "123/456/78902|9123045678902");
    EXPECT_EQ(format("Steuernummer", "91"), "91|91");
    EXPECT_EQ(format("EinheitswertAktenzeichen", "12"), "12|12");
    defdaten.bescheidEWAz = "1/2";
    EXPECT_EQ(format("EinheitswertAktenzeichen", "12"), "1/2|12");
    EXPECT_THAT(host.errors,
                ElementsAre("VordefiniertFormatter: convertToBescheidEWAz fehlgeschlagen bei Feld /Antrag/Feld"));
}

TEST_F(Formatters, DecodeADomainThatCanBePrinted) {
    EXPECT_EQ(format("EMail", "a@xn--mller-kva.de"), "a@müller.de|a@xn--mller-kva.de");
    EXPECT_EQ(format("EMail", "a@b.xn--p1ai"), "a@b.xn--p1ai|a@b.xn--p1ai");
    EXPECT_EQ(format("EMail", "a@xn--!.de"), "a@xn--!.de|a@xn--!.de");
    EXPECT_THAT(host.lines, ElementsAre(StartsWith("3 VordefiniertFormatter: Die E-Mail-Addresse \"a@b.xn--p1ai\" in"),
                                        StartsWith("4 VordefiniertFormatter: Dekodierung von E-Mail-Addresse")));
}

TEST_F(Formatters, ShowTheDisplayTextOfAKeyOnRequest) {
    fieldId = "/Antrag/Person/Religion";
    show({});
    EXPECT_EQ(format("Enumeration", "ev"), "ev|ev");
    locals.setStringVariable("oberflaechenwertDrucken", "");
    EXPECT_EQ(format("Enumeration", "ev"), "evangelisch|ev");
}

}  // namespace
}  // namespace tavo::zeb2
