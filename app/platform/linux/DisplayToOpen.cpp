#include "DisplayToOpen.h"

#include <QtGlobal>

#include <algorithm>
#include <iterator>
#include <string_view>

namespace {

// Qt reads these from the command line as it reads QT_QPA_PLATFORM and
// DISPLAY from the environment, with one dash or two.
constexpr std::string_view PlatformOptions[] = {"-platform", "--platform", "-display", "--display"};

bool IsPlatformOption(std::string_view argument)
{
    return std::find(std::begin(PlatformOptions), std::end(PlatformOptions), argument) != std::end(PlatformOptions);
}

} // namespace

bool HasDisplayToOpen(int argc, const char* const argv[])
{
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (!qEnvironmentVariableIsEmpty(variable))
            return true;
    }
    return std::any_of(argv + 1, argv + argc, IsPlatformOption);
}
