// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QCalendarWidget;

namespace coinwise {

// Screen readers read QCalendarWidget's day cells as bare numbers, as they
// read the week numbers beside them. After this, for every calendar made
// afterwards, a day cell reads as its date ("Thursday, 15 March 2001"), a
// week number as "Week 11", a day name in full, and the grid by the month
// it shows.
void installCalendarAccessible();

// Names the calendar's month buttons and year box by what they do.
void nameCalendarControls(QCalendarWidget *calendar);

} // namespace coinwise
