// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/chart/ratechart.h"

#include <QDate>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <vector>

namespace coinwise {

namespace {

constexpr int kMargin = 6;
constexpr int kSwatchWidth = 18;
// Below this, a plot shows too little to be read.
constexpr int kSmallestPlotWidth = 60;
// Few days: each is drawn as a dot too, so that a line shows where its days are.
constexpr int kPixelsPerDotDay = 8;

// Told apart also by people with colour vision deficiency (Okabe and Ito),
// without the orange of the marked day.
const QColor kLineColours[] = {
    QColor(0, 114, 178),  QColor(213, 94, 0),   QColor(0, 158, 115), QColor(204, 121, 167),
    QColor(86, 180, 233), QColor(90, 90, 90),   QColor(140, 86, 75), QColor(128, 128, 0),
};
const QColor kMarkedDayColour(230, 159, 0);

// Colours repeat after the eight in the table: series 8 takes the first colour again, as 8 % 8 =
// 0.
QColor lineColour(std::size_t series)
{
    return kLineColours[series % std::size(kLineColours)];
}

// Day numbers count from 1970-01-01: day 0 is that date, day 31 is 1 February 1970.
QDate dateOf(int day)
{
    return QDate(1970, 1, 1).addDays(day);
}

} // namespace

// Everything a paint, a pointer move or a click needs, worked out again each time from the
// widget's size, its font and the data; nothing is cached between calls. The plot geometry and the
// marks are complete only when drawn is true.
struct RateChart::Layout {
    bool drawn = false; // axes and lines
    bool tooSmall = false;
    std::size_t daysWithRates = 0;
    std::vector<std::size_t> withoutRates; // series without a rate in the span

    struct LegendItem {
        QPoint at; // the top left of the line of text
        QString text;
        std::optional<std::size_t> series; // none for the axis title
    };
    std::vector<LegendItem> legend;

    QRect plot;
    double firstDay = 0;
    double pixelsPerDay = 1;
    bool logarithmic = false;
    double low = 0; // the axis's ends, in log10 on a logarithmic axis
    double high = 1;
    std::vector<Mark> dateMarks;
    std::vector<Mark> valueMarks;

    // y() puts low on the plot's bottom row and high on its top row: with the plot from row 40 to
    // 240 (height 201), low 0 and high 2, the value 1 lands on 240 - 0.5 * 200 = 140.
    double x(double day) const { return plot.left() + (day - firstDay) * pixelsPerDay; }
    double axisValue(double value) const { return logarithmic ? std::log10(value) : value; }
    double y(double value) const
    {
        return plot.bottom() - (axisValue(value) - low) / (high - low) * (plot.height() - 1);
    }
};

RateChart::RateChart(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("chtRates"));
    // Pointer moves arrive without a pressed button, which the hover line and box need.
    setMouseTracking(true);
    // Focus comes by tab and by click, so the arrow, Home and End keys reach keyPressEvent.
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent fills the whole widget with the base colour first, so Qt need not clear it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(tr("Rate chart"));
}

void RateChart::setSeries(RateSeriesSet series, const QStringList &names)
{
    m_series = std::move(series);
    m_names = names;
    // The span stays within the new days until it is set again.
    setSpan(m_span);
}

void RateChart::setSpan(DaySpan span)
{
    // Span indices are clamped to the number of days: with 15 days, {10, 20} becomes {10, 15} and
    // {20, 30} becomes the empty {15, 15}. The hover day is dropped, as it may no longer be among
    // the days shown.
    m_span = {std::min(span.begin, m_series.days.size()),
              std::min(span.end, m_series.days.size())};
    m_hoverDay.reset();
    update();
}

void RateChart::setLogarithmic(bool on)
{
    m_logarithmic = on;
    update();
}

void RateChart::setAxisTitle(const QString &title)
{
    m_axisTitle = title;
    update();
}

void RateChart::setMarkedDay(std::optional<int> day)
{
    m_markedDay = day;
    update();
}

void RateChart::setChosenDay(std::optional<int> day)
{
    m_chosenDay = day;
    update();
}

void RateChart::setMessage(const QString &text)
{
    m_message = text;
    update();
}

QSize RateChart::sizeHint() const
{
    return {640, 360};
}

