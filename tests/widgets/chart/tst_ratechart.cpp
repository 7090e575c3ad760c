// SPDX-License-Identifier: GPL-3.0-or-later
// The chart widget on its own: what it says and draws for too little data or
// room, gaps drawn as gaps, the logarithmic axis, hovering and choosing days.
#include "widgets/chart/ratechart.h"

#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <limits>

using namespace coinwise;
using namespace Qt::StringLiterals;

namespace {

// A day held without a rate for a series: seriesOf turns each "-" into this NaN, and the gap tests
// expect the chart to leave it undrawn rather than plot it.
constexpr double kGap = std::numeric_limits<double>::quiet_NaN();

// "1 2 - 4|- - - -": a series each, "-" for a gap.
RateSeriesSet seriesOf(const QString &days, const QString &rates)
{
    RateSeriesSet series;
    // Days are space-separated day numbers; skipping empty parts makes an empty string give no
    // days at all.
    for (const QString &day : days.split(u' ', Qt::SkipEmptyParts))
        series.days.push_back(day.toInt());
    // Each "|"-separated part is one series, so "1 2|3 4" gives two series of two values, and "|"
    // alone gives no series at all.
    for (const QString &line : rates.split(u'|', Qt::SkipEmptyParts)) {
        std::vector<double> values;
        for (const QString &value : line.split(u' ', Qt::SkipEmptyParts))
            values.push_back(value == u"-"_s ? kGap : value.toDouble());
        series.rates.push_back(values);
    }
    return series;
}

// Working days from Monday 30 November to Friday 11 December 2026.
const QString kTwoWeeks = u"20787 20788 20789 20790 20791 20794 20795 20796 20797 20798"_s;

void show(RateChart &chart, const QString &days, const QString &rates, const QStringList &names,
          QSize size = {400, 300})
{
    // US English, so that dates and numbers come out as the expected "12/11/26", "December 11,
    // 2026" and "10,000".
    chart.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    chart.setSeries(seriesOf(days, rates), names);
    // The span {0, count} covers every held day. It is taken after setSeries, so the count is that
    // of the days just given.
    chart.setSpan({0, chart.series().days.size()});
    chart.resize(size);
    chart.show();
}

// The first line's blue, also where antialiasing lightens it.
bool isFirstLine(const QColor &colour)
{
    // Accepts blues well clear of red, such as (40, 90, 200). A grey such as (180, 180, 180) fails
    // on both red and the margin, so background and grid are not counted.
    return colour.blue() > 120 && colour.red() < 140 && colour.blue() - colour.red() > 60;
}

// Pixels of the first line in the columns from x to last, below the legend.
int linePixels(const QImage &picture, int x, int last)
{
    // Columns x to last are both counted. A range with x past last counts 0, so a check that
    // expects 0 would pass on it without testing anything.
    int count = 0;
    for (; x <= last; ++x) {
        // Rows above 40 are skipped so that anything the legend draws in the line's colour is not
        // counted.
        for (int y = 40; y < picture.height(); ++y)
            count += isFirstLine(picture.pixelColor(x, y)) ? 1 : 0;
    }
    return count;
}

} // namespace

class TestRateChart : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void saysWhatItCannotDraw_data();
    void saysWhatItCannotDraw();
    void aSingleDayIsADotInTheMiddle();
    void gapsAreGapsButDaysNotHeldAreNot();
    void logarithmicAxisForVeryDifferentRates();
    void hoverShowsTheDayAndItsRates();
    void daysAreChosenByMouseAndKeyboard();
};

// Each row gives the held days, the series, the widget size, the expected notice, and whether a
// chart is drawn: value labels, an x for 20798 and a day chosen by a click.
void TestRateChart::saysWhatItCannotDraw_data()
{
    QTest::addColumn<QString>("days");
    QTest::addColumn<QString>("rates");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<bool>("drawn");

    const QSize normal(400, 300);
    // No days and, since "|" splits to nothing, no series either.
    QTest::newRow("nothing held") << QString() << u"|"_s << normal
                                  << u"No rates in this period."_s << false;
    QTest::newRow("one day") << u"20798"_s << u"1.07|90"_s << normal
                             << u"Only one day of rates in this period."_s << true;
    QTest::newRow("two days") << u"20797 20798"_s << u"1.07 1.08|90 91"_s << normal
                              << u"Only two days of rates in this period."_s << true;
    // The second series is all gaps, yet the first still draws; the notice names the missing
    // currency by the second name that saysWhatItCannotDraw passes.
    QTest::newRow("one currency never published")
        << kTwoWeeks << u"1 2 3 4 5 6 7 8 9 10|- - - - - - - - - -"_s << normal
        << u"No rates in this period for: Iceland Krona"_s << true;
    // Gaps in every series count as nothing to draw, with the same notice as no days at all.
    QTest::newRow("none published")
        << u"20797 20798"_s << u"- -|- -"_s << normal << u"No rates in this period."_s << false;
    QTest::newRow("200 x 100 stays readable")
        << kTwoWeeks << u"1 2 3 4 5 6 7 8 9 10|5 5 5 5 5 5 5 5 5 5"_s << QSize(200, 100)
        << QString() << true;
    QTest::newRow("120 x 60 is too small")
        << kTwoWeeks << u"1 2 3 4 5 6 7 8 9 10|5 5 5 5 5 5 5 5 5 5"_s << QSize(120, 60)
        << u"Too small for a chart: make the window larger."_s << false;
    QTest::newRow("1 x 1") << kTwoWeeks << u"1 2 3 4 5 6 7 8 9 10|5 5 5 5 5 5 5 5 5 5"_s
                           << QSize(1, 1) << u"Too small for a chart: make the window larger."_s
                           << false;
}

