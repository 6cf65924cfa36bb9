// The About window as a user meets it: opened from the main window's
// "About" label, read, and put away again.
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <QScopeGuard>
#include <QSignalSpy>

#include <algorithm>
#include <cmath>
#include <memory>

#include "BothWindows.h"
#include "ClassicStyle.h"
#include "Contrast.h"
#include "Maker.h"
#include "Unit1.h"
#include "Unit2.h"

namespace {

enum class Way { OKClick, ReturnKey, EnterKey, SpaceKey, CloseBox };

const QColor Navy{0x00, 0x00, 0x80};
const QColor Teal{0x00, 0x80, 0x80};

QPalette WindowPalette(QColor window, QColor text)
{
    QPalette palette = QApplication::palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, window);
        palette.setColor(group, QPalette::WindowText, text);
    }
    return palette;
}

} // namespace

Q_DECLARE_METATYPE(Way)

class AboutWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> Form1;
    QPointer<TForm2> Form2;

    // Whether a click on "About" brought the window up and made it active.
    // Qt counts a dialog active while its main window is, so the active
    // window itself is waited for.
    bool OpenAbout()
    {
        QTest::mouseClick(Form1->Label8, Qt::LeftButton);
        return Form2->isVisible() && QTest::qWaitFor([this] { return QApplication::activeWindow() == Form2; });
    }

    void PutAway(Way way)
    {
        switch (way) {
        case Way::OKClick: QTest::mouseClick(Form2->OK, Qt::LeftButton); break;
        case Way::ReturnKey: QTest::keyClick(Form2->windowHandle(), Qt::Key_Return); break;
        case Way::EnterKey: QTest::keyClick(Form2->windowHandle(), Qt::Key_Enter, Qt::KeypadModifier); break;
        case Way::SpaceKey: QTest::keyClick(Form2->windowHandle(), Qt::Key_Space); break;
        case Way::CloseBox:
            // The close is refused: the window is only hidden.
            QVERIFY(!Form2->close());
            break;
        }
    }

    void VerifyContent()
    {
        QCOMPARE(Form2->windowTitle(), QStringLiteral(" About"));
        QCOMPARE(Form2->Label1->text(), QStringLiteral("Tarvelle ..."));
        QCOMPARE(Form2->Label2->text(), QStringLiteral("Version " TARVELLE_VERSION));
        QCOMPARE(Form2->Label3->text(), Maker::ReleaseDate);
        QCOMPARE(Form2->Label4->text(), Maker::Notice);
        QCOMPARE(Form2->Label6->text(), Maker::WebAddress);
        QCOMPARE(Form2->Label5->text(), Maker::ContactAddress);
        QCOMPARE(Form2->OK->text(), QStringLiteral("OK"));
        QCOMPARE(QApplication::focusWidget(), Form2->OK);
    }

