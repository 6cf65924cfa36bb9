#include "Unit1.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFontInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include <cmath>

#include "AccessKeyLabel.h"
#include "AccessibleNames.h"
#include "Contrast.h"
#include "FirstLineValidator.h"
#include "MainWindowGeometry.h"
#include "Maker.h"
#include "Placement.h"
#include "ProgramVersion.h"
#include "Pictures.h"
#include "ResultEdit.h"
#include "WindowFont.h"

namespace {

constexpr int TemperatureMaxLength = 8;
const QColor AboutLinkColour = Qt::darkBlue; // navy
// What small text needs to stand out from the window.
constexpr double LinkContrast = 4.5;

// The windows' 8-point text, 11 pixels at 96 pixels per inch. Without an
// Arial-metric face the desktop's sans is tried at smaller sizes, largest
// first, until every caption fits its box.
constexpr int FontPixels = 11;
constexpr int SmallestFontPixels = 7;

QLabel* Label(QWidget* parent, const char* name, QRect box, const QString& caption)
{
    return Placed(new QLabel(caption, parent), name, box);
}

// A result: clicked to copy from, but passed by with Tab.
QLineEdit* ResultLineEdit(QWidget* parent, const char* name, QRect box)
{
    auto* edit = Placed(new ResultEdit(parent), name, box);
    edit->setFocusPolicy(Qt::ClickFocus);
    return edit;
}

QPushButton* PictureButton(QWidget* parent, const char* name, QRect box, const QString& caption, const QIcon& picture)
{
    auto* button = Placed(new QPushButton(picture, caption, parent), name, box);
    button->setIconSize(DrawnSize(picture));
    // Enter presses the focused button, as Space does; a plain widget has no
    // default button, so Enter in an edit still does nothing.
    button->setAutoDefault(true);
    return button;
}

QRect WindowRect(const QWidget* control) { return {control->mapTo(control->window(), QPoint(0, 0)), control->size()}; }

// The width a button's caption takes, measured as the button measures it.
int CaptionWidth(const QAbstractButton* button, const QFontMetrics& metrics)
{
    return metrics.size(Qt::TextShowMnemonic, button->text()).width();
}

// The width of a caption's ink: the blanks that place the text beside a
// picture show nothing.
int CaptionInkWidth(const QAbstractButton* button, const QFontMetrics& metrics)
{
    return metrics.size(Qt::TextShowMnemonic, button->text().trimmed()).width();
}

// The widest text a temperature or result edit shows.
int WidestTemperatureWidth(const QFontMetrics& metrics)
{
    return std::max(metrics.horizontalAdvance(QStringLiteral("-200.000")),
                    metrics.horizontalAdvance(QStringLiteral("+000.000")));
}

// The area a label sized to its text takes in the window.
QRect LabelRect(const QLabel* label, const QFontMetrics& metrics)
{
    return {WindowRect(label).topLeft(), metrics.size(Qt::TextShowMnemonic, label->text())};
}

} // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowIcon(LightBulbIcon());
    setFixedSize(MainClientSize);
    PlaceOnScreen(*this, MainScreenPosition);
    CreateControls();
    SetKeyboardOrder();
    ConnectEvents();
    FormCreate();
    ChooseFont();
    NameForAssistiveTechnology(*this);
}

TForm1::~TForm1() = default;