void TestRateChart::saysWhatItCannotDraw()
{
    QFETCH(QString, days);
    QFETCH(QString, rates);
    QFETCH(QSize, size);
    QFETCH(QString, notice);
    QFETCH(bool, drawn);

    RateChart chart;
    // One name for each series; with a single series the second name is simply left over.
    show(chart, days, rates, {u"US Dollar"_s, u"Iceland Krona"_s}, size);
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    QCOMPARE(chart.notice(), notice);
    QCOMPARE(!chart.valueLabels().isEmpty(), drawn);
    QCOMPARE(chart.xOf(20798).has_value(), drawn);
    // Painting never fails, whatever it has to say.
    QCOMPARE(chart.grab().size(), size);
    // A click in the middle chooses a day only when a chart is drawn; otherwise chosenDay stays
    // empty.
    QTest::mouseMove(&chart, QPoint(size.width() / 2, size.height() / 2));
    QTest::mouseClick(&chart, Qt::LeftButton, {}, QPoint(size.width() / 2, size.height() / 2));
    QCOMPARE(chart.chosenDay().has_value(), drawn);
}

void TestRateChart::aSingleDayIsADotInTheMiddle()
{
    RateChart chart;
    show(chart, u"20798"_s, u"1.07"_s, {u"US Dollar"_s});
    const QImage picture = chart.grab().toImage();
    const int x = *chart.xOf(20798);
    // One held day is placed within 40 pixels of the centre.
    QVERIFY(std::abs(x - chart.width() / 2) < 40);
    QVERIFY(linePixels(picture, x - 2, x + 2) > 0);
    // Nothing of the line from the left edge up to 4 pixels before the day, so the day is a dot,
    // not a line run in from the edge.
    QCOMPARE(linePixels(picture, 0, x - 4), 0);
    QCOMPARE(chart.dateLabels(), QStringList{u"12/11/26"_s});
}

// Three weeks held, Monday to Friday each: the pound has every day of the
// first and the third week, and of the second only Wednesday.
void TestRateChart::gapsAreGapsButDaysNotHeldAreNot()
{
    RateChart chart;
    // Thirteen days: rates at indices 0 to 4, 7 and 10 to 12. So 20794, 20795, 20797 and 20798 are
    // gaps, and Wednesday 20796 (rate 8) stands alone.
    show(chart, kTwoWeeks + u" 20801 20802 20803"_s,
         u"1 2 3 4 5 - - 8 - - 11 12 13"_s, {u"British Pound"_s}, {600, 300});
    QCOMPARE(chart.notice(), QString());
    const QImage picture = chart.grab().toImage();
    // Dereferencing is sound here because each day passed is held.
    const auto x = [&](int day) { return *chart.xOf(day); };
    // Both days are published, so a line joins them; the 3-pixel margins keep their own dots out
    // of the count.
    QVERIFY(linePixels(picture, x(20788) + 3, x(20789) - 3) > 0); // Tuesday to Wednesday
    // The days held without a rate are gaps, not lines, on either side of
    // the lone Wednesday, which is a dot.
    QCOMPARE(linePixels(picture, x(20791) + 4, x(20796) - 4), 0);
    QVERIFY(linePixels(picture, x(20796) - 2, x(20796) + 2) > 0);
    QCOMPARE(linePixels(picture, x(20796) + 4, x(20801) - 4), 0);

    // With every day published, the week-ends, which the history does not
    // hold, are joined over.

    chart.setSeries(seriesOf(kTwoWeeks + u" 20801 20802 20803"_s,
                             u"1 2 3 4 5 6 7 8 9 10 11 12 13"_s),
                    {u"British Pound"_s});
    chart.setSpan({0, 13});
    const QImage joined = chart.grab().toImage();
    // Friday 20791 to Monday 20794 crosses 20792 and 20793, which are not held and so do not break
    // the line.
    QVERIFY(linePixels(joined, x(20791) + 3, x(20794) - 3) > 0);
    QVERIFY(linePixels(joined, x(20798) + 3, x(20801) - 3) > 0);
}

