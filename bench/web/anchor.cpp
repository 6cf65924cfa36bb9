// The yardstick for the page: a bare Qt window with as many widgets as the
// main window and of the same kinds (11 labels, 13 line edits, 3 group boxes
// holding 2 radio buttons, 1 check box and 2 push buttons), set out by Qt's
// layouts, in the one face Qt shows where none is named. Built from the same
// Qt as the page's program, it is what any Qt Widgets page costs: the bytes
// and the time to the first painted window above it are the program's own.
#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

namespace {

constexpr int LabelledFields = 11;
constexpr int LooseFields = 2;
constexpr int RadioButtons = 2;
constexpr int PushButtons = 2;
// Two columns of labelled line edits and one of group boxes: about the
// main window's width and height.
constexpr int FieldRows = 6;
constexpr int GroupColumn = 4;

// The labelled line edits in two columns, the unlabelled ones under them.
void AddFields(QGridLayout& grid)
{
    for (int i = 0; i < LabelledFields; ++i) {
        const int row = i % FieldRows;
        const int column = 2 * (i / FieldRows);
        grid.addWidget(new QLabel(QStringLiteral("Label %1").arg(i)), row, column);
        grid.addWidget(new QLineEdit(QStringLiteral("%1.000").arg(i)), row, column + 1);
    }
    for (int i = 0; i < LooseFields; ++i)
        grid.addWidget(new QLineEdit(QStringLiteral("%1.500").arg(i)), FieldRows, 2 * i + 1);
}

// The choices and the commands beside them, each kind in its group box.
void AddGroups(QGridLayout& grid)
{
    auto* options = new QGroupBox(QStringLiteral("Options"));
    auto* optionsLayout = new QVBoxLayout(options);
    for (int i = 0; i < RadioButtons; ++i)
        optionsLayout->addWidget(new QRadioButton(QStringLiteral("Option %1").arg(i)));

    auto* switches = new QGroupBox(QStringLiteral("Switches"));
    (new QVBoxLayout(switches))->addWidget(new QCheckBox(QStringLiteral("Check 0")));

    auto* commands = new QGroupBox(QStringLiteral("Commands"));
    auto* commandsLayout = new QHBoxLayout(commands);
    for (int i = 0; i < PushButtons; ++i)
        commandsLayout->addWidget(new QPushButton(QStringLiteral("Button %1").arg(i)));

    grid.addWidget(options, 0, GroupColumn, 3, 1);
    grid.addWidget(switches, 3, GroupColumn, 2, 1);
    grid.addWidget(commands, 5, GroupColumn, 2, 1);
}

// On the heap: in a browser exec() leaves at once, by unwinding the stack,
// and the page's event loop goes on with the window.
int RunWindow()
{
    auto window = std::make_unique<QWidget>();
    window->setWindowTitle(QStringLiteral("Anchor"));
    auto* grid = new QGridLayout(window.get());
    AddFields(*grid);
    AddGroups(*grid);
    // Normal, not full screen as a browser's Qt would show a first window.
    window->showNormal();
    return QApplication::exec();
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // A browser lends the page no face: this is the one Qt falls back on.
    QFontDatabase::addApplicationFont(QStringLiteral(":/faces/DejaVuSans.ttf"));
    return RunWindow();
}
