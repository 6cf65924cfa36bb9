#include "BrowserPrint.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QRawFont>
#include <QSet>

#include <emscripten.h>

#include "ReportMarkup.h"

EM_JS_DEPS(tarvelle_browser_print, "$UTF8ToString");

// Each face is one FontFace of the document; the print dialog waits for
// all of them (Module.tarvelleReportFaces).
EM_JS(void, AddPageFace, (const char* family, int weight, int italic, const char* data, int size), {
    const face = new FontFace(UTF8ToString(family), HEAPU8.slice(data, data + size),
                              {weight : String(weight), style : italic ? "italic" : "normal"});
    document.fonts.add(face);
    const loading = Module["tarvelleReportFaces"] || [];
    loading.push(face.load());
    Module["tarvelleReportFaces"] = loading;
});

// The report is an element of the document, shown only while the print
// dialog that Print results opened is up, and then alone, at the paper's
// corner: the paper has no margin of its own (nor room for the browser's
// header and footer), the report places its texts itself. At any other
// time the browser's own print (Ctrl+P, its menu) prints the page as it
// stands, the windows and their results as shown, and never an old report.
// The dialog is over once the browser says so (afterprint) or, where the
// browser's print() returns before its dialog closes, once the user is back
// at the page: while the dialog is up, no key or click reaches it.
EM_JS(void, PrintPageMarkup, (const char* svg), {
    const id = "tarvelle-report";
    let page = document.getElementById(id);
    if (!page) {
        page = document.createElement("div");
        page.id = id;
        page.hidden = true;
        document.body.appendChild(page);
    }
    page.innerHTML = UTF8ToString(svg);
    const alone = document.createElement("style");
    alone.textContent = "@page { margin: 0 }" +
                        "@media print { html, body { margin: 0 !important; padding: 0 !important }" + " body > :not(#" +
                        id + ") { display: none !important }" + " #" + id +
                        " { position: absolute; left: 0; top: 0 } }";
    Promise.all(Module["tarvelleReportFaces"] || []).then(function() {
        if (Module["tarvelleEndReportPrint"])
            Module["tarvelleEndReportPrint"]();
        const ended = new AbortController();
        const end = function()
        {
            ended.abort();
            page.hidden = true;
            alone.remove();
            delete Module["tarvelleEndReportPrint"];
        };
        Module["tarvelleEndReportPrint"] = end;
        for (const type of["afterprint", "pointerdown", "keydown"])
            window.addEventListener(type, end, {capture : true, signal : ended.signal});
        document.head.appendChild(alone);
        page.hidden = false;
        window.print();
    });
});

namespace {

// The faces the program carries (app/platform/web/Fonts.cmake), which Qt
// measures the report in.
const QString CarriedFaces = QStringLiteral(":/faces");

// Gives the page each carried face of `families` it does not have yet.
void GivePageFaces(const QSet<QString>& families)
{
    static QSet<QString> given;
    const QDir folder(CarriedFaces);
    for (const QString& name : folder.entryList(QDir::Files)) {
        if (given.contains(name))
            continue;
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray data = file.readAll();
        const QRawFont face(data, 1);
        if (!families.contains(face.familyName()))
            continue;
        AddPageFace(face.familyName().toUtf8().constData(), face.weight(), face.style() != QFont::StyleNormal ? 1 : 0,
                    data.constData(), static_cast<int>(data.size()));
        given.insert(name);
    }
}

} // namespace

void OpenPrintDialog(const PageMarkup& page)
{
    GivePageFaces(page.families);
    PrintPageMarkup(page.svg.toUtf8().constData());
}
