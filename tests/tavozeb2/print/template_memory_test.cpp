#include <new>
#include <string>

#include <gtest/gtest.h>

#include "tavozeb2/print/page_description.h"
#include "tests/support/failing_library_malloc.h"
#include "tests/support/fake_host/fake_host.h"
#include "tests/support/sample_datenart.h"

namespace tavo::zeb2 {
namespace {

TEST(TemplateMemory, ALackOfMemoryLeavesAsBadAllocNotAsADamagedTemplate) {
    if (!test::canFailMalloc()) {
        GTEST_SKIP() << "the sanitizer's allocator cannot be replaced";
    }
    test::FakeHost host;
    const std::string builtIn = rules::test::deflated("built-in");
    ASSERT_TRUE(test::failMallocOf("libz.so", 1));
    EXPECT_THROW(PrintUtils::getPageDescription(host, builtIn, 8), std::bad_alloc);
    EXPECT_EQ(test::mallocsCounted(), 1);
    test::failMallocOf("libz.so", 0);
    EXPECT_EQ(PrintUtils::getPageDescription(host, builtIn, 8).text, "built-in");
}

}  // namespace
}  // namespace tavo::zeb2
