// Circuit options and stale results: any change of the inputs greys the
// results until the next calculation, and the options decide which result
// rows exist.
#include "Unit1.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "resistor_design.h"

namespace {

void SetVisible(const QList<QWidget*>& group, bool visible)
{
    for (QWidget* control : group)
        control->setVisible(visible);
}

} // namespace

QList<QWidget*> TForm1::Rlin1Group() const { return {Rlin1, Rlin1E96, Lin1Err, Rlin1Label}; }

QList<QWidget*> TForm1::Rlin2Group() const { return {Rlin2, Rlin2E96, Lin2Err, Rlin2Label}; }

void TForm1::TminChange() { EnableResults(false); }

tarvelle::Wiring TForm1::ChosenWiring() const
{
    return Three_wire->isChecked() ? tarvelle::Wiring::ThreeWire : tarvelle::Wiring::TwoWire;
}

void TForm1::ShowRlin2Row()
{
    SetVisible(Rlin2Group(), tarvelle::HasRlin2(ChosenWiring(), Linearization->isChecked()));
}

void TForm1::Three_wireClick()
{
    EnableResults(false);
    ShowRlin2Row();
}

void TForm1::Two_wireClick()
{
    EnableResults(false);
    ShowRlin2Row();
}

void TForm1::LinearizationClick()
{
    EnableResults(false);
    const bool linearized = Linearization->isChecked();
    Three_wire->setEnabled(linearized);
    Two_wire->setEnabled(linearized);
    SetVisible(Rlin1Group(), linearized);
    ShowRlin2Row();
}

// Only the selected wiring button is a tab stop; the other is reached with
// the arrow keys.
void TForm1::UpdateWiringTabStop()
{
    Three_wire->setFocusPolicy(Three_wire->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    Two_wire->setFocusPolicy(Two_wire->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

// The arrow keys cycle through the enabled option controls; arriving on a
// wiring button selects it.
void TForm1::MoveAmongOptions(QWidget* from, int step)
{
    const QList<QAbstractButton*> options{Three_wire, Two_wire, Linearization};
    const auto count = options.size();
    qsizetype i = options.indexOf(static_cast<QAbstractButton*>(from));
    // Once round at most: with every option disabled there is nowhere to go.
    qsizetype tried = 0;
    do {
        i = (i + step + count) % count;
        if (++tried > count)
            return;
    } while (!options[i]->isEnabled());
    options[i]->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    if (auto* wiring = qobject_cast<QRadioButton*>(options[i]))
        wiring->setChecked(true);
}