QSize RateChart::minimumSizeHint() const
{
    return {160, 100};
}

// NaN stands for a day without a rate and shows as a dash; any other value shows with up to 7
// significant digits in the widget's locale.
QString RateChart::valueText(double value) const
{
    if (std::isnan(value))
        return QStringLiteral("\u2013");
    return locale().toString(value, 'g', 7);
}

RateChart::Layout RateChart::layout() const
{
    Layout layout;
    layout.logarithmic = m_logarithmic;
    // An undrawn layout, for which notices() gives the reason.
    if (!m_message.isEmpty() || m_span.empty())
        return layout;

    // What the span holds: the lowest and highest rate, the days with any.
    double lowest = std::numeric_limits<double>::infinity();
    double highest = -lowest;
    // One flag per series, set when it has any rate in the span; the series still false are listed
    // in withoutRates for the notice.
    std::vector<bool> hasRates(m_series.rates.size(), false);
    for (std::size_t d = m_span.begin; d < m_span.end; ++d) {
        bool anyRate = false;
        for (std::size_t s = 0; s < m_series.rates.size(); ++s) {
            const double value = m_series.rates[s][d];
            if (std::isnan(value))
                continue;
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
            hasRates[s] = true;
            anyRate = true;
        }
        layout.daysWithRates += anyRate ? 1 : 0;
    }
    for (std::size_t s = 0; s < hasRates.size(); ++s) {
        if (!hasRates[s])
            layout.withoutRates.push_back(s);
    }
    // Without any rate there is nothing to scale the axis by.
    if (layout.daysWithRates == 0)
        return layout;

    // The legend flows in rows above the plot: the axis title, then a
    // coloured line and the name of each currency.
    const QFontMetrics metrics = fontMetrics();
    const int line = metrics.height();
    QPoint at(kMargin, kMargin);
    // An item moves to a new row when it would pass the right edge, unless it already starts its
    // row, so an item wider than the widget stays on a row rather than leaving an empty one. A
    // currency item counts its swatch and a 4 px gap.
    const auto place = [&](const QString &text, std::optional<std::size_t> series) {
        const int itemWidth =
            (series ? kSwatchWidth + 4 : 0) + metrics.horizontalAdvance(text) + 2 * kMargin;
        if (at.x() > kMargin && at.x() + itemWidth > width() - kMargin)
            at = QPoint(kMargin, at.y() + line);
        layout.legend.push_back({at, text, series});
        at.rx() += itemWidth;
    };
    if (!m_axisTitle.isEmpty())
        place(m_axisTitle, std::nullopt);
    for (std::size_t s = 0; s < m_series.rates.size(); ++s)
        place(m_names.value(static_cast<qsizetype>(s)), s);
    // The plot starts half a line below the last legend row and ends a line and 2 px above the
    // bottom margin, where the date labels go.
    const int top = at.y() + line + kMargin + line / 2;
    const int bottom = height() - kMargin - line - 2;

    // The rate axis, padded so that no line runs along the frame.
    double low = layout.axisValue(lowest);
    double high = layout.axisValue(highest);
    // 5% of the range on each side; when every rate is the same, 1% of the value, at least 1e-9,
    // so high always exceeds low and y() never divides by zero. All rates 2.0 on a linear axis
    // give 1.98 to 2.02.
    const double pad = high > low ? (high - low) * 0.05
                                  : std::max(std::abs(high) * 0.01, 1e-9);
    const bool allPositive = low >= 0;
    low -= pad;
    high += pad;
    // Padding never takes a linear axis of non-negative rates below zero: rates 0.01 to 10 pad by
    // 0.4995, and the low end -0.4895 becomes 0.
    if (!m_logarithmic && allPositive)
        low = std::max(low, 0.0);
    layout.low = low;
    layout.high = high;
    // About one value mark for each two lines of plot height: 200 px with 16 px lines gives 6.
    const int valueCount = std::max(1, (bottom - top) / (2 * line));
    // The log ticks get the axis's ends back as rates, 10 to the power of the log10 ends.
    const std::vector<ValueTick> valueTicks =
        m_logarithmic ? logTicks(std::pow(10.0, low), std::pow(10.0, high), valueCount)
                      : linearTicks(low, high, valueCount);
    int labelWidth = 0;
    for (const ValueTick &tick : valueTicks) {
        // The exponent form only for the tiniest rates, which need more digits than fit.
        const QString label = tick.decimals <= 8
                                  ? locale().toString(tick.value, 'f', tick.decimals)
                                  : locale().toString(tick.value, 'g', 3);
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(label));
        layout.valueMarks.push_back({tick.value, label});
    }

    // The plot's left edge leaves room for the widest value label with a margin on each side.
    layout.plot = QRect(QPoint(kMargin + labelWidth + kMargin, top),
                        QPoint(width() - 1 - 2 * kMargin, bottom));
    // tooSmall leaves drawn false, so paintEvent shows only the notice.
    if (layout.plot.width() < kSmallestPlotWidth || layout.plot.height() < 2 * line) {
        layout.tooSmall = true;
        return layout;
    }
    // Until now each mark's position held its tick value; with the plot known it becomes a pixel
    // row.
    for (Mark &mark : layout.valueMarks)
        mark.at = layout.y(mark.at);

    // The time axis. A single day stands in the middle.
    const int firstDay = m_series.days[m_span.begin];
    const int lastDay = m_series.days[m_span.end - 1];
    const double spanDays = lastDay > firstDay ? lastDay - firstDay : 1.0;
    layout.firstDay = lastDay > firstDay ? firstDay : firstDay - 0.5;
    layout.pixelsPerDay = (layout.plot.width() - 1) / spanDays;
    const int sampleWidth =
        metrics.horizontalAdvance(locale().toString(dateOf(lastDay), QLocale::ShortFormat));
    // As many date marks as short dates of the last day fit, with two lines of space each: 600 px,
    // a 70 px date and 16 px lines give 600 / 102 = 5.
    const DateTicks dateTicks = coinwise::dateTicks(
        firstDay, lastDay, std::max(1, layout.plot.width() / (sampleWidth + 2 * line)));
    for (int day : dateTicks.days) {
        QString label;
        // The label's form follows the unit the ticks were spaced by.
        switch (dateTicks.unit) {
        case DateUnit::Day:
            label = locale().toString(dateOf(day), QLocale::ShortFormat);
            break;
        case DateUnit::Month:
            label = locale().toString(dateOf(day), QStringLiteral("MMM yyyy"));
            break;
        case DateUnit::Year:
            label = locale().toString(dateOf(day), QStringLiteral("yyyy"));
            break;
        }
        layout.dateMarks.push_back({layout.x(day), label});
    }
    layout.drawn = true;
    return layout;
}

