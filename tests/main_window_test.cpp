// The main window driven as a user drives it: keys and clicks in, texts,
// states and boxes out.
#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSet>
#include <QScreen>
#include <QStyleOptionFrame>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <memory>

#include "ClassicStyle.h"
#include "Contrast.h"
#include "BothWindows.h"
#include "FormDriver.h"
#include "Placement.h"
#include "ResultEdit.h"
#include "pictures/calculate.xpm"
#include "pictures/print.xpm"

namespace {

const QString InvalidTmin = QStringLiteral("Invalid 'Tminimum' input value !");
const QString InvalidTmax = QStringLiteral("Invalid 'Tmaximum' input value !");
const QString Order = QStringLiteral("'Tminimum' must be less then 'Tmaximum' !");
const QString TooNarrow = QStringLiteral("Temperature range too narrow for a resistor design !");

enum class Wiring { Three, Two };

// The faces drawn to Arial's widths, which the window's layout is made for.
const QStringList ArialMetricFaces{"Arial", "Liberation Sans", "Arimo"};
constexpr int EightPointPixels = 11;

bool ArialMetricFaceInstalled()
{
    const QStringList installed = QFontDatabase::families();
    return std::any_of(ArialMetricFaces.cbegin(), ArialMetricFaces.cend(),
                       [&](const QString& face) { return installed.contains(face); });
}

// The box, in device pixels, of the pixels that differ between two pictures
// of the same size.
QRect Difference(const QImage& a, const QImage& b)
{
    QRect box;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

// Where `control` draws its caption and picture, in device pixels: what
// changes when they are taken away.
QRect CaptionInk(QAbstractButton* control)
{
    const QImage shown = control->grab().toImage();
    const QString caption = control->text();
    const QIcon picture = control->icon();
    control->setText(QString());
    control->setIcon(QIcon());
    const QImage bare = control->grab().toImage();
    control->setText(caption);
    control->setIcon(picture);
    return Difference(shown, bare);
}

// The width, in device pixels, of `caption`'s ink drawn in `font` with
// nothing to clip it.
int NaturalInkWidth(const QFont& font, const QString& caption, qreal scale)
{
    const QSize room(1000, 100);
    QImage canvas(room * scale, QImage::Format_RGB32);
    canvas.setDevicePixelRatio(scale);
    canvas.fill(Qt::white);
    QImage blank = canvas;
    QPainter painter(&canvas);
    painter.setFont(font);
    painter.drawText(QRect(QPoint(10, 0), room), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, caption);
    painter.end();
    return Difference(canvas, blank).width();
}

// The area, in the box's pixels, between the lines of the frame a group box
// draws, found in a picture of the box alone, without its controls. Each
// line is looked for along a row or column clear of the box's caption.
QRect InsideFrameLines(QGroupBox* box)
{
    const qreal scale = box->devicePixelRatioF();
    QImage image(box->size() * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    const QRgb background = box->palette().color(QPalette::Window).rgb();
    image.fill(background);
    box->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    const int column = image.width() - 8 * scale;
    const int row = image.height() * 3 / 4;
    auto inked = [&](int x, int y) { return image.pixel(x, y) != background; };
    // From an edge, over the blank and across the line to the first pixel
    // inside it; the far edge if there is no line.
    auto pastLine = [&](int from, int to, auto&& at) {
        const int step = from < to ? 1 : -1;
        int i = from;
        while (i != to && !at(i))
            i += step;
        while (i != to && at(i))
            i += step;
        return i;
    };
    const int top = pastLine(0, image.height() - 1, [&](int y) { return inked(column, y); });
    const int bottom = pastLine(image.height() - 1, 0, [&](int y) { return inked(column, y); });
    const int left = pastLine(0, image.width() - 1, [&](int x) { return inked(x, row); });
    const int right = pastLine(image.width() - 1, 0, [&](int x) { return inked(x, row); });
    return {QPoint(std::ceil(left / scale), std::ceil(top / scale)),
            QPoint(std::floor(right / scale), std::floor(bottom / scale))};
}

// How many rows of device pixels, from the first to the last, carry
// anything but `background`.
int InkHeight(const QImage& image, QColor background)
{
    int top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != background) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return bottom - top + 1;
}

// A picture as drawn: the colour of its bottom-left pixel is transparent.
QImage Drawn(const char* const* xpm)
{
    QImage picture = QImage(xpm).convertToFormat(QImage::Format_ARGB32);
    const QRgb transparent = picture.pixel(0, picture.height() - 1);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) == transparent)
                picture.setPixel(x, y, 0);
    return picture;
}

// Whether `shown` holds `picture` with each pixel a `scale` × `scale` block
// of exactly its colour, where it is not transparent.
bool HoldsEnlarged(const QImage& shown, const QImage& picture, int scale)
{
    const QImage image = shown.convertToFormat(QImage::Format_RGB32);
    auto matchesAt = [&](int left, int top) {
        for (int y = 0; y < picture.height() * scale; ++y)
            for (int x = 0; x < picture.width() * scale; ++x) {
                const QRgb colour = picture.pixel(x / scale, y / scale);
                if (qAlpha(colour) != 0 && image.pixel(left + x, top + y) != (colour | 0xff000000u))
                    return false;
            }
        return true;
    };
    for (int top = 0; top + picture.height() * scale <= image.height(); ++top)
        for (int left = 0; left + picture.width() * scale <= image.width(); ++left)
            if (matchesAt(left, top))
                return true;
    return false;
}

QStringList Texts(const QList<QLineEdit*>& edits)
{
    QStringList texts;
    for (const QLineEdit* edit : edits)
        texts << edit->text();
    return texts;
}

// Where an edit draws its text: inside its frame, as the style places it.
QRect EditContents(const QLineEdit* edit)
{
    QStyleOptionFrame frame;
    frame.initFrom(edit);
    frame.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, edit);
    return edit->style()->subElementRect(QStyle::SE_LineEditContents, &frame, edit);
}

// What `widget` shows in `area`, in device pixels.
QImage Shown(QWidget* widget, const QRect& area)
{
    const QImage shown = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal scale = shown.devicePixelRatio();
    // An area that reaches the widget's edge ends there, also where it
    // is rounded up to whole device pixels.
    QImage part = shown.copy(QRect(area.topLeft() * scale, area.size() * scale) & shown.rect());
    part.setDevicePixelRatio(1);
    return part;
}

// The band of an edit's contents its text is drawn in, Qt's margin in from
// either side.
QRect TextLine(const QLineEdit* edit)
{
    return EditContents(edit).adjusted(LineEditTextMargin, 0, -LineEditTextMargin, 0);
}