void TForm1::CreateControls()
{
    Label8 = Label(this, "Label8", {422, 164, 28, 13}, QStringLiteral("About"));
    ShowInAccent(*Label8, AboutLinkColour, LinkContrast);
    Label8->setCursor(Qt::PointingHandCursor);
    Label8->installEventFilter(this);

    GroupBox1 = Placed(new QGroupBox(QStringLiteral(" Pt-100 temperature range "), this), "GroupBox1",
                       {8, 16, 170, 105});
    Label5 = Label(GroupBox1, "Label5", {77, 43, 11, 13}, QStringLiteral("\u00B0C"));
    Label1 = Placed(new AccessKeyLabel(QStringLiteral("&Minimum"), GroupBox1), "Label1", {16, 19, 41, 13});
    Label2 = Placed(new AccessKeyLabel(QStringLiteral("Ma&ximum"), GroupBox1), "Label2", {106, 19, 44, 13});
    Label7 = Label(GroupBox1, "Label7", {72, 75, 22, 13}, QStringLiteral("Ohm"));
    Pt100_min = ResultLineEdit(GroupBox1, "Pt100_min", {12, 71, 52, 21});
    Pt100_max = ResultLineEdit(GroupBox1, "Pt100_max", {104, 71, 52, 21});

    GroupBox2 = Placed(new QGroupBox(QStringLiteral(" Resistor values "), this), "GroupBox2", {188, 16, 266, 137});
    RgainLabel = Label(GroupBox2, "RgainLabel", {70, 43, 65, 13}, QStringLiteral("Rgain [ Ohm ]"));
    Rlin1Label = Label(GroupBox2, "Rlin1Label", {70, 75, 67, 13}, QStringLiteral("Rlin1 [ kOhm ]"));
    Rlin2Label = Label(GroupBox2, "Rlin2Label", {70, 107, 67, 13}, QStringLiteral("Rlin2 [ kOhm ]"));
    Label3 = Label(GroupBox2, "Label3", {13, 19, 50, 13}, QStringLiteral("Calculated"));
    Label4 = Label(GroupBox2, "Label4", {147, 10, 43, 13}, QStringLiteral("E96 Best"));
    Label6 = Label(GroupBox2, "Label6", {200, 10, 55, 13}, QStringLiteral("E96 Choice"));
    Rgain = ResultLineEdit(GroupBox2, "Rgain", {12, 39, 52, 21});
    Rlin1 = ResultLineEdit(GroupBox2, "Rlin1", {12, 71, 52, 21});
    Rlin2 = ResultLineEdit(GroupBox2, "Rlin2", {12, 103, 52, 21});

    RgainE96 = ResultLineEdit(this, "RgainE96", {330, 55, 52, 21});
    Rlin1E96 = ResultLineEdit(this, "Rlin1E96", {330, 87, 52, 21});
    Rlin2E96 = ResultLineEdit(this, "Rlin2E96", {330, 119, 52, 21});
    GainErr = ResultLineEdit(this, "GainErr", {390, 55, 52, 21});
    Lin1Err = ResultLineEdit(this, "Lin1Err", {390, 87, 52, 21});
    Lin2Err = ResultLineEdit(this, "Lin2Err", {390, 119, 52, 21});

    Options = Placed(new QGroupBox(QStringLiteral(" Schematic options "), this), "Options", {8, 128, 170, 86});
    Three_wire = Placed(new QRadioButton(QStringLiteral("&3 wire connection"), Options), "Three_wire",
                        {11, 20, 105, 17});
    Two_wire = Placed(new QRadioButton(QStringLiteral("&2 wire connection"), Options), "Two_wire", {11, 39, 105, 17});
    Linearization = Placed(new QCheckBox(QStringLiteral("Pt-100 &Linearity correction"), Options), "Linearization",
                           {12, 60, 145, 17});
    Three_wire->setChecked(true);
    Linearization->setChecked(true);

    Calculate = PictureButton(this, "Calculate", {189, 188, 122, 25}, QStringLiteral("      &Calculate         "),
                              CalculatePicture());
    Print = PictureButton(this, "Print", {331, 188, 122, 25}, QStringLiteral("     &Print results       "),
                          PrintPicture());

    Tmin = Placed(new QLineEdit(this), "Tmin", {20, 56, 52, 21});
    Tmax = Placed(new QLineEdit(this), "Tmax", {112, 56, 52, 21});
    for (QLineEdit* temperature : {Tmin, Tmax}) {
        temperature->setMaxLength(TemperatureMaxLength);
        temperature->setValidator(new FirstLineValidator(temperature));
    }
    Tmin->setText(QStringLiteral("+000.000"));
    Tmax->setText(QStringLiteral("+100.000"));
}

// The room for text inside a temperature edit.
int TForm1::TemperatureTextRoom() const
{
    const int frame = Tmin->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, Tmin);
    return Tmin->width() - 2 * (frame + LineEditTextMargin);
}

// Whether, in `face`, every label sized to its text keeps clear of the other
// controls, every control of fixed size shows its whole caption's ink, and
// the edits show their widest texts whole. Judged from the font's metrics alone:
// setting each size tried on every control would cost more than building
// the window. `overhead` is what each fixed control needs besides its text.
bool TForm1::FitsAt(const QFont& face, const QHash<const QAbstractButton*, int>& overhead) const
{
    const QFontMetrics metrics(face);
    for (auto fixed = overhead.cbegin(); fixed != overhead.cend(); ++fixed)
        if (CaptionInkWidth(fixed.key(), metrics) + fixed.value() > fixed.key()->width())
            return false;
    for (const QGroupBox* box : {GroupBox1, GroupBox2, Options})
        if (metrics.horizontalAdvance(box->title()) + metrics.height() > box->width())
            return false;
    if (WidestTemperatureWidth(metrics) > TemperatureTextRoom())
        return false;

    QHash<const QWidget*, QRect> areas;
    for (const QWidget* control : findChildren<QWidget*>()) {
        const auto* label = qobject_cast<const QLabel*>(control);
        if (!qobject_cast<const QGroupBox*>(control))
            areas[control] = label ? LabelRect(label, metrics) : WindowRect(control);
    }
    for (const QLabel* label : findChildren<QLabel*>())
        for (auto other = areas.cbegin(); other != areas.cend(); ++other)
            if (other.key() != label && !other.key()->isAncestorOf(label) && areas[label].intersects(other.value()))
                return false;
    return true;
}

