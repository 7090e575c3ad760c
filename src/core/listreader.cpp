// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/listreader.h"

#include "core/utf8.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <utility>

namespace coinwise {

// Each row keeps only the cells it holds, so a column past the row's own count reads as an empty
// cell instead of running into the next row's cells.
std::string_view ListTable::cell(std::size_t row, std::size_t column) const
{
    const Row &entry = m_rows[row];
    if (column >= entry.cellCount)
        return {};
    // A row's cells lie one after another in m_cells from firstCell on; offset and length index
    // the shared m_text.
    const Cell &cell = m_cells[entry.firstCell + column];
    return std::string_view(m_text).substr(cell.offset, cell.length);
}

// Fills a table row by row; a row of blanks is taken back.
class ListBuilder
{
public:
    // The cells' texts together are no longer than the text they are read from, so one reservation
    // spares regrowing m_text.
    explicit ListBuilder(std::size_t textSize) { m_table.m_text.reserve(textSize); }

    void setSeparator(char separator) { m_table.m_separator = separator; }

    void addCell(std::string_view text)
    {
        // A row stays blank only while every cell trims to nothing; one cell with text in it keeps
        // the whole row.
        m_blank = m_blank && trimmed(text).empty();
        // The offset is taken before the append, so it points at the cell's first byte in m_text.
        m_table.m_cells.push_back({static_cast<std::uint32_t>(m_table.m_text.size()),
                                   static_cast<std::uint32_t>(text.size())});
        m_table.m_text.append(text);
    }

    // False once the table holds the most rows it may.
    bool endRow(std::size_t line)
    {
        const std::size_t first = m_rowStart;
        const std::size_t count = m_table.m_cells.size() - first;
        // A blank row's cells are the last ones added, so cutting m_text back to its first cell's
        // offset and m_cells back to first removes it entirely; the count check keeps
        // m_cells[first] from being read when the row had no cells.
        if (m_blank) {
            if (count > 0)
                m_table.m_text.resize(m_table.m_cells[first].offset);
            m_table.m_cells.resize(first);
        } else {
            m_table.m_rows.push_back({line, first, count});
            // Only kept rows widen the table, so a blank row of many empty cells adds no columns.
            m_table.m_columnCount = std::max(m_table.m_columnCount, count);
        }
        // The next row's cells begin at the present end, whether this row was kept or taken back.
        m_rowStart = m_table.m_cells.size();
        m_blank = true;
        // One row more may be a row of headings.
        return m_table.m_rows.size() <= kMaxListRows + 1;
    }

    // Moves the table out; the builder holds nothing afterwards.
    ListTable take() { return std::move(m_table); }

private:
    ListTable m_table;
    std::size_t m_rowStart = 0;
    bool m_blank = true;
};

namespace {

constexpr std::array<char, 4> kSeparators{'\t', ';', ',', '|'};
// The separator is guessed from at most this many bytes and kSampleRows rows; kProgressStep is how
// many bytes pass between questions to goOn.
constexpr std::size_t kSampleBytes = 64 * 1024;
constexpr std::size_t kSampleRows = 100;
constexpr std::size_t kProgressStep = 1024 * 1024;

// Pairs of bytes are read as UTF-16 units in the given order; an odd last byte is left out. A high
// surrogate followed by a low one makes one code point, e.g. D83D DE00 gives 0x10000 + (0x3D <<
// 10) + 0x200 = 0x1F600.
std::string fromUtf16(std::string_view bytes, bool bigEndian)
{
    std::string text;
    text.reserve(bytes.size());
    auto unit = [&](std::size_t i) {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        return static_cast<char32_t>(bigEndian ? (a << 8) | b : (b << 8) | a);
    };
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        char32_t c = unit(i);
        // i + 3 < size makes sure both bytes of the second unit exist.
        if (c >= 0xD800 && c < 0xDC00 && i + 3 < bytes.size()) {
            const char32_t low = unit(i + 2);
            if (low >= 0xDC00 && low < 0xE000) {
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            }
        }
        // Reached by a low surrogate alone, or by a high one that no low one follows.
        if (c >= 0xD800 && c < 0xE000)
            c = U'\uFFFD';
        appendUtf8(text, c);
    }
    return text;
}

// The lead byte gives the number of continuation bytes and the smallest value that length may
// encode, so overlong forms fail along with surrogates and values past 0x10FFFF.
bool isUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t more = 0;
        char32_t least = 0;
        char32_t value = 0;
        if (c < 0x80) {
            ++i;
            continue;
        }
        if ((c & 0xE0) == 0xC0) {
            more = 1, least = 0x80, value = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            more = 2, least = 0x800, value = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            more = 3, least = 0x10000, value = c & 0x07;
        } else {
            return false;
        }
        // The last continuation byte, at i + more, must lie inside the text.
        if (i + more >= text.size())
            return false;
        for (std::size_t k = 1; k <= more; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            value = (value << 6) | (next & 0x3F);
        }
        if (value < least || value > 0x10FFFF || (value >= 0xD800 && value < 0xE000))
            return false;
        i += more + 1;
    }
    return true;
}

