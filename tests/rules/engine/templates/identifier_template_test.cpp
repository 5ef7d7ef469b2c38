#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rules/engine/templates/identifier_template_builder.h"
#include "rules/engine/templates/template_text.h"
#include "tests/rules/engine/test_run.h"

namespace varnekrules_54_0::test {
namespace {

TEST(IdentifierTemplate, ResolvesItsTextFormInAState) {
    const IterationState state({5, 3, keyLevelIndex}, "K");
    const RtInternalIdentifier keyField("G", {3}, noUsb);
    const std::pair<const char*, RtInternalIdentifier> cases[] = {
        {"Kz09@-2@1@1@1@1", {"Kz09", {1, 1, 1, 1}, noUsb}},
        {"  F@e@e  ", {"F", {3}, 5}},
        {"F@1-3@+2->Satz", {"F", {2}, 1, "Satz"}},
        {"F@-2@1@-6", {"F", {1, semanticIndex}, noUsb, "", SemanticIndexSpec("K")}},
        {"F@-2@-4->Satz#\"X\"", {"F", {semanticIndex}, noUsb, "Satz", SemanticIndexSpec("X")}},
        {"F@-2@-4#", {"F", {semanticIndex}, noUsb, "", SemanticIndexSpec("")}},
        {"F@-2@-4#G@-2@e", {"F", {semanticIndex}, noUsb, "", SemanticIndexSpec(keyField)}},
    };
    for (const auto& [text, expected] : cases) {
        const RtInternalIdentifier resolved = parseIdentifierTemplate(text).resolve(state);
        EXPECT_EQ(resolved, expected) << text;
        EXPECT_EQ(resolved.getSuffix(), expected.getSuffix()) << text;
    }
}

TEST(IdentifierTemplate, RefusesMalformedTexts) {
    for (const char* text : {"F@-2@-5", "F@-2@7-", "F@x", "F@-2@", "F@-2@1 @1", "F@-2@2147483648"}) {
        EXPECT_THROW(parseIdentifierTemplate(text), boost::bad_lexical_cast) << text;
    }
    EXPECT_THROW(parseIdentifierTemplate("F"), std::runtime_error);
}

TEST(IdentifierTemplate, ResolvesNeitherASpanNorWhatTheStateLacks) {
    EXPECT_FALSE(field("F@-2@1").isRepeatable());
    EXPECT_TRUE(field("F@1-2@1").isRepeatable());
    EXPECT_TRUE(field("F@-2@1-3").isRepeatable());
    EXPECT_THROW(field("F@-2@1-3").resolve({}), std::invalid_argument);
    EXPECT_THROW(field("F@-2@1@e").resolve(IterationState({noUsb, 1})), std::invalid_argument);
    EXPECT_THROW(field("F@-2@1").getIndexRangeAt(1), std::out_of_range);
}

TEST(IdentifierTemplate, HasAFixedInstanceOnlyWhenNothingCanChangeIt) {
    const IdentifierTemplate fixed = field("F@-2@1@2");
    ASSERT_NE(fixed.fixedInstance(), nullptr);
    EXPECT_EQ(*fixed.fixedInstance(), FieldInstanceIterator(fixed).firstInstance());
    for (const char* text : {"F@e@1", "F@1-2@1", "F@-2@1-2", "F@-2@-4", "F@-2@-6", "F@-2@1#G@-2@1"}) {
        EXPECT_EQ(field(text).fixedInstance(), nullptr) << text;
    }
}

TEST(IdentifierTemplate, BoundToTheMetadataNamesItsInstancesByTheMetadatasText) {
    const IMetaDataValidierung& meta = sampleView();
    const struct {
        const char* text;
        const std::string* lastingName;
    } cases[] = {
        {"Betrag@-2@1@1", &meta.findFeldEindeutig("Betrag")->uniqueName},
        {"/Antrag/Person@-2@1@1", &meta.findContainer("/Antrag/Person")->pfadName},
    };
    for (const auto& c : cases) {
        const IdentifierTemplate boundTemplate = bound(field(c.text));
        ASSERT_NE(boundTemplate.fixedInstance(), nullptr) << c.text;
        EXPECT_EQ(*boundTemplate.fixedInstance(), *field(c.text).fixedInstance()) << c.text;
        EXPECT_EQ(&boundTemplate.fixedInstance()->getName(), c.lastingName) << c.text;
        EXPECT_EQ(&boundTemplate.resolve(top()).getName(), c.lastingName) << c.text;
    }
    EXPECT_EQ(bindingIn(meta, "Betrag").format, meta.getFormatDefinition("Betrag"));
    EXPECT_EQ(bindingIn(meta, "Unbekannt").name, nullptr);

    const IdentifierTemplate other = field("Anzahl@-2@1@1");
    EXPECT_THROW(IdentifierTemplate(other.getName(), other.getUsbRange(), other.getIndexRanges(), {},
                                    NameKind::UniqueName, "", nullptr, false, bindingIn(meta, "Betrag")),
                 std::invalid_argument);
}

TEST(IdentifierTemplate, MayReferToTheEnclosingState) {
    const IdentifierTemplate outer = IdentifierTemplateBuilder()
                                         .assignFrom(field("F@-2@e@-4"))
                                         .setSemanticKeyField(field("G@-2@e"))
                                         .setUseEnclosing(true)
                                         .build();
    const IterationState enclosing({noUsb, 4});
    const IterationState state({noUsb, 1}, "", &enclosing);
    const RtInternalIdentifier expected("F", {4, semanticIndex}, noUsb, "",
                                        SemanticIndexSpec(RtInternalIdentifier("G", {4}, noUsb)));
    EXPECT_EQ(outer.resolve(state), expected);
    EXPECT_EQ(FieldInstanceIterator(outer, state).instances().next(), expected);
    EXPECT_THROW(outer.resolve(enclosing), std::invalid_argument);
    EXPECT_THROW(outer.iterationSpec(enclosing), std::invalid_argument);
}

TEST(IdentifierTemplateBuilder, StartsFromAPathInSubArea0AndFixesStateIndices) {
    IdentifierTemplateBuilder builder;
    builder.setName("F").addIndex(enclosingIndex).addIndex(2).fixStateIndices(7);
    EXPECT_FALSE(builder.build().isUniqueName());
    EXPECT_FALSE(builder.build().isEmptyTemplate());
    EXPECT_EQ(describe(builder.build().resolve({})), "F[7,2]@0");

    // The generated rules pass 0 for a group's path, which is not the kind of the empty template.
    const IdentifierTemplate group = builder.setNameKind(NameKind{0}).build();
    EXPECT_FALSE(group.isEmptyTemplate());
    EXPECT_FALSE(group.isUniqueName());
    EXPECT_TRUE(builder.setNameKind(NameKind::UniqueName).build().isUniqueName());

    EXPECT_TRUE(IdentifierTemplate(RtInternalIdentifier("F", {1}, noUsb)).isUniqueName());
    EXPECT_FALSE(IdentifierTemplate(RtInternalIdentifier("/F", {1}, noUsb)).isUniqueName());
}

TEST(IdentifierTemplate, OrdersByNameRangesKeyAndSuffix) {
    const char* const ascending[] = {"Aa@9@9",      "B@1@1",       "B@1@1->a", "B@1@1#G@1", "B@1@1#H@1",
                                     "B@1@1#\"a\"", "B@1@1#\"b\"", "B@1@1@1",  "B@1@1-2",   "B@1-2@1"};
    for (const auto& a : ascending) {
        for (const auto& b : ascending) {
            EXPECT_EQ(field(a) < field(b), &a < &b) << a << " and " << b;
        }
    }
}

}  // namespace
}  // namespace varnekrules_54_0::test
