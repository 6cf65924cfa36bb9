/*
 * Makes the inputs for comparing calculations and turns inputs and results into text. RandomCase
 * picks a range, then spells each limit in one of many ways or replaces it with an odd text,
 * drawing everything from the caller's generator; CornerCases gives a fixed list instead.
 * TableLine writes a case and its outcome as one line of tab-separated fields, and CaseOfTableLine
 * recovers just the case, so the calculation can be repeated and its new line compared with the
 * old. The Describe functions serve human readers and are not parsed back here.
 */
#include "cases.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace outcomes {
namespace {

constexpr double Lowest = -241;
constexpr double Highest = 999.999;
// Doubles just below 1000 lie about 1.1e-13 apart, so a width of 1e-12 still separates the two
// limits when it is added to the lower one.
constexpr double NarrowestWidth = 1e-12;

// Texts a user could type by mistake or on purpose at the edges.
// clang-format off
const std::array<const char*, 30> OddTexts{
    "",       " ",       "-",         "+",       ".",        "e3",        "-.e-0",  "1E5000", "-1E5000",
    "1e4932", "1.18973149535723176502e4932", "1e-4950",  "1e-5200",   "1e5200", "-0",      "-0.000",
    "abc",    "1,5",     "7 ",        "\x7f",    "1e",       "1e+",       "--1",    "+.5",    "0e6000",
    "-241",   "999.999", "-241.0001", "1000",    "999.9990001"};
// clang-format on

std::string Printed(const char* format, int precision, double value)
{
    // Ample for the callers here: a value below 2241 with 25 decimals takes about 30 characters.
    // Longer output would be cut, not overflow the buffer.
    char text[512];
    std::snprintf(text, sizeof text, format, precision, value);
    return text;
}

// `text` with its point moved `shift` places to the right and an exponent
// that makes up for it: the same number with a longer or shorter mantissa.
std::string Respelled(const std::string& text, int shift)
{
    // With "12.5" the digits are "125" and the point is 2. A shift of 2 gives "1250.e-2", a shift
    // of -3 gives ".0125e3", and both still mean 12.5.
    std::string sign, digits;
    int point = -1;
    for (char c : text) {
        if (c == '-' || c == '+')
            sign = c;
        else if (c == '.')
            point = static_cast<int>(digits.size());
        else if (c >= '0' && c <= '9')
            digits += c;
        else
            return text; // already has an exponent
    }
    // "%.*f" with precision 0 prints no point, so it is taken to stand after the last digit.
    if (point < 0)
        point = static_cast<int>(digits.size());
    int newPoint = point + shift;
    // Without these zeros the second substr below would start past the end and throw.
    if (newPoint > static_cast<int>(digits.size()))
        digits.append(static_cast<std::size_t>(newPoint) - digits.size(), '0');
    if (newPoint < 0) {
        digits.insert(0, static_cast<std::size_t>(-newPoint), '0');
        newPoint = 0;
    }
    return sign + digits.substr(0, static_cast<std::size_t>(newPoint)) + "." +
           digits.substr(static_cast<std::size_t>(newPoint)) + "e" + std::to_string(-shift);
}

// `value` as typed, with at least `decimals` digits after the point where
// the spelling has a point, so that a narrow range stays a range.
std::string Spelled(double value, int decimals, std::mt19937_64& random)
{
    // Draws from 0 to `most`, both included.
    const auto some = [&](int most) { return static_cast<int>(random() % static_cast<unsigned>(most + 1)); };
    std::string text;
    // The precisions differ because "%e" counts digits after the leading one and "%g" counts
    // significant digits. Limits have up to four digits before the point, so the extra 3 and 4
    // leave at least `decimals` places after it.
    switch (random() % 6) {
    case 0: text = Printed("%.*f", std::max(3, decimals), value); break;
    case 1: text = Printed("%.*f", decimals + some(4), value); break;
    case 2: text = Printed("%.*e", decimals + 3 + some(4), value); break;
    case 3: text = Printed("%.*g", decimals + 4 + some(4), value); break;
    case 4: text = Respelled(Printed("%.*f", decimals + some(4), value), some(40) - 20); break;
    default:
        // More digits than an extended value holds.
        text = Printed("%.*f", 25, value) + std::to_string(random() % 1000);
        break;
    }
    switch (random() % 8) {
    case 0: return "  " + text;
    // A negative value already starts with its minus, and a plus before that would make the text
    // unreadable as a number.
    case 1: return value >= 0 ? "+" + text : text;
    default: return text;
    }
}

std::string RandomCharacters(std::mt19937_64& random)
{
    static constexpr char Alphabet[] = "0123456789.eE+- ";
    std::string text(random() % 11, ' ');
    // The modulus leaves out the terminating null that sizeof counts, so no text gets a null
    // character inside it.
    for (char& c : text)
        c = Alphabet[random() % (sizeof Alphabet - 1)];
    return text;
}

std::string OddText(std::mt19937_64& random)
{
    return random() % 2 ? OddTexts[random() % OddTexts.size()] : RandomCharacters(random);
}

} // namespace

