// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/main/calendaraccessible.h"

#include <QAccessibleWidget>
#include <QCalendarWidget>
#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QTableView>

namespace coinwise {

namespace {

// The grid of days as QCalendarWidget's view lays it out: a row of day names
// on top and a column of week numbers on the left (as shown), then six weeks.
// Row or column -1 is the view's own header, hidden, which Qt still counts
// in the index it gives a cell's focus event.
class DayGrid
{
public:
    // Replaces the accessible interface of QCalendarWidget's day view with one that reads dates.
    // dayGridFactory, once installed, gives each calendar's QCalendarView a DayGridAccessible.
    // That interface creates a DayCell for a child index only when asked, registers it with Qt and
    // caches its id. DayGrid, held by both, maps Qt's child indices to model rows and columns and
    // works out each cell's date and name from the model and the month shown. A cell stores only
    // the view and its position, so its name, state and rectangle are worked out afresh at every
    // query.
    explicit DayGrid(QTableView *view)
        : m_view(view)
    {
    }

    // Every other member assumes this holds: the view still exists, has a model, and sits inside a
    // QCalendarWidget.
    bool isValid() const { return m_view && m_view->model() && calendar(); }
    QTableView *view() const { return m_view; }
    QCalendarWidget *calendar() const
    {
        return m_view ? qobject_cast<QCalendarWidget *>(m_view->parentWidget()) : nullptr;
    }

    int rows() const { return m_view->model()->rowCount(); }
    int columns() const { return m_view->model()->columnCount(); }

    // The child index Qt gives the cell, and back.
    int indexOf(int row, int column) const { return (row + 1) * (columns() + 1) + column + 1; }
    // Inverses of indexOf, which counts the hidden header as row and column -1. With 8 columns the
    // stride is 9: cell (1, 3) is (2 * 9) + 3 + 1 = 22, and 22 / 9 - 1 = 1 and 22 % 9 - 1 = 3 give
    // it back. Index 0 is the hidden corner.
    int rowOf(int index) const { return index / (columns() + 1) - 1; }
    int columnOf(int index) const { return index % (columns() + 1) - 1; }

    // When the day-name header is hidden, firstDayRow is 0, so no row counts as a name row.
    bool isDayNameRow(int row) const { return row < firstDayRow(); }
    bool isWeekColumn(int column) const { return column < firstDayColumn(); }
    bool isHidden(int row, int column) const { return row < 0 || column < 0; }

    QModelIndex modelIndex(int row, int column) const
    {
        return m_view->model()->index(row, column);
    }

    // The date in a day cell: the grid holds consecutive days, and the
    // first cell showing 1 is the first of the month shown.
    QDate date(int row, int column) const
    {
        // Counts cells in day order from the first day cell, seven to a row, so two positions
        // differ by the days between the cells.
        const auto position = [this](int r, int c) {
            return (r - firstDayRow()) * 7 + c - firstDayColumn();
        };
        for (int r = firstDayRow(); r < rows(); ++r) {
            for (int c = firstDayColumn(); c < columns(); ++c) {
                // The first cell showing 1 is the first of the shown month, because the previous
                // month's trailing days show higher numbers. For example, with the 1st at (1, 4),
                // its position is 3; cell (2, 1) has position 7, so it is the 1st plus 4 days.
                if (modelIndex(r, c).data().toInt() == 1) {
                    const QDate first(calendar()->yearShown(), calendar()->monthShown(), 1);
                    return first.addDays(position(row, column) - position(r, c));
                }
            }
        }
        // There is no date when no cell shows 1, for example when the model is empty.
        return {};
    }