private slots:
    // The style the program sets.
    void initTestCase() { QApplication::setStyle(new ClassicStyle); }

    void init()
    {
        QVERIFY(ShowBothWindows(Form1, Form2));
        QVERIFY(!Form2->isVisible());
    }

    void cleanup() { DestroyBothWindows(Form1, Form2); }

    void clickingAboutShowsItOverADisabledMainWindow()
    {
        QVERIFY(Form2->Label2->text().isEmpty());
        QVERIFY(OpenAbout());
        QVERIFY(!Form1->isEnabled());
        QCOMPARE(QApplication::activeWindow(), Form2.data());
        VerifyContent();
    }

    void windowLooksAsDesigned()
    {
        QVERIFY(OpenAbout());
        // Where its place would run off a screen of a higher density, it
        // stays on it.
        const QRect designed(QPoint(245, 161), QSize(313, 197));
        const QRect available = Form2->screen()->availableGeometry();
        if (available.contains(designed))
            QCOMPARE(Form2->pos(), designed.topLeft());
        else
            QVERIFY(available.contains(Form2->geometry()));
        QCOMPARE(Form2->size(), designed.size());
        QCOMPARE(Form2->minimumSize(), Form2->maximumSize());
        const Qt::WindowFlags flags = Form2->windowFlags();
        // Above the main window as its dialog, not above other programs.
        QVERIFY(!flags.testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
        QCOMPARE(Form2->windowHandle()->transientParent(), Form1->windowHandle());
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        // A window without a picture: every pixel of its icon is clear.
        const QImage icon = Form2->windowIcon().pixmap(16).toImage();
        QVERIFY(!icon.isNull());
        for (int y = 0; y < icon.height(); ++y)
            for (int x = 0; x < icon.width(); ++x)
                QCOMPARE(qAlpha(icon.pixel(x, y)), 0);
        QCOMPARE(Form2->Label1->palette().color(QPalette::WindowText), QColor(0x00, 0x80, 0x80));
        QVERIFY(Form2->Label1->font().bold() && Form2->Label1->font().italic());
        // The main window's face: the title at 21 pixels, the lines at 13,
        // OK at the main window's 11.
        const QString face = QFontInfo(Form1->font()).family();
        for (const auto& [control, pixels] : {std::pair<QWidget*, int>{Form2->Label1, 21},
                                              {Form2->Label3, 13},
                                              {Form2->Label5, 13},
                                              {Form2->OK, QFontInfo(Form1->font()).pixelSize()}}) {
            QCOMPARE(QFontInfo(control->font()).family(), face);
            QCOMPARE(QFontInfo(control->font()).pixelSize(), pixels);
        }
        QCOMPARE(Form2->OK->geometry(), QRect(232, 164, 73, 25));
        QCOMPARE(Form2->Panel1->geometry(), QRect(4, 125, 305, 2));
        QCOMPARE(Form2->Panel1->frameShape(), QFrame::HLine);
        QCOMPARE(Form2->Panel1->frameShadow(), QFrame::Sunken);
    }

    // Every text is shown whole, inside the window, clear of OK and of the
    // other texts.
    void textsAreWholeAndApart()
    {
        QVERIFY(OpenAbout());
        const QList<QLabel*> labels{Form2->Label1, Form2->Label2, Form2->Label3,
                                    Form2->Label4, Form2->Label6, Form2->Label5};
        for (QLabel* label : labels) {
            const QRect box = label->geometry();
            QVERIFY2(box.width() >= label->sizeHint().width(), qPrintable(label->objectName()));
            QVERIFY2(box.height() >= label->sizeHint().height(), qPrintable(label->objectName()));
            QVERIFY2(Form2->rect().contains(box), qPrintable(label->objectName()));
            QVERIFY2(!box.intersects(Form2->OK->geometry()), qPrintable(label->objectName()));
            for (QLabel* other : labels)
                QVERIFY2(other == label || !box.intersects(other->geometry()),
                         qPrintable(label->objectName() + QLatin1Char('/') + other->objectName()));
        }
    }

    // Each text starts at its own left edge, as a label sized to its text
    // does, and its ink begins there.
    void textsStartAtTheirLeftEdges()
    {
        QVERIFY(OpenAbout());
        const std::pair<QLabel*, int> labels[] = {{Form2->Label1, 36}, {Form2->Label2, 125}, {Form2->Label3, 125},
                                                  {Form2->Label4, 46}, {Form2->Label6, 122}, {Form2->Label5, 119}};
        const QImage window = Form2->grab().toImage();
        const qreal scale = window.devicePixelRatio();
        const QColor ground = Form2->palette().color(QPalette::Window);
        for (const auto& [label, left] : labels) {
            QCOMPARE(label->x(), left);
            const QRect band(QPoint(0, label->y()) * scale,
                             QPoint(label->geometry().right(), label->geometry().bottom()) * scale);
            int ink = window.width();
            for (int y = band.top(); y <= band.bottom(); ++y)
                for (int x = band.left(); x < ink && x <= band.right(); ++x)
                    if (window.pixelColor(x, y).rgb() != ground.rgb())
                        ink = x;
            // On a screen of a fractional density the label's edge may
            // fall inside a device pixel; its ink may begin in that pixel.
            QVERIFY2(ink >= std::floor(left * scale) && ink <= (left + 3) * scale,
                     qPrintable(label->objectName() + ": ink from " + QString::number(ink / scale)));
        }
    }

    // OK, the window's default button, is framed round its whole rectangle.
    void okIsFramedRoundItsWholeRectangle()
    {
        QVERIFY(OpenAbout());
        const QImage shown = Form2->OK->grab().toImage();
        const QRgb frame = Form2->OK->palette().color(QPalette::Shadow).rgb();
        for (int x = 0; x < shown.width(); ++x) {
            QCOMPARE(shown.pixel(x, 0), frame);
            QCOMPARE(shown.pixel(x, shown.height() - 1), frame);
        }
        for (int y = 0; y < shown.height(); ++y) {
            QCOMPARE(shown.pixel(0, y), frame);
            QCOMPARE(shown.pixel(shown.width() - 1, y), frame);
        }
    }

    void mainWindowIgnoresClicksAndKeysWhileAboutIsUp()
    {
        QVERIFY(OpenAbout());
        QTest::mouseClick(Form1->Calculate, Qt::LeftButton);
        QTest::keyClicks(Form1->Tmin, QStringLiteral("12"));
        for (const char digit : {'3', '4'})
            QTest::keyClick(Form1->windowHandle(), digit);
        QTest::keyClick(Form1->windowHandle(), Qt::Key_C, Qt::AltModifier);
        QVERIFY(!QApplication::activeModalWidget());
        QTest::mouseClick(Form2->OK, Qt::LeftButton);

        QCOMPARE(Form1->Tmin->text(), QStringLiteral("+000.000"));
        QVERIFY(Form1->Pt100_min->text().isEmpty());
        QVERIFY(Form1->Rgain->text().isEmpty());
        QVERIFY(!Form1->Print->isEnabled());
        // Once About is put away the same click calculates.
        QTest::mouseClick(Form1->Calculate, Qt::LeftButton);
        QVERIFY(!Form1->Pt100_min->text().isEmpty());
    }

    void eachWayOfPuttingItAwayHidesItAndFreesTheMainWindow_data()
    {
        QTest::addColumn<Way>("way");
        QTest::newRow("OK clicked") << Way::OKClick;
        QTest::newRow("Return") << Way::ReturnKey;
        QTest::newRow("keypad Enter") << Way::EnterKey;
        QTest::newRow("Space") << Way::SpaceKey;
        QTest::newRow("close box") << Way::CloseBox;
    }

    void eachWayOfPuttingItAwayHidesItAndFreesTheMainWindow()
    {
        QFETCH(Way, way);
        QVERIFY(OpenAbout());
        PutAway(way);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(!Form2->isVisible());
        QVERIFY(Form1->isEnabled());
        QTRY_COMPARE(QApplication::activeWindow(), Form1.get());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(Form2);
    }

    // However the main window comes to be activated while About is up, by
    // a click on it or once About has been minimized by the window manager,
    // About comes back with the keyboard, and its keys put it away.
    void activatingTheMainWindowBringsAboutBack_data()
    {
        QTest::addColumn<bool>("minimized");
        QTest::newRow("main window clicked") << false;
        QTest::newRow("About minimized") << true;
    }

    void activatingTheMainWindowBringsAboutBack()
    {
        QFETCH(bool, minimized);
        QVERIFY(OpenAbout());
        if (minimized) {
            Form2->showMinimized();
            QTRY_VERIFY(Form2->isMinimized());
        }
        QSignalSpy focusWindows(qApp, &QGuiApplication::focusWindowChanged);
        Form1->activateWindow();
        // The main window had the keyboard, and then About took it back.
        QTRY_VERIFY(std::any_of(focusWindows.cbegin(), focusWindows.cend(), [this](const QList<QVariant>& change) {
            return change.first().value<QWindow*>() == Form1->windowHandle();
        }));
        QTRY_COMPARE(QApplication::activeWindow(), Form2.data());
        QVERIFY(Form2->isVisible() && !Form2->isMinimized());
        QVERIFY(!Form1->isEnabled());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(!Form2->isVisible());
        QVERIFY(Form1->isEnabled());
        QTRY_COMPARE(QApplication::activeWindow(), Form1.get());
    }

    void contrastIsMeasuredAsTheGuidelinesDo_data()
    {
        QTest::addColumn<QColor>("first");
        QTest::addColumn<QColor>("second");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        QTest::newRow("equal") << Teal << Teal << 1.0;
        QTest::newRow("navy on white") << Navy << QColor(Qt::white) << 16.01;
        QTest::newRow("mid grey on white") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
    }

    void contrastIsMeasuredAsTheGuidelinesDo()
    {
        QFETCH(QColor, first);
        QFETCH(QColor, second);
        QFETCH(double, ratio);
        QVERIFY2(std::abs(ContrastRatio(first, second) - ratio) < 0.01,
                 qPrintable(QString::number(ContrastRatio(first, second))));
    }

    // Navy "About" and the teal title as they are on light windows; on dark
    // ones, lighter shades of them that still stand out: small text by
    // 4.5:1, the large title by 3:1.
    void accentsStandOutOnEveryPalette_data()
    {
        QTest::addColumn<QColor>("window");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<bool>("dark");
        QTest::newRow("light grey") << QColor(0xef, 0xef, 0xef) << QColor(Qt::black) << false;
        QTest::newRow("button face") << QColor(0xd4, 0xd0, 0xc8) << QColor(Qt::black) << false;
        QTest::newRow("white") << QColor(Qt::white) << QColor(Qt::black) << false;
        QTest::newRow("dark grey") << QColor(0x35, 0x35, 0x35) << QColor(0xee, 0xee, 0xee) << true;
        QTest::newRow("black") << QColor(Qt::black) << QColor(Qt::white) << true;
        QTest::newRow("slate") << QColor(0x2e, 0x34, 0x40) << QColor(0xd8, 0xde, 0xe9) << true;
        QTest::newRow("mid grey") << QColor(0x60, 0x60, 0x60) << QColor(Qt::white) << true;
    }

    void accentsStandOutOnEveryPalette()
    {
        QFETCH(QColor, window);
        QFETCH(QColor, text);
        QFETCH(bool, dark);
        const QPalette before = QApplication::palette();
        const auto restore = qScopeGuard([&] { QApplication::setPalette(before); });
        // Switched while both windows are up, as a desktop does.
        QApplication::setPalette(WindowPalette(window, text));
        QVERIFY(OpenAbout());
        QTRY_COMPARE(Form1->palette().color(QPalette::Window), window);
        QTRY_COMPARE(Form2->palette().color(QPalette::Window), window);
        const QColor about = Form1->Label8->palette().color(QPalette::WindowText);
        const QColor title = Form2->Label1->palette().color(QPalette::WindowText);
        if (!dark) {
            QCOMPARE(about, Navy);
            QCOMPARE(title, Teal);
            return;
        }
        QVERIFY2(ContrastRatio(about, window) >= 4.5, qPrintable(about.name()));
        QVERIFY2(ContrastRatio(title, window) >= 3.0, qPrintable(title.name()));
        QCOMPARE(about.hslHue(), Navy.hslHue());
        QCOMPARE(title.hslHue(), Teal.hslHue());
        // A window made on the dark palette starts out the same.
        TForm1 another;
        QCOMPARE(another.Label8->palette().color(QPalette::WindowText), about);
    }

    void escapeLeavesItUp()
    {
        QVERIFY(OpenAbout());
        QTest::keyClick(Form2->windowHandle(), Qt::Key_Escape);
        QVERIFY(Form2->isVisible());
        QVERIFY(!Form1->isEnabled());
        QCOMPARE(QApplication::focusWidget(), Form2->OK);
    }

    void reopeningShowsTheSameContent()
    {
        QVERIFY(OpenAbout());
        QTest::mouseClick(Form2->OK, Qt::LeftButton);
        QTRY_COMPARE(QApplication::activeWindow(), Form1.get());
        QVERIFY(OpenAbout());
        QVERIFY(!Form1->isEnabled());
        VerifyContent();
    }

    void versionIsReadEachTimeItOpens()
    {
        Form1->Version = QStringLiteral("2.05");
        QVERIFY(OpenAbout());
        QCOMPARE(Form2->Label2->text(), QStringLiteral("Version 2.05"));
        QVERIFY(Form2->Label2->width() >= Form2->Label2->sizeHint().width());
    }

    // About up or not, closing the main window ends the program.
    void closingTheMainWindowEndsTheProgram()
    {
        QVERIFY(OpenAbout());
        QTimer::singleShot(0, Form1.get(), [this] { Form1->close(); });
        // Only a guard against hanging: a program that does not end fails.
        QTimer stillRunning;
        stillRunning.setSingleShot(true);
        connect(&stillRunning, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
        stillRunning.start(5000);
        QCOMPARE(QApplication::exec(), 0);
    }
};

QTEST_MAIN(AboutWindowTest)
#include "about_window_test.moc"
