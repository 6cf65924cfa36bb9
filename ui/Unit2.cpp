#include "Unit2.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QWindow>

#include <algorithm>

#include "AccessibleNames.h"
#include "Contrast.h"
#include "Maker.h"
#include "Placement.h"
#include "ScreenReaderMirrors.h"
#include "Unit1.h"
#include "WindowFont.h"

namespace {

constexpr QSize AboutClientSize{313, 197};
constexpr QPoint AboutScreenPosition{245, 161};
const QColor TitleColour{0x00, 0x80, 0x80}; // teal
// What large text needs to stand out from the window.
constexpr double TitleContrast = 3.0;

constexpr int TitlePixels = 21;
constexpr int TextPixels = 13;
// Room kept between a text and the window's edge or the OK button.
constexpr int Margin = 4;

QLabel* Label(QWidget* parent, const char* name, QRect box, const QString& caption, const QFont& face)
{
    auto* label = Placed(new QLabel(caption, parent), name, box);
    label->setFont(face);
    return label;
}

QFont TitleFont()
{
    QFont face = ArialMetricFont(TitlePixels);
    face.setBold(true);
    face.setItalic(true);
    return face;
}

// A window without a picture: an empty icon would let the platform show the
// program's own.
QIcon NoIcon()
{
    QPixmap clear(16, 16);
    clear.fill(Qt::transparent);
    return QIcon(clear);
}

// Moves `label` left, if it must, so that it ends inside the window and,
// when it shares rows with `button`, before the button.
void KeepClear(QLabel* label, const QRect& button, int windowWidth)
{
    const QRect box = label->geometry();
    int right = windowWidth - Margin;
    if (box.bottom() >= button.top() && box.top() <= button.bottom())
        right = button.left() - Margin;
    if (box.right() >= right)
        label->move(std::max(Margin, right - box.width()), box.top());
}

} // namespace

TForm2::TForm2(TForm1& mainWindow)
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint),
      Form1(mainWindow)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral(" About"));
    setWindowIcon(NoIcon());
    // Closing the main window ends the program even if this one is up.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(ArialMetricFont(WindowFontPixels));
    setFixedSize(AboutClientSize);
    PlaceOnScreen(*this, AboutScreenPosition);
    CreateControls();
    Form1.installEventFilter(this);
    NameForAssistiveTechnology(*this);
    KeepScreenReaderMirrors(*this);
}

void TForm2::CreateControls()
{
    const QFont text = ArialMetricFont(TextPixels);
    Label1 = Label(this, "Label1", {36, 17, 240, 24}, QStringLiteral("Tarvelle ..."), TitleFont());
    ShowInAccent(*Label1, TitleColour, TitleContrast);
    Label2 = Label(this, "Label2", {125, 50, 3, 16}, QString(), text);
    Label3 = Label(this, "Label3", {125, 74, 68, 16}, Maker::ReleaseDate, text);
    Label4 = Label(this, "Label4", {46, 98, 225, 16}, Maker::Notice, text);

    Panel1 = Placed(new QFrame(this), "Panel1", {4, 125, 305, 2});
    Panel1->setFrameStyle(QFrame::HLine | QFrame::Sunken);

    Label6 = Label(this, "Label6", {122, 136, 73, 16}, Maker::WebAddress, text);
    Label5 = Label(this, "Label5", {119, 156, 80, 16}, Maker::ContactAddress, text);

    OK = Placed(new QPushButton(QStringLiteral("OK"), this), "OK", {232, 164, 73, 25});
    // Enter presses OK as Space does; Escape is left to do nothing.
    OK->setAutoDefault(true);
    OK->setDefault(true);
    connect(OK, &QPushButton::clicked, this, &TForm2::OKClick);
    OK->setFocus(Qt::OtherFocusReason);
}

// Done when the window is first shown, not at start-up: loading the title's
// face and measuring costs more than building the main window.
void TForm2::SizeLabelsToText()
{
    for (QLabel* label : {Label1, Label3, Label4, Label6, Label5}) {
        label->adjustSize();
        KeepClear(label, OK->geometry(), width());
    }
    labelsSized_ = true;
}

void TForm2::FormActivate()
{
    Label2->setText(QStringLiteral("Version ") + Form1.Version);
    Label2->adjustSize();
    KeepClear(Label2, OK->geometry(), width());
}

void TForm2::OKClick()
{
    hide();
    Form1.setEnabled(true);
    Form1.activateWindow();
}

void TForm2::FormClose(QCloseEvent& event)
{
    OKClick();
    // Only ever hidden: the window is made once and kept for the next time.
    event.ignore();
}

bool TForm2::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return QWidget::event(event);
}

// Up again, above the main window and with the keyboard, after a window
// manager minimized it or the user clicked the disabled main window.
void TForm2::ComeBack()
{
    if (Form1.isEnabled())
        return;
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

// While this window is up the main window is disabled: whatever activates
// the main window brings this one back instead.
bool TForm2::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &Form1 && event->type() == QEvent::WindowActivate && !Form1.isEnabled())
        // After the activation in hand is over, not inside it.
        QMetaObject::invokeMethod(this, &TForm2::ComeBack, Qt::QueuedConnection);
    return QWidget::eventFilter(watched, event);
}

// Not every platform activates a window as it shows it, and the main window
// gives up the keyboard only when this one takes it.
void TForm2::showEvent(QShowEvent* event)
{
    // A dialog of the main window: kept above it, but not above other
    // programs, and minimized and restored with it.
    windowHandle()->setTransientParent(Form1.windowHandle());
    if (!labelsSized_)
        SizeLabelsToText();
    FormActivate();
    OK->setFocus(Qt::OtherFocusReason);
    QWidget::showEvent(event);
    activateWindow();
}

void TForm2::closeEvent(QCloseEvent* event) { FormClose(*event); }

// The meta-object code compiled with this file, whose headers it shares.
#include "moc_Unit2.cpp"
