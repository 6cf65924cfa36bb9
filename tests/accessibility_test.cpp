// What a screen reader is told about both windows: each control's name and
// role, the results' texts and their availability, and the message boxes,
// read through Qt's accessibility interfaces as the AT-SPI bridge reads them.
#include <QAccessible>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QtTest>

#include <memory>

#include "BothWindows.h"
#include "FormDriver.h"
#include "Maker.h"
#include "Unit1.h"
#include "Unit2.h"

namespace {

// Both windows have controls called Label1 to Label6, so an object name identifies a control only
// together with its window.
enum class Window { Main, About };

// One expected reading. The table of these serves twice: as the data rows of the name and role
// test, and as the list that the controls found in each window are compared with.
struct Reading {
    Window window;
    const char* control; // its object name; the window itself when empty
    QString name;
    QAccessible::Role role;
};

// Every control of both windows, with what a screen reader reads for it. The
// About window's version line is read once the window has been activated.
const Reading Readings[] = {
    {Window::Main, "", QStringLiteral("Tarvelle Ver. " TARVELLE_VERSION " ") + Maker::Notice, QAccessible::Window},
    {Window::Main, "Label8", QStringLiteral("About"), QAccessible::StaticText},
    {Window::Main, "GroupBox1", QStringLiteral("Pt-100 temperature range"), QAccessible::Grouping},
    {Window::Main, "Label5", QStringLiteral("\u00B0C"), QAccessible::StaticText},
    {Window::Main, "Label1", QStringLiteral("Minimum"), QAccessible::StaticText},
    {Window::Main, "Label2", QStringLiteral("Maximum"), QAccessible::StaticText},
    {Window::Main, "Label7", QStringLiteral("Ohm"), QAccessible::StaticText},
    {Window::Main, "Pt100_min", QStringLiteral("Pt-100 resistance at minimum, ohms"), QAccessible::EditableText},
    {Window::Main, "Pt100_max", QStringLiteral("Pt-100 resistance at maximum, ohms"), QAccessible::EditableText},
    {Window::Main, "GroupBox2", QStringLiteral("Resistor values"), QAccessible::Grouping},
    {Window::Main, "RgainLabel", QStringLiteral("Rgain [ Ohm ]"), QAccessible::StaticText},
    {Window::Main, "Rlin1Label", QStringLiteral("Rlin1 [ kOhm ]"), QAccessible::StaticText},
    {Window::Main, "Rlin2Label", QStringLiteral("Rlin2 [ kOhm ]"), QAccessible::StaticText},
    {Window::Main, "Label3", QStringLiteral("Calculated"), QAccessible::StaticText},
    {Window::Main, "Label4", QStringLiteral("E96 Best Choice"), QAccessible::StaticText},
    {Window::Main, "Label6", QStringLiteral("E96 Choice Error (%)"), QAccessible::StaticText},
    {Window::Main, "Rgain", QStringLiteral("Rgain calculated, ohms"), QAccessible::EditableText},
    {Window::Main, "Rlin1", QStringLiteral("Rlin1 calculated, kilohms"), QAccessible::EditableText},
    {Window::Main, "Rlin2", QStringLiteral("Rlin2 calculated, kilohms"), QAccessible::EditableText},
    {Window::Main, "RgainE96", QStringLiteral("Rgain E96 best choice, ohms"), QAccessible::EditableText},
    {Window::Main, "Rlin1E96", QStringLiteral("Rlin1 E96 best choice, kilohms"), QAccessible::EditableText},
    {Window::Main, "Rlin2E96", QStringLiteral("Rlin2 E96 best choice, kilohms"), QAccessible::EditableText},
    {Window::Main, "GainErr", QStringLiteral("Rgain E96 choice error, percent"), QAccessible::EditableText},
    {Window::Main, "Lin1Err", QStringLiteral("Rlin1 E96 choice error, percent"), QAccessible::EditableText},
    {Window::Main, "Lin2Err", QStringLiteral("Rlin2 E96 choice error, percent"), QAccessible::EditableText},
    {Window::Main, "Options", QStringLiteral("Schematic options"), QAccessible::Grouping},
    {Window::Main, "Three_wire", QStringLiteral("3 wire connection"), QAccessible::RadioButton},
    {Window::Main, "Two_wire", QStringLiteral("2 wire connection"), QAccessible::RadioButton},
    {Window::Main, "Linearization", QStringLiteral("Pt-100 Linearity correction"), QAccessible::CheckBox},
    {Window::Main, "Calculate", QStringLiteral("Calculate"), QAccessible::Button},
    {Window::Main, "Print", QStringLiteral("Print results"), QAccessible::Button},
    {Window::Main, "Tmin", QStringLiteral("Minimum temperature, \u00B0C"), QAccessible::EditableText},
    {Window::Main, "Tmax", QStringLiteral("Maximum temperature, \u00B0C"), QAccessible::EditableText},

    {Window::About, "", QStringLiteral("About"), QAccessible::Dialog},
    {Window::About, "Label1", QStringLiteral("Tarvelle ..."), QAccessible::StaticText},
    {Window::About, "Label2", QStringLiteral("Version " TARVELLE_VERSION), QAccessible::StaticText},
    {Window::About, "Label3", Maker::ReleaseDate, QAccessible::StaticText},
    {Window::About, "Label4", Maker::Notice, QAccessible::StaticText},
    // A separator line: nothing to read.
    {Window::About, "Panel1", QString(), QAccessible::Border},
    {Window::About, "Label6", Maker::WebAddress, QAccessible::StaticText},
    {Window::About, "Label5", Maker::ContactAddress, QAccessible::StaticText},
    {Window::About, "OK", QStringLiteral("OK"), QAccessible::Button},
};

// Looked up as a whole string among the box's texts, so the quotes and the blank before the
// exclamation mark count too.
const QString InvalidTmin = QStringLiteral("Invalid 'Tminimum' input value !");

// The interface is used without a null check, so the object must be one Qt can describe, as it can
// any widget.
QString NameOf(QObject* object) { return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name); }