// `text` in `font` as an edit draws a text that starts at its left: on the
// edit's ground, at the start of its text line, centred as the edit
// centres a line; in device pixels, the size of the line. It is drawn
// where the edit draws it, so that on a screen of a fractional density it
// falls on the same fractions of device pixels.
QImage DrawnFromTheStart(const QLineEdit* edit, const QFont& font, const QString& text)
{
    const QRect line = TextLine(edit);
    const qreal scale = edit->devicePixelRatioF();
    QImage drawn(edit->size() * scale, QImage::Format_RGB32);
    drawn.setDevicePixelRatio(scale);
    drawn.fill(edit->palette().color(QPalette::Base));
    const QFontMetrics metrics(font);
    const int height = std::max(metrics.boundingRect(text).height(), metrics.height());
    QPainter painter(&drawn);
    painter.setFont(font);
    painter.setPen(edit->palette().color(QPalette::Text));
    painter.drawText(QPoint(line.x(), line.y() + (line.height() - height + 1) / 2 + metrics.ascent()), text);
    painter.end();
    QImage part = drawn.copy(QRect(line.topLeft() * scale, line.size() * scale));
    part.setDevicePixelRatio(1);
    return part;
}

// Whether `shown`, an edit's text line, is `text` in `font` drawn from the
// start of the line. On a screen of a fractional density an edit's own text
// and a painter's text may round to device pixels a pixel apart; there a
// text one device pixel off in either direction is the same text.
bool ShowsFromTheStart(const QLineEdit* edit, const QImage& shown, const QFont& font, const QString& text)
{
    const QImage drawn = DrawnFromTheStart(edit, font, text);
    const qreal scale = edit->devicePixelRatioF();
    const int reach = scale == std::round(scale) ? 0 : 1;
    const QRgb ground = edit->palette().color(QPalette::Base).rgb();
    auto pixel = [&](int x, int y) { return drawn.valid(x, y) ? drawn.pixel(x, y) : ground; };
    auto matchesShiftedBy = [&](int dx, int dy) {
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (shown.pixel(x, y) != pixel(x + dx, y + dy))
                    return false;
        return true;
    };
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            if (matchesShiftedBy(dx, dy))
                return true;
    return false;
}

// The device pixels round the edge of `image`.
QList<QColor> OutermostRing(const QImage& image)
{
    QList<QColor> ring;
    for (int x = 0; x < image.width(); ++x)
        ring << image.pixelColor(x, 0) << image.pixelColor(x, image.height() - 1);
    for (int y = 0; y < image.height(); ++y)
        ring << image.pixelColor(0, y) << image.pixelColor(image.width() - 1, y);
    return ring;
}

// Whether the pixels of `image` that stand out from `ground` by `ratio`
// enclose its middle: no way leads there from the edge through the others,
// step by step sideways or up and down.
bool OutlineEncloses(const QImage& image, const QColor& ground, double ratio)
{
    const QRect all = image.rect();
    QList<QPoint> todo;
    QSet<QPoint> reached;
    auto reach = [&](QPoint at) {
        if (all.contains(at) && !reached.contains(at) && ContrastRatio(image.pixelColor(at), ground) < ratio) {
            reached.insert(at);
            todo.append(at);
        }
    };
    for (int x = 0; x < image.width(); ++x)
        reach({x, 0}), reach({x, image.height() - 1});
    for (int y = 0; y < image.height(); ++y)
        reach({0, y}), reach({image.width() - 1, y});
    while (!todo.isEmpty()) {
        const QPoint at = todo.takeLast();
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
            reach(at + step);
    }
    return !reached.contains(all.center());
}

// The room a caption leaves before the control beside it, in pixels at
// 96 pixels per inch.
constexpr qreal MinimumCaptionGap = 2;

