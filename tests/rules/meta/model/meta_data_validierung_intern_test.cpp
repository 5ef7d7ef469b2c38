/*
 * Checks the view that validation code has of a data type: its general settings, the translation
 * between field paths and unique names, the limits of indices and sub-areas, and the texts for
 * mandatory fields. Most tests ask the shared sample through sampleView. Where a test needs
 * unusual tables or changes the view, it builds a MetaDatenartVZApp of its own and takes the view
 * from it, so the root has to stay alive while the view is used.
 */
#include "rules/meta/model/meta_data_validierung_intern.h"

#include <gmock/gmock.h>

#include "tests/support/sample_datenart.h"

namespace varnekrules_54_0::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::ThrowsMessage;

TEST(ValidationView, DescribesTheDataType) {
    EXPECT_EQ(sampleView().getJahr(), 2020);
    EXPECT_TRUE(sampleView().getJahresbeginn() == TimePoint(Date(2020, 1, 1)));
    EXPECT_TRUE(sampleView().hatIndexFields());
    EXPECT_FALSE(sampleView().isOhneQ47DV());
    EXPECT_TRUE(sampleView(SampleVariant::OhneQ47DV).isOhneQ47DV());
    EXPECT_THAT(sampleView().getUSBIndexFeldNamen(), IsEmpty());
    EXPECT_THAT(sampleView(SampleVariant::UsbIndexFeld).getUSBIndexFeldNamen(), ElementsAre("BetriebNr"));

    // The annotation has a key but no value; its presence alone switches the check off.
    const AnnotationDefinition off[] = {{"_plnrx.q47.kernel.deactivateLegalCharCheck"}};
    EXPECT_FALSE(sampleView().isZeichenpruefungAus());
    EXPECT_TRUE(makeSampleDatenart({.annotations = off})->getMetaDataValidierung().isZeichenpruefungAus());
}

TEST(ValidationView, HasNoLegalCharactersUntilItIsGivenThem) {
    // A root of its own, because setZeichensatz changes the view and the shared sample must stay
    // as it is.
    MetaDatenartVZApp root(sample::datenart, {}, sample::container);
    IMetaDataValidierung& view = root.getMetaDataValidierung();
    EXPECT_TRUE(view.getZeichensatz().empty());
    view.setZeichensatz(sample::zeichensatz);
    // Equal addresses show that the view refers to the caller's array instead of copying it, so
    // the array has to outlive the view.
    EXPECT_EQ(view.getZeichensatz().data(), std::data(sample::zeichensatz));
    EXPECT_EQ(view.getZeichensatz().size(), std::size(sample::zeichensatz));
}

TEST(ValidationView, TranslatesBetweenPathsAndUniqueNames) {
    const IMetaDataValidierung& view = sampleView();
    EXPECT_EQ(view.getUniqueName("/Kind/Name"), "Name_1");
    EXPECT_EQ(view.getUniqueName("Name_1"), "Name_1");
    // A container has no separate unique name, so its path comes back unchanged in both
    // directions.
    EXPECT_EQ(view.getUniqueName(std::string("/Kind")), "/Kind");
    EXPECT_EQ(view.getPfadName("Name_1"), "/Kind/Name");
    EXPECT_EQ(view.getPfadName("/Kind"), "/Kind");
    // The path of a field is not accepted here. A name that is no known unique name is looked up
    // as a container, which explains the wording of the message.
    EXPECT_THAT([&] { view.getPfadName("/Kind/Name"); },
                ThrowsMessage<std::invalid_argument>("Container </Kind/Name> in Regelmenge nicht definiert"));
    EXPECT_THAT([&] { view.getUniqueName("x"); },
                ThrowsMessage<std::invalid_argument>("Feld <x> in Regelmenge nicht definiert"));
    EXPECT_THAT([&] { view.getMetaFeld("x"); },
                ThrowsMessage<std::invalid_argument>("The set of fields does not contain <x>."));
}

TEST(ValidationView, KnowsWhatTheUniqueNameOfAFieldFinds) {
    const FeldInfo& name = *sampleView().findFeld("/Kind/Name");
    // The name is unique in the sample, so the link leads back to the same field.
    EXPECT_EQ(name.byUniqueName, &name);
}

TEST(ValidationView, KnowsTheLimitsOfIndicesAndSubAreas) {
    const IMetaDataValidierung& view = sampleView();
    EXPECT_THAT(view.getMaxIndicesZuFeldname("Rate"), ElementsAre(4, 3, 2, 2));
    EXPECT_THAT(view.getContainerMaxIndices("/Kind/Betreuung"), ElementsAre(4, 3));
    EXPECT_EQ(view.getMaxZeile("Bemerkung"), 3);
    // Levels count from 0: level 1 of 4, 3, 2, 2 is 3, and level 4 is the first one past the end.
    EXPECT_EQ(getMaxIndexZuEbene("Rate", 1, view), 3);
    EXPECT_THROW(getMaxIndexZuEbene("Rate", 4, view), std::out_of_range);

    EXPECT_EQ(view.getMaxUSB("Umsatz"), 5);
    EXPECT_EQ(view.getMaxUSB("/Betrieb/Filiale"), 5);
    // The value -2 stands for a name without a sub-area limit of its own; an unknown name gets the
    // same answer.
    EXPECT_EQ(view.getMaxUSB("Titel"), -2);
    EXPECT_EQ(view.getMaxUSB("/Betrieb/Firma"), -2);
    // Finds the limit 5 for the very path that getMaxUSB answers with -2, so the two calls are not
    // interchangeable.
    EXPECT_EQ(getMaxUSBZuFeld("/Betrieb/Firma", view), 5);
}

