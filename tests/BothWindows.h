#pragma once

#include <QPointer>
#include <QtTest>

#include <memory>

#include "Unit1.h"
#include "Unit2.h"

// The main window made, shown and active, as a test of it alone begins;
// false when it did not become active.
[[nodiscard]] inline bool ShowMainWindow(std::unique_ptr<TForm1>& form)
{
    form = std::make_unique<TForm1>();
    form->show();
    return QTest::qWaitForWindowActive(form.get());
}

// The main window shown and active, with its About window made and hidden,
// as the program's entry makes them; false when the main window did not
// become active.
[[nodiscard]] inline bool ShowBothWindows(std::unique_ptr<TForm1>& form1, QPointer<TForm2>& form2)
{
    form1 = std::make_unique<TForm1>();
    form2 = new TForm2(*form1);
    form1->AboutWindow = form2;
    form1->show();
    return QTest::qWaitForWindowActive(form1.get());
}

inline void DestroyBothWindows(std::unique_ptr<TForm1>& form1, QPointer<TForm2>& form2)
{
    delete form2;
    form1.reset();
}