// The 8-point text in an Arial-metric face, which the layout fits; labels
// take the size of their text.
void TForm1::ChooseFont()
{
    const QFont face = ArialMetricFont(FontPixels);
    if (!HasArialMetrics(face)) {
        FitFont();
        return;
    }
    setFont(face);
    SizeLabelsToText();
}

void TForm1::SizeLabelsToText()
{
    for (QLabel* label : findChildren<QLabel*>())
        label->adjustSize();
}

// The desktop's sans face at the largest size, up to the 8-point text's, at
// which everything fits.
void TForm1::FitFont()
{
    const QFontMetrics current = fontMetrics();
    QHash<const QAbstractButton*, int> overhead;
    for (QAbstractButton* fixed : QList<QAbstractButton*>{Three_wire, Two_wire, Linearization, Calculate, Print})
        overhead[fixed] = fixed->sizeHint().width() - CaptionWidth(fixed, current);

    // Loading a size costs more than measuring in it: start at what the
    // temperature edits' widest text allows, scaled from the face as it is.
    const int scaled = static_cast<int>(
        std::lround(double(QFontInfo(font()).pixelSize()) * TemperatureTextRoom() / WidestTemperatureWidth(current)));
    QFont face = QApplication::font();
    for (int pixels = std::clamp(scaled, SmallestFontPixels, FontPixels); pixels >= SmallestFontPixels; --pixels) {
        face.setPixelSize(pixels);
        if (FitsAt(face, overhead))
            break;
    }
    setFont(face);
    SizeLabelsToText();
}

void TForm1::FormCreate()
{
    Version = QLatin1String(ProgramVersion);
    setWindowTitle(QStringLiteral(" Tarvelle  Ver. ") + Version + QString(26, QLatin1Char(' ')) + Maker::Notice);
    Label4->setText(QStringLiteral("E96 Best\n  Choice"));
    Label6->setText(QStringLiteral("E96 Choice\n  Error  (%)"));
    Print->setEnabled(false);
}

void TForm1::SetKeyboardOrder()
{
    const QList<QWidget*> order{Tmin, Tmax, Three_wire, Two_wire, Linearization, Calculate, Print};
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    for (QWidget* option :
         {static_cast<QWidget*>(Three_wire), static_cast<QWidget*>(Two_wire), static_cast<QWidget*>(Linearization)})
        option->installEventFilter(this);
    for (QWidget* temperature : {Tmin, Tmax})
        temperature->installEventFilter(this);
    UpdateWiringTabStop();
    Tmin->setFocus(Qt::OtherFocusReason);
    Tmin->selectAll();
}

void TForm1::ConnectEvents()
{
    connect(Tmin, &QLineEdit::textChanged, this, &TForm1::TminChange);
    connect(Tmax, &QLineEdit::textChanged, this, &TForm1::TminChange);
    // A wiring button reports only becoming selected.
    connect(Three_wire, &QRadioButton::toggled, this, [this](bool selected) {
        UpdateWiringTabStop();
        if (selected)
            Three_wireClick();
    });
    connect(Two_wire, &QRadioButton::toggled, this, [this](bool selected) {
        if (selected)
            Two_wireClick();
    });
    connect(Linearization, &QCheckBox::toggled, this, &TForm1::LinearizationClick);
    connect(Calculate, &QPushButton::clicked, this, &TForm1::CalculateClick);
    connect(Print, &QPushButton::clicked, this, &TForm1::PrintClick);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Label8 && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && Label8->rect().contains(mouse->position().toPoint()))
            Label8Click();
        return true;
    }
    if (event->type() == QEvent::KeyPress && (watched == Tmin || watched == Tmax)) {
        // Alt with a key that is no access key types nothing, as on a
        // keyboard where Alt only ever reaches the menus and buttons.
        const auto modifiers = static_cast<QKeyEvent*>(event)->modifiers();
        return modifiers.testFlag(Qt::AltModifier) && !modifiers.testFlag(Qt::ControlModifier);
    }
    if (event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Down:
        case Qt::Key_Right: MoveAmongOptions(static_cast<QWidget*>(watched), +1); return true;
        case Qt::Key_Up:
        case Qt::Key_Left: MoveAmongOptions(static_cast<QWidget*>(watched), -1); return true;
        default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::Label8Click()
{
    if (!AboutWindow)
        return;
    setEnabled(false);
    AboutWindow->show();
}

// The meta-object code compiled with this file, whose headers it shares.
#include "moc_Unit1.cpp"
