// SPDX-License-Identifier: GPL-3.0-or-later
// A list of dated amounts as a table of texts: a CSV or TSV file, or rows
// pasted from a spreadsheet. The reader finds the separator, takes quoted
// cells with separators and line breaks inside, and reads UTF-8 (with or
// without a BOM), UTF-16 with a BOM, or else Windows-1252 text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace coinwise {

// Larger files and lists are refused whole, with a message, rather than cut.
// The rows are counted below a row of headings.
inline constexpr std::size_t kMaxListBytes = 100 * 1024 * 1024;
inline constexpr std::size_t kMaxListRows = 1'000'000;

class ListTable
{
public:
    std::size_t rowCount() const { return m_rows.size(); }
    // The most cells any row has.
    std::size_t columnCount() const { return m_columnCount; }
    std::size_t cellCount(std::size_t row) const { return m_rows[row].cellCount; }
    // The cell's text as written, quotes undone; empty past the row's end.
    std::string_view cell(std::size_t row, std::size_t column) const;
    // The line of the text where the row begins, counted from 1, as an
    // editor numbers it (a quoted line break makes a row span lines).
    std::size_t line(std::size_t row) const { return m_rows[row].line; }
    // The separator found: '\t', ';', ',' or '|'.
    char separator() const { return m_separator; }

private:
    friend class ListBuilder;
    struct Cell {
        std::uint32_t offset;
        std::uint32_t length;
    };
    struct Row {
        std::size_t line;
        std::size_t firstCell;
        std::size_t cellCount;
    };
    std::string m_text; // every cell's text, one after the other
    std::vector<Cell> m_cells;
    std::vector<Row> m_rows;
    std::size_t m_columnCount = 0;
    char m_separator = '\t';
};

enum class ListProblem {
    None,
    Empty,         // no row with anything in it
    Binary,        // not a text
    TooLarge,      // beyond kMaxListBytes
    TooManyRows,   // beyond kMaxListRows
    UnclosedQuote, // a quote opened at `line` is never closed
    Cancelled,
};

struct ListReading {
    ListTable table;
    ListProblem problem = ListProblem::None;
    std::size_t line = 0; // where an unclosed quote opens
};

// Told of the bytes read so far and in all; returns false to stop.
using ListProgress = std::function<bool(std::size_t done, std::size_t total)>;

// Rows with nothing but blanks in them are no rows; every other row is kept.
ListReading readList(std::string_view bytes, const ListProgress &progress = {});

// A first row with no digit in any cell holds headings: every row of
// amounts has digits in it.
bool firstRowIsHeadings(const ListTable &table);

// The text between blanks (spaces, tabs, line breaks, no-break spaces).
std::string_view trimmed(std::string_view text);

} // namespace coinwise