// Windows-1252, what spreadsheets on Windows write by default.
std::string fromWindows1252(std::string_view bytes)
{
    // Bytes 0x80 to 0x9F take the table's code points; every other byte is the code point of its
    // own value.
    static constexpr std::array<char16_t, 32> k80{
        u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
        u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
        u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
        u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178'};
    std::string text;
    // Bytes from 0x80 up become two or three UTF-8 bytes, hence the extra room.
    text.reserve(bytes.size() + bytes.size() / 8);
    for (const char byte : bytes) {
        const auto c = static_cast<unsigned char>(byte);
        appendUtf8(text, c >= 0x80 && c < 0xA0 ? k80[c - 0x80] : c);
    }
    return text;
}

// Text that holds a NUL, or more control characters than a list of
// amounts ever has, is a binary file.
bool looksBinary(std::string_view text)
{
    std::size_t controls = 0;
    for (const char byte : text) {
        const auto c = static_cast<unsigned char>(byte);
        if (c == 0)
            return true;
        // Tab, line feed, carriage return and form feed are not counted.
        if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f') || c == 0x7F)
            ++controls;
    }
    // More than one control per hundred bytes: a 1000-byte text with 11 is binary, with 10 it is
    // not.
    return controls * 100 > text.size();
}

// owned holds a converted text when decoding made one; text views either it or the input bytes.
struct Decoded {
    std::string owned;
    std::string_view text;
    bool binary = false;
};

Decoded decode(std::string_view bytes)
{
    Decoded result;
    // The UTF-8 byte order mark is dropped and the rest viewed in place.
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        result.text = bytes.substr(3);
    } else if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        // A first byte of FE means FE FF, the big-endian mark.
        result.owned = fromUtf16(bytes.substr(2), bytes[0] == '\xFE');
        result.text = result.owned;
    } else {
        result.text = bytes;
    }
    if (looksBinary(result.text)) {
        result.binary = true;
    } else if (result.owned.empty() && !isUtf8(result.text)) {
        result.owned = fromWindows1252(result.text);
        result.text = result.owned;
    }
    return result;
}

// A CR followed by LF counts once: "a\r\nb\rc\n" has 3.
std::size_t lineBreaks(std::string_view text)
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
            ++count;
    }
    return count;
}

// Splits the text into rows of cells: separators and line ends (LF, CRLF,
// CR) part them, except inside quotes, where "" is a quote. Text after a
// closing quote belongs to the cell, and is counted in *strays. cell(text)
// takes each cell, endRow(line) ends each row and returns false to stop;
// goOn(position) is asked now and then whether to go on.
template <class CellFn, class EndRowFn, class GoOnFn>
ListProblem splitRows(std::string_view text, char separator, CellFn &&cell, EndRowFn &&endRow,
                      GoOnFn &&goOn, std::size_t *unclosedLine, std::size_t *strays = nullptr)
{
    // find_first_of reads the array as a C string, so the trailing NUL ends the set of stops.
    const char stops[] = {separator, '\r', '\n', '\0'};
    std::string quoted;
    std::size_t i = 0;
    std::size_t line = 1;
    std::size_t nextCheck = kProgressStep;
    while (i < text.size()) {
        // Taken before quoted cells move `line` on, so a row spanning lines reports where it
        // begins.
        const std::size_t rowLine = line;
        for (;;) {
            if (i < text.size() && text[i] == '"') {
                const std::size_t openLine = line;
                quoted.clear();
                ++i;
                for (;;) {
                    const std::size_t close = text.find('"', i);
                    if (close == std::string_view::npos) {
                        *unclosedLine = openLine;
                        return ListProblem::UnclosedQuote;
                    }
                    const std::string_view inside = text.substr(i, close - i);
                    line += lineBreaks(inside);
                    quoted.append(inside);
                    i = close + 1;
                    // Two quotes in a row stand for one quote, and the quoted part goes on.
                    if (i < text.size() && text[i] == '"') {
                        quoted += '"';
                        ++i;
                        continue;
                    }
                    break;
                }
                // Text between the closing quote and the next stop joins the cell: `"a"b;c` gives
                // the cell "ab" and one stray.
                const std::size_t end = std::min(text.find_first_of(stops, i), text.size());
                if (end > i && strays)
                    ++*strays;
                quoted.append(text.substr(i, end - i));
                i = end;
                cell(std::string_view(quoted));
            } else {
                const std::size_t end = std::min(text.find_first_of(stops, i), text.size());
                cell(text.substr(i, end - i));
                i = end;
            }
            // After a separator another cell is always read, so "a;" ends in an empty second cell.
            if (i < text.size() && text[i] == separator) {
                ++i;
                continue;
            }
            break;
        }
        // A CRLF is taken as one line end.
        if (i < text.size()) {
            i += text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n' ? 2 : 1;
            ++line;
        }
        if (!endRow(rowLine))
            return ListProblem::TooManyRows;
        // goOn is asked only at row ends, about once per kProgressStep bytes.
        if (i >= nextCheck) {
            nextCheck = i + kProgressStep;
            if (!goOn(i))
                return ListProblem::Cancelled;
        }
    }
    return ListProblem::None;
}

