// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/flip/flipframe.h"

#include <QTest>

using namespace coinwise;

// Lets QTest data columns hold FlipFace and FlipFrame values.
Q_DECLARE_METATYPE(coinwise::FlipFace)
Q_DECLARE_METATYPE(coinwise::FlipFrame)

namespace {

// Where a squeezed face lands across the frame: its left column and its width in pixels.
struct Squeeze {
    int x;
    int width;
};

// Destination x and width of a 32 x 32 face for 0, 10, ... 90 degrees.
constexpr Squeeze kQuarterTurn[] = {{0, 32}, {0, 32},  {1, 30},  {2, 28},  {4, 25},
                                    {6, 21}, {8, 16}, {11, 11}, {13, 6}, {16, 0}};

// 180 - a, 180 + a and 360 - a draw like a.
Squeeze squeezeOf(int angle)
{
    // Folds the angle into 0 to 90 for the table. For example, 300 becomes 60 and gives {8, 16},
    // and 200 becomes 20 and gives {1, 30}. Angles must be multiples of 10 from 0 to 359, since
    // mirrored / 10 picks one of the 10 entries; 270 folds to 90, entry 9.
    int mirrored = angle;
    if (angle > 270)
        mirrored = 360 - angle;
    else if (angle > 180)
        mirrored = angle - 180;
    else if (angle > 90)
        mirrored = 180 - angle;
    return kQuarterTurn[mirrored / 10];
}

FlipFrame frame(FlipFace face, int x, int width, int height, int sourceWidth, int sourceHeight)
{
    FlipFrame f;
    f.face = face;
    f.x = x;
    f.width = width;
    f.height = height;
    f.sourceWidth = sourceWidth;
    f.sourceHeight = sourceHeight;
    return f;
}

} // namespace

namespace coinwise {
// Found by QCOMPARE through argument-dependent lookup.
char *toString(const FlipFrame &f)
{
    // QTest takes ownership of the returned string and frees it with delete[], which is why it
    // goes through qstrdup.
    return qstrdup(QStringLiteral("{%1 x=%2 width=%3 height=%4 from %5x%6}")
                       .arg(f.face == FlipFace::Front ? QStringLiteral("front")
                                                      : QStringLiteral("back"))
                       .arg(f.x)
                       .arg(f.width)
                       .arg(f.height)
                       .arg(f.sourceWidth)
                       .arg(f.sourceHeight)
                       .toUtf8()
                       .constData());
}
} // namespace coinwise

class TestFlipFrame : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void iconFrames_data();
    void iconFrames();
    void logoFrames_data();
    void logoFrames();
    void wholePixels_data();
    void wholePixels();
    void fullTurn();
    void nextAngle_data();
    void nextAngle();
};

void TestFlipFrame::iconFrames_data()
{
    QTest::addColumn<int>("angle");
    QTest::addColumn<FlipFace>("face");

    // 36 rows: the front for 0 to 90 and 280 to 350, the back for 100 to 270, so the edge-on 90 is
    // still front and 270 is back.
    for (int angle = 0; angle < 360; angle += 10) {
        const bool front = angle <= 90 || angle >= 280;
        QTest::addRow("%d degrees", angle) << angle << (front ? FlipFace::Front : FlipFace::Back);
    }
}

void TestFlipFrame::iconFrames()
{
    QFETCH(int, angle);
    QFETCH(FlipFace, face);

    const Squeeze squeeze = squeezeOf(angle);
    // 480 twips at 15 twips a pixel gives a 32 x 32 face. The height stays 32 at every angle, and
    // only x and width follow the table.
    QCOMPARE(flipFrame(angle, 480, 480, 15, 15),
             frame(face, squeeze.x, squeeze.width, 32, 32, 32));
}

