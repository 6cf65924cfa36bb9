#include "MessageBoxes.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>

#include "ModalBox.h"

namespace {

// A single button is also Qt's escape button; this box has no cancel, so
// Escape must do nothing. The close box still closes it.
class WarningBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Escape) {
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
};

QString ProgramName() { return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName(); }

// `message` ending in a full stop unless it ends in "." or a character that
// sorts before it.
QString ErrorBoxText(const QString& message)
{
    if (!message.isEmpty() && message.back() <= QLatin1Char('.'))
        return message;
    return message + QLatin1Char('.');
}

} // namespace

void ShowWarning(const QString& message)
{
    // No parent: the box centres itself on the screen.
    auto* box = new WarningBox(QMessageBox::Warning, QStringLiteral("Warning"), message);
    box->setWindowModality(Qt::ApplicationModal);
    box->setDefaultButton(box->addButton(QStringLiteral("&Retry"), QMessageBox::AcceptRole));
    ShowModal(box);
}

void ShowErrorBox(const QString& message)
{
    auto* box = new QMessageBox(QMessageBox::Critical, ProgramName(), ErrorBoxText(message), QMessageBox::Ok);
    box->setWindowModality(Qt::ApplicationModal);
    ShowModal(box);
}
