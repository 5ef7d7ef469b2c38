#include "tavozeb2/data/field_path_table.h"

#include <map>
#include <string>

#include <gtest/gtest.h>

namespace tavo::zeb2 {
namespace {

// The blocks of a request name their paths in much the same order, but not always: a path may be left out, come in
// another place or be new.
TEST(FieldPathTable, HoldsEachPathOnceWhateverTheOrderOfAsking) {
    FieldPathTable table;
    std::map<std::string, const ZEBIdentifier::SharedPath*> held;
    for (const char* block : {"ABCD", "ABCD", "ABD", "ACBD", "AEBD", "DCBA", "AABB", "ABCDE"}) {
        for (const char* step = block; *step != '\0'; ++step) {
            const std::string path = std::string("/") + *step;
            const ZEBIdentifier::SharedPath& interned = table.intern(path);
            EXPECT_EQ(*interned, path) << block;
            const auto [earlier, isNew] = held.emplace(path, &interned);
            EXPECT_EQ(earlier->second->get(), interned.get()) << block << " " << path;
        }
    }
    EXPECT_EQ(table.size(), 5U);
}

}  // namespace
}  // namespace tavo::zeb2
