/*
 * Tests index vectors, the external and internal identifiers built on them, and the iteration
 * state from which internal identifiers are made. Much of it pins orders, equality and hash
 * values, which have to agree with each other: equal identifiers need equal hashes, and the order
 * must be strict. The rest covers wildcards, the step up to a container and the handling of
 * semantic keys.
 */
#include <string>
#include <type_traits>

#include <gmock/gmock.h>

#include "rules/base/identifiers/iteration_state.h"
#include "rules/base/identifiers/rt_external_identifier.h"

namespace varnekrules_54_0 {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StrEq;
using testing::ThrowsMessage;

// Compares each pair in both directions and each element with itself. This catches an order that
// is not strict, and one that disagrees with operator==.
template <typename Identifier>
void expectStrictlyAscending(const std::vector<Identifier>& identifiers) {
    for (std::size_t i = 0; i < identifiers.size(); ++i) {
        for (std::size_t j = 0; j < identifiers.size(); ++j) {
            EXPECT_EQ(identifiers[i] < identifiers[j], i < j) << i << " " << j;
            EXPECT_EQ(identifiers[i] == identifiers[j], i == j) << i << " " << j;
        }
    }
}

TEST(IndexVector, SubVectorPadsWithZeros) {
    const IndexVector source{7, 8, 9};
    // The end is exclusive: 1 to 5 asks for four places, of which the source fills two and zeros
    // the others.
    EXPECT_THAT(subVector(source, 1, 5), ElementsAre(8, 9, 0, 0));
    // A start exactly at the end of the source gives an empty vector, not padding.
    EXPECT_THAT(subVector(source, 3, 5), IsEmpty());
    EXPECT_THAT(
        [&] { subVector(source, 2, 1); },
        ThrowsMessage<std::invalid_argument>(StrEq(
            "Value for params i_from (2), i_to (1) and the size of input vector i_source (3) are incompatible.")));
}

TEST(IndexVector, ASliceHoldsOnlyWhatExists) {
    const IndexVector indices = parseIntList("7,-8,+9");
    // Unlike subVector(), this neither pads nor objects to a start beyond the end, as the next
    // line shows.
    EXPECT_THAT(sliceIndexVector(indices, 1, 5), ElementsAre(-8, 9));
    EXPECT_THAT(sliceIndexVector(indices, 4, 5), IsEmpty());
    // The store key puts the usb in front and leaves out the last index: usb 3 with {7, -8, 9}
    // becomes 3, 7, -8.
    EXPECT_THAT(storeKeyOf({"F", indices, 3}), ElementsAre(3, 7, -8));
}

// The expected hash is written out, so a change of the algorithm or a dependence on the platform
// shows up here.
TEST(IndexVector, HashesAlikeEverywhere) {
    EXPECT_EQ(hashIndexVector(IndexVector{1, 1, 1, 1}), 0x6318200bfb15830bU);
}

// The first entry has the largest numbers and still comes first, because the name decides. noUsb
// sorts before usb 1, and {1} before its extension {1, 1}. Ärger comes last, since its first UTF-8
// byte is above all ASCII letters when bytes are compared as unsigned.
TEST(RtExternalIdentifier, OrdersByNameThenUsbThenIndices) {
    expectStrictlyAscending<RtExternalIdentifier>({{"Kz23_Begruendung", {9}, 9},
                                                   {"Zeitraum", {2}, noUsb},
                                                   {"Zeitraum", {1}, 1},
                                                   {"Zeitraum", {1, 1}, 1},
                                                   {"Ärger", {1}, 1}});
}

// A wildcard stands for any value in its place, but the name and the number of indices must still
// agree.
TEST(RtExternalIdentifier, MatchesWithWildcards) {
    const RtExternalIdentifier pattern("A", {anyIndex, 2}, anyIndex);
    EXPECT_TRUE(pattern.matches({"A", {7, 2}, 3}));
    EXPECT_FALSE(pattern.matches({"A", {7, 1}, 3}));
    EXPECT_FALSE(pattern.matches({"A", {7, 2, 1}, 3}));
    EXPECT_FALSE(pattern.matches({"B", {7, 2}, 3}));
}

// Internal identifiers sort differently from external ones: by length of the name, number of
// indices, usb, indices, the name itself and finally the semantic index. Hence AA comes last
// despite its single index, and Z with {1, 1} precedes A with {1, 2}. Within the semantic index,
// having none comes first, then identifiers, then text keys.
TEST(RtInternalIdentifier, OrdersByLengthsFirstAndSemanticIndexLast) {
    const auto keyed = [](const SemanticIndexSpec& spec) { return RtInternalIdentifier("B", {1, 2}, 1, "", spec); };
    expectStrictlyAscending<RtInternalIdentifier>({
        {"Z", {9}, 9},
        {"Z", {9, 9}, noUsb},
        {"Z", {1, 1}, 1},
        {"A", {1, 2}, 1},
        keyed({}),
        keyed(SemanticIndexSpec(RtInternalIdentifier("K", {1}, 1))),
        keyed(SemanticIndexSpec(RtInternalIdentifier("K", {2}, 1))),
        keyed(SemanticIndexSpec("")),
        keyed(SemanticIndexSpec("DE")),
        {"AA", {1}, noUsb},
    });
}

// The suffix takes no part in comparison or hash, so both objects count as the same key in a
// container.
TEST(RtInternalIdentifier, IgnoresTheSuffix) {
    const RtInternalIdentifier plain("A", {1}, noUsb);
    const RtInternalIdentifier withSuffix("A", {1}, noUsb, "Spalte");
    EXPECT_EQ(plain, withSuffix);
    EXPECT_EQ(plain.hash(), withSuffix.hash());
}

TEST(RtInternalIdentifier, TakesALastingNameForItsText) {
    // It would refer to a text that is gone at the end of the statement.
    static_assert(!std::is_constructible_v<LastingName, std::string>);
    static_assert(!std::is_constructible_v<LastingName, const std::string>);
    static_assert(!std::is_constructible_v<LastingName, const std::string&&>);
    static_assert(std::is_constructible_v<LastingName, const std::string&>);
    // A C string would first have to become a temporary std::string, which leads to the same
    // dangling reference.
    static_assert(!std::is_constructible_v<LastingName, const char*>);
    const std::string kz09 = "Kz09";
    const std::string kz10 = "Kz10";
    const RtInternalIdentifier lasting(LastingName{kz09}, {1, 2}, noUsb);
    const RtInternalIdentifier own("Kz09", {1, 2}, noUsb);
    // Equal addresses prove that the name is referred to and not copied, so kz09 must outlive the
    // identifier.
    EXPECT_EQ(&lasting.getName(), &kz09);
    EXPECT_EQ(lasting, own);
    // Both directions are compared, as one side refers to its name and the other owns it. Order
    // and hash must not show that difference either.
    EXPECT_EQ(own, lasting);
    EXPECT_EQ(lasting, RtInternalIdentifier(LastingName{kz09}, {1, 2}, noUsb));
    EXPECT_FALSE(lasting < own || own < lasting);
    EXPECT_EQ(lasting.hash(), own.hash());
    expectStrictlyAscending<RtInternalIdentifier>({lasting, RtInternalIdentifier(LastingName{kz10}, {1, 2}, noUsb)});
    expectStrictlyAscending<RtInternalIdentifier>({own, RtInternalIdentifier(LastingName{kz10}, {1, 2}, noUsb)});
}

TEST(RtInternalIdentifier, HashesAlikeEverywhere) {
    const RtInternalIdentifier plain("Kz09", {1, 2}, noUsb);
    const auto keyed = [](const SemanticIndexSpec& spec) {
        return RtInternalIdentifier("A", {semanticIndex}, 3, "", spec);
    };
    EXPECT_EQ(plain.hash(), 0x9053d46df2cb6c09U);
    EXPECT_EQ(keyed(SemanticIndexSpec("DE")).hash(), 0xd82eec7a697f1c3bU);
    EXPECT_EQ(keyed(SemanticIndexSpec(plain)).hash(), 0x33931f628a00dc6eU);
}

// The argument is the full path of the field, while the identifier may hold just its last step.
// The result keeps as many indices as the container's path has steps: {1, 2, 3} becomes {1, 2} for
// /A/B, and {5} stays whole for /A. A path of one step has no container.
TEST(RtInternalIdentifier, WalksUpToItsContainer) {
    EXPECT_EQ(RtInternalIdentifier("C", {1, 2, 3}, 4).containerIdentifier("/A/B/C"),
              RtInternalIdentifier("/A/B", {1, 2}, 4));
    EXPECT_EQ(RtInternalIdentifier("B", {5}, 4).containerIdentifier("/A/B"), RtInternalIdentifier("/A", {5}, 4));
    EXPECT_EQ(RtInternalIdentifier("/A", {5}, 4).containerIdentifier("/A"), std::nullopt);
}

// Takes usb and indices from the other identifier wherever the pattern has a wildcard and keeps
// the pattern's name. Surplus indices such as the 7 are ignored, and a wildcard on the other side
// contradicts nothing. A different fixed index (4 against 3) or too few indices give nullopt.
TEST(RtInternalIdentifier, FillsWildcardsUnlessTheyContradict) {
    const RtInternalIdentifier pattern("A", {anyIndex, 3}, anyIndex);
    EXPECT_EQ(pattern.completeFrom({"B", {2, 3, 7}, 5}), RtInternalIdentifier("A", {2, 3}, 5));
    EXPECT_EQ(pattern.completeFrom({"B", {2, anyIndex}, 5}), RtInternalIdentifier("A", {2, 3}, 5));
    EXPECT_EQ(pattern.completeFrom({"B", {2, 4}, 5}), std::nullopt);
    EXPECT_EQ(pattern.completeFrom({"B", {2}, 5}), std::nullopt);
}

TEST(IterationState, GivesItsKeyToAnIdentifierWithoutOne) {
    // The first number is the usb, the others are the indices; keyLevelIndex marks the level that
    // the key "DE" stands for and turns into semanticIndex in the identifier.
    const IterationState state({noUsb, 1, keyLevelIndex, 1}, "DE");
    const RtInternalIdentifier identifier = makeInternalIdentifier("A", state);
    EXPECT_EQ(identifier, RtInternalIdentifier("A", {1, semanticIndex, 1}, noUsb, "", SemanticIndexSpec("DE")));
    // Replacing the semantic index by a number also removes the key, which would have no place
    // left to apply to.
    EXPECT_EQ(identifier.withIndexAt(1, 7), RtInternalIdentifier("A", {1, 7, 1}, noUsb));
    // A key passed explicitly wins over the one in the state.
    EXPECT_EQ(makeInternalIdentifier("A", state, "", SemanticIndexSpec("FR")).getSemanticIndexSpec().getKey(), "FR");
    EXPECT_THROW(makeInternalIdentifier("A", IterationState()), std::invalid_argument);
}

}  // namespace
}  // namespace varnekrules_54_0