// The separator that parts the first rows into the same number of cells
// (more than one) most often. One that leaves text after a closing quote
// (`"a;b","c"` parted at the semicolon) comes after those that do not. On a
// tie, the earlier of tab, semicolon, comma and bar, since a tab is never
// part of an amount and a comma often is.
char findSeparator(std::string_view text)
{
    const bool cut = text.size() > kSampleBytes;
    const std::string_view sample = text.substr(0, kSampleBytes);
    char best = kSeparators[0];
    std::pair<bool, std::size_t> bestScore{false, 0};
    for (const char separator : kSeparators) {
        std::vector<std::size_t> counts;
        std::size_t cells = 0;
        std::size_t unclosed = 0;
        std::size_t strays = 0;
        const ListProblem problem = splitRows(
            sample, separator, [&](std::string_view) { ++cells; },
            [&](std::size_t) {
                counts.push_back(cells);
                cells = 0;
                // Stops the split after kSampleRows rows.
                return counts.size() < kSampleRows;
            },
            [](std::size_t) { return true; }, &unclosed, &strays);
        if (cut && !counts.empty())
            counts.pop_back(); // the last row may be cut short
        // A quote left open after this separator still shows the row's
        // cells, the open one too, so that the reading can tell of it.
        if (problem == ListProblem::UnclosedQuote && !cut && cells > 0)
            counts.push_back(cells + 1);
        // Sorting puts equal counts in runs; the longest run of a count above one is the score,
        // e.g. counts 1, 3, 3, 3 give 3 rows.
        std::sort(counts.begin(), counts.end());
        std::size_t rows = 0;
        for (auto run = counts.begin(); run != counts.end();) {
            const auto end = std::upper_bound(run, counts.end(), *run);
            if (*run > 1)
                rows = std::max(rows, static_cast<std::size_t>(end - run));
            run = end;
        }
        // The pair compares "no strays" first, so any separator without strays beats any with
        // them, whatever their rows; a separator that never makes more than one cell in a row is
        // never chosen, and then tab stays.
        const std::pair<bool, std::size_t> score{strays == 0, rows};
        if (rows > 0 && score > bestScore) {
            best = separator;
            bestScore = score;
        }
    }
    return best;
}

} // namespace

ListReading readList(std::string_view bytes, const ListProgress &progress)
{
    ListReading reading;
    // Checked before decoding, so an oversized input is never converted.
    if (bytes.size() > kMaxListBytes) {
        reading.problem = ListProblem::TooLarge;
        return reading;
    }
    const Decoded decoded = decode(bytes);
    if (decoded.binary) {
        reading.problem = ListProblem::Binary;
        return reading;
    }
    const std::string_view text = decoded.text;
    ListBuilder builder(text.size());
    // The separator is found in the decoded text, the same text that is then split.
    const char separator = findSeparator(text);
    builder.setSeparator(separator);
    reading.problem = splitRows(
        text, separator, [&](std::string_view cell) { builder.addCell(cell); },
        [&](std::size_t line) { return builder.endRow(line); },
        [&](std::size_t done) { return !progress || progress(done, text.size()); },
        &reading.line);
    // On a problem the table stays empty; reading.line is set only for an unclosed quote.
    if (reading.problem != ListProblem::None)
        return reading;
    reading.table = builder.take();
    if (reading.table.rowCount() == 0)
        reading.problem = ListProblem::Empty;
    // The one row more that endRow lets through is kept only when the first row is headings:
    // 1,000,001 rows under "Date;Amount" pass.
    if (reading.table.rowCount() > kMaxListRows && !firstRowIsHeadings(reading.table))
        reading.problem = ListProblem::TooManyRows;
    if (reading.problem != ListProblem::None)
        reading.table = {};
    return reading;
}

bool firstRowIsHeadings(const ListTable &table)
{
    if (table.rowCount() == 0)
        return false;
    // Only the cells row 0 itself holds are checked; a first row with no cells counts as headings.
    for (std::size_t column = 0; column < table.cellCount(0); ++column) {
        const std::string_view cell = table.cell(0, column);
        // Only ASCII digits count.
        if (std::any_of(cell.begin(), cell.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return false;
    }
    return true;
}

std::string_view trimmed(std::string_view text)
{
    // The no-break spaces are multi-byte UTF-8 sequences, hence texts rather than chars.
    static constexpr std::array<std::string_view, 6> kBlanks{" ", "\t", "\r", "\n", "\u00A0", "\u202F"};
    // Passes repeat until one removes nothing, since taking off one blank may uncover another
    // listed earlier.
    for (bool more = true; more;) {
        more = false;
        for (const std::string_view blank : kBlanks) {
            if (text.starts_with(blank)) {
                text.remove_prefix(blank.size());
                more = true;
            }
            if (text.ends_with(blank)) {
                text.remove_suffix(blank.size());
                more = true;
            }
        }
    }
    return text;
}

} // namespace coinwise
