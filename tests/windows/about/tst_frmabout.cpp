// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/flip/flipicon.h"
#include "support/findchild.h"
#include "windows/about/frmabout.h"
#include "windows/look.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace coinwise;
using namespace Qt::StringLiterals;

namespace {

// System colours made distinct, so that the test can tell which one is used.
const QColor kButtonText(0, 96, 0);
const QColor kWindowText(0, 0, 128);
const QColor kHighlight(10, 36, 106);
const QColor kRed(255, 0, 0);

// Reads the WindowText role; the tests compare this one role for the labels and for the badge
// frame alike, so one helper serves both.
QColor textColour(const QWidget *widget)
{
    return widget->palette().color(QPalette::WindowText);
}

} // namespace

// Each test works on a new dialog made in init(), and initTestCase() sets the application palette
// once, before any dialog exists, so every dialog takes the same distinct colours from it.
class TestFrmAbout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void layout_data();
    void layout();
    void fonts_data();
    void fonts();
    void window();
    void colours();
    void textsAreSetWhenShown();
    void blinkSequence();
    void firstTickMakesBadgeRed();
    void reopeningReloadsButKeepsAngle();
    void closes_data();
    void closes();
    void logoFaces();

private:
    // Controls are looked up by object name as the names stand, including those with an index in
    // parentheses such as "lblDisclaimer(0)".
    QLabel *label(const char *name) { return child<QLabel>(*m_about, QLatin1String(name)); }
    QWidget *widget(const char *name) { return child<QWidget>(*m_about, QLatin1String(name)); }
    QTimer *timer(const char *name) { return child<QTimer>(*m_about, QLatin1String(name)); }
    // Tests that check texts, colours, timers or places call this first, because what they check
    // is expected to be set when the window is shown.
    void open()
    {
        m_about->show();
        QVERIFY(m_about->isVisible());
    }

    std::unique_ptr<frmAbout> m_about;
};

// Each role gets its own colour, so a comparison can tell which role a control draws with; a
// dialog made later inherits them.
void TestFrmAbout::initTestCase()
{
    look::setApplicationIcon();
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::ButtonText, kButtonText);
    palette.setColor(QPalette::WindowText, kWindowText);
    palette.setColor(QPalette::Highlight, kHighlight);
    QApplication::setPalette(palette);
}

void TestFrmAbout::init()
{
    // A new dialog per test stops blink state, timer state, angle and changed texts from one test
    // reaching the next.
    m_about = std::make_unique<frmAbout>();
}

void TestFrmAbout::cleanup()
{
    m_about.reset();
}

void TestFrmAbout::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");

    // An empty name stands for the dialog itself, whose client area is 427 by 266 pixels.
    QTest::newRow("client area") << u""_s << QRect(0, 0, 427, 266);
    QTest::newRow("icon") << u"picIcon"_s << QRect(58, 16, 34, 34);
    QTest::newRow("title") << u"lblTitle"_s << QRect(112, 16, 259, 32);
    QTest::newRow("version") << u"lblVersion"_s << QRect(39, 54, 115, 15);
    QTest::newRow("maker's line") << u"lblDisclaimer(0)"_s << QRect(165, 51, 154, 17);
    QTest::newRow("grey line") << u"Line1(1)"_s << QRect(30, 75, 371, 1);
    QTest::newRow("white line under it, 2 pixels") << u"Line1(0)"_s << QRect(31, 76, 370, 2);
    QTest::newRow("badge frame") << u"Shape1"_s << QRect(6, 90, 169, 31);
    QTest::newRow("badge text") << u"lblAward"_s << QRect(12, 96, 157, 20);
    // The logo reaches x = 177 + 254 = 431, four pixels past the 427-pixel client width, so its
    // right edge is clipped by the window.
    QTest::newRow("logo, cut at the window's edge") << u"picDisplay"_s << QRect(177, 81, 254, 58);
    QTest::newRow("web address line") << u"lblDisclaimer(1)"_s << QRect(18, 177, 298, 17);
    QTest::newRow("OK") << u"cmdOK"_s << QRect(324, 162, 84, 26);
    QTest::newRow("pink band") << u"Shape2"_s << QRect(3, 204, 421, 37);
    QTest::newRow("promotional line") << u"Label2"_s << QRect(6, 216, 415, 16);
}

