/*
 * Checks the width given to a table: none when output is not a terminal, else the reported width,
 * and when that is 0 the columns text if all of it is a usable positive number, else 80.
 */
#include "cli/standard_streams.h"

#include <gtest/gtest.h>

using ampora::cli::tableWidth;

namespace {

TEST(StandardStreams, TableWidthIsTheTerminalsElseColumnsElseEighty)
{
    const struct {
        bool terminal;
        int reported;
        const char* columns;
        std::optional<qsizetype> width;
    } cases[] = {
        {false, 120, "100", std::nullopt}, // a pipe or a file: never cut
        {true, 120, "100", 120},
        {true, 0, "100", 100},
        {true, 0, "", 80},
        {true, 0, "wide", 80},
        {true, 0, "-40", 80},
        {true, 0, "99999999999", 80},
        {true, 0, "100x", 80},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.columns) + " reported " + std::to_string(c.reported));
        EXPECT_EQ(tableWidth(c.terminal, c.reported, c.columns), c.width);
    }
}

} // namespace