// A message comes before all else; the next three causes leave the chart undrawn and are shown
// alone, while the day counts and series without rates are shown over a drawn chart.
QStringList RateChart::notices(const Layout &layout) const
{
    if (!m_message.isEmpty())
        return {m_message};
    if (layout.daysWithRates == 0)
        return {tr("No rates in this period.")};
    if (layout.tooSmall)
        return {tr("Too small for a chart: make the window larger.")};
    QStringList notices;
    if (layout.daysWithRates == 1)
        notices << tr("Only one day of rates in this period.");
    else if (layout.daysWithRates == 2)
        notices << tr("Only two days of rates in this period.");
    if (!layout.withoutRates.empty()) {
        QStringList names;
        for (std::size_t s : layout.withoutRates)
            names << m_names.value(static_cast<qsizetype>(s));
        //: %1 lists currency names.
        notices << tr("No rates in this period for: %1").arg(names.join(QStringLiteral(", ")));
    }
    return notices;
}

QString RateChart::notice() const
{
    return notices(layout()).join(QLatin1Char('\n'));
}

// Turns the pixel back into a day number, then takes the nearest day among those shown; a tie goes
// to the later day, so with days 10 and 12 a pointer at 11 gives 12, and a pointer past the last
// day gives the last.
std::optional<int> RateChart::dayAt(int x) const
{
    const Layout layout = this->layout();
    if (!layout.drawn)
        return std::nullopt;
    const double day = layout.firstDay + (x - layout.plot.left()) / layout.pixelsPerDay;
    const auto first = m_series.days.begin() + static_cast<std::ptrdiff_t>(m_span.begin);
    const auto last = m_series.days.begin() + static_cast<std::ptrdiff_t>(m_span.end);
    auto after = std::lower_bound(first, last, day);
    if (after == last || (after != first && day - *(after - 1) < *after - day))
        --after;
    return *after;
}

