/*
 * Ties each value of the core's Edit to the TForm1 member that shows it, in one compile-time table
 * indexed by the enum's own number. A static check holds the rows to that order, so EditOf goes
 * straight to its row without a search.
 */
#include "FormEdits.h"

#include <cstddef>

#include "Unit1.h"

namespace {

using tarvelle::Edit;

constexpr std::array<FormEdit, tarvelle::EditCount> FormEditTable{{
    {Edit::Tmin, &TForm1::Tmin, u"Minimum temperature, \u00B0C", false},
    {Edit::Tmax, &TForm1::Tmax, u"Maximum temperature, \u00B0C", false},
    {Edit::Pt100_min, &TForm1::Pt100_min, u"Pt-100 resistance at minimum, ohms", false},
    {Edit::Pt100_max, &TForm1::Pt100_max, u"Pt-100 resistance at maximum, ohms", false},
    {Edit::Rgain, &TForm1::Rgain, u"Rgain calculated, ohms", true},
    {Edit::Rlin1, &TForm1::Rlin1, u"Rlin1 calculated, kilohms", true},
    {Edit::Rlin2, &TForm1::Rlin2, u"Rlin2 calculated, kilohms", true},
    {Edit::RgainE96, &TForm1::RgainE96, u"Rgain E96 best choice, ohms", true},
    {Edit::Rlin1E96, &TForm1::Rlin1E96, u"Rlin1 E96 best choice, kilohms", true},
    {Edit::Rlin2E96, &TForm1::Rlin2E96, u"Rlin2 E96 best choice, kilohms", true},
    {Edit::GainErr, &TForm1::GainErr, u"Rgain E96 choice error, percent", true},
    {Edit::Lin1Err, &TForm1::Lin1Err, u"Rlin1 E96 choice error, percent", true},
    {Edit::Lin2Err, &TForm1::Lin2Err, u"Rlin2 E96 choice error, percent", true},
}};

constexpr bool InTheCoresOrder()
{
    // A row left out is caught too: it leaves a zeroed last entry, whose field is Edit(0) and not
    // the last index.
    for (std::size_t i = 0; i < FormEditTable.size(); ++i) {
        if (FormEditTable[i].field != static_cast<Edit>(i))
            return false;
    }
    return true;
}
static_assert(InTheCoresOrder(), "FormEdits() is looked up by the core's Edit");

} // namespace

const std::array<FormEdit, tarvelle::EditCount>& FormEdits() { return FormEditTable; }

QLineEdit* EditOf(const TForm1& form, Edit field)
{
    // The table holds pointers to members, so one table serves whichever form is passed; field
    // must be below EditCount.
    return form.*FormEditTable[static_cast<std::size_t>(field)].control;
}
