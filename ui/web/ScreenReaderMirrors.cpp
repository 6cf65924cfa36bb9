#include "ScreenReaderMirrors.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

#include "QtPage.h"
#include "ScreenReaderFocus.h"

namespace {

// The page's accessibility layer places a control's mirror only when the
// control is shown. A window is placed and laid out after its controls are
// shown, so their mirrors would stay where the controls were then, and a
// click on a mirror would miss its control: the window's controls are shown
// to the layer again once it has been placed.
void ShowMirrorsAgain(QWidget& window)
{
    // The layer takes no note of them until the screen reader is switched
    // on, and then places every control it has.
    if (window.isVisible())
        QtPage::ShowToMirrors(window);
}

class MirrorPlacement final : public QObject {
public:
    explicit MirrorPlacement(QWidget& window) : QObject(&window), window_(window) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Show:
            if (watched == &window_)
                KeepWhileMirrored();
            if (watched == &window_ && window_.windowType() == Qt::Dialog)
                QMetaObject::invokeMethod(
                    this, [this] { TellScreenReadersItIsADialog(window_); }, Qt::QueuedConnection);
            [[fallthrough]];
        case QEvent::Move:
        case QEvent::Resize:
            if (watched == &window_)
                // After the placing in hand is over.
                QMetaObject::invokeMethod(this, [this] { ShowMirrorsAgain(window_); }, Qt::QueuedConnection);
            break;
        case QEvent::Close:
            if (watched == &window_)
                KeepWhileMirrored();
            break;
        case QEvent::Hide:
            if (watched == &window_ && kept_)
                QMetaObject::invokeMethod(this, [this] { LetPlatformWindowGo(); }, Qt::QueuedConnection);
            break;
        default: break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // The layer keeps each mirror for as long as the page lives, under the
    // address of the control's accessible interface, and hands it to the
    // next interface made at that address: a box made where a closed one's
    // interfaces were would get their mirrors, its message in the old one's
    // button. A window that would be deleted as it closes is kept instead,
    // hidden, once the screen reader is on, so that no interface's address
    // is used twice; only its platform window, the page's elements and
    // pictures, goes.
    void KeepWhileMirrored()
    {
        if (!window_.testAttribute(Qt::WA_DeleteOnClose) || !QtPage::MirrorsControls())
            return;
        window_.setAttribute(Qt::WA_DeleteOnClose, false);
        kept_ = true;
    }

    void LetPlatformWindowGo()
    {
        if (QWindow* platformWindow = window_.windowHandle(); platformWindow && !window_.isVisible())
            platformWindow->destroy();
    }

    QWidget& window_;
    bool kept_ = false;
};

} // namespace

void KeepScreenReaderMirrors(QWidget& window)
{
    // Once the screen reader is switched on, the layer reaches into the
    // platform window of every top-level window there is, shown or not: the
    // window must have one by then. It is made once the windows shown at
    // start are up, after theirs, so that the switch the layer offers in each
    // window is first met in a shown one.
    auto* placement = new MirrorPlacement(window);
    QMetaObject::invokeMethod(placement, [&window] { QtPage::MakePlatformWindow(window); }, Qt::QueuedConnection);
}