void TestFrmAbout::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);

    open();
    const QWidget *control = name.isEmpty() ? m_about.get() : child<QWidget>(*m_about, name);
    // mapTo gives the control's top-left corner in dialog coordinates, so a control inside another
    // is compared by its place in the whole window rather than in its parent.
    QCOMPARE(QRect(control->mapTo(m_about.get(), QPoint(0, 0)), control->size()), place);

    // Nothing moves when the window is resized.
    m_about->resize(600, 420);
    // After enlarging to 600 by 420, only the dialog's own rectangle may change; every control
    // must keep both its place and its size.
    QCOMPARE(QRect(control->mapTo(m_about.get(), QPoint(0, 0)), control->size()),
             name.isEmpty() ? QRect(0, 0, 600, 420) : place);
}

void TestFrmAbout::fonts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<int>("alignment");

    QTest::newRow("title") << u"lblTitle"_s << 18.0 << false << int(Qt::AlignLeft);
    QTest::newRow("badge") << u"lblAward"_s << 12.0 << true << int(Qt::AlignRight);
    QTest::newRow("version") << u"lblVersion"_s << 8.25 << false << int(Qt::AlignLeft);
    QTest::newRow("maker's line") << u"lblDisclaimer(0)"_s << 8.25 << false << int(Qt::AlignHCenter);
    QTest::newRow("web address line") << u"lblDisclaimer(1)"_s << 8.25 << false
                                      << int(Qt::AlignHCenter);
    QTest::newRow("promotional line") << u"Label2"_s << 8.25 << false << int(Qt::AlignHCenter);
}

void TestFrmAbout::fonts()
{
    QFETCH(QString, name);
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(int, alignment);

    // The dialog is not shown here, so fonts and alignment must already be set when it is
    // constructed.
    const auto *text = child<QLabel>(*m_about, name);
    const QStringList families = text->font().families();
    // The first family must be the one asked for, and Liberation Sans must be among the families,
    // so there is a family to draw with where the first one is absent.
    QCOMPARE(families.value(0), u"MS Sans Serif"_s);
    QVERIFY(families.contains(u"Liberation Sans"_s));
    QCOMPARE(text->font().pointSizeF(), points);
    QCOMPARE(text->font().bold(), bold);
    // Only the horizontal bits are compared, so a vertical alignment flag on the label does not
    // change the result.
    QCOMPARE(int(text->alignment() & Qt::AlignHorizontal_Mask), alignment);
}

void TestFrmAbout::window()
{
    QCOMPARE(m_about->objectName(), u"frmAbout"_s);
    QVERIFY(m_about->isModal());
    const Qt::WindowFlags flags = m_about->windowFlags();
    // Minimize and close buttons but no maximize button; a minimum size that differs from the
    // maximum means the size is not fixed, which layout() needs when it resizes.
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(m_about->minimumSize() != m_about->maximumSize());
    QVERIFY(!m_about->windowIcon().isNull());

    // Centred at the first opening as at the next.
    const QPoint screenCentre = m_about->screen()->availableGeometry().center();
    // The window is moved to the corner before each close, so the second opening only passes if
    // showing centres it again. One pixel of difference is allowed for the rounding of odd sizes.
    for (int opening = 1; opening <= 2; ++opening) {
        open();
        QVERIFY2((m_about->frameGeometry().center() - screenCentre).manhattanLength() <= 1,
                 qPrintable(QString::number(opening)));
        m_about->move(0, 0);
        m_about->close();
    }
    open();

    auto *ok = child<QPushButton>(*m_about, u"cmdOK"_s);
    QCOMPARE(ok->text(), u"OK"_s);
    // The default button is the one that Enter presses, which closes() relies on for its Enter
    // row.
    QVERIFY(ok->isDefault());
}

void TestFrmAbout::colours()
{
    open();
    QCOMPARE(m_about->palette().color(QPalette::Window), QColor(Qt::white));
    QCOMPARE(textColour(label("lblTitle")), kHighlight);
    // The maker's line is fixed black, while the title and the web address line take the palette's
    // Highlight colour set in initTestCase().
    QCOMPARE(textColour(label("lblDisclaimer(0)")), QColor(Qt::black));
    QCOMPARE(textColour(label("lblDisclaimer(1)")), kHighlight);
    QCOMPARE(widget("Line1(1)")->palette().color(QPalette::Window), QColor(128, 128, 128));
    QCOMPARE(widget("Line1(0)")->palette().color(QPalette::Window), QColor(Qt::white));
    QCOMPARE(widget("Shape2")->palette().color(QPalette::Window), QColor(255, 192, 192));
    // Without autoFillBackground the band's Window colour would not be painted.
    QVERIFY(widget("Shape2")->autoFillBackground());
}

