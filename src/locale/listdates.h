// SPDX-License-Identifier: GPL-3.0-or-later
// The dates of a list as people write them: ISO 8601 always, numbers in
// either order ("03/04/2021"), and the locale's short and long forms
// ("4 March 2021", "Thursday, March 4, 2021").
#pragma once

#include "core/listconversion.h"

#include <QLocale>
#include <QStringList>

#include <optional>
#include <string_view>
#include <utility>

namespace coinwise {

class ListDates
{
public:
    explicit ListDates(const QLocale &locale);

    // Whether "03/04/2021" puts the day first (3 April) or the month first
    // (4 March), learnt from the dates of a column: one with a number above
    // 12 in one place and none in the other settles it.
    enum class Order { Unknown, DayFirst, MonthFirst };
    Order order() const { return m_order; }
    void learnOrder(const ListTable &table, int column, bool headings);
    void setOrder(Order order) { m_order = order; }

    // Ambiguous where a date of numbers reads as two days and the order is
    // unknown; a date with points ("05.03.2021") puts the day first.
    DateReading read(std::string_view text) const;

    // The two days an ambiguous date could be, day first then month first.
    std::optional<std::pair<Date, Date>> readings(std::string_view text) const;

private:
    QLocale m_locale;
    QStringList m_formats; // the locale's forms, as QLocale::toDate takes them
    Order m_order = Order::Unknown;
};

} // namespace coinwise
