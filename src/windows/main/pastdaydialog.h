// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ratehistory.h"

#include <QDate>
#include <QDialog>

class QCalendarWidget;
class QLabel;

namespace coinwise {

// Chooses a day of the history held; a day without rates (a week-end, a
// holiday) takes the last published day before it, and says so.
class PastDayDialog : public QDialog
{
    Q_OBJECT

public:
    PastDayDialog(const RateHistory &history, const QLocale &locale, QWidget *parent = nullptr);

    void setDate(const QDate &date);
    // The published day whose rates apply to the date chosen.
    const DayRates *chosenDay() const;
    QCalendarWidget *calendar() const { return m_calendar; }

private:
    void describe();

    const RateHistory &m_history;
    QLocale m_locale;
    QCalendarWidget *m_calendar = nullptr;
    QLabel *m_description = nullptr;
};

} // namespace coinwise
