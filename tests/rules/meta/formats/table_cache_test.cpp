/*
 * Checks how CSV text becomes a map from column heading to column values, and how deflated tables
 * are looked up by name and inflated. The inputs are compressed on the spot by deflated, so the
 * sizes in the descriptors count plain characters: "K\na" has 3.
 */
#include "rules/meta/formats/table_cache.h"

#include <gmock/gmock.h>

#include "tests/support/sample_datenart.h"

namespace varnekrules_54_0::test {
namespace {

using testing::ThrowsMessage;

TEST(CsvTable, TrimsTextsAndSkipsEmptyLines) {
    // The last row ends after its separator, which still counts as an empty second text.
    EXPECT_EQ(parseCsvTable("T", "K; K_Display\r\n a ;Eins\r\n\nb;\n"),
              (Table{{"K", {"a", "b"}}, {"K_Display", {"Eins", ""}}}));
    EXPECT_EQ(parseCsvTable("T", "K;L\n"), Table{});
    EXPECT_EQ(parseCsvTable("T", ""), Table{});
    EXPECT_THAT([] { parseCsvTable("T", "K;L\nx"); },
                ThrowsMessage<std::runtime_error>("Erroneous csv-file T values x do not correspond to header size 2"));
}

TEST(TableCache, KeepsTheFirstTableOfAName) {
    const std::string first = deflated("K\na");
    const std::string second = deflated("K\nb");
    // The contents differ so that the result shows which descriptor won.
    const TableDescriptor descriptors[] = {{"T", 3, first}, {"T", 3, second}};
    EXPECT_EQ(ITableCache(descriptors).getTabelle("T"), (Table{{"K", {"a"}}}));
}

TEST(TableCache, RefusesDataThatDoNotInflateToTheirSize) {
    const std::string data = deflated("K\na");
    EXPECT_THAT(
        [&] {
            loadCsvTable({"T", 4, data});
        },
        ThrowsMessage<std::runtime_error>("0 != Z_OK || 3 != static_cast<uLongf>(4)"));
    // A stated size below the real one is refused as well, not answered with a cut table.
    EXPECT_THROW(loadCsvTable({"T", 2, data}), std::runtime_error);
    EXPECT_THROW(loadCsvTable({"T", 3, "junk"}), std::runtime_error);
}

}  // namespace
}  // namespace varnekrules_54_0::test
