// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/board.h"
#include "rates/ratesservice.h"

#include <QLocale>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace coinwise {

class RateChart;

// Tools > Rate History: the rates of the buttons' currencies against the
// base currency in force over the days held, as a chart. A day chosen on it
// goes back to the main window, which asks before using its rates. The
// window reads and fetches nothing itself: the history is the rates
// service's, read when the window first opens.
class RateHistoryWindow : public QWidget
{
    Q_OBJECT

public:
    RateHistoryWindow(RatesService &service, const Board &board, const QLocale &locale,
                      QWidget *parent = nullptr);

    // Shows the window with what the board and the history hold now; asks
    // the service to read the history first when it has not yet.
    void open();

    RateChart *chart() const { return m_chart; }
    // The rates shown as comma-separated values, as Copy and Save As give them.
    QString csv() const;
    // Write the rates shown, or the chart as a PNG picture; a failure is told.
    bool saveCsv(const QString &path);
    bool saveChart(const QString &path);

Q_SIGNALS:
    // The user asked to use the rates of the chosen day.
    void dayChosen(const coinwise::DayRates &day);

protected:
    bool event(QEvent *event) override;

private:
    // Repaints everything from the board and the history: the main window
    // may have changed either while this one was in the background.
    void refresh();
    void renderCurrencies();
    void renderChart();
    void renderRange();
    void renderChosenDay();
    void useChosenDay();
    void copyCsv();
    void askSaveCsv();
    void askSaveChart();
    bool write(const QString &path, const QByteArray &data);
    std::vector<std::string> chosenCodes() const;

    RatesService &m_service;
    const Board &m_board;
    QLocale m_locale;

    QListWidget *m_currencies = nullptr;
    QComboBox *m_range = nullptr;
    QCheckBox *m_logarithmic = nullptr;
    RateChart *m_chart = nullptr;
    QLabel *m_chosenDay = nullptr;
    QPushButton *m_use = nullptr;
    QPushButton *m_copy = nullptr;
    QPushButton *m_saveCsv = nullptr;
    QPushButton *m_saveChart = nullptr;
    QPushButton *m_download = nullptr;
};

} // namespace coinwise
