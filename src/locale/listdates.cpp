// SPDX-License-Identifier: GPL-3.0-or-later
#include "locale/listdates.h"

#include "locale/qtbridge.h"

#include <array>

namespace coinwise {

namespace {

// A date of three numbers with the same separator ('.', '/' or '-', maybe
// followed by a space) between them, and maybe a point after them:
// "03/04/2021", "3.4.21", "2021. 03. 04.".
struct NumericDate {
    // For a year-first date, first and second hold the second and third numbers, which read()
    // takes as month then day; otherwise they are the first two numbers as written, in an order
    // still to be settled.
    int first = 0;
    int second = 0;
    int year = 0;
    // Set only when the leading group has four digits and the other two have at most two, as in
    // "2021-03-04".
    bool yearFirst = false;
    // The character seen between the groups; the optional space after it is never kept.
    char separator = 0;
};

// Reads exactly three groups of one to four digits each, after trimming and dropping one trailing
// point: "2021. 03. 04." becomes "2021. 03. 04", giving 2021, 3 and 4 with separator '.'.
std::optional<NumericDate> numericDate(std::string_view text)
{
    text = trimmed(text);
    if (text.ends_with('.'))
        text.remove_suffix(1);
    std::array<int, 3> values{};
    std::array<std::size_t, 3> digits{};
    char separator = 0;
    std::size_t i = 0;
    for (std::size_t group = 0; group < 3; ++group) {
        if (group > 0) {
            // Every separator must match the first one, so "03/04-2021" is refused at the second
            // separator.
            if (i >= text.size() || (separator && text[i] != separator))
                return std::nullopt;
            separator = text[i++];
            if (separator != '.' && separator != '/' && separator != '-')
                return std::nullopt;
            if (i < text.size() && text[i] == ' ')
                ++i;
        }
        // Digits stop at four per group, so a fifth digit is left over and fails the separator or
        // end check below.
        while (i < text.size() && text[i] >= '0' && text[i] <= '9' && digits[group] < 4) {
            values[group] = values[group] * 10 + (text[i++] - '0');
            ++digits[group];
        }
        if (digits[group] == 0)
            return std::nullopt;
    }
    // Trailing text after the third group, such as a time, makes the whole text unreadable as a
    // numeric date.
    if (i != text.size())
        return std::nullopt;
    NumericDate date;
    // Three-digit years and wider day or month groups fit neither branch and are refused; "3.4.21"
    // gives year 2021, "3.4.75" year 1975.
    if (digits[0] == 4 && digits[1] <= 2 && digits[2] <= 2) {
        date = {values[1], values[2], values[0], true, separator};
    } else if (digits[0] <= 2 && digits[1] <= 2 && (digits[2] == 2 || digits[2] == 4)) {
        // Two-digit years as POSIX reads them: 69 to 99 are 1969 to 1999.
        const int year = digits[2] == 4 ? values[2] : values[2] + (values[2] < 69 ? 2000 : 1900);
        date = {values[0], values[1], year, false, separator};
    } else {
        return std::nullopt;
    }
    return date;
}

DateReading readingOf(const Date &date)
{
    // An impossible day such as 31 April becomes NoSuchDay with an empty date, not a reading of a
    // wrong day.
    return isValidDate(date) ? DateReading{date, DateProblem::None}
                             : DateReading{{}, DateProblem::NoSuchDay};
}

// The form without its day of the week: "dddd, MMMM d, yyyy" is also
// written "MMMM d, yyyy".
QString withoutWeekday(QString format)
{
    // Only the ends are stripped of commas and spaces, so "dddd, MMMM d, yyyy" becomes "MMMM d,
    // yyyy"; a weekday in the middle would leave its neighbours in place.
    format.remove(QStringLiteral("dddd"));
    const auto isPadding = [](QChar c) { return c == QLatin1Char(',') || c.isSpace(); };
    while (!format.isEmpty() && isPadding(format.front()))
        format.remove(0, 1);
    while (!format.isEmpty() && isPadding(format.back()))
        format.chop(1);
    return format;
}

} // namespace

ListDates::ListDates(const QLocale &locale)
    : m_locale(locale)
{
    // The formats are tried by read() in the order they are added here, so the short form wins
    // over the long ones.
    const QString shortForm = locale.dateFormat(QLocale::ShortFormat);
    m_formats.append(shortForm);
    // A two-digit-year short form also gets a four-digit twin: "dd/MM/yy" adds "dd/MM/yyyy".
    if (shortForm.contains(QLatin1String("yy")) && !shortForm.contains(QLatin1String("yyyy"))) {
        QString fullYear = shortForm;
        m_formats.append(fullYear.replace(QLatin1String("yy"), QLatin1String("yyyy")));
    }
    const QString longForm = locale.dateFormat(QLocale::LongFormat);
    for (const QString &form : {longForm, withoutWeekday(longForm)}) {
        m_formats.append(form);
        QString abbreviated = form;
        // Each long form also gets abbreviated month names: "d MMMM yyyy" adds "d MMM yyyy".
        m_formats.append(abbreviated.replace(QLatin1String("MMMM"), QLatin1String("MMM")));
    }
    // Keeps each first occurrence, so the trying order survives; the form without weekday equals
    // the long form when the locale writes none.
    m_formats.removeDuplicates();
}

void ListDates::learnOrder(const ListTable &table, int column, bool headings)
{
    // Reset first, so a failed or column-less learning never keeps the order of an earlier list.
    m_order = Order::Unknown;
    if (column < 0)
        return;
    bool dayFirst = false;
    bool monthFirst = false;
    // Skips the heading row; year-first and unreadable cells say nothing about the order.
    for (std::size_t row = headings ? 1 : 0; row < table.rowCount(); ++row) {
        const std::optional<NumericDate> date = numericDate(table.cell(row, static_cast<std::size_t>(column)));
        if (!date || date->yearFirst)
            continue;
        // "25/03/2021" proves day first, "03/25/2021" month first; "03/04/2021" proves neither.
        dayFirst = dayFirst || (date->first > 12 && date->second <= 12);
        monthFirst = monthFirst || (date->second > 12 && date->first <= 12);
    }
    // Settled only when exactly one order was proven; both proven or none leaves Unknown.
    if (dayFirst != monthFirst)
        m_order = dayFirst ? Order::DayFirst : Order::MonthFirst;
}

DateReading ListDates::read(std::string_view text) const
{
    const DateReading iso = readIsoDate(text);
    // ISO text that names an impossible day is reported as such, not retried in other forms.
    if (iso.problem != DateProblem::Unreadable)
        return iso;
    if (const std::optional<NumericDate> date = numericDate(text)) {
        // Year-first dates are always year, month, day, whatever order was learnt.
        if (date->yearFirst)
            return readingOf({date->year, date->first, date->second});
        Order order = m_order;
        // With no learnt order: "13/04/2021" reads as 13 April, "04/04/2021" is the same day
        // either way, "03/25/2021" reads as 25 March, and "03/04/2021" is Ambiguous.
        if (order == Order::Unknown) {
            // Dates with points put the day first wherever they are written.
            if (date->first > 12 || date->first == date->second || date->separator == '.')
                order = Order::DayFirst;
            else if (date->second > 12)
                order = Order::MonthFirst;
            else
                return {{}, DateProblem::Ambiguous};
        }
        // Day first takes the second number as the month: "03/04/2021" becomes 3 April.
        return order == Order::DayFirst ? readingOf({date->year, date->second, date->first})
                                        : readingOf({date->year, date->first, date->second});
    }
    const QString written = fromCore(trimmed(text));
    // The first format that yields a valid date wins.
    for (const QString &format : m_formats) {
        QDate day = m_locale.toDate(written, format);
        if (!day.isValid())
            continue;
        // Qt reads "yy" as 19yy; the bank's rates begin in 1999.
        if (!format.contains(QLatin1String("yyyy")) && day.year() < 1969)
            day = day.addYears(100);
        // A two-digit-year match read as 1921 becomes 2021, while one read as 1975 is kept.
        return {fromQDate(day), DateProblem::None};
    }
    // No form matched: the default-constructed reading is returned.
    return {};
}

// Gives both days only when each is a valid date: "03/04/2021" gives 3 April and 4 March, while
// "13/04/2021" gives nothing because 13 is no month.
std::optional<std::pair<Date, Date>> ListDates::readings(std::string_view text) const
{
    const std::optional<NumericDate> date = numericDate(text);
    if (!date || date->yearFirst)
        return std::nullopt;
    const Date dayFirst{date->year, date->second, date->first};
    const Date monthFirst{date->year, date->first, date->second};
    if (!isValidDate(dayFirst) || !isValidDate(monthFirst))
        return std::nullopt;
    return std::pair{dayFirst, monthFirst};
}

} // namespace coinwise
