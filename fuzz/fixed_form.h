#pragma once

#include <cstddef>
#include <string_view>

namespace fuzz {

// Whether `text` is a number as the window shows it: blanks on the left only
// to fill `width`, then an optional "-", integer digits without a needless
// leading zero, one ".", and exactly `decimals` digits.
inline bool IsFixedForm(std::string_view text, std::size_t width, std::size_t decimals)
{
    if (text.size() < width)
        return false;
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string_view::npos)
        return false;
    // Padding only where the number alone is shorter than the width.
    if (i > 0 && text.size() != width)
        return false;
    if (text[i] == '-')
        ++i;
    const std::size_t point = text.find('.', i);
    if (point == std::string_view::npos || point == i || text.size() - point - 1 != decimals)
        return false;
    const auto digits = [](std::string_view s) { return s.find_first_not_of("0123456789") == std::string_view::npos; };
    const std::string_view integer = text.substr(i, point - i);
    if (!digits(integer) || !digits(text.substr(point + 1)))
        return false;
    return integer.size() == 1 || integer.front() != '0';
}

} // namespace fuzz
