#pragma once
// The pages the print system's queues made (tests/printing/print-system),
// read back as a person reads them: the queues' PDF files, turned into text
// with the blanks as printed, by CUPS's lpstat and lpoptions and poppler's
// pdftotext.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include <algorithm>

namespace printed_pages {

inline constexpr int JobTimeoutMs = 60'000;
// pdftotext's column width for 12-point Courier, 0.6 em: the report's body
// lines come back with their blanks as printed.
inline const QString BodyColumnPoints = QStringLiteral("7.2");

// Runs a command line tool to its end and returns what it wrote.
inline QString Output(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(JobTimeoutMs) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>").arg(tool, QString::fromLocal8Bit(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The folder a queue writes its PDF files to, from the queue's own device.
inline QString OutputFolder(const QString& queue)
{
    const QRegularExpression file(QStringLiteral("(?:^|\\s)device-uri=file://(\\S+)"));
    const QString path = file.match(Output(QStringLiteral("lpoptions"), {QStringLiteral("-p"), queue})).captured(1);
    return path.isEmpty() ? QString() : QFileInfo(path).path();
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
    const QString text = Output(QStringLiteral("pdftotext"),
                                {QStringLiteral("-fixed"), BodyColumnPoints, file, QStringLiteral("-")});
    // Read once, so runs leave the folder as they found it.
    QFile::remove(file);
    return text;
}

// What is wrong with the printed report of 0 … 100 °C, three-wire with
// linearization, or nothing; tests/printing/report-0-to-100.txt says what
// the page must hold.
inline QString ReportOf0To100Differs(const QString& page)
{
    QFile expected(QStringLiteral(TARVELLE_EXPECTED_REPORT));
    if (!expected.open(QIODevice::ReadOnly | QIODevice::Text))
        return "Cannot read " + expected.fileName();
    const QStringList lines = page.split('\n');
    const QString words = page.simplified();
    QList<qsizetype> columns;
    for (const QString& entry : QString::fromUtf8(expected.readAll()).split('\n')) {
        const QString text = entry.mid(1);
        if (entry.startsWith('|')) {
            const auto line = std::find_if(lines.cbegin(), lines.cend(),
                                           [&](const QString& printed) { return printed.contains(text); });
            if (line == lines.cend())
                return text + "\nnot in:\n" + page;
            columns << line->indexOf(text);
        } else if (entry.startsWith('~') && !words.contains(text)) {
            return text + "\nnot in:\n" + page;
        }
    }
    if (columns.isEmpty() || columns.count(columns.first()) != columns.size())
        return "The body lines do not start at one left edge:\n" + page;
    return {};
}

} // namespace printed_pages
