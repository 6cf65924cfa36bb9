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

// The page is an element of the document shown only in print, where it is
// all that is shown, at the paper's corner: the paper has no margin of its
// own (nor room for the browser's header and footer), the page places its
// texts itself.
EM_JS(void, PrintPageMarkup, (const char* svg), {
    const id = "tarvelle-report";
    if (!document.getElementById(id + "-style")) {
        const style = document.createElement("style");
        style.id = id + "-style";
        style.textContent = "@page { margin: 0 }" + "@media screen { #" + id + " { display: none } }" +
                            "@media print { html, body { margin: 0 !important; padding: 0 !important }" +
                            " body > :not(#" + id + ") { display: none !important }" + " #" + id +
                            " { position: absolute; left: 0; top: 0 } }";
        document.head.appendChild(style);
    }
    let page = document.getElementById(id);
    if (!page) {
        page = document.createElement("div");
        page.id = id;
        document.body.appendChild(page);
    }
    page.innerHTML = UTF8ToString(svg);
    Promise.all(Module["tarvelleReportFaces"] || []).then(function() { window.print(); });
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
