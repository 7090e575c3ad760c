// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/flip/flipicon.h"
#include "support/findchild.h"
#include "windows/splash/frmsplash.h"

#include <QLabel>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTimer>

using namespace coinwise;
using namespace Qt::StringLiterals;

class TestFrmSplash : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void layout_data();
    void layout();
    void fonts_data();
    void fonts();
    void window();
    void textsAreSetWhenShown();
    void timersRunFromShow();
    void opensMainWindowThenCloses();
    void keepsTurningWhileMainWindowOpens();
    void openTimerCallsOpener();
    void closedEarlyNeverOpens();
    void ignoresInput_data();
    void ignoresInput();

private:
    // Looks up a label of the splash by object name; it dereferences m_splash, so it is usable
    // only between init and cleanup.
    QLabel *label(const char *name) { return child<QLabel>(*m_splash, QLatin1String(name)); }
    // Same lookup for the splash's timers, which are found by object name like any other child.
    QTimer *timer(const char *name) { return child<QTimer>(*m_splash, QLatin1String(name)); }

    // Counts how often the splash called its opener; init sets it back to zero for each test.
    int m_openerCalls = 0;
    // Optional extra work a test wants done inside the opener, such as showing a window or running
    // the event loop; it is empty unless the test sets it.
    std::function<void()> m_opener;
    std::unique_ptr<frmSplash> m_splash;
};

// Each test gets a fresh splash. The opener lambda captures this and reads m_opener only when it
// is called, so a test may set m_opener after the splash is built.
void TestFrmSplash::init()
{
    m_openerCalls = 0;
    m_opener = nullptr;
    m_splash = std::make_unique<frmSplash>([this] {
        ++m_openerCalls;
        if (m_opener)
            m_opener();
    });
}

// Destroys the splash so that its timers cannot fire into the next test.
void TestFrmSplash::cleanup()
{
    m_splash.reset();
}

// Expected rectangles in splash coordinates; an empty name means the splash window itself. For
// example, the icon sits 3 px inside the 38 px square: 18 + 3 = 21, 36 + 3 = 39 and 38 - 2 * 3 =
// 32.
void TestFrmSplash::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");

    QTest::newRow("client area") << u""_s << QRect(0, 0, 383, 119);
    QTest::newRow("frame") << u"Frame1"_s << QRect(6, 3, 369, 109);
    QTest::newRow("white square") << u"Shape1"_s << QRect(18, 36, 38, 38);
    QTest::newRow("icon, 3 pixels inside the square") << u"picDisplay"_s << QRect(21, 39, 32, 32);
    QTest::newRow("product name") << u"lblProductName"_s << QRect(63, 36, 302, 44);
    QTest::newRow("version") << u"lblVersion"_s << QRect(18, 90, 129, 15);
    QTest::newRow("maker's line") << u"lblCopyright"_s << QRect(192, 90, 177, 17);
}

void TestFrmSplash::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);

    // Mapping the widget's origin to the splash gives its place relative to the window even when
    // it is nested, as inside Frame1.
    QWidget *widget = name.isEmpty() ? m_splash.get() : child<QWidget>(*m_splash, name);
    QCOMPARE(QRect(widget->mapTo(m_splash.get(), QPoint(0, 0)), widget->size()), place);
}

// Point sizes are fractional, so they are compared as double; alignment is stored as int so the
// data table can hold it.
void TestFrmSplash::fonts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<int>("alignment");

    QTest::newRow("product name") << u"lblProductName"_s << 27.75 << true << int(Qt::AlignHCenter);
    QTest::newRow("version") << u"lblVersion"_s << 9.0 << false << int(Qt::AlignLeft);
    QTest::newRow("maker's line") << u"lblCopyright"_s << 8.25 << false << int(Qt::AlignHCenter);
}

void TestFrmSplash::fonts()
{
    QFETCH(QString, name);
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(int, alignment);

    const auto *text = child<QLabel>(*m_splash, name);
    // The family list must begin with Arial and also name Liberation Sans, a fallback where Arial
    // is not installed.
    QCOMPARE(text->font().families().value(0), u"Arial"_s);
    QVERIFY(text->font().families().contains(u"Liberation Sans"_s));
    QCOMPARE(text->font().pointSizeF(), points);
    QCOMPARE(text->font().bold(), bold);
    // Masking with AlignHorizontal_Mask drops the vertical flags, so a label centred vertically as
    // well still matches AlignHorizontal.
    QCOMPARE(int(text->alignment() & Qt::AlignHorizontal_Mask), alignment);
}

void TestFrmSplash::window()
{
    QCOMPARE(m_splash->objectName(), u"frmSplash"_s);
    // No title bar, and a splash-screen window gets no task-bar button.
    QCOMPARE(m_splash->windowType(), Qt::SplashScreen);
    QVERIFY(m_splash->windowFlags().testFlag(Qt::FramelessWindowHint));
    // Equal minimum and maximum sizes mean the user cannot resize the window.
    QCOMPARE(m_splash->minimumSize(), m_splash->maximumSize());

    m_splash->show();
    const QPoint screenCentre = m_splash->screen()->availableGeometry().center();
    // Allows 1 px of rounding, since halving an odd width or height cannot land exactly on the
    // centre.
    QVERIFY((m_splash->frameGeometry().center() - screenCentre).manhattanLength() <= 1);

    // The wait cursor must be set on each of these children and on the window, so it shows
    // wherever the pointer rests.
    for (const char *name : {"Frame1", "lblProductName", "lblVersion", "picDisplay"})
        QCOMPARE(child<QWidget>(*m_splash, QLatin1String(name))->cursor().shape(), Qt::WaitCursor);
    QCOMPARE(m_splash->cursor().shape(), Qt::WaitCursor);

    // QPixmap cannot be compared directly, so both pictures are turned into images and compared
    // pixel by pixel.
    QCOMPARE(m_splash->flipIcon()->front().toImage(), QPixmap(u":/euro.png"_s).toImage());
    QCOMPARE(m_splash->flipIcon()->back().toImage(), QPixmap(u":/dollar.png"_s).toImage());
}

