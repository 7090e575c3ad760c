// SPDX-License-Identifier: GPL-3.0-or-later
// A line chart of rates over time, drawn with QPainter: a line a currency
// with gaps where it has no rate, axes in the widget's locale, linear or
// logarithmic, the day of the rates in use marked, a day chosen by a click
// or the arrow keys, and the rates of the day under the pointer.
#pragma once

#include "core/chartscale.h"
#include "core/rateseries.h"

#include <QStringList>
#include <QWidget>

#include <optional>

namespace coinwise {

class RateChart : public QWidget
{
    Q_OBJECT

public:
    explicit RateChart(QWidget *parent = nullptr);

    // The rates and their currencies' names, in the same order.
    void setSeries(RateSeriesSet series, const QStringList &names);
    const RateSeriesSet &series() const { return m_series; }
    // Which of the series' days are shown.
    void setSpan(DaySpan span);
    DaySpan span() const { return m_span; }
    void setLogarithmic(bool on);
    // Shown before the currencies' names, such as "Units per Euro".
    void setAxisTitle(const QString &title);
    // The day of the rates in use; none for rates that are not the bank's.
    void setMarkedDay(std::optional<int> day);
    std::optional<int> markedDay() const { return m_markedDay; }
    void setChosenDay(std::optional<int> day);
    std::optional<int> chosenDay() const { return m_chosenDay; }
    // Shown in place of the chart, such as while the history is read; empty
    // for the chart.
    void setMessage(const QString &text);

    // What the chart says in words in place of or beside its lines: the
    // message, too little room, no rates, too few days.
    QString notice() const;
    // The day held in the span nearest to x, while a chart is drawn.
    std::optional<int> dayAt(int x) const;
    // Where a day is drawn, while a chart is drawn.
    std::optional<int> xOf(int day) const;
    // The date and each currency's rate of the day, a line each.
    QString dayText(int day) const;
    // The labels of the time axis and of the rate axis, as drawn.
    QStringList dateLabels() const;
    QStringList valueLabels() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    // The user chose a day held, with the mouse or the keyboard.
    void dayChosen(int day);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    struct Layout;
    struct Mark {
        double at = 0; // pixels
        QString label;
    };

    Layout layout() const;
    QStringList notices(const Layout &layout) const;
    void drawAxes(QPainter &painter, const Layout &layout) const;
    void drawLegend(QPainter &painter, const Layout &layout) const;
    void drawSeries(QPainter &painter, const Layout &layout) const;
    void drawDayLine(QPainter &painter, const Layout &layout, int day, const QColor &colour,
                     const QString &label) const;
    void drawHover(QPainter &painter, const Layout &layout) const;
    void drawNotices(QPainter &painter, const Layout &layout) const;
    QString valueText(double value) const;
    void choose(std::optional<int> day);

    RateSeriesSet m_series;
    QStringList m_names;
    DaySpan m_span;
    bool m_logarithmic = false;
    QString m_axisTitle;
    QString m_message;
    std::optional<int> m_markedDay;
    std::optional<int> m_chosenDay;
    std::optional<int> m_hoverDay;
    QPoint m_hoverAt;
};

} // namespace coinwise
