#pragma once

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "ModalBoxes.h"
#include "Unit1.h"

// Drives the main window with the keys and clicks a user would use.
class FormDriver {
public:
    explicit FormDriver(TForm1& form) : form_(form) {}

    // Replaces the edit's text by typing, as after tabbing into it.
    void Type(QLineEdit* edit, const QString& text)
    {
        edit->setFocus(Qt::TabFocusReason);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }

    // Clicks the options into the given circuit; the wiring is chosen only
    // while linearization leaves it enabled.
    void Choose(bool threeWire, bool linearization)
    {
        if (form_.Linearization->isChecked() != linearization)
            QTest::mouseClick(form_.Linearization, Qt::LeftButton);
        if (linearization)
            QTest::mouseClick(threeWire ? form_.Three_wire : form_.Two_wire, Qt::LeftButton);
    }

    void PressCalculate() { QTest::mouseClick(form_.Calculate, Qt::LeftButton); }

    // Types the range, presses Calculate and returns the box it showed, if any.
    SeenBox CalculateRange(const QString& tmin, const QString& tmax)
    {
        Type(form_.Tmin, tmin);
        Type(form_.Tmax, tmax);
        return BoxShownBy([this] { PressCalculate(); });
    }

private:
    TForm1& form_;
};