// The state is a snapshot, so it is asked for anew at each call; one kept from before an input
// changed would not show the change.
bool Disabled(QObject* object) { return QAccessible::queryAccessibleInterface(object)->state().disabled; }

// Every text and button name a screen reader finds in the box, depth first.
QStringList ReadableTexts(QAccessibleInterface* node)
{
    // A node's own text comes before its children's. A node of another role, such as the box
    // itself, adds nothing, but its children are still searched.
    QStringList texts;
    if (node->role() == QAccessible::StaticText)
        texts << node->text(QAccessible::Name);
    // The prefix keeps buttons apart from labels: a label reading "OK" gives "OK", a button gives
    // "button OK", so neither can pass for the other in a lookup.
    if (node->role() == QAccessible::Button)
        texts << QStringLiteral("button ") + node->text(QAccessible::Name);
    for (int i = 0; i < node->childCount(); ++i)
        texts << ReadableTexts(node->child(i));
    return texts;
}

} // namespace

// Lets a Window travel in a QVariant, which addColumn and QFETCH need. The macro specializes a Qt
// template, so it has to stand outside the unnamed namespace and ahead of the first use.
Q_DECLARE_METATYPE(Window)

class AccessibilityTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> Form1;
    // Only watches the window and turns null when it is deleted; the deletion itself is done in
    // cleanup, before Form1 goes.
    QPointer<TForm2> Form2;

    // The two window classes are different types, so both branches are cast to QWidget for the
    // conditional to have one type.
    QWidget* WindowOf(Window window) const
    {
        return window == Window::Main ? static_cast<QWidget*>(Form1.get()) : static_cast<QWidget*>(Form2.data());
    }

    QWidget* Control(Window window, const QString& name) const
    {
        QWidget* top = WindowOf(window);
        // findChild looks at descendants only and would never return the window itself, hence the
        // case for the empty name. It searches at every depth, so controls inside the group boxes
        // are found; the result is null when nothing has the name.
        return name.isEmpty() ? top : top->findChild<QWidget*>(name);
    }

    void OpenAbout()
    {
        QTest::mouseClick(Form1->Label8, Qt::LeftButton);
        // A failure here leaves only this helper: it is recorded, but the calling test runs on.
        // The wait matters because the version line has no text until About has been opened.
        QVERIFY(QTest::qWaitForWindowActive(Form2));
    }

    // The nine calculated edits and the Print button, which become available and unavailable
    // together. The two Pt-100 resistances are not among them.
    QList<QWidget*> Results() const
    {
        return {Form1->Rgain,   Form1->RgainE96, Form1->GainErr,  Form1->Rlin1,   Form1->Rlin1E96,
                Form1->Lin1Err, Form1->Rlin2,    Form1->Rlin2E96, Form1->Lin2Err, Form1->Print};
    }

