// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/main/pastdaydialog.h"

#include "locale/qtbridge.h"

#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace coinwise {

PastDayDialog::PastDayDialog(const RateHistory &history, const QLocale &locale, QWidget *parent)
    : QDialog(parent)
    , m_history(history)
    , m_locale(locale)
{
    setObjectName(QStringLiteral("frmPastDay"));
    setWindowTitle(tr("Rates of a Past Day"));
    auto *layout = new QVBoxLayout(this);

    m_calendar = new QCalendarWidget(this);
    m_calendar->setLocale(locale);
    if (!history.empty()) {
        m_calendar->setMinimumDate(toQDate(history.days().front().date));
        // Later days take the newest rates held, as today does.
        m_calendar->setMaximumDate(std::max(toQDate(history.days().back().date),
                                            QDate::currentDate()));
        m_calendar->setSelectedDate(toQDate(history.days().back().date));
    }
    layout->addWidget(m_calendar);

    m_description = new QLabel(this);
    m_description->setObjectName(QStringLiteral("description"));
    m_description->setWordWrap(true);
    m_description->setTextFormat(Qt::PlainText);
    layout->addWidget(m_description);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    connect(m_calendar, &QCalendarWidget::selectionChanged, this, &PastDayDialog::describe);
    describe();
}

void PastDayDialog::setDate(const QDate &date)
{
    m_calendar->setSelectedDate(date);
    describe();
}

const DayRates *PastDayDialog::chosenDay() const
{
    const auto found = m_history.dayOnOrBefore(fromQDate(m_calendar->selectedDate()));
    return found ? found->day : nullptr;
}

void PastDayDialog::describe()
{
    const QDate asked = m_calendar->selectedDate();
    const auto found = m_history.dayOnOrBefore(fromQDate(asked));
    if (!found) {
        m_description->setText(tr("No rates are held for %1.").arg(m_locale.toString(asked, QLocale::LongFormat)));
        return;
    }
    const QString published = m_locale.toString(toQDate(found->day->date), QLocale::LongFormat);
    if (found->sameDay) {
        m_description->setText(tr("The reference rates of %1.").arg(published));
    } else {
        m_description->setText(tr("No rates were published on %1; the rates of %2, the last "
                                  "day before it, apply.")
                                   .arg(m_locale.toString(asked, QLocale::LongFormat), published));
    }
}

} // namespace coinwise
