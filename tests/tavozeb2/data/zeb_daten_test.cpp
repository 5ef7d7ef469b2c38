/*
 * Exercises the containers that hold the field values of one block, the reference ids beside them
 * and the list of blocks, and then two small text helpers. The Block tests build on the frame
 * fixture: addBlock appends a block to the list of the request, and the lines collected by the
 * fake host show what a dump wrote. Values are keyed by a ZEBIdentifier, so path, indices and
 * sub-area together decide whether two values meet. The ErklDaten tests make blocks of their own
 * and compare the classic dialect with the qXML one through the paths under which both store their
 * header values.
 */
#include "tavozeb2/data/zeb_daten.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "tavozeb2/data/base64_length.h"
#include "tavozeb2/data/random_text.h"
#include "tavozeb2/data/zeb_erkl_daten.h"
#include "tests/tavozeb2/frame_fixture.h"

namespace tavo::zeb2 {
namespace {

using Block = FrameTest;

// addWert overwrites, so "2" stands after the second call. insertWert tells by its result whether
// it stored the text: false for the taken /A/B, true for the new /A/C.
TEST_F(Block, AddReplacesAValueAndInsertKeepsIt) {
    ZEBDaten& block = addBlock();
    block.addWert(first("/A/B"), "1");
    block.addWert(first("/A/B"), "2");
    EXPECT_FALSE(block.insertWert(first("/A/B"), "3"));
    EXPECT_TRUE(block.insertWert(first("/A/C"), ""));

    EXPECT_EQ(block.getWert(first("/A/B")), "2");
    // An empty text is a stored value. getWert answers "" for a missing field too, so hasWert is
    // the call that tells the two apart.
    EXPECT_TRUE(block.hasWert(first("/A/C")));
    // first("/A/B") means the indices {1, 1} and the default sub-area. Other indices or sub-area 1
    // make a different key, although the path is the same.
    EXPECT_FALSE(block.hasWert(ZEBIdentifier("/A/B", {1, 2})));
    EXPECT_EQ(block.getWert(ZEBIdentifier("/A/B", {1, 1}, 1)), "");
    // Just the first step of a path counts as a root element: A does, B below it does not.
    EXPECT_TRUE(block.containsRootElement("A"));
    EXPECT_FALSE(block.containsRootElement("B"));
}

TEST_F(Block, RefusesAnIdentifierWithoutIndices) {
    ZEBDaten& block = addBlock();
    // One index per step is made, and a text without a slash has no step, so this identifier
    // carries no index at all.
    const ZEBIdentifier bare = first("no steps");
    EXPECT_THROW(block.addWert(bare, "1"), std::invalid_argument);
    EXPECT_THROW(block.getWert(bare), std::invalid_argument);
    EXPECT_THROW(block.getRabeDaten().getReferenzId(bare), std::invalid_argument);
    // The refused addWert must not leave an entry behind.
    EXPECT_THAT(block.getWerte(), IsEmpty());
}

TEST_F(Block, BothIteratorsRunInIdentifierOrder) {
    ZEBDaten& block = addBlock();
    // Added in reverse, so a walk in insertion order would give /Bb/Aa.
    block.addWert(first("/B"), "b");
    block.addWert(first("/A"), "a");
    const auto walk = [](const auto& cursor) {
        std::string seen;
        for (; cursor->hasNext(); cursor->next()) {
            seen += cursor->getIdentifier().getName() + cursor->getWert();
        }
        return seen;
    };
    EXPECT_EQ(walk(block.createIterator()), "/Aa/Bb");
    EXPECT_EQ(walk(block.createPrintIterator()), "/Aa/Bb");
}

TEST_F(Block, PrintsEachValueWithAnIdentifierOfItsOwnThatStaysTheSame) {
    ZEBDaten& block = addBlock();
    // Values of one text, the empty one among them.
    for (const char* path : {"/A", "/B", "/C", "/D"}) {
        // /A and /B get the empty text, /C and /D get "x". Equal texts make sure that identifiers
        // are kept per field and not per text.
        block.addWert(first(path), std::string(path) < "/C" ? "" : "x");
    }
    const auto walk = [&block] {
        std::vector<const iface::IPrintIdentifier*> shown;
        for (const auto cursor = block.createPrintIterator(); cursor->hasNext(); cursor->next()) {
            // Keeps the address, not a copy. The names are read below when the cursor is already
            // gone, so the identifiers must outlive it.
            shown.push_back(&cursor->getIdentifier());
        }
        return shown;
    };
    const std::vector<const iface::IPrintIdentifier*> shown = walk();
    // Ends the test on a wrong count, since the loop below would pass without a single check if
    // the walk found nothing.
    ASSERT_EQ(shown.size(), 4U);
    for (std::size_t n = 0; n < shown.size(); ++n) {
        EXPECT_EQ(shown[n]->getName(), std::string(1, '/') + static_cast<char>('A' + n));
    }
    // A second cursor has to show the same addresses in the same order, not merely equal names.
    EXPECT_EQ(walk(), shown);
}

TEST_F(Block, EqualityIgnoresWhatTravelsBesideTheValues) {
    ZEBDaten& block = addBlock();
    ZEBDaten copy = block;
    copy.addZusatzInfo("info");
    copy.setAnhaengeVersion("1");
    copy.getRabeDaten().setRabeId("id");
    EXPECT_TRUE(copy == block);
    copy.setDatenLieferant("other");
    EXPECT_FALSE(copy == block);
    // Brings the supplier back in line, so that the next difference can come from the values
    // alone.
    copy = block;
    // One more entry makes the blocks unequal, even though its text is empty.
    copy.addWert(first("/A"), "");
    EXPECT_FALSE(copy == block);
}

TEST_F(Block, ACopyOfTheReferenceDataHasReferenzIdsOfItsOwn) {
    ZEBRabeDaten rabe;
    rabe.addReferenzId(first("/A"), "r1");
    ZEBRabeDaten copy = rabe;
    copy.addReferenzId(first("/A"), "r2");
    copy.addReferenzId(first("/B"), "r3");
    ZEBRabeDaten none;
    ZEBRabeDaten assigned;
    // Takes r2 and r3 before copy is cleared; they have to survive that, just as r1 in rabe
    // survives the changes to copy.
    assigned = copy;
    copy.clearReferenzIds();

    EXPECT_EQ(rabe.getReferenzId(first("/A")), "r1");
    EXPECT_EQ(rabe.getReferenzIdAnzahl(), 1U);
    EXPECT_EQ(assigned.getReferenzId(first("/A")), "r2");
    EXPECT_EQ(assigned.getReferenzId(first("/B")), "r3");
    EXPECT_TRUE(copy.isEmpty());
    EXPECT_EQ(copy.getReferenzId(first("/A")), "");
    EXPECT_FALSE(copy.createIterator()->hasNext());
    // Assigning from empty data has to drop the ids already held, not add nothing to them.
    assigned = none;
    EXPECT_TRUE(assigned.isEmpty());
}

TEST_F(Block, TakesATextMapAwayFromItsGiver) {
    ZEBDaten& block = addBlock();
    ZEBDaten::TextMap texts{{"old", "1"}};
    // Takes the map by reference and empties it. Without that, texts would still hold "old" at the
    // second call and the block would end up with two entries.
    block.setTextMap(texts);
    texts.emplace("new", "2");
    block.setTextMap(texts);
    EXPECT_THAT(block.getTextMap(), ElementsAre(Pair("new", "2")));
    EXPECT_THAT(texts, IsEmpty());
}

TEST_F(Block, TheDumpNamesTheFieldsButNotTheirValues) {
    // Two indices for a path of three steps: the dump lists them as given, without filling the
    // gap.
    addBlock().addWert(ZEBIdentifier("/A/B/C", {1, 2}), "secret");
    blocks().add(std::make_unique<ZEBEErklDaten>());
    blocks().dump();
    // Every line starts with the number of its level, followed by the class that wrote it. The
    // qXML block writes a line at level 2 and then the ZEBDaten line with its field count at level
    // 1.
    EXPECT_THAT(host.lines,
                ElementsAre("2 ZEBNutzdatenListe  Nutzdatenliste mit 2 Nutzdatensaetzen",
                            "1 ZEBNutzdatenListe  - 1. Nutzdatensatz:", "1 ZEBDaten  Nutzdaten mit 1 Feldern.",
                            "1 ZEBDaten  /A/B/C (1, 2), Usb: -2, Index Lieferung: DEFAULT",
                            "1 ZEBNutzdatenListe  - 2. Nutzdatensatz:",
                            "2 ZEBEErklDaten  Nutzdaten eines qXML-Erklaerungssteuerfalls inklusive Vorsatzdaten",
                            "1 ZEBDaten  Nutzdaten mit 0 Feldern."));

    clearLog();
    // At Info the list does not go down into its blocks, or the level 2 line of the qXML block
    // would show up here. The ZEBErklDaten line comes from the separate object.
    host.logLevel = iface::LogLevel::Info;
    blocks().dump();
    ZEBErklDaten().dump();
    EXPECT_THAT(host.lines,
                ElementsAre(StartsWith("2 ZEBNutzdatenListe  "),
                            "2 ZEBErklDaten  Nutzdaten eines Erklaerungssteuerfalls inklusive Vorsatzdaten"));
    // With two blocks, index 2 is the first one past the end.
    EXPECT_THAT([&] { blocks().at(2); }, testing::ThrowsMessage<std::out_of_range>("invalid vector subscript"));
}

TEST(ErklDaten, EachDialectHasItsOwnVorsatzAndLabels) {
    ZEBErklDaten classic;
    classic.setOrdNrArt("O");
    classic.setStNr("1");
    EXPECT_EQ(classic.getWert(ZEBIdentifier("/Vorsatzdat/Vorsatzdaten/ordNrArt", {1, 1})), "O");
    EXPECT_EQ(classic.getWert(ZEBIdentifier("/Vorsatzdat/Vorsatzdaten/StNr", {1, 1})), "1");
    EXPECT_EQ(classic.getStNr(), "1");
    // The classic label is the last step with the first and the last index; the qXML label below
    // is the whole path with an index at each step.
    EXPECT_EQ(classic.getFeldbezeichnung(ZEBIdentifier("/A/B", {2, 3})), "B/2.3");

    ZEBEErklDaten qxml;
    qxml.setStNr("1");
    qxml.addWert(first("/Vorsatz/Ordnungsbegriff"), "2");
    // Without an OrdNrArt the qXML dialect answers with the Ordnungsbegriff, so "2" wins over the
    // "1" from setStNr. Once OrdNrArt is "S", the same call reads the StNr field and gives "1".
    EXPECT_EQ(qxml.getStNr(), "2");
    qxml.addWert(first("/Vorsatz/OrdNrArt"), "S");
    EXPECT_EQ(qxml.getStNr(), "1");
    EXPECT_EQ(qxml.getFeldbezeichnung(ZEBIdentifier("/A/B", {2, 3})), "/A[2]/B[3]");
}

TEST(ErklDaten, EveryValueOfTheVorsatzHasItsFieldInBothDialects) {
    const struct {
        std::string (ZEBErklDaten::*get)() const;
        void (ZEBErklDaten::*set)(std::string);
        const char* classic;
        const char* qxml;
    } values[] = {
        {&ZEBErklDaten::getUnterfallart, &ZEBErklDaten::setUnterfallart, "unterfallart", "Unterfallart"},
        {&ZEBErklDaten::getOrdNrArt, &ZEBErklDaten::setOrdNrArt, "ordNrArt", "OrdNrArt"},
        {&ZEBErklDaten::getVorgang, &ZEBErklDaten::setVorgang, "vorgang", "Vorgang"},
        {&ZEBErklDaten::getStNr, &ZEBErklDaten::setStNr, "StNr", "StNr"},
        {&ZEBErklDaten::getID, &ZEBErklDaten::setID, "ID", "ID"},
        {&ZEBErklDaten::getIDEhefrau, &ZEBErklDaten::setIDEhefrau, "IDEhefrau", "IDEhefrau"},
        {&ZEBErklDaten::getZeitraum, &ZEBErklDaten::setZeitraum, "Zeitraum", "Zeitraum"},
        {&ZEBErklDaten::getErstelldatum, &ZEBErklDaten::setErstelldatum, "Erstelldatum", "Erstelldatum"},
        {&ZEBErklDaten::getErstellzeit, &ZEBErklDaten::setErstellzeit, "Erstellzeit", "Erstellzeit"},
        {&ZEBErklDaten::getAbsName, &ZEBErklDaten::setAbsName, "AbsName", "AbsName"},
        {&ZEBErklDaten::getAbsStr, &ZEBErklDaten::setAbsStr, "AbsStr", "AbsStr"},
        {&ZEBErklDaten::getAbsPlz, &ZEBErklDaten::setAbsPlz, "AbsPlz", "AbsPlz"},
        {&ZEBErklDaten::getAbsOrt, &ZEBErklDaten::setAbsOrt, "AbsOrt", "AbsOrt"},
    };
    for (const auto& value : values) {
        ZEBErklDaten classic;
        ZEBEErklDaten qxml;
        // The classic path has three steps but its values lie under two indices. first() would
        // make {1, 1, 1} and miss them.
        const ZEBIdentifier classicFeld("/Vorsatzdat/Vorsatzdaten/" + std::string(value.classic), {1, 1});
        const ZEBIdentifier qxmlFeld("/Vorsatz/" + std::string(value.qxml), {1, 1});

        (classic.*value.set)("set");
        (qxml.*value.set)("set");
        EXPECT_EQ(classic.getWert(classicFeld), "set") << value.classic;
        EXPECT_EQ(qxml.getWert(qxmlFeld), "set") << value.qxml;

        // Now the opposite direction: a text written under the path must come out of the getter,
        // replacing the "set" from above.
        classic.addWert(classicFeld, "added");
        qxml.addWert(qxmlFeld, "added");
        EXPECT_EQ((classic.*value.get)(), "added") << value.classic;
        if (value.get != &ZEBErklDaten::getStNr) {  // The qXML dialect reads it elsewhere.
            EXPECT_EQ((qxml.*value.get)(), "added") << value.qxml;
        }
    }
}

TEST(ErklDaten, TheFirstKennnummerAndZuordnungStay) {
    ZEBErklDaten block;
    block.addPrivateKennnummer(first("/A/B"), "1");
    EXPECT_THAT([&] { block.addPrivateKennnummer(first("/A/B"), "2"); },
                testing::ThrowsMessage<PrivateKennnummerFehler>(
                    "Unter /A/B ist bereits eine private Kennnummer hinterlegt worden"));
    // The throwing call must leave the first number in place.
    EXPECT_EQ(block.getPrivateKennnummer(first("/A/B")), "1");

    block.addZuordnung(first("/A/B"), "1");
    // A second Zuordnung is dropped without an exception, unlike a second private Kennnummer.
    block.addZuordnung(first("/A/B"), "2");
    EXPECT_EQ(textOrEmpty(block.getZuordnungen(), first("/A/B")), "1");
}

TEST(Base64Length, CountsOnlySymbols) {
    // Four symbols of 6 bits make 24 bits, which is 3 bytes; + and / count as symbols.
    EXPECT_EQ(base64DecodedLength("+/9z"), 3U);
    // Zm9v and Yg are 6 symbols, 36 bits, which hold 4 whole bytes. The line break and the padding
    // do not count.
    EXPECT_EQ(base64DecodedLength("Zm9v\r\nYg=="), 4U);
    EXPECT_EQ(base64DecodedLength({}), 0U);
}

TEST(RandomText, AvoidsTheExcludedTexts) {
    // MatchesRegex covers the whole text, so exactly three capital letters pass.
    EXPECT_THAT(randomText3({"1", "2", "3", "4", "5", "6", "7", "8", "9"}), testing::MatchesRegex("[A-Z]{3}"));
}

}  // namespace
}  // namespace tavo::zeb2
