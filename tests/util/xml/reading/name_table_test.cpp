#include "util/xml/reading/name_table.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

namespace tavo::util::xml {
namespace {

TEST(NameTable, FindsEachNameAgainAndNoOther) {
    // Names that differ in one byte anywhere, that begin or end another, or that share a word with it, in short and
    // long sizes, and in orders that the last lookup foretells and that it does not.
    std::vector<std::string> names{""};
    for (const std::size_t size : {1U, 2U, 3U, 4U, 5U, 7U, 8U, 9U, 15U, 16U, 17U, 40U}) {
        const std::string base(size, 'a');
        names.push_back(base);
        for (std::size_t at = 0; at < size; ++at) {
            std::string changed = base;
            changed[at] = 'b';
            names.push_back(changed);
        }
    }
    std::vector<std::string_view> lookups;
    for (int round = 0; round < 3; ++round) {
        lookups.insert(lookups.end(), names.begin(), names.end());
    }
    for (std::size_t n = 0; n < 3 * names.size(); ++n) {
        lookups.emplace_back(names[(n * 7) % names.size()]);
        lookups.emplace_back(names[n % 5]);
    }

    NameTable<int> table;
    std::map<std::string_view, int*> seen;
    for (const std::string_view name : lookups) {
        const auto [value, isNew] = table.find(name);
        const auto [known, wasNew] = seen.try_emplace(name, value);
        EXPECT_EQ(isNew, wasNew) << '"' << name << '"';
        EXPECT_EQ(value, known->second) << '"' << name << '"';
    }
    EXPECT_EQ(seen.size(), names.size());
}

/// The hash that the table used before it drew a key: its slot was the low bits of a hash that the text chose.
std::uint64_t unkeyedHash(std::string_view name) {
    constexpr std::uint64_t factor = 0x9E3779B97F4A7C15U;
    const auto wordAt = [name](std::size_t at) {
        std::uint64_t word = 0;
        std::memcpy(&word, name.data() + at, sizeof word);
        return word;
    };
    std::uint64_t hash = name.size();
    if (name.size() < 8) {
        for (const char c : name) {
            hash = (hash << 8U) | static_cast<unsigned char>(c);
        }
        hash *= factor;
    } else {
        for (std::size_t at = 0; at + 8 < name.size(); at += 8) {
            hash = std::rotl((hash ^ wordAt(at)) * factor, 29);
        }
        hash = (hash ^ wordAt(name.size() - 8)) * factor;
    }
    return hash ^ (hash >> 32U);
}

TEST(NameTable, KeepsNamesApartThatAHostileTextChose) {
    // 2,048 names, as a text would choose them, whose unkeyed hashes share their low 12 bits: all of them would have
    // one home among the 4,096 slots that they fill, and a lookup of the last would go through every one.
    constexpr std::size_t count = 2'048;
    constexpr std::uint64_t lowBits = 4'096 - 1;
    std::vector<std::string> names;
    for (std::uint64_t n = 0; names.size() < count; ++n) {
        std::string name = "e" + std::to_string(n);
        if ((unkeyedHash(name) & lowBits) == 0) {
            names.push_back(std::move(name));
        }
    }
    NameTable<int> table;
    for (const std::string& name : names) {
        ASSERT_TRUE(table.find(name).second) << name;
    }
    for (int round = 0; round < 2; ++round) {
        for (const std::string& name : names) {
            ASSERT_FALSE(table.find(name).second) << name;
        }
    }
    // At half load, the longest run of random homes is some tens of slots long.
    EXPECT_LT(table.longestProbe(), 64U);
}

}  // namespace
}  // namespace tavo::util::xml