void TestFrmAbout::textsAreSetWhenShown()
{
    open();
    QCOMPARE(m_about->windowTitle(), u"About Coinwise"_s);
    QCOMPARE(label("lblTitle")->text(), u"Coinwise"_s);
    QCOMPARE(label("lblVersion")->text(), u"Freeware Version 2.0"_s);
    QVERIFY(!label("lblDisclaimer(0)")->text().isEmpty());
    QVERIFY(label("Label2")->text().contains(u"F9"_s));
}

void TestFrmAbout::blinkSequence()
{
    // One state of the badge: the colour of its text, the colour of its frame, and whether the
    // pink band is visible.
    struct Look {
        QColor text;
        QColor frame;
        bool band;
    };
    const Look design{kButtonText, kWindowText, true};
    const Look redText{kRed, kButtonText, false};
    const Look redFrame{kButtonText, kRed, true};

    open();
    // Each check comes before its blink(), so the first pass sees the state right after opening.
    // The next passes see redText and redFrame in turn, and the last blink() is not checked.
    for (const Look &expected : {design, redText, redFrame, redText, redFrame}) {
        QCOMPARE(textColour(label("lblAward")), expected.text);
        QCOMPARE(textColour(widget("Shape1")), expected.frame);
        QCOMPARE(widget("Shape2")->isVisible(), expected.band);
        m_about->blink();
    }
}

void TestFrmAbout::firstTickMakesBadgeRed()
{
    open();
    // A 500 ms interval means the first tick comes well within the QTRY macros' default timeout of
    // five seconds.
    QCOMPARE(timer("Timer2")->interval(), 500);
    QVERIFY(timer("Timer2")->isActive());

    // Waits for the timer's own tick instead of calling blink(), so this checks that a tick of
    // Timer2 makes the first step of the sequence.
    QTRY_COMPARE(textColour(label("lblAward")), kRed);
    QVERIFY(!widget("Shape2")->isVisible());
}

void TestFrmAbout::reopeningReloadsButKeepsAngle()
{
    open();
    m_about->blink();
    // The angle is set directly, so the checks below do not depend on how far Timer1 has turned
    // the logo.
    FlipIcon *logo = m_about->flipIcon();
    logo->setAngle(120);
    m_about->setWindowTitle(u"changed"_s);
    label("lblVersion")->setText(u"changed"_s);

    m_about->close();
    QVERIFY(!timer("Timer1")->isActive());
    QVERIFY(!timer("Timer2")->isActive());
    // Read after close(), once both timers have stopped, so the value cannot move before the
    // dialog is opened again.
    const double angleAtClose = logo->angle();

    // Opening again restores the texts, the badge's first colours and the band, and restarts
    // Timer1 at 100 ms. The logo's angle is not reset.
    open();
    QCOMPARE(m_about->windowTitle(), u"About Coinwise"_s);
    QCOMPARE(label("lblVersion")->text(), u"Freeware Version 2.0"_s);
    QCOMPARE(textColour(label("lblAward")), kButtonText);
    QCOMPARE(textColour(widget("Shape1")), kWindowText);
    QVERIFY(widget("Shape2")->isVisible());
    QCOMPARE(logo->angle(), angleAtClose);
    QVERIFY(timer("Timer1")->isActive());
    QCOMPARE(timer("Timer1")->interval(), 100);
}

void TestFrmAbout::closes_data()
{
    QTest::addColumn<int>("key");

    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Esc") << int(Qt::Key_Escape);
    // Zero means no key; this row clicks OK with the mouse instead.
    QTest::newRow("click on OK") << 0;
}

void TestFrmAbout::closes()
{
    QFETCH(int, key);

    open();
    // Key clicks go to QApplication::focusWidget(), which is inside the dialog only once the
    // dialog is the active window.
    QVERIFY(QTest::qWaitForWindowActive(m_about.get()));
    if (key)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    else
        QTest::mouseClick(child<QPushButton>(*m_about, u"cmdOK"_s), Qt::LeftButton);

    QVERIFY(!m_about->isVisible());
    // Whichever way the dialog closes, both timers must stop.
    QVERIFY(!timer("Timer1")->isActive());
    QVERIFY(!timer("Timer2")->isActive());
}

void TestFrmAbout::logoFaces()
{
    // Checked without opening the dialog, so both faces exist from construction. The front is 275
    // by 71, while the logo's place on screen is 254 by 58.
    const QImage front = m_about->flipIcon()->front().toImage();
    QCOMPARE(front.size(), QSize(275, 71));
    QCOMPARE(m_about->flipIcon()->back().toImage(), front.mirrored(true, false));
    // A symmetric front would make the mirror comparison above pass even if the back were an
    // unchanged copy; this excludes that.
    QVERIFY(front != front.mirrored(true, false));
}

QTEST_MAIN(TestFrmAbout)
#include "tst_frmabout.moc"
