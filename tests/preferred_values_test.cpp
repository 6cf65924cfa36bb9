#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <vector>
#include <string>

#include "arithmetic_fault.h"
#include "preferred_values.h"

namespace tarvelle {
namespace {

TEST(PreferredValues, HoldsSixHundredThirtyFiveAscendingEntries)
{
    EXPECT_EQ(PreferredValues.end() - PreferredValues.begin(), 635);
    for (int i = 2; i <= PreferredTable::Count; ++i)
        EXPECT_LT(PreferredValues[i - 1], PreferredValues[i]) << "at index " << i;
}

struct Entry {
    int index;
    const char* decimal;
};

std::ostream& operator<<(std::ostream& os, const Entry& c)
{
    return os << c.index << " = " << c.decimal;
}

class PreferredEntries : public testing::TestWithParam<Entry> {};

// Each entry is the extended value nearest to its decimal value.
TEST_P(PreferredEntries, IsTheNearestExtendedValue)
{
    EXPECT_EQ(PreferredValues[GetParam().index], std::strtold(GetParam().decimal, nullptr))
        << GetParam().decimal;
}

INSTANTIATE_TEST_SUITE_P(
    DecadeBoundaries, PreferredEntries,
    testing::Values(Entry{1, "0.22"}, Entry{2, "0.24"}, Entry{16, "0.91"}, Entry{17, "1.0"},
                    Entry{18, "1.1"}, Entry{40, "9.1"}, Entry{41, "10"}, Entry{42, "10.2"},
                    Entry{43, "10.5"}, Entry{44, "10.7"}, Entry{45, "11"}, Entry{46, "11.3"},
                    Entry{47, "11.5"}, Entry{48, "11.8"}, Entry{49, "12"}, Entry{50, "12.1"},
                    Entry{51, "12.4"}, Entry{150, "90.9"}, Entry{151, "91"}, Entry{152, "93.1"},
                    Entry{153, "95.3"}, Entry{154, "97.6"}, Entry{155, "100"}, Entry{268, "976"},
                    Entry{269, "1000"}, Entry{382, "9760"}, Entry{383, "10000"}, Entry{496, "97600"},
                    Entry{497, "100000"}, Entry{610, "976000"}, Entry{611, "1000000"},
                    Entry{612, "1100000"}, Entry{634, "9100000"}, Entry{635, "10000000"}));

TEST(PreferredValues, EveryUnionDecadeIsTheFirstScaled)
{
    for (int decade = 1; decade < 5; ++decade)
        for (int i = 41; i <= 154; ++i)
            EXPECT_NEAR(PreferredValues[i + 114 * decade] / PreferredValues[i], std::pow(10.0L, decade),
                        1e-15L)
                << "index " << i << " decade " << decade;
}

struct Pick {
    long double x;
    const char* nearest;
    long double deviationPercent;  // to two decimals
};

std::ostream& operator<<(std::ostream& os, const Pick& c)
{
    return os << static_cast<double>(c.x) << " -> " << c.nearest;
}

class NearestPicks : public testing::TestWithParam<Pick> {};

TEST_P(NearestPicks, FindsTheNearestEntryAndItsDeviation)
{
    const Pick& p = GetParam();
    const long double pick = PreferredValues[NearestPreferred(p.x)];
    EXPECT_EQ(pick, std::strtold(p.nearest, nullptr));
    EXPECT_NEAR(DeviationPercent(p.x, pick), p.deviationPercent, 0.005L);
}

INSTANTIATE_TEST_SUITE_P(DesignedResistors, NearestPicks,
                         testing::Values(Pick{78.169L, "78.7", 0.68L}, Pick{77.0L, "76.8", 0.26L},
                                         Pick{888.440L, "887", 0.16L}, Pick{32929, "33000", 0.22L},
                                         Pick{35502, "35700", 0.56L}));

struct IndexPick {
    long double x;
    int index;
};

std::ostream& operator<<(std::ostream& os, const IndexPick& c)
{
    return os << static_cast<double>(c.x) << " -> " << c.index;
}

class NearestIndex : public testing::TestWithParam<IndexPick> {};

TEST_P(NearestIndex, HandlesTiesAndTheEnds)
{
    EXPECT_EQ(NearestPreferred(GetParam().x), GetParam().index);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, NearestIndex,
    testing::Values(IndexPick{1050000, 611},  // half way: the smaller value wins
                    IndexPick{0, 1}, IndexPick{0.1L, 1}, IndexPick{-1, 1}, IndexPick{-9999999, 1},
                    IndexPick{-10000000, 635},  // 10 MΩ from every entry
                    IndexPick{5E8L, 635}, IndexPick{2E7L, 635}, IndexPick{1.6E7L, 635},
                    IndexPick{std::numeric_limits<long double>::quiet_NaN(), 635},
                    IndexPick{std::numeric_limits<long double>::infinity(), 635},
                    IndexPick{0.2300001L, 2}, IndexPick{9.55E6L, 634} /* tie */, IndexPick{9.56E6L, 635}));

// The search may look at fewer entries, but must pick what the first strictly
// nearest entry over the whole table is.
int NearestByFullScan(long double x)
{
    long double best = 1E7L;
    int result = PreferredTable::Count;
    for (int i = 1; i <= PreferredTable::Count; ++i) {
        const long double d = std::fabs(PreferredValues[i] - x);
        if (best > d) {
            best = d;
            result = i;
        }
    }
    return result;
}

TEST(NearestPreferred, AgreesWithAScanOfTheWholeTable)
{
    std::vector<long double> xs{-2E7L, -1E7L + 0.22L, -5, -0.0L, 0.11L, 1E7L, 1.5E7L, 2E7L, 3E7L};
    for (int i = 1; i <= PreferredTable::Count; ++i) {
        const long double v = PreferredValues[i];
        xs.insert(xs.end(), {v, std::nextafter(v, 0.0L), std::nextafter(v, 1E30L)});
        if (i < PreferredTable::Count) {
            const long double mid = (v + PreferredValues[i + 1]) / 2;
            xs.insert(xs.end(), {mid, std::nextafter(mid, 0.0L), std::nextafter(mid, 1E30L)});
        }
    }
    std::mt19937_64 random(635);
    std::uniform_real_distribution<double> exponent(-3, 8);
    for (int i = 0; i < 20000; ++i)
        xs.push_back(std::pow(10.0L, static_cast<long double>(exponent(random))));
    for (long double x : xs)
        ASSERT_EQ(NearestPreferred(x), NearestByFullScan(x)) << static_cast<double>(x);
}

TEST(DeviationPercent, IsNeverNegative)
{
    EXPECT_GT(DeviationPercent(100, 98.7L), 0);
    EXPECT_GT(DeviationPercent(98.7L, 100), 0);
    EXPECT_EQ(DeviationPercent(100, 100), 0);
}

TEST(DeviationPercent, OfAZeroExactValueIsADivisionByZero)
{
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
