// SPDX-License-Identifier: GPL-3.0-or-later
// The list reader on any bytes, then the conversion of what it read.
//
// Properties: a reading with a problem holds no rows; otherwise every row
// has a cell that is not blank, rows begin on increasing lines, and progress
// is told in order and within the text. The table written back as CSV with
// every cell quoted reads back as the same cells. The conversion keeps every
// row, with a result exactly for the rows it converted (or the targets
// without a rate that day), and totals that are numbers or none.
#include "fuzzcheck.h"

#include "core/listconversion.h"

#include <cmath>

using namespace fuzzcheck;
using namespace coinwise;

namespace {

// Two working days and a week-end, with a legacy currency's own rate before
// its fixed day.
const RateHistory &history()
{
    static const RateHistory days = [] {
        RateHistory held;
        held.merge({{{2000, 6, 1}, {{"USD", "0.9"}, {"GRD", "336.5"}}},
                    {{2021, 3, 5}, {{"USD", "1.25"}, {"JPY", "130"}}}});
        return held;
    }();
    return days;
}

std::string quotedCsv(const ListTable &table)
{
    std::string text;
    for (std::size_t row = 0; row < table.rowCount(); ++row) {
        for (std::size_t column = 0; column < table.cellCount(row); ++column) {
            if (column > 0)
                text += table.separator();
            text += '"';
            for (const char c : table.cell(row, column)) {
                if (c == '"')
                    text += '"';
                text += c;
            }
            text += '"';
        }
        text += '\n';
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    std::size_t lastDone = 0;
    const ListReading reading = readList(bytes, [&](std::size_t done, std::size_t total) {
        check(done >= lastDone && done <= total, "progress out of order or beyond the text");
        lastDone = done;
        return true;
    });
    const ListTable &table = reading.table;
    if (reading.problem != ListProblem::None) {
        check(table.rowCount() == 0, "a reading with a problem holds rows");
        return 0;
    }
    check(table.rowCount() > 0, "a reading without a problem holds no rows");
    for (std::size_t row = 0; row < table.rowCount(); ++row) {
        bool blank = true;
        for (std::size_t column = 0; column < table.cellCount(row); ++column)
            blank = blank && trimmed(table.cell(row, column)).empty();
        check(!blank, "a blank row is kept");
        check(row == 0 || table.line(row) > table.line(row - 1), "rows out of order");
        check(table.cellCount(row) <= table.columnCount(), "a row wider than the table");
    }

    const std::string again = quotedCsv(table);
    const ListReading reread = readList(again);
    // Dropping blank rows can leave more control characters in a hundred.
    if (reread.problem != ListProblem::Binary) {
        check(reread.problem == ListProblem::None && reread.table.rowCount() == table.rowCount(),
              "the table written as CSV reads back otherwise", again);
        for (std::size_t row = 0; row < table.rowCount(); ++row) {
            check(reread.table.cellCount(row) == table.cellCount(row), "a row reads back with other cells",
                  again);
            for (std::size_t column = 0; column < table.cellCount(row); ++column)
                check(reread.table.cell(row, column) == table.cell(row, column), "a cell reads back otherwise",
                      table.cell(row, column), reread.table.cell(row, column));
        }
    }

    const bool headings = firstRowIsHeadings(table);
    const std::vector<std::string> targets{"EUR", "JPY"};
    const ListConversion conversion =
        convertList(table, {0, 1, 2, headings}, targets, history(), {}, "###,##0.00");
    check(conversion.rows.size() == table.rowCount() - (headings ? 1 : 0), "rows dropped or added");
    std::size_t converted = 0;
    for (std::size_t row = 0; row < conversion.rows.size(); ++row) {
        const ListRow &entry = conversion.rows[row];
        const bool ok = entry.problem == RowProblem::None;
        converted += ok;
        check(std::isnan(conversion.result(row, 0)) != ok, "a euro result where there is none, or none");
        check(!ok || !std::isnan(conversion.result(row, 1)) || entry.used.year == 2000,
              "a yen result missing on a day that has the yen");
        check(!ok || !(entry.used < kFirstBankDay), "rates of a day before the bank's first");
    }
    check(converted == conversion.convertedRows, "converted rows miscounted");
    for (const double total : conversion.totals)
        check(!std::isinf(total), "an infinite total");
    return 0;
}