private slots:
    // Runs before every test and every data row, so each starts with new windows, no calculation
    // made and About still hidden.
    void init() { QVERIFY(ShowBothWindows(Form1, Form2)); }

    void cleanup() { DestroyBothWindows(Form1, Form2); }

    void everyControlReadsItsNameAndRole_data()
    {
        // The column names and types must match the QFETCH lines of the test that reads them.
        QTest::addColumn<Window>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QAccessible::Role>("role");
        // The tag names the window and the control, such as "Form1 Tmin", so that Label1 of one
        // window is told from Label1 of the other when a row fails.
        for (const Reading& reading : Readings)
            QTest::addRow("%s %s", reading.window == Window::Main ? "Form1" : "Form2", reading.control)
                << reading.window << QString::fromLatin1(reading.control) << reading.name << reading.role;
    }

    void everyControlReadsItsNameAndRole()
    {
        QFETCH(Window, window);
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(QAccessible::Role, role);
        // About is opened for the main window's rows as well. Only names and roles are compared,
        // not availability, so those rows hold with About on top.
        OpenAbout();
        QWidget* widget = Control(window, control);
        // Stops at a name that no control has, before the null widget is asked for its interface.
        QVERIFY(widget);
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(reader && reader->isValid());
        QCOMPARE(reader->text(QAccessible::Name), name);
        QCOMPARE(reader->role(), role);
    }

    // A control added to a window without a reading here fails.
    void theReadingsCoverEveryControl()
    {
        for (Window window : {Window::Main, Window::About}) {
            QSet<QString> listed;
            // The window's own reading has an empty name and is passed over, since findChildren
            // below does not return the window either.
            for (const Reading& reading : Readings)
                if (reading.window == window && *reading.control)
                    listed.insert(QString::fromLatin1(reading.control));
            QSet<QString> present;
            // A child without an object name puts an empty string in this set, which the listed
            // names never hold, so it fails the comparison too.
            for (const QWidget* control : WindowOf(window)->findChildren<QWidget*>())
                present.insert(control->objectName());
            // Equal sets are required, so a reading left behind for a control that is gone fails
            // as well.
            QCOMPARE(present, listed);
        }
    }

    void noTwoEditsShareAName()
    {
        QSet<QString> names;
        const QList<QLineEdit*> edits = Form1->findChildren<QLineEdit*>();
        for (QLineEdit* edit : edits) {
            const QString name = NameOf(edit);
            QVERIFY2(!name.isEmpty(), qPrintable(edit->objectName()));
            QVERIFY2(!names.contains(name), qPrintable(name));
            names.insert(name);
        }
        // Tmin, Tmax, the two Pt-100 resistances and the nine results: 2 + 2 + 9 = 13. Without the
        // count, the loop would also pass if it found no edits.
        QCOMPARE(names.size(), 13);
    }

    // The version line is named by its text, as it changes.
    void theVersionLineReadsTheVersionItShows()
    {
        QVERIFY(NameOf(Form2->Label2).isEmpty());
        // Set after About was made but before it is opened, so the name read below can only come
        // from text filled in on opening.
        Form1->Version = QStringLiteral("2.05");
        OpenAbout();
        QCOMPARE(NameOf(Form2->Label2), QStringLiteral("Version 2.05"));
    }

    void theAboutLabelTakesNoFocus()
    {
        QAccessibleInterface* label = QAccessible::queryAccessibleInterface(Form1->Label8);
        QVERIFY(!label->state().focusable);
        // Either answer will do: no action interface, or one that offers no actions. The null test
        // has to come first.
        QVERIFY(label->actionInterface() == nullptr || label->actionInterface()->actionNames().isEmpty());
    }

    // The results read their texts whatever their state, and read as
    // unavailable from a change of the inputs to the next calculation.
    void resultsReadTheirTextsAndWhenTheyAreStale()
    {
        FormDriver driver(*Form1);
        // No box seen means that the range was accepted and the results below are those for 0 to
        // 100.
        QVERIFY(!driver.CalculateRange("0", "100").seen);
        QAccessibleInterface* rgain = QAccessible::queryAccessibleInterface(Form1->Rgain);
        // The two leading blanks are part of the edit's text and are compared too.
        QCOMPARE(rgain->text(QAccessible::Value), QStringLiteral("  78.169"));
        // A reader can get the text by a second way, character range by character range, so both
        // ways are checked, here and after the change.
        QAccessibleTextInterface* text = rgain->textInterface();
        QVERIFY(text);
        QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("  78.169"));
        for (QWidget* result : Results())
            QVERIFY2(!Disabled(result), qPrintable(result->objectName()));

        // Typed without pressing Calculate: the change of the input alone must make the results
        // unavailable.
        driver.Type(Form1->Tmax, QStringLiteral("50"));
        for (QWidget* result : Results())
            QVERIFY2(Disabled(result), qPrintable(result->objectName()));
        // The inputs and Calculate stay available, or there would be no way to a new result.
        QVERIFY(!Disabled(Form1->Tmin) && !Disabled(Form1->Calculate));
        // Still the figure for 0 to 100, although the maximum now reads 50: it is marked
        // unavailable, not cleared.
        QCOMPARE(rgain->text(QAccessible::Value), QStringLiteral("  78.169"));
        QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("  78.169"));
    }

    // The warning and the error box read as Qt makes them: their text and
    // their one button.
    void messageBoxesReadTheirTextAndButton_data()
    {
        QTest::addColumn<QString>("tmin");
        QTest::addColumn<QString>("tmax");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("button");
        QTest::newRow("warning") << "abc"
                                 << "100" << InvalidTmin << "Retry";
        // 1E5000 is well formed but too large for a double, which ends near 1.8E308, so it leads
        // to the error box and not to the warning about invalid input.
        QTest::newRow("error") << "5"
                               << "1E5000"
                               << "Floating point overflow."
                               << "OK";
    }

    void messageBoxesReadTheirTextAndButton()
    {
        QFETCH(QString, tmin);
        QFETCH(QString, tmax);
        QFETCH(QString, text);
        QFETCH(QString, button);
        FormDriver driver(*Form1);
        driver.Type(Form1->Tmin, tmin);
        driver.Type(Form1->Tmax, tmax);
        // Declared before the watcher, whose handler writes to it by reference, so that it
        // outlives the watcher.
        QStringList read;
        // BoxShownBy would hand back only the title, text and icon once the box is closed; the
        // accessible tree has to be walked while the box is still open.
        ModalBoxWatcher watcher([&read](QMessageBox& box) {
            read = ReadableTexts(QAccessible::queryAccessibleInterface(&box));
            // Ends the box's event loop; without the click, PressCalculate would not return.
            box.buttons().first()->click();
        });
        driver.PressCalculate();
        // If no box opened, the list is still empty and this fails. The joined texts show what was
        // read instead.
        QVERIFY2(read.contains(text), qPrintable(read.join(" | ")));
        QVERIFY2(read.contains(QStringLiteral("button ") + button), qPrintable(read.join(" | ")));
    }
};

// Makes the QApplication and runs the private slots. The table of readings is built before that,
// which works because it holds only strings and enum values and no widgets.
QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
