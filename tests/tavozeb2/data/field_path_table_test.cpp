#include "tavozeb2/data/field_path_table.h"

#include <map>
#include <string>
#include <vector>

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
            const ZEBIdentifier::SharedPath& interned = table.intern(path).path;
            EXPECT_EQ(*interned, path) << block;
            const auto [earlier, isNew] = held.emplace(path, &interned);
            EXPECT_EQ(earlier->second->get(), interned.get()) << block << " " << path;
        }
    }
    EXPECT_EQ(table.size(), 5U);
}

// 7919 and 10007 are primes, so the paths are distinct and come in no order of their texts.
TEST(FieldPathTable, RanksItsFirstPathsInTheOrderOfTheirTexts) {
    FieldPathTable table;
    std::vector<std::string> paths;
    std::vector<const FieldPathTable::Entry*> entries;
    for (std::size_t i = 0; i < FieldPathTable::rankedPaths + 10; ++i) {
        paths.push_back("/P" + std::to_string(i * 7919 % 10007));
        entries.push_back(&table.intern(paths.back()));
    }
    int disagreements = 0;
    for (std::size_t i = 0; i < FieldPathTable::rankedPaths; ++i) {
        for (std::size_t j = 0; j < FieldPathTable::rankedPaths; ++j) {
            disagreements += (entries[i]->rank < entries[j]->rank) != (paths[i] < paths[j]) ? 1 : 0;
        }
    }
    EXPECT_EQ(disagreements, 0);
    for (std::size_t i = FieldPathTable::rankedPaths; i < paths.size(); ++i) {
        EXPECT_EQ(entries[i]->rank, FieldPathTable::unranked) << paths[i];
    }
}

}  // namespace
}  // namespace tavo::zeb2