TEST(ValidationView, TakesTheLimitsOfARepeatedUniqueNameFromItsFirstField) {
    // Both fields are called F, but the first alone has a maxZeile and lies below /Betrieb, whose
    // sub-area limit is 5. An answer of 3 or 5 therefore comes from the first field.
    const MetaFeldDefinition felder[] = {
        {.nummer = 0, .uniqueName = "F", .pfadName = "/Betrieb/F", .format = sample::text, .maxZeile = 3},
        {.nummer = 1, .uniqueName = "F", .pfadName = "/Kind/F", .format = sample::text}};
    // The flag decides which field the name F finds: the last with q47dv, the first without. The
    // limits do not follow it, so with q47dv the path is /Kind/F while getMaxZeile still answers 3
    // from /Betrieb/F.
    for (const bool q47dv : {true, false}) {
        const MetaDatenartVZApp root({.q47dv = q47dv}, felder, sample::container);
        const IMetaDataValidierung& view = root.getMetaDataValidierung();
        EXPECT_EQ(view.getMaxUSB("F"), 5);
        EXPECT_EQ(view.getMaxZeile("F"), 3);
        EXPECT_EQ(view.getPfadName("F"), q47dv ? "/Kind/F" : "/Betrieb/F");
        EXPECT_EQ(view.findFeld("/Betrieb/F")->byUniqueName, view.findFeldEindeutig("F"));
        EXPECT_EQ(view.findFeld("/Kind/F")->byUniqueName, view.findFeldEindeutig("F"));
    }
}

// These questions answer an unknown name with a neutral value, whereas getPfadName, getUniqueName
// and getMetaFeld throw. A container does not count as a field, nor a field as a container.
TEST(ValidationView, AnswersSomeQuestionsAboutUnknownNames) {
    const IMetaDataValidierung& view = sampleView();
    EXPECT_FALSE(view.existiertFeld("/Kind"));
    EXPECT_FALSE(view.existiertContainer("/Kind/Name"));
    EXPECT_FALSE(view.isIndexField("x"));
    EXPECT_FALSE(isZahlFeld("x", view));
    EXPECT_EQ(view.getMaxZeile("x"), 0);
    EXPECT_EQ(view.getMaxUSB("x"), -2);
    EXPECT_EQ(view.getFormatDefinition("x"), nullptr);
    EXPECT_THAT(view.getAlleEintraege("/x"), IsEmpty());
}

TEST(ValidationView, LeadsToWhatAFormatKnows) {
    EXPECT_TRUE(isZahlFeld("Betrag", sampleView()));
    EXPECT_FALSE(isZahlFeld("Titel", sampleView()));
    EXPECT_EQ(getEnumerationsWertZuFeld(sampleView(), "Religion", "rk", "Satz"), "8");
    // A field that is no enumeration yields an empty text instead of an exception.
    EXPECT_EQ(getEnumerationsWertZuFeld(sampleView(), "Betrag", "rk", "Satz"), "");
}

TEST(ValidationView, ListsWhatAContainerHoldsItself) {
    // Containers are listed by path and fields by unique name, in one sorted list. Rate also lies
    // below /Kind but deeper, so it is left out.
    EXPECT_THAT(sampleView().getAlleEintraege("/Kind"),
                ElementsAre("/Kind/Betreuung", "Geburtsdatum_1", "Kindergeld", "Name_1"));
}

TEST(ValidationView, HasATextForEveryMissingMandatoryField) {
    const std::string catalogueText = "'$<fieldName>$': Das Feld muss angegeben werden.";
    // This field brings its own text; the two below fall back to the catalogue. The placeholder
    // stays in the text for the caller to fill in.
    EXPECT_EQ(sampleView().getPflichtfeldText("Name_0"), "Bitte geben Sie '$<fieldName>$' an.");
    for (const char* name : {"Rolle", "/Antrag/Titel"}) {
        EXPECT_EQ(sampleView().getPflichtfeldText(name), catalogueText);
    }

    const MetaFeldDefinition felder[] = {
        {.nummer = 0, .uniqueName = "F", .pfadName = "/Antrag/F", .format = sample::text, .explicitlyMandatory = true}};
    const MetaDatenartVZApp root(sample::datenart, felder, sample::container);
    EXPECT_EQ(root.getMetaDataValidierung().getPflichtfeldText("F"), catalogueText);
    // The fallback text is also answered by the field itself under its key, so both ways to the
    // text must agree.
    EXPECT_EQ(boost::any_cast<std::string>(root.findeFeld("F")->getWert("CustomErrorMessageForRequired")),
              catalogueText);
}

}  // namespace
}  // namespace varnekrules_54_0::test
