#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace varnekrules_54_0 {

/// The texts of each column in row order, by column name.
using Table = std::map<std::string, std::vector<std::string>, std::less<>>;

/// A table that is built into a declaration type.
struct TableDescriptor {
    std::string_view name;
    std::size_t size;       ///< Of the CSV text.
    std::string_view data;  ///< The CSV text as a zlib stream.
};

/// Reads a header line and data lines, separated by ";" and without quoting. Texts are trimmed and empty lines skipped.
/// Throws std::runtime_error for a line with another number of texts than the header.
Table parseCsvTable(std::string_view name, std::string_view text);

/// Inflates and parses a table. Throws std::runtime_error for data that do not inflate to the given size.
Table loadCsvTable(const TableDescriptor& descriptor);

/// The tables of a data type, all decoded at construction. It must outlive the data type's root.
class ITableCache {
public:
    /// Of two tables with one name the first is kept.
    explicit ITableCache(std::span<const TableDescriptor> descriptors);
    virtual ~ITableCache() = default;

    /// Throws std::out_of_range for an unknown name.
    const Table& getTabelle(std::string_view name) const;

private:
    std::map<std::string, Table, std::less<>> tables_;
};

/// A column of a table. Throws std::out_of_range for an unknown name.
const std::vector<std::string>& columnOf(const Table& table, std::string_view name);

}  // namespace varnekrules_54_0
