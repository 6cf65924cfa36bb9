// The yardstick for Tarvelle's start-up: a window with the same number and
// kinds of widgets as the main window (11 labels, 3 group boxes, 13 line
// edits, 2 radio buttons, 1 check box, 2 push buttons), at plain positions,
// without pictures or font fitting, linking Qt Widgets only. bench/startup
// times both to their first paint.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include <utility>

#include "FirstPaint.h"

namespace {

constexpr int Labels = 11;
constexpr int GroupBoxes = 3;
constexpr int LineEdits = 13;
constexpr int RadioButtons = 2;
constexpr int CheckBoxes = 1;
constexpr int PushButtons = 2;

constexpr int RowHeight = 22;
constexpr int ColumnWidth = 120;

// Places each new widget on the next cell of a plain grid.
class Grid {
public:
    explicit Grid(QWidget& window) : window_(window) {}

    template <typename W, typename... Args>
    W* Add(Args&&... args)
    {
        auto* widget = new W(std::forward<Args>(args)..., &window_);
        widget->setGeometry(column_ * ColumnWidth + 4, row_ * RowHeight + 4, ColumnWidth - 8, RowHeight - 2);
        if (++row_ == Rows) {
            row_ = 0;
            ++column_;
        }
        return widget;
    }

    static constexpr int Rows = 10;

private:
    QWidget& window_;
    int row_ = 0;
    int column_ = 0;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal window"));
    Grid grid(window);
    for (int i = 0; i < Labels; ++i)
        grid.Add<QLabel>(QStringLiteral("Label %1").arg(i));
    for (int i = 0; i < GroupBoxes; ++i)
        grid.Add<QGroupBox>(QStringLiteral("Group %1").arg(i));
    for (int i = 0; i < LineEdits; ++i)
        grid.Add<QLineEdit>(QStringLiteral("%1.000").arg(i));
    for (int i = 0; i < RadioButtons; ++i)
        grid.Add<QRadioButton>(QStringLiteral("Option %1").arg(i));
    for (int i = 0; i < CheckBoxes; ++i)
        grid.Add<QCheckBox>(QStringLiteral("Check %1").arg(i));
    for (int i = 0; i < PushButtons; ++i)
        grid.Add<QPushButton>(QStringLiteral("Button %1").arg(i));
    window.resize(4 * ColumnWidth, Grid::Rows * RowHeight + 8);
    window.show();
    QuitAfterFirstPaintIfAsked(window);
    return application.exec();
}
