/*
 * Unpacks compressed CSV tables when the cache is constructed and keeps them by name. Each table
 * is stored by column, so a row is the set of entries at one index across its columns. Lookups
 * return references into the stored maps and throw for an unknown name.
 */
#include "rules/meta/formats/table_cache.h"

#include <new>
#include <stdexcept>

#include <zlib.h>

#include "rules/base/text/strings.h"

namespace varnekrules_54_0 {
namespace {

template <typename Map>
const typename Map::mapped_type& entryOf(const Map& map, std::string_view name) {
    const auto entry = map.find(name);
    if (entry == map.end()) {
        throw std::out_of_range("invalid map<K, T> key");
    }
    return entry->second;
}

}  // namespace

Table parseCsvTable(std::string_view name, std::string_view text) {
    const std::vector<std::string> lines = split(text, '\n');
    std::vector<std::string> header = split(lines.front(), ';');
    for (std::string& column : header) {
        column = trimWhitespace(column);
    }

    // "A;B", "1;2" and "3;4" become A = {1, 3} and B = {2, 4}. Columns come into being with their
    // first value, so a header without rows gives a table without columns.
    Table table;
    for (const std::string& line : std::span(lines).subspan(1)) {
        if (line.empty()) {
            continue;
        }
        const std::vector<std::string> texts = split(line, ';');
        // Equal sizes keep the columns equally long, so that one index means the same row in each.
        if (texts.size() != header.size()) {
            throw std::runtime_error("Erroneous csv-file " + std::string(name) + " values " + line +
                                     " do not correspond to header size " + std::to_string(header.size()));
        }
        for (std::size_t i = 0; i < header.size(); ++i) {
            table[header[i]].push_back(trimWhitespace(texts[i]));
        }
    }
    return table;
}

Table loadCsvTable(const TableDescriptor& descriptor) {
    std::string text(descriptor.size, '\0');
    // Goes in as the room available and comes back as the number of bytes written.
    uLongf inflated = text.size();
    const int result = uncompress(reinterpret_cast<Bytef*>(text.data()), &inflated,
                                  reinterpret_cast<const Bytef*>(descriptor.data.data()), descriptor.data.size());
    if (result == Z_MEM_ERROR) {
        throw std::bad_alloc();
    }
    // The size must match exactly: a shorter text would end in zero bytes left over from the
    // initial fill.
    if (result != Z_OK || inflated != descriptor.size) {
        throw std::runtime_error(std::to_string(result) + " != Z_OK || " + std::to_string(inflated) +
                                 " != static_cast<uLongf>(" + std::to_string(descriptor.size) + ")");
    }
    return parseCsvTable(descriptor.name, text);
}

ITableCache::ITableCache(std::span<const TableDescriptor> descriptors) {
    for (const TableDescriptor& descriptor : descriptors) {
        // Everything is loaded here, so one table that cannot be read makes the whole construction
        // fail.
        tables_.emplace(descriptor.name, loadCsvTable(descriptor));
    }
}

const Table& ITableCache::getTabelle(std::string_view name) const {
    return entryOf(tables_, name);
}

const std::vector<std::string>& columnOf(const Table& table, std::string_view name) {
    return entryOf(table, name);
}

}  // namespace varnekrules_54_0