void TestRateChart::logarithmicAxisForVeryDifferentRates()
{
    RateChart chart;
    show(chart, kTwoWeeks, u"0.000001 0.000001 0.000001 0.000001 0.000001 0.000001 0.000001 "
                           "0.000001 0.000001 0.000001|30000 30000 30000 30000 30000 30000 30000 "
                           "30000 30000 30000"_s,
         {u"Tiny"_s, u"Huge"_s}, {400, 400});
    // On the linear axis 0.000001 is lost against 30000, and the lowest label is 0.
    QVERIFY(!chart.valueLabels().contains(u"0.000001"_s));
    QCOMPARE(chart.valueLabels().constFirst(), u"0"_s);

    chart.setLogarithmic(true);
    const QStringList labels = chart.valueLabels();
    // On failure, VERIFY2 prints every label, joined by " | ".
    QVERIFY2(labels.contains(u"0.000001"_s) && labels.contains(u"10,000"_s),
             qPrintable(labels.join(u" | "_s)));
    QCOMPARE(chart.notice(), QString());
    QCOMPARE(chart.grab().size(), QSize(400, 400));
}

void TestRateChart::hoverShowsTheDayAndItsRates()
{
    RateChart chart;
    show(chart, kTwoWeeks, u"1 2 3 4 5 6 7 8 9 1.0705|- - - - - - - - - -"_s,
         {u"US Dollar"_s, u"Iceland Krona"_s});
    // The Icelandic series is all gaps, so its rate shows as an en dash; 1.0705 keeps the digits
    // it was given.
    QCOMPARE(chart.dayText(20798), u"Friday, December 11, 2026\nUS Dollar: 1.0705\nIceland Krona: \u2013"_s);
    // A day not held has a date and nothing else.
    QCOMPARE(chart.dayText(20799), u"Saturday, December 12, 2026"_s);

    const QImage before = chart.grab().toImage();
    const QPoint at(*chart.xOf(20791), chart.height() / 2);
    QTest::mouseMove(&chart, at);
    // An explicit move event, sent as well as QTest::mouseMove, makes sure the chart receives a
    // move with no button held.
    QMouseEvent move(QEvent::MouseMove, at, chart.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&chart, &move);
    const QImage hovered = chart.grab().toImage();
    // 16 pixels right of and below the pointer, the tooltip base colour shows only once the
    // pointer hovers, so the day's box is drawn there.
    QCOMPARE(hovered.pixelColor(at + QPoint(16, 16)), chart.palette().toolTipBase().color());
    QVERIFY(before.pixelColor(at + QPoint(16, 16)) != chart.palette().toolTipBase().color());
    // Hovering shows a day without choosing it.
    QCOMPARE(chart.chosenDay(), std::nullopt);
}

void TestRateChart::daysAreChosenByMouseAndKeyboard()
{
    RateChart chart;
    show(chart, kTwoWeeks, u"1 2 3 4 5 6 7 8 9 10"_s, {u"US Dollar"_s});
    // Counts each dayChosen emission, checked against 7 at the end.
    QSignalSpy chosen(&chart, &RateChart::dayChosen);
    const int middle = chart.height() / 2;

    // Saturday is nearer Friday, Sunday nearer Monday.
    QTest::mouseClick(&chart, Qt::LeftButton, {}, QPoint(*chart.xOf(20792), middle));
    QCOMPARE(chart.chosenDay(), 20791);
    QTest::mouseClick(&chart, Qt::LeftButton, {}, QPoint(*chart.xOf(20793), middle));
    // xOf also gives places for days not held, such as Sunday 20793, and a click there chooses the
    // nearest held day.
    QCOMPARE(chart.chosenDay(), 20794);
    // A right click chooses nothing.
    QTest::mouseClick(&chart, Qt::RightButton, {}, QPoint(*chart.xOf(20787), middle));
    QCOMPARE(chart.chosenDay(), 20794);

    // The keys step between held days, so Left from Monday 20794 lands on Friday 20791.
    QTest::keyClick(&chart, Qt::Key_Left);
    QCOMPARE(chart.chosenDay(), 20791);
    QTest::keyClick(&chart, Qt::Key_Right);
    QTest::keyClick(&chart, Qt::Key_Right);
    QCOMPARE(chart.chosenDay(), 20795);
    QTest::keyClick(&chart, Qt::Key_Home);
    QCOMPARE(chart.chosenDay(), 20787);
    QTest::keyClick(&chart, Qt::Key_Left); // stays on the first
    QTest::keyClick(&chart, Qt::Key_End);
    QCOMPARE(chart.chosenDay(), 20798);
    // Seven emissions: two left clicks, then Left, Right, Right, Home and End. The right click and
    // the Left on the first day emit nothing.
    QCOMPARE(chosen.size(), 7);
    QCOMPARE(chosen.last().constFirst().toInt(), 20798);
}

QTEST_MAIN(TestRateChart)
#include "tst_ratechart.moc"
