#pragma once
// What a build of the calculation does, in plain data that does not depend on
// the arithmetic behind it, so that two builds (the program's and the x87
// reference) can be run side by side and compared.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "extended_format.h"

namespace outcomes {

// One press of Calculate: the two typed texts and the options.
struct Case {
    std::string tmin;
    std::string tmax;
    bool threeWire = true;
    bool linearization = true;
    bool operator==(const Case&) const = default;
};

// Everything the command showed: each edit's text in the order it wrote
// them, and the warning or the fault's message that ended it, if any.
struct Outcome {
    std::vector<std::pair<int, std::string>> writes; // edit, text
    std::string warning;
    std::string fault;
    bool operator==(const Outcome&) const = default;
};

using Bits = tarvelle::ExtendedBits;

struct Result {
    Bits value;
    std::string fault; // empty when none
    bool operator==(const Result&) const = default;
};

struct Parsed {
    int errorPosition = 0;
    Result result;
    bool operator==(const Parsed&) const = default;
};

enum class Operation : char { Add = '+', Subtract = '-', Multiply = '*', Divide = '/' };

// The calculation of one build, seen from outside.
struct Probe {
    Outcome (*Calculate)(const Case& c);
    // One operation on its own, with the fault it raised.
    Result (*Operate)(Operation operation, Bits a, Bits b);
    std::string (*FixedText)(Bits value, int width, int decimals);
    Parsed (*ParseNumber)(std::string_view text);
};

std::string Describe(const Case& c);
std::string Describe(const Outcome& outcome);
std::string Describe(Bits bits);

} // namespace outcomes

// Each build's probe (tests/outcomes/probe.cpp): the program's arithmetic,
// and on x86-64 the x87 reference (tests/x87).
namespace tarvelle::inline mpfr {
extern const outcomes::Probe Probe;
}
namespace tarvelle::inline x87 {
extern const outcomes::Probe Probe;
}
