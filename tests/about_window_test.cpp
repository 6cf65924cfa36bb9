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

#include <memory>

#include "Maker.h"
#include "Unit1.h"
#include "Unit2.h"

namespace {

enum class Way { OKClick, ReturnKey, EnterKey, SpaceKey, CloseBox };

} // namespace

Q_DECLARE_METATYPE(Way)

class AboutWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> Form1;
    QPointer<TForm2> Form2;

    // Whether a click on "About" brought the window up and made it active.
    bool OpenAbout()
    {
        QTest::mouseClick(Form1->Label8, Qt::LeftButton);
        return Form2->isVisible() && QTest::qWaitForWindowActive(Form2);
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
        QCOMPARE(Form2->Label2->text(), QStringLiteral("Version 1.1"));
        QCOMPARE(Form2->Label3->text(), Maker::ReleaseDate);
        QCOMPARE(Form2->Label4->text(), Maker::Notice);
        QCOMPARE(Form2->Label6->text(), Maker::WebAddress);
        QCOMPARE(Form2->Label5->text(), Maker::ContactAddress);
        QCOMPARE(Form2->OK->text(), QStringLiteral("OK"));
        QCOMPARE(QApplication::focusWidget(), Form2->OK);
    }

private slots:
    void init()
    {
        Form1 = std::make_unique<TForm1>();
        Form2 = new TForm2(*Form1);
        Form1->AboutWindow = Form2;
        Form1->show();
        QVERIFY(QTest::qWaitForWindowActive(Form1.get()));
        QVERIFY(!Form2->isVisible());
    }

    void cleanup()
    {
        delete Form2;
        Form1.reset();
    }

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
        QCOMPARE(Form2->pos(), QPoint(245, 161));
        QCOMPARE(Form2->size(), QSize(313, 197));
        QCOMPARE(Form2->minimumSize(), Form2->maximumSize());
        const Qt::WindowFlags flags = Form2->windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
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
        QCOMPARE(Form2->Label1->font().pixelSize(), 21);
        QCOMPARE(Form2->Label3->font().pixelSize(), 13);
        QCOMPARE(Form2->OK->font().pixelSize(), 11);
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