// Rounds down as drawDayLine and drawHover do, so a place given here matches the lines drawn.
std::optional<int> RateChart::xOf(int day) const
{
    const Layout layout = this->layout();
    if (!layout.drawn)
        return std::nullopt;
    return layout.plot.left()
           + static_cast<int>(std::floor((day - layout.firstDay) * layout.pixelsPerDay));
}

// The long date, then one line per currency when the day is among the series' days; any other day
// gives the date alone. The lower_bound search assumes the days are in ascending order.
QString RateChart::dayText(int day) const
{
    QStringList lines{locale().toString(dateOf(day), QLocale::LongFormat)};
    const auto found = std::lower_bound(m_series.days.begin(), m_series.days.end(), day);
    if (found == m_series.days.end() || *found != day)
        return lines.constFirst();
    const auto index = static_cast<std::size_t>(found - m_series.days.begin());
    for (std::size_t s = 0; s < m_series.rates.size(); ++s) {
        //: %1 is a currency's name, %2 its rate.
        lines << tr("%1: %2").arg(m_names.value(static_cast<qsizetype>(s)),
                                  valueText(m_series.rates[s][index]));
    }
    return lines.join(QLatin1Char('\n'));
}

// Date marks are only filled for a drawn layout, so no drawn check is needed here; value marks are
// filled before the size check, which is why valueLabels() makes one.
QStringList RateChart::dateLabels() const
{
    QStringList labels;
    for (const Mark &mark : layout().dateMarks)
        labels << mark.label;
    return labels;
}

QStringList RateChart::valueLabels() const
{
    QStringList labels;
    const Layout layout = this->layout();
    if (layout.drawn) {
        for (const Mark &mark : layout.valueMarks)
            labels << mark.label;
    }
    return labels;
}

void RateChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    painter.setPen(palette().text().color());
    const Layout layout = this->layout();
    if (!layout.drawn) {
        painter.drawText(rect().adjusted(kMargin, kMargin, -kMargin, -kMargin),
                         Qt::AlignCenter | Qt::TextWordWrap, notices(layout).join(QLatin1Char('\n')));
        return;
    }
    // Legend and axes first; inside the plot's clip the marked day lies under the lines and the
    // chosen day over them; notices and the hover box go on top, unclipped.
    drawLegend(painter, layout);
    drawAxes(painter, layout);
    painter.save();
    painter.setClipRect(layout.plot);
    if (m_markedDay)
        drawDayLine(painter, layout, *m_markedDay, kMarkedDayColour, tr("Rates in use"));
    drawSeries(painter, layout);
    if (m_chosenDay)
        drawDayLine(painter, layout, *m_chosenDay, palette().text().color(), QString());
    painter.restore();
    drawNotices(painter, layout);
    drawHover(painter, layout);
}

void RateChart::drawLegend(QPainter &painter, const Layout &layout) const
{
    const int line = painter.fontMetrics().height();
    for (const Layout::LegendItem &item : layout.legend) {
        // The text gets the widget's whole width; a currency's text is moved past its swatch and
        // gap.
        QRect text(item.at, QSize(width(), line));
        if (item.series) {
            painter.setPen(QPen(lineColour(*item.series), 2));
            const int middle = item.at.y() + line / 2;
            painter.drawLine(item.at.x(), middle, item.at.x() + kSwatchWidth, middle);
            text.translate(kSwatchWidth + 4, 0);
        }
        painter.setPen(palette().text().color());
        painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, item.text);
    }
}

