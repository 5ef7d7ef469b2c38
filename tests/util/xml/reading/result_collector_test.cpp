#include "util/xml/reading/result_collector.h"

#include <gmock/gmock.h>

namespace tavo::util::xml {
namespace {

// A tag may hold thousands of declarations and as many attributes of one local name.
TEST(ResultCollector, HoldsTheNamespacesOfATagOnceForAllItsAttributes) {
    const auto namespaces = std::make_shared<const NamespaceMap>(NamespaceMap{{"p", "u"}, {"q", "v"}});
    ResultCollector collector(XmlQuery::rootOf("a/@id"));
    collector.enter({"a", 1});
    for (const char* value : {"1", "2"}) {
        collector.enter({.name = "id", .kind = StepKind::Attribute});
        EXPECT_TRUE(collector.capture(value, {}, namespaces));
        collector.leave();
    }
    EXPECT_THAT(collector.takeEntries().at(0).values,
                testing::ElementsAre(testing::FieldsAre("1", "", namespaces), testing::FieldsAre("2", "", namespaces)));
}

}  // namespace
}  // namespace tavo::util::xml