    QString name(int row, int column) const
    {
        const QLocale locale = calendar()->locale();
        if (isDayNameRow(row)) {
            if (isWeekColumn(column)) {
                //: The heading of the column of week numbers.
                return QCoreApplication::translate("Calendar", "Week");
            }
            // Every cell in a column shares a weekday, so the column's first day cell gives the
            // name.
            return locale.dayName(date(firstDayRow(), column).dayOfWeek());
        }
        if (isWeekColumn(column)) {
            // The number shown: the week of the row's Monday.
            const QDate first = date(row, firstDayColumn());
            // Moves forward to the Monday in the row's seven days. For example, if the row starts
            // on a Thursday (4), then (1 - 4 + 7) % 7 = 4 days later.
            const QDate monday = first.addDays((Qt::Monday - first.dayOfWeek() + 7) % 7);
            //: %1 is the number of the week in the year.
            return QCoreApplication::translate("Calendar", "Week %1").arg(monday.weekNumber());
        }
        return locale.toString(date(row, column), QLocale::LongFormat);
    }

private:
    int firstDayRow() const
    {
        // The grid has a row of day names at the top unless the calendar turns that header off;
        // the week column on the left works the same way.
        return calendar()->horizontalHeaderFormat() == QCalendarWidget::NoHorizontalHeader ? 0 : 1;
    }
    int firstDayColumn() const
    {
        return calendar()->verticalHeaderFormat() == QCalendarWidget::NoVerticalHeader ? 0 : 1;
    }

    // QPointer becomes null when the view is destroyed, so isValid turns false for interfaces that
    // outlive it.
    QPointer<QTableView> m_view;
};

class DayCell : public QAccessibleInterface
{
public:
    DayCell(QTableView *view, int row, int column)
        : m_grid(view)
        , m_row(row)
        , m_column(column)
    {
    }

    bool isValid() const override { return m_grid.isValid(); }
    // A cell is not a QObject; Qt knows it by the id it was registered under.
    QObject *object() const override { return nullptr; }
    QAccessibleInterface *parent() const override
    {
        // The view's interface is the DayGridAccessible that the factory made for it.
        return QAccessible::queryAccessibleInterface(m_grid.view());
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? m_grid.name(m_row, m_column) : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}

    QAccessible::Role role() const override
    {
        // The role follows the position: the day-name row holds column headers and the week column
        // holds row headers.
        if (m_grid.isDayNameRow(m_row))
            return QAccessible::ColumnHeader;
        if (m_grid.isWeekColumn(m_column))
            return QAccessible::RowHeader;
        return QAccessible::Cell;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        // Cells in the hidden header are reported as invisible and get an empty rectangle.
        if (m_grid.isHidden(m_row, m_column)) {
            state.invisible = true;
            return state;
        }
        // Headers report no enabled, selected or focused state.
        if (role() != QAccessible::Cell)
            return state;
        const QModelIndex index = m_grid.modelIndex(m_row, m_column);
        state.disabled = !(index.flags() & Qt::ItemIsEnabled);
        state.focusable = state.selectable = !state.disabled;
        // Selection is judged by the date the cell shows, not by the view's selection model.
        state.selected = m_grid.date(m_row, m_column) == m_grid.calendar()->selectedDate();
        state.focused = m_grid.view()->hasFocus() && m_grid.view()->currentIndex() == index;
        return state;
    }

    QRect rect() const override
    {
        if (m_grid.isHidden(m_row, m_column))
            return {};
        const QRect cell = m_grid.view()->visualRect(m_grid.modelIndex(m_row, m_column));
        // visualRect is in viewport coordinates, and accessibility wants screen coordinates.
        return {m_grid.view()->viewport()->mapToGlobal(cell.topLeft()), cell.size()};
    }

private:
    DayGrid m_grid;
    int m_row;
    int m_column;
};

// The view as a table of dated cells, in place of Qt's table of numbers.
class DayGridAccessible : public QAccessibleWidget
{
public:
    explicit DayGridAccessible(QTableView *view)
        : QAccessibleWidget(view, QAccessible::Table)
        , m_grid(view)
    {
    }

    ~DayGridAccessible() override
    {
        // Cell interfaces are registered, and so owned, by Qt; they are deleted by id when the
        // grid goes away.
        for (const QAccessible::Id id : std::as_const(m_cells))
            QAccessible::deleteAccessibleInterface(id);
    }