void RateChart::drawAxes(QPainter &painter, const Layout &layout) const
{
    const QRect &plot = layout.plot;
    const int line = painter.fontMetrics().height();
    const QColor grid = palette().color(QPalette::Midlight);
    const QColor text = palette().text().color();
    for (const Mark &mark : layout.valueMarks) {
        const int y = static_cast<int>(std::lround(mark.at));
        painter.setPen(grid);
        painter.drawLine(plot.left(), y, plot.right(), y);
        painter.setPen(text);
        painter.drawText(QRect(kMargin, y - line / 2, plot.left() - 2 * kMargin, line),
                         Qt::AlignRight | Qt::AlignVCenter, mark.label);
    }
    for (const Mark &mark : layout.dateMarks) {
        const int x = static_cast<int>(std::lround(mark.at));
        painter.setPen(grid);
        painter.drawLine(x, plot.top(), x, plot.bottom());
        painter.setPen(text);
        // Centred under the mark, but kept within the widget.
        const int labelWidth = painter.fontMetrics().horizontalAdvance(mark.label);
        // The upper limit is kept at zero or more so clamp's bounds stay in order when a label is
        // wider than the widget. Width 500, a 60 px label at x 490 gives left 440.
        const int left = std::clamp(x - labelWidth / 2, 0, std::max(0, width() - labelWidth));
        painter.drawText(QRect(left, plot.bottom() + 2, labelWidth, line),
                         Qt::AlignCenter, mark.label);
    }
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(plot);
}

void RateChart::drawSeries(QPainter &painter, const Layout &layout) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    const std::span<const int> days(m_series.days.data() + m_span.begin, m_span.size());
    // Dots mark each day when every day has at least 8 px: 50 days in a 400 px plot get dots.
    const bool dots = static_cast<int>(m_span.size()) * kPixelsPerDotDay <= layout.plot.width();
    for (std::size_t s = 0; s < m_series.rates.size(); ++s) {
        const std::span<const double> rates(m_series.rates[s].data() + m_span.begin,
                                            m_span.size());
        // Each column holds the first, lowest, highest and last rate of its days, and is drawn as
        // a stroke through them in that order, so days sharing one pixel column keep their range.
        const std::vector<Column> columns =
            reduceToColumns(days, rates, layout.firstDay, layout.pixelsPerDay);
        const QColor colour = lineColour(s);
        painter.setPen(QPen(colour, 1));
        painter.setBrush(colour);

        // Each run of joined columns is one line; a run of one day is a dot.
        QPolygonF run;
        const auto flush = [&] {
            if (run.size() == 1)
                painter.drawEllipse(run.constFirst(), 2.0, 2.0);
            else if (run.size() > 1)
                painter.drawPolyline(run);
            run.clear();
        };
        for (const Column &column : columns) {
            // A column not joined to the one before ends the current line at a gap.
            if (!column.joined)
                flush();
            const double x = layout.plot.left() + column.x + 0.5;
            for (double value : {column.first, column.min, column.max, column.last}) {
                const QPointF point(x, layout.y(value));
                // Repeated points are left out, so a column of one flat value stays a single point
                // and is drawn as a dot.
                if (run.isEmpty() || run.constLast() != point)
                    run << point;
            }
            if (dots)
                painter.drawEllipse(QPointF(x, layout.y(column.first)), 2.0, 2.0);
        }
        flush();
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
}

