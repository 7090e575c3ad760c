// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ratehistory.h"

#include <QDate>
#include <QDialog>

class QCalendarWidget;
class QLabel;
class QLineEdit;

namespace coinwise {

// Chooses a day of the history held, on the calendar or typed into the date
// field; a day without rates (a week-end, a holiday) takes the last
// published day before it, and says so.
class PastDayDialog : public QDialog
{
    Q_OBJECT

public:
    // What exec() returns when the user asks for the bank's whole history.
    static constexpr int DownloadHistory = 2;

    // With offerDownload, a button asks for the bank's whole history.
    PastDayDialog(const RateHistory &history, const QLocale &locale, QWidget *parent = nullptr,
                  bool offerDownload = false);

    void setDate(const QDate &date);
    // The published day whose rates apply to the date chosen.
    const DayRates *chosenDay() const;
    QCalendarWidget *calendar() const { return m_calendar; }

    // Takes the typed date, or says what is wrong with it and stays open.
    void accept() override;

private:
    void describe();
    void showDate();
    void writeDate();
    void takeTypedDate();
    void refuse(const QString &message);
    QString example() const;

    const RateHistory &m_history;
    QLocale m_locale;
    QCalendarWidget *m_calendar = nullptr;
    QLineEdit *m_dateField = nullptr;
    QLabel *m_description = nullptr;
};

// The locale's short date form with the year in four digits: 15.03.2001.
QString dateFieldFormat(const QLocale &locale);

// A date as the user types it: ISO (2001-03-15), or the locale's short form
// with a year of four or two digits (15.03.2001, 15.03.01; 00 to 68 are
// taken as 2000 to 2068). Invalid for anything else, and for a day that
// does not exist (30.02.2001).
QDate readDate(const QString &text, const QLocale &locale);

} // namespace coinwise