    bool isValid() const override { return QAccessibleWidget::isValid() && m_grid.isValid(); }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        const QCalendarWidget *calendar = m_grid.calendar();
        const QDate month(calendar->yearShown(), calendar->monthShown(), 1);
        // For example, "March 2001": the standalone month name, as it is read alone, then the year
        // in four digits.
        return calendar->locale().standaloneMonthName(month.month()) + QLatin1Char(' ')
               + calendar->locale().toString(month, u"yyyy");
    }

    // Counts the hidden header row and column too, so that indexOf's numbering fits. For example,
    // 7 rows and 8 columns give 8 * 9 = 72 children.
    int childCount() const override { return (m_grid.rows() + 1) * (m_grid.columns() + 1); }

    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        // Returning the cached interface keeps one id for each cell across queries; m_cells is
        // mutable because child() is const.
        if (const auto found = m_cells.constFind(index); found != m_cells.constEnd())
            return QAccessible::accessibleInterface(*found);
        auto *cell = new DayCell(m_grid.view(), m_grid.rowOf(index), m_grid.columnOf(index));
        m_cells.insert(index, QAccessible::registerAccessibleInterface(cell));
        return cell;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // A linear search through the cache; an interface that child() never created is not found
        // and gives -1.
        const auto id = QAccessible::uniqueId(const_cast<QAccessibleInterface *>(child));
        for (auto it = m_cells.constBegin(); it != m_cells.constEnd(); ++it) {
            if (*it == id)
                return it.key();
        }
        return -1;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QModelIndex index =
            m_grid.view()->indexAt(m_grid.view()->viewport()->mapFromGlobal(QPoint(x, y)));
        return index.isValid() ? child(m_grid.indexOf(index.row(), index.column())) : nullptr;
    }

    QAccessibleInterface *focusChild() const override
    {
        const QModelIndex current = m_grid.view()->currentIndex();
        // A cell is reported as focused only while the view has focus and a current cell.
        if (!m_grid.view()->hasFocus() || !current.isValid())
            return nullptr;
        return child(m_grid.indexOf(current.row(), current.column()));
    }

private:
    DayGrid m_grid;
    mutable QHash<int, QAccessible::Id> m_cells;
};

QAccessibleInterface *dayGridFactory(const QString &className, QObject *object)
{
    auto *view = qobject_cast<QTableView *>(object);
    // Returns null for every other object, so that Qt gives those its own interfaces. This
    // includes a QCalendarView outside a QCalendarWidget.
    if (className != QLatin1String("QCalendarView") || !view
        || !qobject_cast<QCalendarWidget *>(view->parentWidget())) {
        return nullptr;
    }
    return new DayGridAccessible(view);
}

void describe(QCalendarWidget *calendar, const char *objectName, const QString &name,
              const QString &description = {})
{
    // Finds the control by the object name Qt gives it, and does nothing if there is none. An
    // empty name keeps the name the control already has, but the description is always set.
    if (auto *widget = calendar->findChild<QWidget *>(QLatin1String(objectName))) {
        if (!name.isEmpty())
            widget->setAccessibleName(name);
        widget->setAccessibleDescription(description);
    }
}

} // namespace

// The factory is global, so it serves every calendar whose view's interface is asked for after
// this call.
void installCalendarAccessible()
{
    // Installing twice keeps one.
    QAccessible::installFactory(dayGridFactory);
}

void nameCalendarControls(QCalendarWidget *calendar)
{
    describe(calendar, "qt_calendar_prevmonth",
             QCoreApplication::translate("Calendar", "Previous month"));
    describe(calendar, "qt_calendar_nextmonth",
             QCoreApplication::translate("Calendar", "Next month"));
    // The month and year buttons are named by what they show.
    describe(calendar, "qt_calendar_monthbutton", {},
             QCoreApplication::translate("Calendar", "Choose the month"));
    describe(calendar, "qt_calendar_yearbutton", {},
             QCoreApplication::translate("Calendar", "Choose the year"));
    // The year box gets a name only; its description is set to empty.
    describe(calendar, "qt_calendar_yearedit", QCoreApplication::translate("Calendar", "Year"));
}

} // namespace coinwise
