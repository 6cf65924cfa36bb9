/*
 * Checks the table of preferred resistor values, the search for the entry nearest to a value, and
 * the percentage deviation between the two. The table is pinned first, by its size, its order and
 * chosen entries, since the later checks take their expected values from it. The search is then
 * tried on hand-picked values and compared with a plain scan of the whole table, which defines the
 * right answer for ties and for values far outside the range. Table indices run from 1 to
 * PreferredTable::Count.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <random>
#include <vector>

#include "arithmetic_fault.h"
#include "extended_testing.h"
#include "number_text.h"
#include "preferred_values.h"

namespace tarvelle {
namespace {

TEST(PreferredValues, HoldsSixHundredThirtyFiveAscendingEntries)
{
    EXPECT_EQ(PreferredValues.end() - PreferredValues.begin(), 635);
    // Starts at 2 because each entry is compared with the one before it. The strict comparison
    // also rules out duplicates.
    for (int i = 2; i <= PreferredTable::Count; ++i)
        EXPECT_LT(PreferredValues[i - 1], PreferredValues[i]) << "at index " << i;
}

struct Entry {
    int index;
    const char* decimal;
};

std::ostream& operator<<(std::ostream& os, const Entry& c) { return os << c.index << " = " << c.decimal; }

class PreferredEntries : public testing::TestWithParam<Entry> {};

// Each entry is the extended value nearest to its decimal value.
TEST_P(PreferredEntries, IsTheNearestExtendedValue)
{
    EXPECT_EQ(PreferredValues[GetParam().index], Dec(GetParam().decimal)) << GetParam().decimal;
}

// The indices mark where the step pattern changes: 24 entries per decade from 17 and again from
// 611, and 114 per decade from 41 to 610.
INSTANTIATE_TEST_SUITE_P(DecadeBoundaries, PreferredEntries,
                         testing::Values(Entry{1, "0.22"}, Entry{2, "0.24"}, Entry{16, "0.91"}, Entry{17, "1.0"},
                                         Entry{18, "1.1"}, Entry{40, "9.1"}, Entry{41, "10"}, Entry{42, "10.2"},
                                         Entry{43, "10.5"}, Entry{44, "10.7"}, Entry{45, "11"}, Entry{46, "11.3"},
                                         Entry{47, "11.5"}, Entry{48, "11.8"}, Entry{49, "12"}, Entry{50, "12.1"},
                                         Entry{51, "12.4"}, Entry{150, "90.9"}, Entry{151, "91"}, Entry{152, "93.1"},
                                         Entry{153, "95.3"}, Entry{154, "97.6"}, Entry{155, "100"}, Entry{268, "976"},
                                         Entry{269, "1000"}, Entry{382, "9760"}, Entry{383, "10000"},
                                         Entry{496, "97600"}, Entry{497, "100000"}, Entry{610, "976000"},
                                         Entry{611, "1000000"}, Entry{612, "1100000"}, Entry{634, "9100000"},
                                         Entry{635, "10000000"}));

TEST(PreferredValues, EveryUnionDecadeIsTheFirstScaled)
{
    // Index 41 + 114 * decade starts each later decade: 155 is 100 and 497 is 100000.
    // Three-decimal texts are compared because a scaled product may differ in its last bit from
    // the stored entry.
    for (int decade = 1; decade < 5; ++decade)
        for (int i = 41; i <= 154; ++i)
            EXPECT_EQ(FixedText(PreferredValues[i + 114 * decade], 0, 3),
                      FixedText(PreferredValues[i] * Dec("1e" + std::to_string(decade)), 0, 3))
                << "index " << i << " decade " << decade;
}

struct Pick {
    const char* x;
    const char* nearest;
    const char* deviationPercent; // to two decimals
};

std::ostream& operator<<(std::ostream& os, const Pick& c) { return os << c.x << " -> " << c.nearest; }

class NearestPicks : public testing::TestWithParam<Pick> {};

TEST_P(NearestPicks, FindsTheNearestEntryAndItsDeviation)
{
    const Pick& p = GetParam();
    const Extended pick = PreferredValues[NearestPreferred(Dec(p.x))];
    EXPECT_EQ(pick, Dec(p.nearest));
    // The deviation is relative to the exact value, not the pick: 0.531 / 78.169 gives 0.68 %,
    // whereas dividing by 78.7 would give 0.67 %.
    EXPECT_EQ(FixedText(DeviationPercent(Dec(p.x), pick), 0, 2), p.deviationPercent);
}

INSTANTIATE_TEST_SUITE_P(DesignedResistors, NearestPicks,
                         testing::Values(Pick{"78.169", "78.7", "0.68"}, Pick{"77.0", "76.8", "0.26"},
                                         Pick{"888.440", "887", "0.16"}, Pick{"32929", "33000", "0.22"},
                                         Pick{"35502", "35700", "0.56"}));

struct IndexPick {
    Extended x;
    int index;
};

std::ostream& operator<<(std::ostream& os, const IndexPick& c)
{
    // Seven decimals keep 0.2300001 distinguishable from the tie at 0.23 in a failure message.
    return os << FixedText(c.x, 0, 7) << " -> " << c.index;
}

class NearestIndex : public testing::TestWithParam<IndexPick> {};

TEST_P(NearestIndex, HandlesTiesAndTheEnds) { EXPECT_EQ(NearestPreferred(GetParam().x), GetParam().index); }

// An entry must be closer than 10,000,000 to be picked, else the last index is returned. So
// -9999999, at 9999999.22 from entry 1, gives 1, while -10000000 gives 635. NaN ends there too, as
// no comparison with it holds.
INSTANTIATE_TEST_SUITE_P(Edges, NearestIndex,
                         testing::Values(IndexPick{1050000, 611}, // half way: the smaller value wins
                                         IndexPick{0, 1}, IndexPick{Dec("0.1"), 1}, IndexPick{-1, 1},
                                         IndexPick{-9999999, 1}, IndexPick{-10000000, 635}, // 10 MΩ from every entry
                                         IndexPick{Dec("5E8"), 635}, IndexPick{Dec("2E7"), 635},
                                         IndexPick{Dec("1.6E7"), 635}, IndexPick{Extended::NaN(), 635},
                                         IndexPick{Extended::Infinity(), 635}, IndexPick{Dec("0.2300001"), 2},
                                         IndexPick{Dec("9.55E6"), 634} /* tie */, IndexPick{Dec("9.56E6"), 635}));

