#pragma once
// The pages the print system's queues made (tests/printing/print-system),
// read back as a person reads them: the queues' PDF files, turned into text
// with the blanks as printed. The tools are the build machine's own (CUPS's
// lpstat and lpoptions, poppler's pdftotext), found in
// TARVELLE_HOST_PROGRAMS, which a test program under Wine reaches too.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include <algorithm>

#include "Maker.h"

namespace printed_pages {

inline constexpr int JobTimeoutMs = 60'000;
// pdftotext's column width for 12-point Courier, 0.6 em: the report's body
// lines come back with their blanks as printed.
inline const QString BodyColumnPoints = QStringLiteral("7.2");

// Runs one of the build machine's tools to its end and returns what it wrote.
inline QString Output(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral(TARVELLE_HOST_PROGRAMS "/") + tool, arguments);
    if (!process.waitForFinished(JobTimeoutMs) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>").arg(tool, QString::fromLocal8Bit(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The folder a queue writes its PDF files to, from the queue's own device,
// as this program reaches it.
inline QString OutputFolder(const QString& queue)
{
    const QRegularExpression file(QStringLiteral("(?:^|\\s)device-uri=file://(\\S+)"));
    const QString path = file.match(Output(QStringLiteral("lpoptions"), {QStringLiteral("-p"), queue})).captured(1);
    return path.isEmpty() ? QString() : QStringLiteral(TARVELLE_HOST_ROOT) + QFileInfo(path).path();
}

// No job waiting or printing on any of `queues`.
inline bool QueuesIdle(const QStringList& queues)
{
    return Output(QStringLiteral("lpstat"), QStringList{QStringLiteral("-o")} + queues).isEmpty();
}

inline bool JobsEnded(const QStringList& queues)
{
    return QTest::qWaitFor([&] { return QueuesIdle(queues); }, JobTimeoutMs);
}

inline QStringList PdfFiles(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
}

// The PDF files in `folder` that came of the jobs sent since `before`, once
// every job on `queues` has ended.
inline QStringList NewPdfFiles(const QStringList& queues, const QString& folder, const QStringList& before)
{
    if (!JobsEnded(queues))
        return {QStringLiteral("<jobs still waiting>")};
    QStringList made = PdfFiles(folder);
    for (const QString& old : before)
        made.removeOne(old);
    return made;
}

// The text of the one page that came of the job sent since `before`.
inline QString PrintedPage(const QStringList& queues, const QString& folder, const QStringList& before)
{
    const QStringList made = NewPdfFiles(queues, folder, before);
    if (made.size() != 1)
        return QStringLiteral("<%1 new files: %2>").arg(made.size()).arg(made.join(' '));
    const QString file = QDir(folder).filePath(made.first());
    // pdftotext is the build machine's: it is given the file as that machine names it.
    const QString hostFile = file.mid(QStringLiteral(TARVELLE_HOST_ROOT).size());
    const QString text = Output(QStringLiteral("pdftotext"),
                                {QStringLiteral("-fixed"), BodyColumnPoints, hostFile, QStringLiteral("-")});
    // Read once, so runs leave the folder as they found it.
    QFile::remove(file);
    return text;
}

// What is wrong with the printed report of 0 … 100 °C, three-wire with
// linearization, or nothing: each body line must be on the page, all at the
// same left edge, and the title and the maker's lines among its words.
inline QString ReportOf0To100Differs(const QString& page)
{
    const QStringList bodyLines{
        "Version 1.1, ",
        "Circuit options:",
        "3-wire XTR 105 circuit with linearization",
        "Temperature range:",
        "Tmin = 000.000\u00B0C, Pt-100 resistance = 100.000 Ohm",
        "Tmax = 100.000\u00B0C, Pt-100 resistance = 138.500 Ohm",
        "Calculation results:",
        "Rgain =  78.169  Ohm",
        "Rlin1 =  32.929 kOhm",
        "Rlin2 =  35.502 kOhm",
        "Suggested E96 values:",
        "Rgain =  78.700  Ohm (0.68%)",
        "Rlin1 =  33.000 kOhm (0.22%)",
        "Rlin2 =  35.700 kOhm (0.56%)",
    };
    const QStringList lines = page.split('\n');
    QList<qsizetype> columns;
    for (const QString& expected : bodyLines) {
        const auto line = std::find_if(lines.cbegin(), lines.cend(),
                                       [&](const QString& printed) { return printed.contains(expected); });
        if (line == lines.cend())
            return expected + "\nnot in:\n" + page;
        columns << line->indexOf(expected);
    }
    if (columns.count(columns.first()) != columns.size())
        return "The body lines do not start at one left edge:\n" + page;
    const QString words = page.simplified();
    for (const QString& expected :
         {QStringLiteral("Tarvelle calculation results"), Maker::Notice, Maker::ContactAddress}) {
        if (!words.contains(expected))
            return expected + "\nnot in:\n" + page;
    }
    return {};
}

} // namespace printed_pages
