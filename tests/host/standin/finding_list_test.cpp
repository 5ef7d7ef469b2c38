/*
 * Checks that an iterator stays usable after the `FindingList` it came from is gone.
 */
#include <optional>

#include <gtest/gtest.h>

#include "host/standin/results.h"

namespace tavo::standin::test {
namespace {

TEST(FindingList, ItsIteratorsOutliveIt) {
    Results one;
    one.addMeldung("1", 7, "eins");
    Results other;
    other.addMeldung("2", 8, "zwei");
    std::optional<FindingList> list(one.findings());
    const FindingList::Iterator first = list->begin();
    // `emplace` builds the second list in the same storage. An iterator that pointed back to its
    // list would now read "zwei".
    list.reset();
    list.emplace(other.findings());
    EXPECT_EQ((*first).text, "eins");
}

}  // namespace
}  // namespace tavo::standin::test
