// What the printed report shows of the main window, whichever way the page
// is printed.
#include "Unit1.h"

#include <QCheckBox>
#include <QDate>
#include <QLineEdit>
#include <QLocale>
#include <QTime>

#include <cstddef>

#include "FormEdits.h"
#include "ReportLayout.h"

namespace {

// The default-constructed locale sets the order and separators of both parts; the time is in the
// long format, the date in the short one.
QString Stamp()
{
    const QLocale locale;
    return locale.toString(QDate::currentDate(), QLocale::ShortFormat) + QStringLiteral(" , ") +
           locale.toString(QTime::currentTime(), QLocale::LongFormat);
}

} // namespace

// Takes the edits' texts as they stand at the call, with no parsing or rounding here.
ReportFigures TForm1::Report() const
{
    ReportFigures figures{.version = Version,
                          .stamp = Stamp(),
                          .wiring = ChosenWiring(),
                          .linearization = Linearization->isChecked(),
                          .texts = {}};
    // Each entry's field value is the index its text is stored at, so texts needs a slot for every
    // field listed; two entries with the same field would leave only the later text.
    for (const FormEdit& edit : FormEdits())
        figures.texts[static_cast<std::size_t>(edit.field)] = (this->*edit.control)->text();
    return figures;
}
