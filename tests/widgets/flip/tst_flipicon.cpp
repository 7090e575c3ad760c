// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/flip/flipicon.h"

#include <QPainter>
#include <QTest>
#include <QTimer>

using namespace coinwise;

namespace {

// A window colour that no face uses, so that uncovered pixels stand out.
const QColor kWindow(250, 248, 230);

const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kGreen(0, 160, 0);
const QColor kYellow(255, 255, 0);

// A face whose left half has one colour and right half another, so that a
// squeeze shows as a narrower run of each and a mirror as swapped runs.
QPixmap twoColourFace(QSize size, const QColor &left, const QColor &right)
{
    // The whole face is filled with the right colour, then the left half is painted over it. For
    // an odd width the left gets the smaller half: 275 gives 137 red and 138 blue.
    QImage image(size, QImage::Format_ARGB32);
    image.fill(right);
    QPainter(&image).fillRect(0, 0, size.width() / 2, size.height(), left);
    return QPixmap::fromImage(image);
}

// Only exact colours match; a blended or smoothed pixel becomes "?" and makes the row comparison
// fail.
QChar letterOf(QRgb pixel)
{
    const QColor colour(pixel);
    if (colour == kWindow)
        return u'.';
    if (colour == kRed)
        return u'R';
    if (colour == kBlue)
        return u'B';
    if (colour == kGreen)
        return u'G';
    if (colour == kYellow)
        return u'Y';
    return u'?';
}

// One letter a column: R, B, G, Y for the face colours, '.' for the window.
QString row(const QImage &image, int y)
{
    QString letters;
    for (int x = 0; x < image.width(); ++x)
        letters += letterOf(image.pixel(x, y));
    return letters;
}

// Builds an expected row, for example 16 "R" then 16 "B" for the front at full width.
QString runs(std::initializer_list<std::pair<char, int>> parts)
{
    QString letters;
    for (const auto &[letter, count] : parts)
        letters += QString(count, QLatin1Char(letter));
    return letters;
}

} // namespace

class TestFlipIcon : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each test gets a fresh icon with a 32 x 32 buffer and display, so no angle or face carries
    // over; cleanup destroys it before the next test.
    void init();
    void cleanup();

    void frame_data();
    void frame();
    void transparentPartsShowWindowColour();
    void newFaceShowsFromNextFrame();
    void turnRepeatsAfter36Frames();
    void logoIsCroppedToBufferAndDisplay();
    void timerDrivesFrames();

private:
    std::unique_ptr<FlipIcon> makeIcon(QSize buffer, QSize display);

    std::unique_ptr<FlipIcon> m_icon;
};

std::unique_ptr<FlipIcon> TestFlipIcon::makeIcon(QSize buffer, QSize display)
{
    // The name passed here is the objectName that timerDrivesFrames looks up on the icon's QTimer
    // child.
    auto icon = std::make_unique<FlipIcon>(QStringLiteral("Timer1"), buffer, display);
    QPalette palette = icon->palette();
    // Pixels no face covers show this Base colour, which rows read as ".".
    palette.setColor(QPalette::Base, kWindow);
    icon->setPalette(palette);
    return icon;
}

void TestFlipIcon::init()
{
    m_icon = makeIcon(QSize(32, 32), QSize(32, 32));
    m_icon->setFront(twoColourFace(QSize(32, 32), kRed, kBlue));
    m_icon->setBack(twoColourFace(QSize(32, 32), kGreen, kYellow));
}

void TestFlipIcon::cleanup()
{
    m_icon.reset();
}

void TestFlipIcon::frame_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<QString>("expected");

    QTest::newRow("0: front at full width") << 0.0 << runs({{'R', 16}, {'B', 16}});
    // At 60 degrees the face is 16 wide from x 8, which is entry 6 of the frame table.
    QTest::newRow("60: front squeezed to x 8..23")
        << 60.0 << runs({{'.', 8}, {'R', 8}, {'B', 8}, {'.', 8}});
    QTest::newRow("90: edge on, window colour only") << 90.0 << runs({{'.', 32}});
    QTest::newRow("120: back squeezed, not mirrored")
        << 120.0 << runs({{'.', 8}, {'G', 8}, {'Y', 8}, {'.', 8}});
    QTest::newRow("180: back at full width, not mirrored") << 180.0 << runs({{'G', 16}, {'Y', 16}});
    QTest::newRow("270: edge on, window colour only") << 270.0 << runs({{'.', 32}});
    QTest::newRow("300: front again") << 300.0 << runs({{'.', 8}, {'R', 8}, {'B', 8}, {'.', 8}});
}

