#pragma once

#include <QPoint>
#include <QString>

#include <array>
#include <cstddef>

#include "ReportCanvas.h"
#include "calculate_command.h"
#include "resistor_design.h"

// What the printed report shows of the main window: its version, the time of
// printing, the options, and each edit's text as the window shows it.
struct ReportFigures {
    QString version;
    QString stamp;
    tarvelle::Wiring wiring = tarvelle::Wiring::ThreeWire;
    bool linearization = true;
    std::array<QString, tarvelle::EditCount> texts;

    const QString& Text(tarvelle::Edit edit) const { return texts[static_cast<std::size_t>(edit)]; }
};

// The report's one page: what goes where, in the device units of the canvas
// it is laid out on, from the top-left of the printable area. Each text
// follows the one before it on its line; a new line starts at the left
// margin, below the last text by its height and a gap per line.
class ReportLayout {
public:
    explicit ReportLayout(ReportCanvas& canvas);

    void Lay(const ReportFigures& figures);

    // Where a next text would start, and how high the last one was.
    QPoint Cursor() const { return cursor_; }
    int LastTextHeight() const { return lastTextHeight_; }

private:
    void Header(const ReportFigures& figures);
    void Options(const ReportFigures& figures);
    void Range(const ReportFigures& figures);
    void Results(const ReportFigures& figures);
    void Footer();
    template <typename Line>
    void ResistorLines(const ReportFigures& figures, Line line);

    void Text(int size, FontStyles style, const QString& text);
    void NewLine(int n);

    ReportCanvas& canvas_;
    QPoint cursor_;
    int lastTextHeight_ = 0;
};

// A temperature edit's fixed-width text as the report prints it.
QString PrintedTemperature(const QString& fixedText);
