#include "ContextMenuPaste.h"
#include "TakesText.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>

#include <emscripten.h>
#include <emscripten/bind.h>

#include <string>

namespace {

// Qt's menu offers Paste only when Qt's own clipboard holds text, which in
// a page it does only after a paste into the page: the browser hands a
// page its clipboard on a paste alone. Ctrl+V pastes all the same, so the
// menu's Paste is offered in every edit that takes text, and asks the
// browser for its clipboard when chosen.

// The edit whose Paste waits for the browser's answer.
QPointer<QLineEdit> waitingEdit;

// The paste itself is the edit's own, as Ctrl+V's: the same rules for
// line ends, control characters and the edit's length.
void PasteInto(QLineEdit* edit)
{
    if (edit && TakesText(*edit))
        edit->paste();
}

void PasteBrowserText(const std::string& text)
{
    const QString pasted = QString::fromStdString(text);
    if (QGuiApplication::clipboard()->text() != pasted)
        QGuiApplication::clipboard()->setText(pasted);
    PasteInto(waitingEdit.data());
    waitingEdit = nullptr;
}

// Where the browser refuses, Qt's clipboard holds the last text pasted or
// copied in the page.
void PasteOwnText()
{
    PasteInto(waitingEdit.data());
    waitingEdit = nullptr;
}

EMSCRIPTEN_BINDINGS(tarvelle_context_menu_paste)
{
    emscripten::function("tarvellePasteBrowserText", &PasteBrowserText);
    emscripten::function("tarvellePasteOwnText", &PasteOwnText);
}

EM_JS(void, AskBrowserClipboard, (), {
    const clipboard = navigator.clipboard;
    if (!clipboard || !clipboard.readText) {
        Module["tarvellePasteOwnText"]();
        return;
    }
    clipboard.readText().then(
        function(text) { Module["tarvellePasteBrowserText"](text); }, function() { Module["tarvellePasteOwnText"](); });
});

class PasteInEditMenus : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ContextMenu)
            return false;
        auto* edit = qobject_cast<QLineEdit*>(watched);
        if (!edit || !TakesText(*edit))
            return false;
        ShowMenu(*edit, static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }

private:
    static void ShowMenu(QLineEdit& edit, const QPoint& at)
    {
        QMenu* menu = edit.createStandardContextMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        if (auto* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
            paste->setEnabled(true);
            QObject::disconnect(paste, &QAction::triggered, &edit, nullptr);
            QObject::connect(paste, &QAction::triggered, &edit, [&edit] {
                waitingEdit = &edit;
                AskBrowserClipboard();
            });
        }
        menu->popup(at);
    }
};

} // namespace

void OfferPasteInEditMenus() { qApp->installEventFilter(new PasteInEditMenus(qApp)); }
