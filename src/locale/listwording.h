// SPDX-License-Identifier: GPL-3.0-or-later
// A converted list in the user's language: what is wrong with a row, why it
// took another day's rates, and the rows as a table to show, to paste into a
// spreadsheet or to hand to another program.
#pragma once

#include "core/listconversion.h"
#include "locale/listdates.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include <functional>
#include <string>

namespace coinwise {

class ListWording
{
    Q_DECLARE_TR_FUNCTIONS(coinwise::ListWording)

public:
    enum class Style {
        Screen, // the locale's numbers and short dates
        Sheet,  // the locale's numbers, ISO dates: for a spreadsheet
        Plain,  // a decimal point, no grouping, ISO dates: for other programs
    };

    // pattern: the display format the results were rounded with. dates, if
    // given, names the two days an ambiguous date could be.
    ListWording(const QLocale &locale, std::string pattern, Style style,
                const ListDates *dates = nullptr);

    static QString listProblem(ListProblem problem, std::size_t line);

    // The cell a row's problem is about: date, amount or currency.
    static std::string_view faultyCell(const ListRow &row, std::size_t tableRow,
                                       const ListTable &table, const ListColumns &columns);
    QString problem(const ListRow &row, std::string_view cell) const;
    QString reason(DayReason reason) const;
    QString date(const Date &date) const;

    // Row, date, amount, currency, the day used, then per target its rate
    // and result, then a note: the problem, or why another day was used.
    QStringList headings(const ListConversion &conversion) const;
    QStringList cells(const ListConversion &conversion, std::size_t row, const ListTable &table,
                      const ListColumns &columns) const;
    // The same columns: the totals under the results, and how many rows
    // were converted.
    QStringList totals(const ListConversion &conversion) const;
    QString summary(const ListConversion &conversion) const;

    // Every row and the totals, as the style writes them, each line ended
    // by a line feed; cells parted by the separator and quoted as CSV needs.
    // write() hands the lines over one by one, so that a long list need not
    // be held whole.
    QString table(const ListConversion &conversion, const ListTable &table,
                  const ListColumns &columns, char separator) const;
    void write(const ListConversion &conversion, const ListTable &table, const ListColumns &columns,
               char separator, const std::function<void(const QString &line)> &take) const;

private:
    QString number(double value) const;

    QLocale m_locale;
    NumberLocale m_numbers;
    std::string m_pattern;
    Style m_style;
    const ListDates *m_dates;
};

} // namespace coinwise