// The palette of GTK's Adwaita-dark as Qt's gtk3 platform theme reads it.
QPalette AdwaitaDark()
{
    QPalette palette = QApplication::palette();
    const std::pair<QPalette::ColorRole, QColor> roles[] = {
        {QPalette::Window, 0x323232}, {QPalette::WindowText, 0xf0f0f0}, {QPalette::Base, 0x242424},
        {QPalette::Text, 0xf0f0f0},   {QPalette::Button, 0x323232},     {QPalette::ButtonText, 0xf0f0f0},
        {QPalette::Light, 0x4b4b4b},  {QPalette::Midlight, 0x2a2a2a},   {QPalette::Mid, 0x262626},
        {QPalette::Dark, 0x212121},   {QPalette::Shadow, 0x191919},
    };
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        for (const auto& [role, colour] : roles)
            palette.setColor(group, role, colour);
    return palette;
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> form;

    void Type(QLineEdit* edit, const QString& text) { FormDriver(*form).Type(edit, text); }
    void Choose(Wiring wiring, bool linearization) { FormDriver(*form).Choose(wiring == Wiring::Three, linearization); }
    void PressCalculate() { FormDriver(*form).PressCalculate(); }
    SeenBox CalculateRange(const QString& tmin, const QString& tmax)
    {
        return FormDriver(*form).CalculateRange(tmin, tmax);
    }

    QList<QLineEdit*> Results() const
    {
        return {form->Rgain,   form->RgainE96, form->GainErr,  form->Rlin1,  form->Rlin1E96,
                form->Lin1Err, form->Rlin2,    form->Rlin2E96, form->Lin2Err};
    }

    bool ResultsFresh() const
    {
        for (const QLineEdit* edit : Results())
            if (!edit->isEnabled())
                return false;
        return form->Print->isEnabled();
    }

    bool ResultsStale() const
    {
        for (const QLineEdit* edit : Results())
            if (edit->isEnabled())
                return false;
        return !form->Print->isEnabled();
    }

    bool RowShown(const QList<QWidget*>& row) const
    {
        for (const QWidget* control : row)
            if (!control->isVisible())
                return false;
        return true;
    }

    bool RowHidden(const QList<QWidget*>& row) const
    {
        for (const QWidget* control : row)
            if (control->isVisible())
                return false;
        return true;
    }

private slots:
    // The style the program sets, which the layout is made for.
    void initTestCase() { QApplication::setStyle(new ClassicStyle); }

    void init() { QVERIFY(ShowMainWindow(form)); }

    void cleanup() { form.reset(); }

    void startsAsCreated()
    {
        QCOMPARE(form->Version, QStringLiteral(TARVELLE_VERSION));
        QVERIFY(form->windowTitle().startsWith(QStringLiteral(" Tarvelle  Ver. " TARVELLE_VERSION) + QString(26, ' ')));
        QVERIFY(form->windowTitle().size() > 19 + 26);
        QCOMPARE(form->Label4->text(), QStringLiteral("E96 Best\n  Choice"));
        QCOMPARE(form->Label6->text(), QStringLiteral("E96 Choice\n  Error  (%)"));
        QCOMPARE(form->Tmin->text(), QStringLiteral("+000.000"));
        QCOMPARE(form->Tmax->text(), QStringLiteral("+100.000"));
        QVERIFY(form->Three_wire->isChecked() && !form->Two_wire->isChecked());
        QVERIFY(form->Linearization->isChecked());
        for (const QLineEdit* edit : Results()) {
            QVERIFY(edit->isEnabled());
            QVERIFY(edit->text().isEmpty());
            QVERIFY(edit->isReadOnly());
        }
        QVERIFY(!form->Print->isEnabled());
        QVERIFY(RowShown(form->Rlin1Group()) && RowShown(form->Rlin2Group()));
        QCOMPARE(form->size(), QSize(461, 229));
        QCOMPARE(form->minimumSize(), form->maximumSize());
        QVERIFY(!(form->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(form->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(!form->windowIcon().isNull());
    }

    // Labels take the width of their text; everything else keeps its box.
    void everyCaptionFitsItsBox()
    {
        const QList<QWidget*> controls = form->findChildren<QWidget*>();
        auto windowRect = [this](const QWidget* w) { return QRect(w->mapTo(form.get(), QPoint(0, 0)), w->size()); };
        for (const QLabel* label : form->findChildren<QLabel*>()) {
            QVERIFY2(label->sizeHint().width() <= label->width() + 2, qPrintable(label->objectName()));
            for (const QWidget* other : controls)
                if (other != label && !qobject_cast<const QGroupBox*>(other) && !other->isAncestorOf(label))
                    QVERIFY2(!windowRect(label).intersects(windowRect(other)),
                             qPrintable(label->objectName() + " runs into " + other->objectName()));
        }
        for (const QGroupBox* box : form->findChildren<QGroupBox*>())
            QVERIFY2(box->fontMetrics().horizontalAdvance(box->title()) < box->width(), qPrintable(box->objectName()));
        const int textRoom = EditContents(form->Tmin).width() - 2 * LineEditTextMargin;
        for (const char* widest : {"-200.000", "+000.000"})
            QVERIFY2(form->Tmin->fontMetrics().horizontalAdvance(widest) <= textRoom, widest);
        QVERIFY(QFontInfo(form->font()).pixelSize() >= 8);
    }

    // A caption fits when its ink does: the blanks that place the Calculate
    // and Print captions beside their pictures show nothing. A button's
    // caption and picture stay inside its bevel; an option's caption, which
    // the control clips at its right edge, ends before it.
    void everyButtonShowsItsWholeCaption()
    {
        CalculateRange("0", "100"); // Print enabled, its picture in colour
        const qreal scale = form->devicePixelRatioF();
        for (QPushButton* button : {form->Calculate, form->Print}) {
            const int bevel = form->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button) +
                              form->style()->pixelMetric(QStyle::PM_ButtonDefaultIndicator, nullptr, button);
            const QRect inside = QRect(QPoint(0, 0), button->size() * scale)
                                     .adjusted(bevel * scale, bevel * scale, -bevel * scale, -bevel * scale);
            const QRect ink = CaptionInk(button);
            QVERIFY2(inside.contains(ink), qPrintable(button->objectName()));
        }
        for (QAbstractButton* option : QList<QAbstractButton*>{form->Three_wire, form->Two_wire, form->Linearization}) {
            const QRect ink = CaptionInk(option);
            const int whole = NaturalInkWidth(option->font(), option->text(), scale);
            QVERIFY2(ink.width() >= whole - 1, qPrintable(option->objectName()));
            QVERIFY2(ink.right() < option->width() * scale - 1, qPrintable(option->objectName()));
        }
    }

    // The captions inside a group box stand clear of the lines of its
    // frame and of the box's own caption, as the style draws them.
    void noCaptionCrossesAFrameLine()
    {
        for (QGroupBox* box : form->findChildren<QGroupBox*>()) {
            const QRect inside = InsideFrameLines(box);
            QStyleOptionGroupBox option;
            option.initFrom(box);
            option.text = box->title();
            option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
            const QRect caption = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel,
                                                               box);
            for (const QLabel* label : box->findChildren<QLabel*>()) {
                if (!label->isVisible())
                    continue;
                const QString name = box->objectName() + "/" + label->objectName();
                QVERIFY2(inside.contains(label->geometry()), qPrintable(name));
                QVERIFY2(!caption.intersects(label->geometry()), qPrintable(name));
            }
        }
    }

    // 8-point text: 11 pixels at 96 pixels per inch, in an Arial-metric face
    // where one is installed; on a denser screen as many more device pixels.
    void textIsEightPointsInAnArialMetricFace()
    {
        const QFontInfo shown(form->font());
        if (ArialMetricFaceInstalled()) {
            QVERIFY2(ArialMetricFaces.contains(shown.family()), qPrintable(shown.family()));
            QCOMPARE(shown.pixelSize(), EightPointPixels);
        } else {
            // Without one, the desktop's sans at the largest size that fits.
            QVERIFY(!ArialMetricFaces.contains(shown.family()));
            QVERIFY(shown.pixelSize() <= EightPointPixels);
        }
        for (const QWidget* control : form->findChildren<QWidget*>()) {
            QCOMPARE(QFontInfo(control->font()).family(), shown.family());
            QCOMPARE(QFontInfo(control->font()).pixelSize(), shown.pixelSize());
        }
        const QImage calculated = form->Label3->grab().toImage();
        const int inkHeight = InkHeight(calculated, form->Label3->palette().color(QPalette::Window));
        const int expected = form->Label3->fontMetrics().tightBoundingRect(form->Label3->text()).height() *
                             calculated.devicePixelRatio();
        QVERIFY2(std::abs(inkHeight - expected) <= calculated.devicePixelRatio(),
                 qPrintable(QStringLiteral("ink %1, expected %2").arg(inkHeight).arg(expected)));
    }

    void picturesShowAtTheirOwnSizeInWholePixels_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QImage>("picture");
        QTest::newRow("Calculate") << "Calculate" << Drawn(calculate_xpm);
        QTest::newRow("Print") << "Print" << Drawn(print_xpm);
    }

    void picturesShowAtTheirOwnSizeInWholePixels()
    {
        QFETCH(QString, button);
        QFETCH(QImage, picture);
        CalculateRange("0", "100"); // Print enabled, its picture in colour
        auto* shown = form->findChild<QPushButton*>(button);
        QCOMPARE(shown->iconSize(), picture.size());
        // On a screen of a fractional density, as many whole device pixels
        // a pixel as fit.
        const QImage image = shown->grab().toImage();
        QVERIFY(HoldsEnlarged(image, picture, int(image.devicePixelRatio())));
    }

    // At twice the density the window's own position would run off a small
    // screen; it stays on it, as far as it fits.
    void windowStaysOnTheScreen()
    {
        const QRect available = form->screen()->availableGeometry();
        const QRect designed(QPoint(237, 139), form->size());
        if (available.contains(designed))
            QCOMPARE(form->pos(), designed.topLeft());
        // The window's own area; a window larger than the screen keeps the
        // top-left corner of its frame, where the title bar starts, on it.
        const QRect placed = form->geometry();
        if (placed.width() <= available.width())
            QVERIFY(placed.left() >= available.left() && placed.right() <= available.right());
        else
            QCOMPARE(form->pos().x(), available.left());
        if (placed.height() <= available.height())
            QVERIFY(placed.top() >= available.top() && placed.bottom() <= available.bottom());
        else
            QCOMPARE(form->pos().y(), available.top());
    }

    // Once the window manager has put a frame round the window, the frame
    // keeps to the screen as the window did.
    void theWindowsFrameIsPlacedWithinTheScreen_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QPoint>("placed");
        QTest::newRow("room enough") << QRect(0, 0, 1280, 1024) << QPoint(237, 139) << QSize(463, 250)
                                     << QPoint(237, 139);
        QTest::newRow("at 2x, past the right")
            << QRect(0, 0, 640, 512) << QPoint(237, 139) << QSize(463, 240) << QPoint(177, 139);
        QTest::newRow("past the bottom") << QRect(0, 0, 640, 300) << QPoint(100, 139) << QSize(463, 240)
                                         << QPoint(100, 60);
        QTest::newRow("below a panel") << QRect(0, 30, 1280, 994) << QPoint(237, 10) << QSize(463, 250)
                                       << QPoint(237, 30);
        QTest::newRow("larger than the screen")
            << QRect(0, 0, 400, 200) << QPoint(237, 139) << QSize(463, 250) << QPoint(0, 0);
        QTest::newRow("second screen") << QRect(1280, 0, 800, 600) << QPoint(1900, 139) << QSize(463, 250)
                                       << QPoint(1617, 139);
    }

    void theWindowsFrameIsPlacedWithinTheScreen()
    {
        QFETCH(QRect, available);
        QFETCH(QPoint, position);
        QFETCH(QSize, frame);
        QFETCH(QPoint, placed);
        QCOMPARE(PlaceWithin(available, position, frame), placed);
    }

    void accessKeyLabelsShowTheirLetterUnderlined()
    {
        QCOMPARE(form->Label1->text(), QStringLiteral("&Minimum"));
        QCOMPARE(form->Label2->text(), QStringLiteral("Ma&ximum"));
        // Drawn as a button draws its caption: the letter underlined, no "&".
        const QImage shown = form->Label1->grab().toImage();
        QImage expected(shown.size(), shown.format());
        expected.setDevicePixelRatio(shown.devicePixelRatio());
        expected.fill(form->Label1->palette().color(QPalette::Window));
        QPainter painter(&expected);
        painter.setFont(form->Label1->font());
        painter.setPen(form->Label1->palette().color(QPalette::WindowText));
        painter.drawText(form->Label1->rect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, "&Minimum");
        painter.end();
        QCOMPARE(shown, expected);
    }

    void calculatesTheZeroToHundredRange_data()
    {
        QTest::addColumn<Wiring>("wiring");
        QTest::addColumn<bool>("linearization");
        QTest::addColumn<QStringList>(
            "shown"); // Rgain, RgainE96, GainErr, Rlin1, Rlin1E96, Lin1Err, Rlin2, Rlin2E96, Lin2Err

        QTest::newRow("three-wire linearized")
            << Wiring::Three << true << QStringList{"  78.169", "  78.700", "    0.68", "  32.929", "  33.000",
                                                    "    0.22", "  35.502", "  35.700", "    0.56"};
        QTest::newRow("two-wire linearized")
            << Wiring::Two << true << QStringList{"  81.206", "  80.600", "    0.75", "  32.929", "  33.000",
                                                  "    0.22", "   0.000", "   0.000", ""};
        QTest::newRow("without linearization")
            << Wiring::Three << false
            << QStringList{"  77.000", "  76.800", "    0.26", "   0.000", "   0.000", "", "   0.000", "   0.000", ""};
    }

    void calculatesTheZeroToHundredRange()
    {
        QFETCH(Wiring, wiring);
        QFETCH(bool, linearization);
        QFETCH(QStringList, shown);
        Choose(wiring, linearization);
        const SeenBox box = CalculateRange("0", "100");
        QVERIFY(!box.seen);
        QCOMPARE(form->Tmin->text(), QStringLiteral("   0.000"));
        QCOMPARE(form->Tmax->text(), QStringLiteral(" 100.000"));
        QCOMPARE(form->Pt100_min->text(), QStringLiteral(" 100.000"));
        QCOMPARE(form->Pt100_max->text(), QStringLiteral(" 138.500"));
        QCOMPARE(Texts(Results()), shown);
        QVERIFY(ResultsFresh());
    }

    // Each result is shown as the number it holds. A text that fits is drawn
    // as any edit draws it; one of nine or ten characters whole, in a
    // narrower form of the window's face; a longer one from its first
    // character up to an ellipsis. The edit holds the whole text all the
    // same, and says it in its tooltip and to a screen reader.
    void everyResultShowsTheNumberItHolds_data()
    {
        QTest::addColumn<QString>("tmin");
        QTest::addColumn<QString>("tmax");
        QTest::addColumn<Wiring>("wiring");
        QTest::addColumn<bool>("linearization");
        QTest::addColumn<QStringList>("overEight"); // the texts longer than eight characters
        QTest::newRow("0 ... 100") << "0"
                                   << "100" << Wiring::Three << true << QStringList{};
        QTest::newRow("9 characters") << "0"
                                      << "0.1" << Wiring::Two << true << QStringList{"33677.755", "10000.000"};
        QTest::newRow("10 characters") << "684"
                                       << "684.006" << Wiring::Three << true
                                       << QStringList{"447307.675", "10000.000", "447309.347", "10000.000"};
        QTest::newRow("11 and 14 characters")
            << "19e-8"
            << "74e-8" << Wiring::Two << true << QStringList{"51192665.55", "7744069261.500", "10000.000"};
        QTest::newRow("18 characters") << "23e-14"
                                       << "35e-14" << Wiring::Three << true << QStringList{"234472267333636.34"};
        QTest::newRow("22 characters") << "23e-18"
                                       << "47e-18" << Wiring::Two << false << QStringList{"1585267068834414490.00"};
    }

    void everyResultShowsTheNumberItHolds()
    {
        QFETCH(QString, tmin);
        QFETCH(QString, tmax);
        QFETCH(Wiring, wiring);
        QFETCH(bool, linearization);
        QFETCH(QStringList, overEight);
        Choose(wiring, linearization);
        QVERIFY(!CalculateRange(tmin, tmax).seen);
        // The lengths that fit are those of the window's own face; where
        // the desktop's sans stands in, at a smaller size, more fits.
        const bool ownFace = ArialMetricFaceInstalled();
        QStringList longTexts;
        for (QLineEdit* edit : QList<QLineEdit*>{form->Pt100_min, form->Pt100_max} + Results()) {
            if (!edit->isVisible())
                continue;
            const QString text = edit->text();
            const QString name = edit->objectName() + " " + text;
            if (text.size() > 8)
                longTexts << text;
            QCOMPARE(QAccessible::queryAccessibleInterface(edit)->text(QAccessible::Value), text);
            QLineEdit plain(text, edit->parentWidget());
            plain.setGeometry(edit->geometry());
            plain.setReadOnly(true);
            const bool drawnAsPlain = Shown(edit, edit->rect()) == Shown(&plain, plain.rect());
            if (text.size() <= 8) {
                QVERIFY2(drawnAsPlain, qPrintable(name));
                QVERIFY2(edit->toolTip().isEmpty(), qPrintable(name));
                continue;
            }
            // Where the desktop's smaller sans stands in, a longer text may
            // fit the edit as it is: then it is drawn whole, as a plain edit
            // draws it, with nothing to hover for.
            if (!ownFace && drawnAsPlain) {
                QVERIFY2(QFontMetrics(edit->font()).horizontalAdvance(text) <= TextLine(edit).width(),
                         qPrintable(name));
                QVERIFY2(edit->toolTip().isEmpty(), qPrintable(name));
                continue;
            }
            QCOMPARE(edit->toolTip(), text);
            const QImage shown = Shown(edit, TextLine(edit));
            if (ShowsFromTheStart(edit, shown, edit->font(), text)) {
                QVERIFY2(!ownFace || text.size() <= 10, qPrintable(name));
                QCOMPARE(QFontInfo(edit->font()).family(), QFontInfo(form->font()).family());
                QCOMPARE(QFontInfo(edit->font()).pixelSize(), QFontInfo(form->font()).pixelSize());
                QVERIFY2(edit->font().stretch() >= ResultEdit::NarrowestStretch, qPrintable(name));
                continue;
            }
            QVERIFY2(!ownFace || text.size() > 10, qPrintable(name));
            QCOMPARE(edit->font(), form->font());
            qsizetype leading = text.size() - 1;
            while (leading > 0 && !ShowsFromTheStart(edit, shown, edit->font(), text.left(leading) + u'\u2026'))
                --leading;
            QVERIFY2(leading >= 4, qPrintable(name + " shows " + QString::number(leading) + " characters"));
        }
        QCOMPARE(longTexts, overEight);
    }

    // Copied from, a cut result gives its whole text, and its selection is
    // shown over what is drawn.
    void aCutResultCopiesWhole()
    {
        Choose(Wiring::Two, true);
        CalculateRange("19e-8", "74e-8");
        QTest::mouseClick(form->Rlin1, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), form->Rlin1);
        const QImage unselected = Shown(form->Rlin1, TextLine(form->Rlin1));
        QTest::keyClick(form->Rlin1, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(form->Rlin1, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("7744069261.500"));
        const QImage selected = Shown(form->Rlin1, TextLine(form->Rlin1));
        const QRgb highlight = form->Rlin1->palette().color(QPalette::Highlight).rgb();
        auto highlighted = [highlight](const QImage& line) {
            int pixels = 0;
            for (int y = 0; y < line.height(); ++y)
                for (int x = 0; x < line.width(); ++x)
                    pixels += line.pixel(x, y) == highlight;
            return pixels;
        };
        QCOMPARE(highlighted(unselected), 0);
        QVERIFY(highlighted(selected) >= selected.width() * selected.height() / 8);
    }

    // Unfocused, a button's bevel reaches every edge of its rectangle; the
    // focused one, the default button, is framed all round.
    void buttonsAreDrawnAcrossTheirWholeRectangle_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("focused");
        for (const char* button : {"Calculate", "Print"}) {
            QTest::addRow("%s", button) << button << false;
            QTest::addRow("%s focused", button) << button << true;
        }
    }

    void buttonsAreDrawnAcrossTheirWholeRectangle()
    {
        QFETCH(QString, button);
        QFETCH(bool, focused);
        CalculateRange("0", "100"); // Print enabled
        auto* shown = form->findChild<QPushButton*>(button);
        (focused ? static_cast<QWidget*>(shown) : form->Tmin)->setFocus(Qt::TabFocusReason);
        const QList<QColor> ring = OutermostRing(Shown(shown, shown->rect()));
        const QPalette palette = shown->palette();
        for (const QColor& pixel : ring) {
            if (focused)
                QCOMPARE(pixel.rgb(), palette.color(QPalette::Shadow).rgb());
            else
                QVERIFY(pixel.rgb() != palette.color(QPalette::Button).rgb() &&
                        pixel.rgb() != palette.color(QPalette::Window).rgb());
        }
    }

    // A caption ends short of the control beside it, with a gap as wide at
    // any density: text drawn wider than its metrics on a dense screen
    // would run into the edit.
    void captionsKeepTheirGapToTheControlBesideThem_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("beside");
        QTest::addRow("Rgain") << "RgainLabel"
                               << "RgainE96";
        QTest::addRow("Rlin1") << "Rlin1Label"
                               << "Rlin1E96";
        QTest::addRow("Rlin2") << "Rlin2Label"
                               << "Rlin2E96";
        QTest::addRow("Ohm") << "Label7"
                             << "Pt100_max";
        QTest::addRow("degrees") << "Label5"
                                 << "Tmax";
    }

    void captionsKeepTheirGapToTheControlBesideThem()
    {
        QFETCH(QString, caption);
        QFETCH(QString, beside);
        const auto* label = form->findChild<QLabel*>(caption);
        const auto* control = form->findChild<QWidget*>(beside);
        QVERIFY(label && control);
        // From the caption's left edge to the device pixel before the
        // control's, in device pixels.
        const QImage shown = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const qreal scale = shown.devicePixelRatio();
        const QRect area{label->mapTo(form.get(), QPoint(0, 0)), label->size()};
        const int left = int(std::floor(area.left() * scale));
        const int end = int(std::floor(control->mapTo(form.get(), QPoint(0, 0)).x() * scale));
        const QRgb ground = form->palette().color(QPalette::Window).rgb();
        int inkEnd = left;
        for (int y = int(std::floor(area.top() * scale)); y < int(std::ceil((area.bottom() + 1) * scale)); ++y)
            for (int x = inkEnd; x < end; ++x)
                if (shown.pixel(x, y) != ground)
                    inkEnd = x + 1;
        const qreal gap = (end - inkEnd) / scale;
        QVERIFY2(inkEnd > left, qPrintable(caption + " shows no text"));
        QVERIFY2(gap >= MinimumCaptionGap,
                 qPrintable(QStringLiteral("%1 ends %2 pixels short of %3").arg(caption).arg(gap).arg(beside)));
    }

    // Frames are drawn in whole device pixels at any density: the edge of
    // every edit, button and group-box frame holds only the palette's own
    // shades, never a line half covering a pixel and blended with the
    // window. A group box's caption, which sits on its frame, is left out.
    void framesAreDrawnInWholePixels()
    {
        CalculateRange("0", "100"); // Print enabled
        const QPalette palette = form->palette();
        QSet<QRgb> shades;
        for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button, QPalette::Light,
                                         QPalette::Midlight, QPalette::Mid, QPalette::Dark, QPalette::Shadow})
            shades.insert(palette.color(role).rgb());
        auto verifyEdge = [&](QWidget* widget, const QRect& frame, const QRect& caption) {
            const QImage shown = Shown(widget, frame);
            const qreal scale = widget->devicePixelRatioF();
            const QRect skipped = QRectF(caption.translated(-frame.topLeft()).toRectF().topLeft() * scale,
                                         caption.size().toSizeF() * scale)
                                      .toAlignedRect();
            const QRect all = shown.rect();
            for (int y = 0; y < all.height(); ++y)
                for (int x = 0; x < all.width(); ++x) {
                    const bool onEdge = x == 0 || y == 0 || x == all.right() || y == all.bottom();
                    if (onEdge && !skipped.contains(x, y))
                        QVERIFY2(shades.contains(shown.pixel(x, y) | 0xff000000u),
                                 qPrintable(widget->objectName() + " " + QColor(shown.pixel(x, y)).name()));
                }
        };
        for (QLineEdit* edit : form->findChildren<QLineEdit*>())
            if (edit->isVisible())
                verifyEdge(edit, edit->rect(), {});
        for (QPushButton* button : form->findChildren<QPushButton*>())
            verifyEdge(button, button->rect(), {});
        for (QGroupBox* box : form->findChildren<QGroupBox*>()) {
            QStyleOptionGroupBox option;
            option.initFrom(box);
            option.text = box->title();
            option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
            const QStyle* style = box->style();
            verifyEdge(box, style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, box),
                       style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box));
        }
    }

    // Radio rings and check-box frames as Qt's Windows style draws them on a
    // light palette; on a dark one, lightened to stand out from the window
    // by 3:1 all round.
    void optionIndicatorsStandOutFromTheWindow_data()
    {
        QTest::addColumn<QPalette>("palette");
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << QApplication::palette() << false;
        QTest::newRow("Adwaita-dark") << AdwaitaDark() << true;
        QTest::newRow("black") << QPalette(QColor(Qt::black), QColor(Qt::black)) << true;
    }

    void optionIndicatorsStandOutFromTheWindow()
    {
        QFETCH(QPalette, palette);
        QFETCH(bool, dark);
        const QPalette before = QApplication::palette();
        const auto restore = qScopeGuard([&] { QApplication::setPalette(before); });
        QApplication::setPalette(palette);
        QTRY_COMPARE(form->palette().color(QPalette::Window), palette.color(QPalette::Window));
        std::unique_ptr<QStyle> windows(QStyleFactory::create(QStringLiteral("Windows")));
        // The unselected wiring button, then the check box, unchecked so
        // that nothing is drawn inside its frame.
        const std::pair<QAbstractButton*, QStyle::SubElement> indicators[] = {
            {form->Two_wire, QStyle::SE_RadioButtonIndicator}, {form->Linearization, QStyle::SE_CheckBoxIndicator}};
        for (const auto& [option, indicator] : indicators) {
            if (option == form->Linearization) {
                QTest::mouseClick(form->Linearization, Qt::LeftButton);
                form->Tmin->setFocus();
            }
            QStyleOptionButton drawn;
            drawn.initFrom(option);
            const QRect area = option->style()->subElementRect(indicator, &drawn, option);
            const QImage shown = Shown(option, area);
            if (dark) {
                QVERIFY2(OutlineEncloses(shown, palette.color(QPalette::Window), 3.0),
                         qPrintable(option->objectName()));
                continue;
            }
            option->setStyle(windows.get());
            const QImage plain = Shown(option, area);
            option->setStyle(nullptr);
            QVERIFY2(shown == plain, qPrintable(option->objectName()));
        }
    }

    void calculatingAtStartRewritesTheDefaultsAndEndsFresh()
    {
        QVERIFY(!BoxShownBy([this] { PressCalculate(); }).seen);
        QCOMPARE(form->Tmin->text(), QStringLiteral("   0.000"));
        QCOMPARE(form->Tmax->text(), QStringLiteral(" 100.000"));
        QVERIFY(ResultsFresh());
    }

    void refusesBadInput_data()
    {
        QTest::addColumn<QString>("tmin");
        QTest::addColumn<QString>("tmax");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QString>("tminAfter");
        QTest::addColumn<QString>("tmaxAfter");

        QTest::newRow("letters in Tmin") << "abc"
                                         << "100" << InvalidTmin << "abc"
                                         << "100";
        QTest::newRow("letters in Tmax") << "5"
                                         << "abc" << InvalidTmax << "   5.000"
                                         << "abc";
        QTest::newRow("Tmin below -241") << "-241.001"
                                         << "100" << InvalidTmin << "-241.001"
                                         << "100";
        QTest::newRow("Tmax from 1000") << "0"
                                        << "1000" << InvalidTmax << "   0.000"
                                        << "1000";
        QTest::newRow("empty Tmin") << ""
                                    << "100" << InvalidTmin << ""
                                    << "100";
        QTest::newRow("comma") << "1,5"
                               << "100" << InvalidTmin << "1,5"
                               << "100";
        QTest::newRow("infinite Tmax") << "0"
                                       << "1e5120" << InvalidTmax << "   0.000"
                                       << "1e5120";
        QTest::newRow("equal") << "50"
                               << "50.000" << Order << "  50.000"
                               << "  50.000";
        QTest::newRow("reversed") << "100"
                                  << "0" << Order << " 100.000"
                                  << "   0.000";
        QTest::newRow("too narrow, linearized") << "1e-18"
                                                << "2e-17" << TooNarrow << "   0.000"
                                                << "   0.000";
        QTest::newRow("too narrow, ten nanodegrees") << "0"
                                                     << "1e-8" << TooNarrow << "   0.000"
                                                     << "   0.000";
    }

    void refusesBadInput()
    {
        QFETCH(QString, tmin);
        QFETCH(QString, tmax);
        QFETCH(QString, warning);
        QFETCH(QString, tminAfter);
        QFETCH(QString, tmaxAfter);
        const SeenBox box = CalculateRange(tmin, tmax);
        QVERIFY(box.seen);
        QCOMPARE(box.text, warning);
        QCOMPARE(box.title, QStringLiteral("Warning"));
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(form->Tmin->text(), tminAfter);
        QCOMPARE(form->Tmax->text(), tmaxAfter);
        QVERIFY(form->Pt100_min->text().isEmpty());
        QVERIFY(form->Rgain->text().isEmpty());
        QVERIFY(ResultsStale());
    }

    void refusesADegenerateTwoWireDesign()
    {
        Choose(Wiring::Two, true);
        const SeenBox box = CalculateRange("0", "1e-7");
        QCOMPARE(box.text, TooNarrow);
        Choose(Wiring::Two, false);
        QCOMPARE(CalculateRange("0", "1e-20").text, TooNarrow);
        QVERIFY(form->Rgain->text().isEmpty());
    }

    void acceptsTheEndsOfTheRange()
    {
        const SeenBox box = CalculateRange("-241", "999.999");
        QVERIFY(!box.seen);
        QCOMPARE(form->Tmin->text(), QStringLiteral("-241.000"));
        QCOMPARE(form->Tmax->text(), QStringLiteral(" 999.999"));
        QCOMPARE(form->Pt100_min->text(), QStringLiteral("   0.407"));
        QVERIFY(ResultsFresh());
    }

    void acceptsNegativeZeroAndALonePoint()
    {
        QVERIFY(!CalculateRange("-0", ".5").seen);
        QCOMPARE(form->Tmin->text(), QStringLiteral("  -0.000"));
        QVERIFY(CalculateRange(".", "0").seen);
        QCOMPARE(form->Tmin->text(), QStringLiteral("   0.000"));
    }

    void orderIsTestedOnTheParsedValues()
    {
        QVERIFY(!CalculateRange("20.0001", "20.0004").seen);
        QCOMPARE(form->Tmin->text(), QStringLiteral("  20.000"));
        QCOMPARE(form->Tmax->text(), QStringLiteral("  20.000"));
        QCOMPARE(BoxShownBy([this] { PressCalculate(); }).text, Order);
    }

    // 1E5000 overflows while it is read: the error box, with Tmin already
    // rewritten and the results left stale; the window goes on working.
    void overflowingTemperatureShowsTheErrorBox()
    {
        const SeenBox box = CalculateRange("5", "1E5000");
        QVERIFY(box.seen);
        QCOMPARE(box.text, QStringLiteral("Floating point overflow."));
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.title, QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
        QCOMPARE(form->Tmin->text(), QStringLiteral("   5.000"));
        QCOMPARE(form->Tmax->text(), QStringLiteral("1E5000"));
        QVERIFY(ResultsStale());
        QVERIFY(!CalculateRange("0", "100").seen);
        QVERIFY(ResultsFresh());
    }

    void theWarningBoxIsModalWithASingleRetryButtonThatEscapeCannotPress()
    {
        Type(form->Tmin, "abc");
        QString title, text, buttonText;
        int buttons = 0;
        bool isDefault = false, stillOpenAfterEscape = false, modal = false;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        ModalBoxWatcher watcher([&](QMessageBox& box) {
            title = box.windowTitle();
            text = box.text();
            icon = box.icon();
            buttons = box.buttons().size();
            buttonText = box.buttons().first()->text();
            isDefault = box.defaultButton() == box.buttons().first();
            modal = box.isModal();
            QTest::keyClick(&box, Qt::Key_Escape);
            stillOpenAfterEscape = box.isVisible();
            QTest::keyClick(&box, Qt::Key_Return);
        });
        PressCalculate();
        QCOMPARE(title, QStringLiteral("Warning"));
        QCOMPARE(text, InvalidTmin);
        QCOMPARE(icon, QMessageBox::Warning);
        QCOMPARE(buttons, 1);
        QCOMPARE(buttonText, QStringLiteral("&Retry"));
        QVERIFY(isDefault);
        QVERIFY(modal);
        QVERIFY(stillOpenAfterEscape);
        QVERIFY(!QApplication::activeModalWidget());
    }

    void theWarningBoxClosesByItsCloseBox()
    {
        Type(form->Tmin, "abc");
        bool closed = false;
        ModalBoxWatcher watcher([&](QMessageBox& box) { closed = box.close(); });
        PressCalculate();
        QVERIFY(closed);
        QVERIFY(!QApplication::activeModalWidget());
    }

    void typingMarksResultsStaleButKeepsTheirTexts()
    {
        CalculateRange("0", "100");
        const QStringList before = Texts(Results());
        form->Tmax->setFocus(Qt::TabFocusReason);
        QTest::keyClick(form->Tmax, Qt::Key_End);
        QTest::keyClick(form->Tmax, Qt::Key_Backspace);
        QVERIFY(ResultsStale());
        QCOMPARE(Texts(Results()), before);
        QVERIFY(form->Pt100_min->isEnabled() && form->Pt100_max->isEnabled());
        QCOMPARE(form->Pt100_max->text(), QStringLiteral(" 138.500"));
    }

    void changingAnOptionMarksResultsStale_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("two-wire") << "Two_wire";
        QTest::newRow("linearization") << "Linearization";
    }

    void changingAnOptionMarksResultsStale()
    {
        QFETCH(QString, control);
        CalculateRange("0", "100");
        QTest::mouseClick(form->findChild<QWidget*>(control), Qt::LeftButton);
        QVERIFY(ResultsStale());
    }

    void clickingTheSelectedWiringOrCalculatingAgainKeepsResultsFresh()
    {
        CalculateRange("0", "100");
        QTest::mouseClick(form->Three_wire, Qt::LeftButton);
        QVERIFY(ResultsFresh());
        PressCalculate();
        QVERIFY(ResultsFresh());
    }

    void rowsFollowTheOptions_data()
    {
        QTest::addColumn<Wiring>("wiring");
        QTest::addColumn<bool>("linearization");
        QTest::addColumn<bool>("rlin1");
        QTest::addColumn<bool>("rlin2");
        QTest::newRow("three-wire linearized") << Wiring::Three << true << true << true;
        QTest::newRow("two-wire linearized") << Wiring::Two << true << true << false;
        QTest::newRow("three-wire plain") << Wiring::Three << false << false << false;
        QTest::newRow("two-wire plain") << Wiring::Two << false << false << false;
    }

    void rowsFollowTheOptions()
    {
        QFETCH(Wiring, wiring);
        QFETCH(bool, linearization);
        QFETCH(bool, rlin1);
        QFETCH(bool, rlin2);
        Choose(wiring, true);
        Choose(wiring, linearization);
        QVERIFY(rlin1 ? RowShown(form->Rlin1Group()) : RowHidden(form->Rlin1Group()));
        QVERIFY(rlin2 ? RowShown(form->Rlin2Group()) : RowHidden(form->Rlin2Group()));
        QVERIFY(RowShown({form->Rgain, form->RgainE96, form->GainErr, form->RgainLabel, form->Pt100_min}));
        QCOMPARE(form->Three_wire->isEnabled(), linearization);
        QCOMPARE(form->Two_wire->isEnabled(), linearization);
        QCOMPARE(form->Three_wire->isChecked(), wiring == Wiring::Three);
    }

    void aRowComesBackWithTheLastTextsGreyed()
    {
        CalculateRange("0", "100"); // three-wire linearized: every deviation written
        Choose(Wiring::Three, false);
        CalculateRange("0", "50");
        QTest::mouseClick(form->Linearization, Qt::LeftButton);
        QVERIFY(RowShown(form->Rlin1Group()) && RowShown(form->Rlin2Group()));
        QCOMPARE(form->Rlin1->text(), QStringLiteral("   0.000"));
        QCOMPARE(form->Rlin1E96->text(), QStringLiteral("   0.000"));
        QCOMPARE(form->Lin1Err->text(), QStringLiteral("    0.22"));
        QVERIFY(!form->Lin1Err->isEnabled());

        Choose(Wiring::Two, true);
        CalculateRange("0", "100");
        QTest::mouseClick(form->Three_wire, Qt::LeftButton);
        QVERIFY(RowShown(form->Rlin2Group()));
        QCOMPARE(form->Rlin2->text(), QStringLiteral("   0.000"));
        QCOMPARE(form->Lin2Err->text(), QStringLiteral("    0.56"));
    }

    void aRowThatNeverHadADeviationComesBackEmpty()
    {
        Choose(Wiring::Three, false);
        CalculateRange("0", "100");
        QTest::mouseClick(form->Linearization, Qt::LeftButton);
        QCOMPARE(form->Lin1Err->text(), QString());
        QCOMPARE(form->Rlin1->text(), QStringLiteral("   0.000"));
    }

    void uncheckingAndRecheckingLinearizationKeepsTheWiring()
    {
        Choose(Wiring::Two, true);
        QTest::mouseClick(form->Linearization, Qt::LeftButton);
        QVERIFY(!form->Two_wire->isEnabled());
        QVERIFY(form->Two_wire->isChecked());
        QTest::mouseClick(form->Three_wire, Qt::LeftButton); // disabled: no effect
        QVERIFY(form->Two_wire->isChecked());
        QTest::mouseClick(form->Linearization, Qt::LeftButton);
        QVERIFY(RowShown(form->Rlin1Group()));
        QVERIFY(RowHidden(form->Rlin2Group()));
    }

    void focusStartsInTminWithItsTextSelected()
    {
        QCOMPARE(QApplication::focusWidget(), form->Tmin);
        QCOMPARE(form->Tmin->selectedText(), QStringLiteral("+000.000"));
        QTest::keyClicks(form->Tmin, "12");
        QCOMPARE(form->Tmin->text(), QStringLiteral("12"));
    }

    void tabCyclesThroughTheInputs_data()
    {
        QTest::addColumn<bool>("printEnabled");
        QTest::addColumn<bool>("linearization");
        QTest::addColumn<QStringList>("cycle");
        QTest::newRow("before a calculation")
            << false << true << QStringList{"Tmax", "Three_wire", "Linearization", "Calculate", "Tmin"};
        QTest::newRow("with fresh results")
            << true << true << QStringList{"Tmax", "Three_wire", "Linearization", "Calculate", "Print", "Tmin"};
        QTest::newRow("wiring disabled") << false << false << QStringList{"Tmax", "Linearization", "Calculate", "Tmin"};
    }

    void tabCyclesThroughTheInputs()
    {
        QFETCH(bool, printEnabled);
        QFETCH(bool, linearization);
        QFETCH(QStringList, cycle);
        if (!linearization)
            QTest::mouseClick(form->Linearization, Qt::LeftButton);
        if (printEnabled)
            CalculateRange("0", "100");
        form->Tmin->setFocus(Qt::TabFocusReason);
        QStringList visited;
        for (qsizetype i = 0; i < cycle.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, cycle);
    }

    void tabSelectsTheWholeTemperatureText()
    {
        QTest::keyClick(form->Tmin, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form->Tmax);
        QCOMPARE(form->Tmax->selectedText(), QStringLiteral("+100.000"));
    }

    void onlyTheSelectedWiringButtonIsATabStop()
    {
        QTest::mouseClick(form->Two_wire, Qt::LeftButton);
        form->Tmax->setFocus(Qt::TabFocusReason);
        QTest::keyClick(form->Tmax, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form->Two_wire);
    }

    void arrowKeysMoveAmongTheOptionsAndSelectTheWiring()
    {
        CalculateRange("0", "100");
        form->Three_wire->setFocus(Qt::TabFocusReason);
        QTest::keyClick(form->Three_wire, Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), form->Two_wire);
        QVERIFY(form->Two_wire->isChecked());
        QVERIFY(ResultsStale());
        QVERIFY(RowHidden(form->Rlin2Group()));
        QTest::keyClick(form->Two_wire, Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), form->Linearization);
        QVERIFY(form->Linearization->isChecked());
        QTest::keyClick(form->Linearization, Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), form->Three_wire);
        QVERIFY(form->Three_wire->isChecked());
        QTest::keyClick(form->Three_wire, Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), form->Linearization);
    }

    void accessKeysPressTheirControls()
    {
        QTest::keyClick(form->Tmin, Qt::Key_2, Qt::AltModifier);
        QTRY_VERIFY(form->Two_wire->isChecked());
        QTest::keyClick(form.get(), Qt::Key_3, Qt::AltModifier);
        QTRY_VERIFY(form->Three_wire->isChecked());
        QTest::keyClick(form.get(), Qt::Key_L, Qt::AltModifier);
        QTRY_VERIFY(!form->Linearization->isChecked());
        QTest::keyClick(form.get(), Qt::Key_L, Qt::AltModifier);
        QTRY_VERIFY(form->Linearization->isChecked());

        QTest::keyClick(form.get(), Qt::Key_C, Qt::AltModifier);
        QTRY_VERIFY(ResultsFresh());
        QCOMPARE(form->Tmin->text(), QStringLiteral("   0.000"));
    }

    void printsAccessKeyIsDeadWhileDisabled()
    {
        const SeenBox box = BoxShownBy([this] {
            QTest::keyClick(form.get(), Qt::Key_P, Qt::AltModifier);
            QTest::qWait(300);
        });
        QVERIFY(!box.seen);
        QVERIFY(!QApplication::activeModalWidget());
    }

    void unboundAccessKeysAndEnterDoNothing()
    {
        const QString before = form->Tmin->text();
        for (Qt::Key key : {Qt::Key_M, Qt::Key_X})
            QTest::keyClick(form->Tmin, key, Qt::AltModifier);
        QTest::keyClick(form->Tmin, Qt::Key_Return);
        QTest::keyClick(form->Tmin, Qt::Key_Escape);
        QTest::qWait(300);
        QCOMPARE(form->Tmin->text(), before);
        QCOMPARE(QApplication::focusWidget(), form->Tmin);
        QVERIFY(form->Pt100_min->text().isEmpty());
    }

    void enterAndSpacePressTheFocusedButton_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::newRow("enter") << Qt::Key_Return;
        QTest::newRow("space") << Qt::Key_Space;
    }

    void enterAndSpacePressTheFocusedButton()
    {
        QFETCH(Qt::Key, key);
        form->Calculate->setFocus(Qt::TabFocusReason);
        QTest::keyClick(form->Calculate, key);
        QTRY_VERIFY(ResultsFresh());
    }

    // A paste keeps its first line, as a single-line edit does, and no
    // other control character: a spreadsheet cell arrives as "5\n".
    void pastingKeepsTheFirstLineOnly_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("after");
        QTest::newRow("spreadsheet cell") << "" << 0 << "5\n"
                                          << "5";
        QTest::newRow("Windows line end") << "" << 0 << "-12.5\r\n"
                                          << "-12.5";
        QTest::newRow("several lines") << "" << 0 << "20\n30\n"
                                       << "20";
        QTest::newRow("tab inside") << "" << 0 << "1\t2"
                                    << "12";
        QTest::newRow("into the middle") << "12" << 1 << "5\n9"
                                         << "152";
        QTest::newRow("longer than the edit") << "" << 0 << "123456789\n"
                                              << "12345678";
    }

    void pastingKeepsTheFirstLineOnly()
    {
        QFETCH(QString, before);
        QFETCH(int, cursor);
        QFETCH(QString, pasted);
        QFETCH(QString, after);
        Type(form->Tmin, before);
        form->Tmin->setCursorPosition(cursor);
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(form->Tmin, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(form->Tmin->text(), after);
    }

    void aPastedCellCalculates()
    {
        form->Tmax->setFocus(Qt::TabFocusReason);
        form->Tmax->selectAll();
        QGuiApplication::clipboard()->setText(QStringLiteral("50\n"));
        QTest::keyClick(form->Tmax, Qt::Key_V, Qt::ControlModifier);
        QVERIFY(!BoxShownBy([this] { PressCalculate(); }).seen);
        QCOMPARE(form->Tmax->text(), QStringLiteral("  50.000"));
        QVERIFY(ResultsFresh());
    }

    // An arrow key reaching an option while all three are disabled has
    // nowhere to go and changes nothing.
    void arrowKeysWithEveryOptionDisabledGoNowhere()
    {
        QTest::mouseClick(form->Linearization, Qt::LeftButton);
        form->Linearization->setEnabled(false);
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QCoreApplication::sendEvent(form->Linearization, &down);
        QVERIFY(form->Three_wire->isChecked());
        QVERIFY(!form->Linearization->isChecked());
    }

    void temperaturesTakeAtMostEightTypedCharacters()
    {
        Type(form->Tmin, "123456789");
        QCOMPARE(form->Tmin->text(), QStringLiteral("12345678"));
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
