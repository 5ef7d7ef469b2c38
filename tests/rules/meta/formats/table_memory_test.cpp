/*
 * Makes the first allocation inside zlib fail and checks that the loader reports std::bad_alloc,
 * not the runtime error it throws for data that do not inflate.
 */
#include <new>
#include <string>

#include <gtest/gtest.h>

#include "rules/meta/formats/table_cache.h"
#include "tests/support/failing_library_malloc.h"
#include "tests/support/sample_datenart.h"

namespace varnekrules_54_0::test {
namespace {

TEST(TableMemory, ALackOfMemoryLeavesAsBadAllocNotAsDamagedData) {
    if (!tavo::test::canFailMalloc()) {
        GTEST_SKIP() << "the sanitizer's allocator cannot be replaced";
    }
    const std::string data = deflated("K\na");
    ASSERT_TRUE(tavo::test::failMallocOf("libz.so", 1));
    EXPECT_THROW(loadCsvTable({"T", 3, data}), std::bad_alloc);
    // Shows that the exception came from the refused allocation in zlib and not from elsewhere.
    EXPECT_EQ(tavo::test::mallocsCounted(), 1);
    tavo::test::failMallocOf("libz.so", 0);
    EXPECT_EQ(loadCsvTable({"T", 3, data}), (Table{{"K", {"a"}}}));
}

}  // namespace
}  // namespace varnekrules_54_0::test