void TestFrmSplash::textsAreSetWhenShown()
{
    // Before show the labels still hold their placeholder texts; showing the splash fills in the
    // real ones.
    QCOMPARE(label("lblProductName")->text(), u"Product"_s);
    QCOMPARE(label("lblVersion")->text(), u"Version"_s);

    m_splash->show();

    QCOMPARE(label("lblProductName")->text(), u"Coinwise"_s);
    QCOMPARE(label("lblVersion")->text(), u"Freeware Version 2.0"_s);
    // Needs a four-digit year starting with 20, then a space and a further character, for example
    // "2024 X".
    QVERIFY(label("lblCopyright")->text().contains(QRegularExpression(u"\\b20\\d\\d\\b \\S"_s)));
}

void TestFrmSplash::timersRunFromShow()
{
    // Both timers are idle after construction; show starts them.
    QVERIFY(!timer("Timer1")->isActive());
    QVERIFY(!timer("Timer2")->isActive());

    m_splash->show();

    QVERIFY(timer("Timer1")->isActive());
    // Timer1 fires once after 3000 ms, while Timer2 repeats every 100 ms.
    QCOMPARE(timer("Timer1")->interval(), 3000);
    QVERIFY(timer("Timer1")->isSingleShot());
    QVERIFY(timer("Timer2")->isActive());
    QCOMPARE(timer("Timer2")->interval(), 100);
}

void TestFrmSplash::opensMainWindowThenCloses()
{
    QWidget mainWindow;
    bool splashVisibleAtOpen = false;
    m_opener = [&] {
        mainWindow.show();
        // Recorded inside the opener, this proves that the splash is not hidden before the main
        // window opens.
        splashVisibleAtOpen = m_splash->isVisible();
    };
    m_splash->show();

    m_splash->openMainWindow();

    // The splash stays, turning, until the main window is fully open and
    // closes it.
    QCOMPARE(m_openerCalls, 1);
    QVERIFY(splashVisibleAtOpen);
    QVERIFY(mainWindow.isVisible());
    QVERIFY(m_splash->isVisible());
    // openMainWindow stops Timer1 but leaves Timer2 running, and closing the splash stops Timer2.
    QVERIFY(!timer("Timer1")->isActive());
    QVERIFY(timer("Timer2")->isActive());
    m_splash->close();
    QVERIFY(!timer("Timer2")->isActive());
}

void TestFrmSplash::keepsTurningWhileMainWindowOpens()
{
    bool turned = false;
    // Like the main window's roll-open, the opener runs the event loop.
    m_opener = [&] {
        // QTRY_VERIFY runs the event loop until the icon's angle changes, so this only passes if
        // Timer2 keeps ticking while the opener is still running.
        const double angle = m_splash->flipIcon()->angle();
        QTRY_VERIFY(m_splash->flipIcon()->angle() != angle);
        turned = true;
    };
    m_splash->show();

    m_splash->openMainWindow();

    QVERIFY(turned);
}

void TestFrmSplash::openTimerCallsOpener()
{
    // Shortened, so the test need not wait three seconds.
    timer("Timer1")->setInterval(10);
    // The shortened interval is set before show, so show starts Timer1 with it.
    m_splash->show();

    // Runs the event loop until Timer1 fires and calls the opener once; the splash stays visible
    // afterwards.
    QTRY_COMPARE(m_openerCalls, 1);
    QVERIFY(m_splash->isVisible());
}

void TestFrmSplash::closedEarlyNeverOpens()
{
    m_splash->show();

    // As the main window's close does.
    QVERIFY(m_splash->close());

    QVERIFY(!m_splash->isVisible());
    // Closing before Timer1 fires stops both timers, so the opener is never reached.
    QVERIFY(!timer("Timer1")->isActive());
    QVERIFY(!timer("Timer2")->isActive());
    QCOMPARE(m_openerCalls, 0);
}

void TestFrmSplash::ignoresInput_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("button");

    // A key of 0 marks a mouse row, and a button of 0 marks a key row.
    QTest::newRow("Esc") << int(Qt::Key_Escape) << 0;
    QTest::newRow("Enter") << int(Qt::Key_Return) << 0;
    QTest::newRow("Space") << int(Qt::Key_Space) << 0;
    QTest::newRow("left click") << 0 << int(Qt::LeftButton);
    QTest::newRow("right click") << 0 << int(Qt::RightButton);
}

void TestFrmSplash::ignoresInput()
{
    QFETCH(int, key);
    QFETCH(int, button);

    m_splash->show();
    // Input is sent only after the window is exposed, so the events reach a mapped window.
    QVERIFY(QTest::qWaitForWindowExposed(m_splash.get()));
    QWidget *target = label("lblProductName");

    if (key)
        QTest::keyClick(target, Qt::Key(key));
    else
        QTest::mouseClick(target, Qt::MouseButton(button));

    // No key or click closes the splash, stops Timer1 or calls the opener early.
    QVERIFY(m_splash->isVisible());
    QVERIFY(timer("Timer1")->isActive());
    QCOMPARE(m_openerCalls, 0);
}

QTEST_MAIN(TestFrmSplash)
#include "tst_frmsplash.moc"
