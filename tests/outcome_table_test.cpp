// Every calculation in the table of outcomes the x87 hardware gave (made by
// generate_outcome_table on x86-64) must come out the same here, whatever
// the processor: every text, the warning, the fault.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <optional>
#include <string>

#include "cases.h"
#include "outcomes.h"

namespace {

std::string tablePath;

TEST(OutcomeTable, EveryCalculationShowsWhatTheX87Showed)
{
    std::ifstream table(tablePath);
    ASSERT_TRUE(table) << "cannot read " << tablePath;
    int lines = 0, mismatches = 0;
    for (std::string line; std::getline(table, line); ++lines) {
        const std::optional<outcomes::Case> c = outcomes::CaseOfTableLine(line);
        ASSERT_TRUE(c.has_value()) << "line " << lines + 1 << " is not a table line: " << line;
        const std::string here = outcomes::TableLine(*c, tarvelle::mpfr::Probe.Calculate(*c));
        if (here != line && ++mismatches <= 10)
            ADD_FAILURE() << outcomes::Describe(*c) << "\n  x87:  " << line << "\n  here: " << here;
    }
    EXPECT_EQ(mismatches, 0) << "of " << lines << " calculations";
    // A table cut short would prove little.
    EXPECT_GE(lines, 20000);
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s TABLE\n", argv[0]);
        return 2;
    }
    tablePath = argv[1];
    return RUN_ALL_TESTS();
}
