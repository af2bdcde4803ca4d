#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace ampora::fuzz {

// One record of a tree-like input: a kind letter, a path up to the first '=', then the content.
struct Record {
    char kind = 0;
    std::string_view path;
    std::string_view content;
};

// Splits an input into records at NUL bytes; at most maxRecords, so one input stays a small case (a sample
// machine has about eighty files).
[[nodiscard]] inline std::vector<Record> splitRecords(const std::uint8_t* data, std::size_t size,
                                                      std::size_t maxRecords = 128)
{
    std::vector<Record> records;
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    while (!rest.empty() && records.size() < maxRecords) {
        const std::size_t end = rest.find('\0');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (line.empty()) {
            continue;
        }
        Record record;
        record.kind = line[0];
        line.remove_prefix(1);
        const std::size_t eq = line.find('=');
        record.path = line.substr(0, eq);
        record.content = eq == std::string_view::npos ? std::string_view() : line.substr(eq + 1);
        records.push_back(record);
    }
    return records;
}

} // namespace ampora::fuzz