void TestFlipFrame::logoFrames_data()
{
    QTest::addColumn<int>("angle");
    QTest::addColumn<FlipFrame>("expected");

    const FlipFace front = FlipFace::Front;
    const FlipFace back = FlipFace::Back;
    // 4125 / 15 = 275 pixels wide and 1065 / 15 = 71 high.
    QTest::newRow("0: full width") << 0 << frame(front, 0, 275, 71, 275, 71);
    // 275 x cos 30 is about 238.2, so the width is 238; the x of 18 is about half of the 36.8 left
    // over.
    QTest::newRow("30") << 30 << frame(front, 18, 238, 71, 275, 71);
    // The constant just below pi puts 60 and 240 a hair above a half, 120
    // and 300 a hair below.
    QTest::newRow("60: just over half") << 60 << frame(front, 69, 138, 71, 275, 71);
    QTest::newRow("120: just under half") << 120 << frame(back, 69, 137, 71, 275, 71);
    QTest::newRow("240: just over half") << 240 << frame(back, 69, 138, 71, 275, 71);
    QTest::newRow("300: just under half") << 300 << frame(front, 69, 137, 71, 275, 71);
    QTest::newRow("90: edge on, x a hair below 137.5") << 90 << frame(front, 137, 0, 71, 275, 71);
    QTest::newRow("180: back at full width") << 180 << frame(back, 0, 275, 71, 275, 71);
    QTest::newRow("270: edge on, back") << 270 << frame(back, 137, 0, 71, 275, 71);
    // 275 x cos 10 is about 270.8, so the width is 271 and x is 2.
    QTest::newRow("350") << 350 << frame(front, 2, 271, 71, 275, 71);
}

void TestFlipFrame::logoFrames()
{
    QFETCH(int, angle);
    QFETCH(FlipFrame, expected);

    QCOMPARE(flipFrame(angle, 4125, 1065, 15, 15), expected);
}

void TestFlipFrame::wholePixels_data()
{
    QTest::addColumn<int>("widthTwips");
    QTest::addColumn<int>("heightTwips");
    QTest::addColumn<double>("twipsPerPixelX");
    QTest::addColumn<double>("twipsPerPixelY");
    QTest::addColumn<FlipFrame>("expected");

    const FlipFace front = FlipFace::Front;
    // 25 / 10 = 2.5 rounds to 2 and 35 / 10 = 3.5 rounds to 4, that is, to the even neighbour.
    QTest::newRow("halves go to the even neighbour: 2.5 down, 3.5 up")
        << 25 << 35 << 10.0 << 10.0 << frame(front, 0, 2, 4, 2, 4);
    QTest::newRow("halves go to the even neighbour: 1.5 up, 4.5 down")
        << 15 << 45 << 10.0 << 10.0 << frame(front, 0, 2, 4, 2, 4);
    // 480 / 12 = 40 across and 480 / 15 = 32 down.
    QTest::newRow("across and down use their own twips per pixel")
        << 480 << 480 << 12.0 << 15.0 << frame(front, 0, 40, 32, 40, 32);
}

void TestFlipFrame::wholePixels()
{
    QFETCH(int, widthTwips);
    QFETCH(int, heightTwips);
    QFETCH(double, twipsPerPixelX);
    QFETCH(double, twipsPerPixelY);
    QFETCH(FlipFrame, expected);

    QCOMPARE(flipFrame(0, widthTwips, heightTwips, twipsPerPixelX, twipsPerPixelY), expected);
}

void TestFlipFrame::fullTurn()
{
    double angle = 0;
    // 35 steps of 10 reach 350, each step matching 10 times its number; the 36th step comes back
    // to 0.
    for (int frameNumber = 1; frameNumber < 36; ++frameNumber) {
        angle = nextFlipAngle(angle);
        QCOMPARE(angle, 10.0 * frameNumber);
    }
    QCOMPARE(nextFlipAngle(angle), 0.0);
}

void TestFlipFrame::nextAngle_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("next");

    // Each case adds 10, rounds halves to even and wraps into 0 to 359. For example, 12.3 gives
    // 22.3, which rounds to 22; 5.5 gives 15.5, which rounds to 16; 7210 gives 7220, which wraps
    // to 20.
    QTest::newRow("350 wraps to 0") << 350.0 << 0.0;
    QTest::newRow("past a full turn wraps") << 355.0 << 5.0;
    QTest::newRow("a fraction goes to the nearest whole number") << 12.3 << 22.0;
    QTest::newRow("a half goes to the even number below") << 4.5 << 14.0;
    QTest::newRow("a half goes to the even number above") << 5.5 << 16.0;
    QTest::newRow("many turns come back below 360") << 7210.0 << 20.0;
}

void TestFlipFrame::nextAngle()
{
    QFETCH(double, angle);
    QFETCH(double, next);

    QCOMPARE(nextFlipAngle(angle), next);
}

// Only plain functions are tested here, so no application object is made.
QTEST_APPLESS_MAIN(TestFlipFrame)
#include "tst_flipframe.moc"
