// SPDX-License-Identifier: GPL-3.0-or-later
#include "locale/listwording.h"

#include "core/applyrates.h"
#include "locale/qtbridge.h"

#include <cmath>

namespace coinwise {

namespace {

bool isDateProblem(RowProblem problem)
{
    // Decides both which column faultyCell points at and whether cells() shows the user's own date
    // text.
    return problem == RowProblem::UnreadableDate || problem == RowProblem::NoSuchDay
           || problem == RowProblem::AmbiguousDate;
}

// The amount and currency are read after the date, in that order.
bool amountRead(RowProblem problem)
{
    // Any problem later than the amount, such as an unknown currency or a missing rate, means the
    // amount was read.
    return !isDateProblem(problem) && problem != RowProblem::UnreadableAmount;
}

bool currencyRead(RowProblem problem)
{
    // The currency was read once no earlier step failed and it was a known currency.
    return amountRead(problem) && problem != RowProblem::UnknownCurrency;
}

// The quote marks come from the translation, so each language can use its own.
QString quoted(std::string_view cell)
{
    //: A text of the user's list, quoted: %1 is the text.
    return QCoreApplication::translate("coinwise::ListWording", "“%1”").arg(fromCore(cell));
}

} // namespace

ListWording::ListWording(const QLocale &locale, std::string pattern, Style style,
                         const ListDates *dates)
    : m_locale(locale)
    , m_numbers(style == Style::Plain ? NumberLocale{} : numberLocaleFrom(locale))
    , m_pattern(std::move(pattern))
    , m_style(style)
    , m_dates(dates)
{
}

QString ListWording::listProblem(ListProblem problem, std::size_t line)
{
    // None gives an empty text; line is used only for an unclosed quote.
    switch (problem) {
    case ListProblem::None:
        break;
    case ListProblem::Empty:
        return tr("The list holds no rows.");
    case ListProblem::Binary:
        return tr("This is not a text file. Coinwise reads lists saved as CSV or as "
                  "tab-separated text.");
    case ListProblem::TooLarge:
        //: %1 is a size in megabytes.
        return tr("The file is larger than %1 MB, more than Coinwise reads at once. "
                  "Split it into smaller files.")
            .arg(kMaxListBytes / (1024 * 1024));
    case ListProblem::TooManyRows:
        //: %1 is a number of rows.
        return tr("The list has more than %1 rows, more than Coinwise reads at once. "
                  "Split it into smaller lists.")
            .arg(QLocale().toString(static_cast<qulonglong>(kMaxListRows)));
    case ListProblem::UnclosedQuote:
        //: %1 is a line number.
        return tr("The quote that opens on line %1 is never closed, so the rows after it "
                  "cannot be told apart.")
            .arg(line);
    case ListProblem::Cancelled:
        return tr("Cancelled.");
    }
    return {};
}

std::string_view ListWording::faultyCell(const ListRow &row, std::size_t tableRow,
                                         const ListTable &table, const ListColumns &columns)
{
    // Problems not tied to one cell, such as missing rates or a too large result, give an empty
    // view, as does an absent column.
    int column = -1;
    if (isDateProblem(row.problem))
        column = columns.date;
    else if (row.problem == RowProblem::UnreadableAmount)
        column = columns.amount;
    else if (row.problem == RowProblem::UnknownCurrency)
        column = columns.currency;
    return column < 0 ? std::string_view() : trimmed(table.cell(tableRow, static_cast<std::size_t>(column)));
}

QString ListWording::problem(const ListRow &row, std::string_view cell) const
{
    switch (row.problem) {
    case RowProblem::None:
        break;
    case RowProblem::UnreadableDate:
        // An empty cell means the value is missing, not unreadable, and gets a shorter message.
        if (cell.empty())
            return tr("No date.");
        //: %1 is the text of the list, %2 a date as the user's locale writes it.
        return tr("%1 is not a date that Coinwise reads, such as 2021-03-04 or %2.")
            .arg(quoted(cell), m_locale.toString(QDate(2021, 3, 4), QLocale::LongFormat));
    case RowProblem::NoSuchDay:
        //: %1 is the text of the list.
        return tr("There is no such day as %1.").arg(quoted(cell));
    case RowProblem::AmbiguousDate:
        // Names both days only when a ListDates was given and both readings are real days:
        // "03/04/2021" becomes 3 April 2021 or 4 March 2021, with 2021-04-03 and 2021-03-04.
        if (const auto readings = m_dates ? m_dates->readings(cell) : std::nullopt) {
            //: %1 is the text of the list; %2 and %3 the two days it could be; %4 and %5
            //: the same days in ISO form.
            return tr("%1 could be %2 or %3: write the date as %4 or %5.")
                .arg(quoted(cell),
                     m_locale.toString(toQDate(readings->first), QLocale::LongFormat),
                     m_locale.toString(toQDate(readings->second), QLocale::LongFormat),
                     fromCore(isoText(readings->first)), fromCore(isoText(readings->second)));
        }
        //: %1 is the text of the list.
        return tr("%1 could be read as two different days.").arg(quoted(cell));
    case RowProblem::UnreadableAmount:
        if (cell.empty())
            return tr("No amount.");
        //: %1 is the text of the list, %2 a number as the user's locale writes it.
        return tr("%1 is not an amount as your locale writes numbers, such as %2.")
            .arg(quoted(cell), m_locale.toString(1234.5, 'f', 2));
    case RowProblem::UnknownCurrency:
        if (cell.empty())
            return tr("No currency.");
        //: %1 is the text of the list.
        return tr("%1 is neither a currency code nor the name of a currency.").arg(quoted(cell));
    case RowProblem::NeverPublished:
        //: %1 is a currency code.
        return tr("The European Central Bank has never published a rate for %1.")
            .arg(fromCore(row.currency));
    case RowProblem::BeforeFirstDay:
        //: %1 is a date.
        return tr("There are no rates before %1, the European Central Bank's first day.")
            .arg(m_locale.toString(toQDate(kFirstBankDay), QLocale::LongFormat));
    case RowProblem::NotHeld:
        return tr("The history of rates held does not cover this day.");
    case RowProblem::NotPublishedOnDay:
        //: %1 is a currency code, %2 a date.
        return tr("The European Central Bank published no rate for %1 on %2.")
            .arg(fromCore(row.currency), date(row.used));
    case RowProblem::ResultTooLarge:
        return tr("The result is too large a number.");
    }
    return {};
}

QString ListWording::reason(DayReason reason) const
{
    // OwnDay needs no note, so it yields an empty text; cells() never asks for it.
    switch (reason) {
    case DayReason::OwnDay:
        break;
    case DayReason::Weekend:
        return tr("A weekend: the rates of the last working day before it.");
    case DayReason::Holiday:
        return tr("A holiday without rates: the rates of the last working day before it.");
    case DayReason::NoRates:
        return tr("No rates held for this day: the rates of the last day held before it.");
    case DayReason::AfterNewest:
        return tr("After the newest day held: the rates of that day.");
    }
    return {};
}

QString ListWording::date(const Date &date) const
{
    // Only Screen uses the locale's short form; Sheet and Plain both write ISO dates.
    if (m_style == Style::Screen)
        return m_locale.toString(toQDate(date), QLocale::ShortFormat);
    return fromCore(isoText(date));
}

QString ListWording::number(double value) const
{
    // A result that could not be computed becomes an empty cell.
    if (std::isnan(value))
        return {};
    return fromCore(m_style == Style::Plain ? plainResultText(value, m_pattern)
                                            : resultText(value, m_pattern, m_numbers));
}

QStringList ListWording::headings(const ListConversion &conversion) const
{
    // Five fixed columns, a rate and a result column per target, then the note: with two targets,
    // ten columns. cells() and totals() must keep this layout.
    QStringList cells{tr("Row"), tr("Date"), tr("Amount"), tr("Currency"), tr("Rates of")};
    for (const std::string &target : conversion.targets) {
        //: The heading of a column of rates: units of the currency %1 (a code)
        //: for one unit of the row's currency.
        cells << tr("Rate %1").arg(fromCore(target)) << fromCore(target);
    }
    cells << tr("Note");
    return cells;
}

QStringList ListWording::cells(const ListConversion &conversion, std::size_t row,
                               const ListTable &table, const ListColumns &columns) const
{
    const ListRow &entry = conversion.rows[row];
    // Table rows are shifted by one when the list has a heading row.
    const std::size_t tableRow = row + (columns.headings ? 1 : 0);
    const auto cellOf = [&](int column) {
        return column < 0 ? QString()
                          : fromCore(trimmed(table.cell(tableRow, static_cast<std::size_t>(column))));
    };
    QStringList cells{QString::number(entry.line)};
    // A date that failed to read is shown as the user wrote it.
    cells << (isDateProblem(entry.problem) ? cellOf(columns.date) : date(entry.date));
    const bool plainAmount = m_style == Style::Plain && amountRead(entry.problem);
    // Plain writes the parsed amount again, so other programs get a plain decimal; other styles,
    // and unread amounts, echo the user's cell.
    cells << (plainAmount ? fromCore(toText(entry.amount, m_numbers).value_or(std::string()))
                          : cellOf(columns.amount));
    cells << (currencyRead(entry.problem) ? fromCore(entry.currency) : cellOf(columns.currency));
    // The day whose rates were used is shown only for rows without a problem.
    cells << (entry.problem == RowProblem::None ? date(entry.used) : QString());

    QStringList notes;
    for (std::size_t target = 0; target < conversion.targets.size(); ++target) {
        const double rate = conversion.rate(row, target);
        cells << (std::isnan(rate) ? QString()
                                   : fromCore(tenDigitText(rate, m_numbers).value_or(std::string())));
        cells << number(conversion.result(row, target));
        // A row that converted but lacks one target's rate gets a note naming that currency.
        if (entry.problem == RowProblem::None && std::isnan(conversion.result(row, target))) {
            //: %1 is a currency code.
            notes << tr("No rate for %1 on that day.").arg(fromCore(conversion.targets[target]));
        }
    }
    // The row's problem, or else why another day's rates were used, goes ahead of the per-target
    // notes.
    if (entry.problem != RowProblem::None)
        notes.prepend(problem(entry, faultyCell(entry, tableRow, table, columns)));
    else if (entry.reason != DayReason::OwnDay)
        notes.prepend(reason(entry.reason));
    cells << notes.join(QLatin1Char(' '));
    return cells;
}

QStringList ListWording::totals(const ListConversion &conversion) const
{
    // The four empty cells keep the totals under the result columns, each after an empty rate
    // cell, and the summary lands in the note column.
    QStringList cells{tr("Total"), {}, {}, {}, {}};
    for (const double total : conversion.totals)
        cells << QString() << number(total);
    cells << summary(conversion);
    return cells;
}

QString ListWording::summary(const ListConversion &conversion) const
{
    //: %1 and %2 are numbers of rows.
    return tr("Rows converted: %1 of %2.")
        .arg(m_locale.toString(static_cast<qulonglong>(conversion.convertedRows)),
             m_locale.toString(static_cast<qulonglong>(conversion.rows.size())));
}

QString ListWording::table(const ListConversion &conversion, const ListTable &table,
                           const ListColumns &columns, char separator) const
{
    QString text;
    // Collects every line that write() hands over into one text.
    write(conversion, table, columns, separator, [&text](const QString &line) { text += line; });
    return text;
}

void ListWording::write(const ListConversion &conversion, const ListTable &table,
                        const ListColumns &columns, char separator,
                        const std::function<void(const QString &line)> &take) const
{
    // Each cell is quoted for the separator on its own, then the cells are joined and the line
    // ends with a line feed.
    const auto line = [separator](const QStringList &cells) {
        QString text;
        for (qsizetype i = 0; i < cells.size(); ++i) {
            if (i > 0)
                text += QLatin1Char(separator);
            text += fromCore(csvField(toCore(cells.at(i)), separator));
        }
        return text + QLatin1Char('\n');
    };
    // The take callback runs once for the headings, once per row and once for the totals.
    take(line(headings(conversion)));
    for (std::size_t row = 0; row < conversion.rows.size(); ++row)
        take(line(cells(conversion, row, table, columns)));
    take(line(totals(conversion)));
}

} // namespace coinwise