Case RandomCase(std::mt19937_64& random)
{
    std::uniform_real_distribution<double> temperature(Lowest, Highest);
    // Drawing the logarithm makes every order of magnitude equally likely; drawing the width
    // itself would almost never give a narrow range.
    std::uniform_real_distribution<double> logWidth(std::log10(NarrowestWidth), std::log10(Highest - Lowest));
    const double tmin = temperature(random);
    const double width = std::pow(10.0, logWidth(random));
    // Enough places to keep the limits apart: a width of 0.004 gives 3 + 1 = 4 decimals, while a
    // width of 500 gives -1, raised to 0.
    const int decimals = std::max(0, static_cast<int>(std::ceil(-std::log10(width))) + 1);
    Case c;
    c.tmin = Spelled(tmin, decimals, random);
    c.tmax = Spelled(tmin + width, decimals, random);
    // Three in twenty cases are spoiled, by an odd lower limit, an odd upper limit or limits in
    // reverse order; the rest stay plain ranges.
    switch (random() % 20) {
    case 0: c.tmin = OddText(random); break;
    case 1: c.tmax = OddText(random); break;
    case 2: std::swap(c.tmin, c.tmax); break;
    default: break;
    }
    const auto options = random();
    c.threeWire = options & 1;
    c.linearization = options & 2;
    return c;
}

std::vector<Case> CornerCases()
{
    // clang-format off
    const std::vector<std::pair<std::string, std::string>> ranges{
        {"0", "100"},          {"-241", "999.999"},   {"-241.001", "0"},     {"0", "1000"},
        {"+000.000", "+100.000"}, {"-0", "0"},        {"0", "-0"},           {"-0", "1e-4951"},
        {"20", "20"},          {"50", "50.000"},      {"20.0001", "20.0004"}, {"20", "20.0000001"},
        {"20", "20.00001"},    {"20", "20.000001"},   {"1e-18", "2e-17"},    {"0", "1e-7"},
        {"0", "1e-20"},        {"0", "1e-4940"},      {"-1e-4940", "0"},     {"1E5000", "0"},
        {"0", "1E5000"},       {"0", "1e5120"},       {"-1e5120", "0"},      {"1e-5120", "1"},
        {"244.565", "244.569"}, {"999.998", "999.999"}, {"-241", "-240.999"}, {"0.0005", "0.0025"},
        {"99.9995", "100"},    {"-0.0004", "10.0005"}, {"-200", "850"},       {"-50", "150"},
        {"20", "21"},          {"5", "abc"},          {"abc", "5"},          {".", "e3"}};
    // clang-format on
    std::vector<Case> cases;
    // The two low bits of `options` run through the four settings, so 36 ranges give 144 cases.
    // The comparisons with 0 are needed because braces do not allow narrowing an int to bool.
    for (const auto& [tmin, tmax] : ranges)
        for (int options = 0; options < 4; ++options)
            cases.push_back({tmin, tmax, (options & 1) != 0, (options & 2) != 0});
    return cases;
}

std::string Describe(const Case& c)
{
    return "Tmin \"" + c.tmin + "\", Tmax \"" + c.tmax + "\", " + (c.threeWire ? "three" : "two") + "-wire, " +
           (c.linearization ? "with" : "without") + " linearization";
}

// Keeps the blanks that pad a written text, which TableLine strips.
std::string Describe(const Outcome& outcome)
{
    std::string text;
    for (const auto& [edit, written] : outcome.writes)
        text += "[" + std::to_string(edit) + "] \"" + written + "\" ";
    if (!outcome.warning.empty())
        text += "warning \"" + outcome.warning + "\"";
    if (!outcome.fault.empty())
        text += "fault \"" + outcome.fault + "\"";
    return text;
}

std::string Describe(Bits bits)
{
    char text[64];
    // The cast matches the argument to "%llX", whatever integer type holds the significand.
    std::snprintf(text, sizeof text, "%c%04X:%016llX", bits.negative ? '-' : '+', bits.exponent,
                  static_cast<unsigned long long>(bits.significand));
    return text;
}

// Case texts never hold a tab or a line break, nor do the window's texts,
// which are kept without the blanks that right-align them.
std::string TableLine(const Case& c, const Outcome& outcome)
{
    std::string line = c.tmin + "\t" + c.tmax + "\t" + (c.threeWire ? "3" : "2") + (c.linearization ? "L" : "-");
    // For an empty or all-blank text find_first_not_of returns npos, and substr would throw on it;
    // capping it at the size yields an empty text instead.
    for (const auto& [edit, text] : outcome.writes)
        line += "\t" + std::to_string(edit) + "=" + text.substr(std::min(text.find_first_not_of(' '), text.size()));
    if (!outcome.warning.empty())
        line += "\tW=" + outcome.warning;
    if (!outcome.fault.empty())
        line += "\tF=" + outcome.fault;
    return line;
}

std::optional<Case> CaseOfTableLine(const std::string& line)
{
    std::vector<std::string> fields;
    std::istringstream in(line);
    // The size is tested before reading, so the loop stops after three fields and the outcome
    // fields stay unread. An empty limit still counts as a field: "\t100\t3L" has an empty Tmin.
    for (std::string field; fields.size() < 3 && std::getline(in, field, '\t');)
        fields.push_back(field);
    // The length check also makes both subscripts below valid.
    if (fields.size() < 3 || fields[2].size() != 2)
        return std::nullopt;
    return Case{fields[0], fields[1], fields[2][0] == '3', fields[2][1] == 'L'};
}

} // namespace outcomes
