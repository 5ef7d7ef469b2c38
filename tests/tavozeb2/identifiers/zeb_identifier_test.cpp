/*
 * Pins down the order and equality of field identifiers, the labels built from them and the way a
 * field name becomes an identifier through the metadata. The label functions work on the path and
 * the index list alone, so their tests are tables of paths, indices and expected texts. Lookup
 * failures are provoked with an unknown name and with metadata that throws.
 */
#include "tavozeb2/identifiers/zeb_identifier.h"

#include <limits>
#include <stdexcept>

#include "tavozeb2/identifiers/field_labels.h"
#include "tavozeb2/identifiers/pfad_name.h"
#include "tests/support/sample_datenart.h"
#include "tests/tavozeb2/faulty_metadata.h"
#include "tests/tavozeb2/frame_fixture.h"

namespace tavo::zeb2 {
namespace {

using testing::ThrowsMessage;

TEST(ZEBIdentifier, SortsByPathThenSubAreaThenIndices) {
    // An index list sorts ahead of a longer one with the same start. The default sub-area comes
    // before 0, so {2} without one precedes {1} in sub-area 0.
    const ZEBIdentifier ascending[] = {
        {"/A", {-1}},   {"/A", {1}},    {"/A", {1, 1}}, {"/A", {1, 2}}, {"/A", {2}},
        {"/A", {1}, 0}, {"/A", {1}, 1}, {"/A/B", {1}},  {"/B", {1}},    {"/Ä", {1}},
    };
    for (const ZEBIdentifier& a : ascending) {
        for (const ZEBIdentifier& b : ascending) {
            // The position in the array is the expected order, checked for all 100 pairs, both
            // ways round.
            EXPECT_EQ(a < b, &a < &b);
            EXPECT_EQ(a == b, &a == &b);
        }
    }
}

TEST(ZEBIdentifier, NeedsAnIndexUnlessItMakesItsOwn) {
    EXPECT_THAT([] { ZEBIdentifier("/A", std::vector<int>()); },
                ThrowsMessage<std::invalid_argument>("Es muss immer mindestens ein Index angegeben werden"));
    EXPECT_EQ(ZEBIdentifier("/A/B/C", ZEBIdentifier::Levels::OnePerStep), ZEBIdentifier("/A/B/C", {1, 1, 1}));
    // Two indices come out here although the path has three steps.
    EXPECT_EQ(ZEBIdentifier("/A/B/C", ZEBIdentifier::Levels::Two), ZEBIdentifier("/A/B/C", {1, 1}));
    EXPECT_EQ(ZEBIdentifier(nullptr), ZEBIdentifier("", {1, 1}));

    ZEBIdentifier identifier("/A", {3}, 4);
    // The failed assign must leave the old content, which the clone below confirms.
    EXPECT_THROW(identifier.assign(first("no steps")), std::invalid_argument);
    EXPECT_EQ(ZEBIdentifier(identifier.clone().get()), ZEBIdentifier("/A", {3}, 4));
}

TEST(FieldLabels, GiveTheLastIndexToTheLastStep) {
    // Indices are dealt out from the left, but the last one goes to the last step. {1, 2} on three
    // steps leaves a * in the middle, and {1, 2, 3, 4} drops the 3. A negative index becomes 0
    // except on the last step, and text ahead of the first slash is left out.
    const struct {
        const char* path;
        std::vector<int> indices;
        const char* expected;
    } cases[] = {
        {"/A/B/C", {1, 2, 3}, "/A[1]/B[2]/C[3]"},
        {"/A/B/C", {1, 2}, "/A[1]/B[*]/C[2]"},
        {"/A/B/C", {7}, "/A[*]/B[*]/C[7]"},
        {"/A/B/C", {1, 2, 3, 4}, "/A[1]/B[2]/C[4]"},
        {"/A/B/C", {-5, -3}, "/A[0]/B[*]/C[-3]"},
        {"x/A", {1}, "/A[1]"},
        {"A", {1}, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(buildIndexedPath(ZEBIdentifier(c.path, c.indices)), c.expected);
    }
}

TEST(FieldLabels, CutTheFirstAndTheLastStep) {
    // A first step needs a slash behind it, so /A has none, while /A/ has one and an empty last
    // step.
    const struct {
        const char* path;
        const char* firstStep;
        const char* lastStep;
    } cases[] = {
        {"/A/B/C", "A", "C"}, {"/A", "", "A"}, {"/A/", "A", ""}, {"C", "", "C"}, {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(firstPathSegment(first(c.path)), c.firstStep) << c.path;
        EXPECT_EQ(lastPathSegment(first(c.path)), c.lastStep) << c.path;
    }
}

TEST(FieldLabels, TheShortLabelShowsTheSubArea) {
    // The first and the last index are shown: {1, 2, 3} gives 1.3, and a lone {4} serves as both.
    // The @ part appears when a sub-area is given.
    EXPECT_EQ(buildShortFieldLabel(ZEBIdentifier("/A/Kz09", {1, 2, 3})), "Kz09/1.3");
    EXPECT_EQ(buildShortFieldLabel(ZEBIdentifier("/A/Kz09", {4}, 2)), "Kz09/4.4@2");
    EXPECT_EQ(buildShortFieldLabel(ZEBIdentifier("/A/Kz09", {4}, std::numeric_limits<int>::min())), "Kz09/4.4@-2");
}

TEST(PfadName, ComesFromTheMetadata) {
    const auto& meta = rules::test::sampleDatenart();
    EXPECT_EQ(identifierFromMetadata("Name_0", meta), ZEBIdentifier("/Antrag/Person/Name", {1, 1, 1}));
    EXPECT_THAT(
        [&] { getPfadName("X", meta); },
        ThrowsMessage<std::runtime_error>("Es liegen keine entsprechenden Meta-Informationen zum Feld \"X\" vor: "
                                          "Meta-Informationen zum Feld \"X\" koennen nicht geladen werden"));

    FaultyDatenart faulty;
    // Makes the lookup throw a cast error, which getPfadName has to turn into a runtime_error with
    // a lead-in of its own and the original text at the end.
    faulty.failLookups(boost::bad_any_cast());
    EXPECT_THAT([&] { getPfadName("X", faulty); },
                ThrowsMessage<std::runtime_error>(StartsWith(
                    "Meta-Informationen zum Feld \"X\" liegen nicht im richtigen Format vor: boost::bad_any_cast")));
}

}  // namespace
}  // namespace tavo::zeb2