// The search may look at fewer entries, but must pick what the first strictly
// nearest entry over the whole table is.
int NearestByFullScan(Extended x)
{
    // These starting values are part of the expected behaviour: they are the result when no entry
    // is strictly closer than 10,000,000.
    Extended best = 10'000'000;
    int result = PreferredTable::Count;
    for (int i = 1; i <= PreferredTable::Count; ++i) {
        const Extended d = Abs(PreferredValues[i] - x);
        // Strict, so on a tie the earlier and therefore smaller entry stays.
        if (best > d) {
            best = d;
            result = i;
        }
    }
    return result;
}

TEST(NearestPreferred, AgreesWithAScanOfTheWholeTable)
{
    // Includes values about 10,000,000 from the first entry and exactly that far from the last,
    // where the starting limit of the scan matters.
    std::vector<Extended> xs{
        -20'000'000, -10'000'000 + Dec("0.22"), -5, -Extended(0), Dec("0.11"), 10'000'000, 15'000'000, 20'000'000,
        30'000'000};
    for (int i = 1; i <= PreferredTable::Count; ++i) {
        const Extended v = PreferredValues[i];
        // The neighbours one step either side of each entry and each midpoint catch a search that
        // is off by a single rounding.
        xs.insert(xs.end(), {v, NextDown(v), NextUp(v)});
        if (i < PreferredTable::Count) {
            const Extended mid = (v + PreferredValues[i + 1]) / 2;
            xs.insert(xs.end(), {mid, NextDown(mid), NextUp(mid)});
        }
    }
    // Spread evenly on a logarithmic scale from 1 mΩ to 100 MΩ.
    std::mt19937_64 random(635);
    // Mantissas below 1e9 take exponents from -12 to -1, so 123456789e-7 is 12.3456789. The cast
    // to int comes before adding to -12, which would otherwise wrap around as unsigned.
    for (int i = 0; i < 20000; ++i)
        xs.push_back(Dec(std::to_string(random() % 1'000'000'000) + "e" +
                         std::to_string(-12 + static_cast<int>(random() % 12))));
    for (Extended x : xs)
        ASSERT_EQ(NearestPreferred(x), NearestByFullScan(x)) << testing::PrintToString(x);
}

TEST(DeviationPercent, IsNeverNegative)
{
    // The arguments are swapped to cover picks below and above the exact value; the results
    // differ, 1.30 % and about 1.32 %, because the divisor changes.
    EXPECT_GT(DeviationPercent(100, Dec("98.7")), 0);
    EXPECT_GT(DeviationPercent(Dec("98.7"), 100), 0);
    EXPECT_EQ(DeviationPercent(100, 100), 0);
}

TEST(DeviationPercent, OfAZeroExactValueIsADivisionByZero)
{
    // The pick is non-zero, so this is a division by zero and not the invalid 0 / 0. Catching by
    // hand lets both the kind and the message be checked.
    try {
        DeviationPercent(0, PreferredValues[1]);
        FAIL() << "no fault raised";
    } catch (const ArithmeticFault& fault) {
        EXPECT_EQ(fault.kind(), ArithmeticFault::Kind::DivisionByZero);
        EXPECT_STREQ(fault.what(), "Floating point division by zero");
    }
}

} // namespace
} // namespace tarvelle
