// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/main/pastdaydialog.h"

#include "locale/qtbridge.h"
#include "settings/settingskeys.h"
#include "windows/look.h"
#include "windows/main/calendaraccessible.h"

#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace coinwise {

QString dateFieldFormat(const QLocale &locale)
{
    QString format = locale.dateFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

QDate readDate(const QString &text, const QLocale &locale)
{
    // Three numbers apart by anything but letters and digits.
    static const QRegularExpression threeNumbers(
        QStringLiteral("^([0-9]+)[^\\p{L}\\p{N}]+([0-9]+)[^\\p{L}\\p{N}]+([0-9]+)[^\\p{L}\\p{N}]?$"));
    const QString typed = text.trimmed();
    const QRegularExpressionMatch match = threeNumbers.match(typed);
    if (!match.hasMatch()) {
        // The locale's own digits, or a form with words in it.
        return locale.toDate(typed, dateFieldFormat(locale));
    }

    // The order of the parts: year first when it has four digits (ISO),
    // otherwise as the locale writes them.
    QString order;
    if (match.capturedLength(1) == 4) {
        order = QStringLiteral("yMd");
    } else {
        for (const QChar c : dateFieldFormat(locale)) {
            if ((c == u'd' || c == u'M' || c == u'y') && !order.contains(c))
                order += c;
        }
        if (order.size() != 3)
            order = QStringLiteral("dMy");
    }
    int year = 0;
    int month = 0;
    int day = 0;
    for (int i = 0; i < 3; ++i) {
        const QString part = match.captured(i + 1);
        switch (order[i].unicode()) {
        case u'y':
            year = part.toInt();
            if (part.size() <= 2)
                year += year < 69 ? 2000 : 1900;
            else if (part.size() != 4)
                return {};
            break;
        case u'M':
            month = part.size() <= 2 ? part.toInt() : 0;
            break;
        default:
            day = part.size() <= 2 ? part.toInt() : 0;
            break;
        }
    }
    return QDate(year, month, day);
}

PastDayDialog::PastDayDialog(const RateHistory &history, const QLocale &locale, QWidget *parent,
                             bool offerDownload)
    : QDialog(parent)
    , m_history(history)
    , m_locale(locale)
{
    setObjectName(QStringLiteral("frmPastDay"));
    setWindowTitle(tr("Rates of a Past Day"));
    auto *layout = new QVBoxLayout(this);

    installCalendarAccessible();
    m_calendar = new QCalendarWidget(this);
    m_calendar->setObjectName(QStringLiteral("calendar"));
    m_calendar->setLocale(locale);
    m_calendar->setAccessibleName(tr("Calendar"));
    // Dates are typed into the date field, which a screen reader reads, not
    // into the calendar's own pop-up, which it does not.
    m_calendar->setDateEditEnabled(false);
    nameCalendarControls(m_calendar);
    if (!history.empty()) {
        m_calendar->setMinimumDate(toQDate(history.days().front().date));
        // Later days take the newest rates held, as today does.
        m_calendar->setMaximumDate(std::max(toQDate(history.days().back().date),
                                            QDate::currentDate()));
        m_calendar->setSelectedDate(toQDate(history.days().back().date));
    }
    // Every week of the month stays in sight, however long the description
    // under the calendar: the window grows instead.
    m_calendar->setMinimumSize(m_calendar->sizeHint());
    layout->addWidget(m_calendar);

    auto *dateRow = new QHBoxLayout;
    auto *dateLabel = new QLabel(tr("&Date:"), this);
    m_dateField = new QLineEdit(this);
    m_dateField->setObjectName(QStringLiteral("date"));
    // Room for any form of a date, and a short quote in a message.
    m_dateField->setMaxLength(32);
    m_dateField->setAccessibleDescription(example());
    dateLabel->setBuddy(m_dateField);
    dateRow->addWidget(dateLabel);
    dateRow->addWidget(m_dateField, 1);
    layout->addLayout(dateRow);

    m_description = new QLabel(this);
    m_description->setObjectName(QStringLiteral("description"));
    m_description->setWordWrap(true);
    m_description->setTextFormat(Qt::PlainText);
    layout->addWidget(m_description);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Qt's own texts have no access keys on every desktop.
    buttons->button(QDialogButtonBox::Ok)->setText(tr("&OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("&Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &PastDayDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    if (offerDownload) {
        QPushButton *download =
            buttons->addButton(tr("Download the &Whole History"), QDialogButtonBox::ActionRole);
        download->setObjectName(QStringLiteral("cmdDownloadHistory"));
        connect(download, &QPushButton::clicked, this, [this] { done(DownloadHistory); });
    }
    layout->addWidget(buttons);

    connect(m_calendar, &QCalendarWidget::selectionChanged, this, [this] {
        showDate();
        describe();
    });
    // Enter, or a double click, on a day chooses that day, whatever the
    // date field was left holding.
    connect(m_calendar, &QCalendarWidget::activated, this, [this] {
        writeDate();
        accept();
    });
    // A typed date moves the calendar once it is complete, not at every key.
    connect(m_dateField, &QLineEdit::editingFinished, this, &PastDayDialog::takeTypedDate);
    showDate();
    describe();
}

void PastDayDialog::setDate(const QDate &date)
{
    m_calendar->setSelectedDate(date);
    showDate();
    describe();
}

const DayRates *PastDayDialog::chosenDay() const
{
    const auto found = m_history.dayOnOrBefore(fromQDate(m_calendar->selectedDate()));
    return found ? found->day : nullptr;
}

void PastDayDialog::accept()
{
    const QDate typed = readDate(m_dateField->text(), m_locale);
    if (!typed.isValid()) {
        //: %1 is what the user typed into the date field.
        refuse(tr("\"%1\" is not a date.").arg(m_dateField->text()) + QLatin1Char('\n')
               + example());
        return;
    }
    if (typed < m_calendar->minimumDate() || typed > m_calendar->maximumDate()) {
        //: %1 is the date typed, %2 and %3 the first and the last day that can be chosen,
        //: each as the locale writes a date in full ("Thursday, 15 March 2001").
        refuse(tr("No rates are held for %1. Choose a day from %2 to %3.")
                   .arg(m_locale.toString(typed, QLocale::LongFormat),
                        m_locale.toString(m_calendar->minimumDate(), QLocale::LongFormat),
                        m_locale.toString(m_calendar->maximumDate(), QLocale::LongFormat)));
        return;
    }
    m_calendar->setSelectedDate(typed);
    QDialog::accept();
}

void PastDayDialog::describe()
{
    const QDate asked = m_calendar->selectedDate();
    const auto found = m_history.dayOnOrBefore(fromQDate(asked));
    if (!found) {
        m_description->setText(tr("No rates are held for %1.").arg(m_locale.toString(asked, QLocale::LongFormat)));
    } else if (const QString published =
                   m_locale.toString(toQDate(found->day->date), QLocale::LongFormat);
               found->sameDay) {
        m_description->setText(tr("The reference rates of %1.").arg(published));
    } else {
        m_description->setText(tr("No rates were published on %1; the rates of %2, the last "
                                  "day before it, apply.")
                                   .arg(m_locale.toString(asked, QLocale::LongFormat), published));
    }
    // A description of more lines makes the window taller.
    if (const int needed = heightForWidth(width()); isVisible() && needed > height())
        resize(width(), needed);
}

void PastDayDialog::showDate()
{
    // A date being typed stays as typed while it is the day shown.
    if (readDate(m_dateField->text(), m_locale) != m_calendar->selectedDate())
        writeDate();
}

void PastDayDialog::writeDate()
{
    m_dateField->setText(m_locale.toString(m_calendar->selectedDate(), dateFieldFormat(m_locale)));
}

void PastDayDialog::takeTypedDate()
{
    const QDate typed = readDate(m_dateField->text(), m_locale);
    if (typed.isValid() && typed >= m_calendar->minimumDate() && typed <= m_calendar->maximumDate())
        m_calendar->setSelectedDate(typed);
}

void PastDayDialog::refuse(const QString &message)
{
    QMessageBox box(QMessageBox::Warning, settings::kApplication, message, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    look::nameIcon(box);
    box.exec();
    m_dateField->setFocus();
    m_dateField->selectAll();
}

QString PastDayDialog::example() const
{
    //: %1 is 15 March 2001 in the short form of the user's locale (15.03.2001),
    //: %2 the same date in ISO form (2001-03-15).
    return tr("Type a date such as %1 or %2.")
        .arg(m_locale.toString(QDate(2001, 3, 15), dateFieldFormat(m_locale)),
             QStringLiteral("2001-03-15"));
}

} // namespace coinwise