void TestFlipIcon::frame()
{
    QFETCH(double, angle);
    QFETCH(QString, expected);

    m_icon->setAngle(angle);
    // step draws the frame for the current angle, then advances the angle by 10.
    m_icon->step();

    // The face keeps its full height: every row looks the same.
    for (int y = 0; y < 32; ++y)
        QCOMPARE(row(m_icon->buffer(), y), expected);
    QCOMPARE(m_icon->angle(), angle + 10);
}

void TestFlipIcon::transparentPartsShowWindowColour()
{
    QImage clear(32, 32, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    m_icon->setFront(QPixmap::fromImage(clear));

    // A fully transparent face lets the window colour show in every column.
    m_icon->step();

    QCOMPARE(row(m_icon->buffer(), 16), runs({{'.', 32}}));
}

void TestFlipIcon::newFaceShowsFromNextFrame()
{
    m_icon->step();
    // A face set after a step leaves the buffer as drawn until the next step.
    m_icon->setFront(twoColourFace(QSize(32, 32), kYellow, kGreen));
    QCOMPARE(row(m_icon->buffer(), 0), runs({{'R', 16}, {'B', 16}}));

    // Resets the angle, which the first step moved on to 10.
    m_icon->setAngle(0);
    m_icon->step();
    QCOMPARE(row(m_icon->buffer(), 0), runs({{'Y', 16}, {'G', 16}}));
}

void TestFlipIcon::turnRepeatsAfter36Frames()
{
    m_icon->setAngle(20);
    m_icon->step();
    // Copied, so that the comparison uses an image kept apart from later steps.
    const QImage first = m_icon->buffer().copy();

    // One step plus 35 more: 20 + 360 wraps back to 20, so the next step draws the same angle
    // again.
    for (int frame = 1; frame < 36; ++frame)
        m_icon->step();
    QCOMPARE(m_icon->angle(), 20.0);

    m_icon->step();
    QCOMPARE(m_icon->buffer(), first);
}

void TestFlipIcon::logoIsCroppedToBufferAndDisplay()
{
    // A 275 x 71 face whose rows below the buffer's 58 are green.
    QImage face = twoColourFace(QSize(275, 71), kRed, kBlue).toImage();
    // Rows 58 to 70 turn green; none of them may reach the 58-row buffer.
    QPainter(&face).fillRect(0, 58, 275, 13, kGreen);
    auto icon = makeIcon(QSize(279, 58), QSize(254, 58));
    icon->setFront(QPixmap::fromImage(face));

    icon->step();

    QCOMPARE(icon->buffer().size(), QSize(279, 58));
    // 137 red and 138 blue fill the face's 275 columns, and the buffer's last 4 columns show the
    // window colour.
    const QString expected = runs({{'R', 137}, {'B', 138}, {'.', 4}});
    QCOMPARE(row(icon->buffer(), 0), expected);
    QCOMPARE(row(icon->buffer(), 57), expected);

    QCOMPARE(icon->size(), QSize(254, 58));
    // The widget shows only the buffer's left 254 columns. The grab is converted so that it can be
    // compared with the buffer pixel by pixel.
    const QImage shown = icon->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown, icon->buffer().copy(0, 0, 254, 58));
}

void TestFlipIcon::timerDrivesFrames()
{
    auto *timer = m_icon->findChild<QTimer *>(QStringLiteral("Timer1"));
    QVERIFY(timer);
    // One frame every 100 ms, and the timer is idle until start.
    QCOMPARE(timer->interval(), 100);
    QVERIFY(!timer->isActive());

    m_icon->start();
    // Waits for at least one timer tick to turn the icon.
    QTRY_VERIFY(m_icon->angle() > 0);
    QVERIFY(row(m_icon->buffer(), 0).contains(u'R'));

    m_icon->stop();
    QVERIFY(!timer->isActive());
}

QTEST_MAIN(TestFlipIcon)
#include "tst_flipicon.moc"