void RateChart::drawDayLine(QPainter &painter, const Layout &layout, int day,
                            const QColor &colour, const QString &label) const
{
    // Days outside the plot, such as a marked day beyond the span, draw nothing.
    const int x = layout.plot.left()
                  + static_cast<int>(std::floor((day - layout.firstDay) * layout.pixelsPerDay));
    if (x < layout.plot.left() || x > layout.plot.right())
        return;
    painter.setPen(QPen(colour, label.isEmpty() ? 1 : 2));
    painter.drawLine(x, layout.plot.top(), x, layout.plot.bottom());
    if (label.isEmpty())
        return;
    // The label beside the line, on the side with room for it.
    const QFontMetrics metrics = painter.fontMetrics();
    const int labelWidth = metrics.horizontalAdvance(label);
    // The label goes right of the line when it fits inside the plot, otherwise left of it.
    const int left = x + 4 + labelWidth <= layout.plot.right() ? x + 4 : x - 4 - labelWidth;
    painter.drawText(QRect(left, layout.plot.top() + 2, labelWidth, metrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, label);
}

void RateChart::drawNotices(QPainter &painter, const Layout &layout) const
{
    const QString text = notices(layout).join(QLatin1Char('\n'));
    if (text.isEmpty())
        return;
    const QRect room = layout.plot.adjusted(kMargin, kMargin, -kMargin, -kMargin);
    QRect box = painter.fontMetrics().boundingRect(room, Qt::TextWordWrap, text);
    // The box is centred across the plot and stays at the top of it, where the wrapping put it.
    box.moveCenter(QPoint(room.center().x(), box.center().y()));
    painter.fillRect(box.adjusted(-4, -2, 4, 2), palette().toolTipBase());
    painter.setPen(palette().toolTipText().color());
    painter.drawText(box, Qt::AlignCenter | Qt::TextWordWrap, text);
}

void RateChart::drawHover(QPainter &painter, const Layout &layout) const
{
    if (!m_hoverDay)
        return;
    const int x = layout.plot.left()
                  + static_cast<int>(std::floor((*m_hoverDay - layout.firstDay) * layout.pixelsPerDay));
    painter.setPen(QPen(palette().text().color(), 1, Qt::DotLine));
    painter.drawLine(x, layout.plot.top(), x, layout.plot.bottom());

    // The box follows the pointer and stays within the widget.
    const QString text = dayText(*m_hoverDay);
    QRect box = painter.fontMetrics().boundingRect(QRect(0, 0, width(), height()), 0, text);
    box.adjust(-4, -2, 4, 2);
    // The box sits 12 px right of and below the pointer, flips left or above when it would pass
    // the widget's edge, and finally keeps its top left inside the widget.
    box.moveTopLeft(m_hoverAt + QPoint(12, 12));
    if (box.right() > width() - 1)
        box.moveRight(m_hoverAt.x() - 12);
    if (box.bottom() > height() - 1)
        box.moveBottom(m_hoverAt.y() - 12);
    box.moveTopLeft(QPoint(std::max(0, box.left()), std::max(0, box.top())));
    painter.fillRect(box, palette().toolTipBase());
    painter.setPen(palette().toolTipText().color());
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    painter.drawText(box.adjusted(4, 2, -4, -2), Qt::AlignLeft | Qt::AlignTop, text);
}

void RateChart::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    const Layout layout = this->layout();
    std::optional<int> day;
    if (layout.drawn && layout.plot.contains(at))
        day = dayAt(at.x());
    // Only a pointer that was off the days and still is returns early; over a day the repaint runs
    // even for the same day, so the box follows the pointer.
    if (day == m_hoverDay && !day)
        return;
    m_hoverDay = day;
    m_hoverAt = at;
    update();
}

void RateChart::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    if (m_hoverDay) {
        m_hoverDay.reset();
        update();
    }
}

void RateChart::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const Layout layout = this->layout();
    // A left click inside the plot chooses the nearest day shown; other buttons go to QWidget.
    if (layout.drawn && layout.plot.contains(event->position().toPoint()))
        choose(dayAt(event->position().toPoint().x()));
}

void RateChart::keyPressEvent(QKeyEvent *event)
{
    if (m_span.empty()) {
        QWidget::keyPressEvent(event);
        return;
    }
    const auto first = m_series.days.begin() + static_cast<std::ptrdiff_t>(m_span.begin);
    // last points at the last day shown, not past it.
    const auto last = m_series.days.begin() + static_cast<std::ptrdiff_t>(m_span.end) - 1;
    // The chosen day's place among the days shown; the newest when there is none.
    auto at = last;
    if (m_chosenDay)
        at = std::clamp(std::lower_bound(first, last, *m_chosenDay), first, last);
    switch (event->key()) {
    case Qt::Key_Left:
        // With days 5, 8 and 12 and day 10 chosen, at points to 12: Left moves to 8, as 12 >= 10,
        // while Right keeps 12, the next day after 10. Without a chosen day both keys choose the
        // newest day.
        if (m_chosenDay && at > first && *at >= *m_chosenDay)
            --at;
        break;
    case Qt::Key_Right:
        if (m_chosenDay && at < last && *at <= *m_chosenDay)
            ++at;
        break;
    case Qt::Key_Home:
        at = first;
        break;
    case Qt::Key_End:
        at = last;
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    choose(*at);
}

void RateChart::choose(std::optional<int> day)
{
    // An empty pick or the day already chosen changes nothing, so dayChosen is emitted only when
    // the chosen day changes.
    if (!day || day == m_chosenDay)
        return;
    setChosenDay(day);
    Q_EMIT dayChosen(*day);
}

} // namespace coinwise
