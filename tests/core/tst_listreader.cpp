// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/listreader.h"

#include <QtTest>

#include <string>

using namespace coinwise;

namespace {

// "line:cell|cell/line:cell" for every row, to compare in one go.
QString dump(const ListTable &table)
{
    QStringList rows;
    for (std::size_t row = 0; row < table.rowCount(); ++row) {
        QStringList cells;
        // Rows may hold different numbers of cells, so each row's own count bounds the inner loop;
        // a row kept whole as one cell shows no bar at all.
        for (std::size_t column = 0; column < table.cellCount(row); ++column) {
            const std::string_view cell = table.cell(row, column);
            // Cells are views with an explicit length and no terminator, so the size is passed on;
            // they are read as UTF-8, which the UTF-16 and Windows-1252 rows below expect the
            // reader to have produced.
            cells << QString::fromUtf8(cell.data(), static_cast<qsizetype>(cell.size()));
        }
        // line() is the source line where the row starts, so blank lines and line breaks inside
        // quotes show up as gaps; that is why it is shown instead of the row index.
        rows << QString::number(table.line(row)) + QLatin1Char(':') + cells.join(QLatin1Char('|'));
    }
    return rows.join(QLatin1Char('/'));
}

ListReading read(const QByteArray &bytes)
{
    // The explicit size keeps bytes after an embedded NUL, which the UTF-16 rows and the picture
    // row contain.
    return readList(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

} // namespace

class TestListReader : public QObject
{
    Q_OBJECT

private slots:
    void reads_data();
    void reads();
    void refuses_data();
    void refuses();
    void rowsUpToTheCap();
    void cancelStopsTheReading();
    void headings_data();
    void headings();
};

void TestListReader::reads_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<char>("separator");

    QTest::newRow("comma, headings")
        << QByteArray("Date,Amount,Currency\n2021-03-05,12.50,USD\n")
        << "1:Date|Amount|Currency/2:2021-03-05|12.50|USD" << ',';
    QTest::newRow("semicolon, decimal commas")
        << QByteArray("Datum;Betrag;W\xC3\xA4hrung\n05.03.2021;1.234,50;EUR\n05.03.2021;7,5;USD")
        << "1:Datum|Betrag|Währung/2:05.03.2021|1.234,50|EUR/3:05.03.2021|7,5|USD" << ';';
    QTest::newRow("pasted from a spreadsheet")
        << QByteArray("2021-03-05\t1,234.50\tUSD\n2021-03-08\t3\tJPY\n")
        << "1:2021-03-05|1,234.50|USD/2:2021-03-08|3|JPY" << '\t';
    // The quoted "1,234.50" keeps its comma as text, and each doubled quote inside quotes becomes
    // a single quote character.
    QTest::newRow("quoted separator and doubled quote")
        << QByteArray("2021-03-05,\"1,234.50\",USD,\"say \"\"hi\"\"\"\n2021-03-08,3,JPY,x\n")
        << "1:2021-03-05|1,234.50|USD|say \"hi\"/2:2021-03-08|3|JPY|x" << ',';
    QTest::newRow("line break inside quotes counts lines")
        << QByteArray("a,\"two\nlines\",b\nc,d,e\n")
        << "1:a|two\nlines|b/3:c|d|e" << ',';
    // Every cell holds semicolons, but inside quotes they do not count, so the comma is picked and
    // each row splits into two cells.
    QTest::newRow("quoted cells tell the separator apart")
        << QByteArray("\"a;b\",\"c;d\"\n\"e;f\",\"g;h\"\n") << "1:a;b|c;d/2:e;f|g;h" << ',';
    // Text after a closing quote is added to the cell: "12" followed by " inch" gives one cell, 12
    // inch.
    QTest::newRow("text after a closing quote")
        << QByteArray("\"12\" inch,5,USD\n1,2,3\n") << "1:12 inch|5|USD/2:1|2|3" << ',';
    QTest::newRow("BOM and CRLF")
        << QByteArray("\xEF\xBB\xBF" "Date;Amount\r\n2021-03-05;12\r\n")
        << "1:Date|Amount/2:2021-03-05|12" << ';';
    QTest::newRow("CR alone ends a line")
        << QByteArray("a;b\rc;d\r") << "1:a|b/2:c|d" << ';';
    QTest::newRow("blank rows are no rows, their lines still count")
        << QByteArray("a;b\n\n;;\n \t\nc;d\n") << "1:a|b/5:c|d" << ';';
    QTest::newRow("empty cells are kept")
        << QByteArray("a,,c\n,,x\n") << "1:a||c/2:||x" << ',';
    QTest::newRow("bar")
        << QByteArray("a|b|c\nd|e|f\n") << "1:a|b|c/2:d|e|f" << '|';
    // With no separator in any row, the table still reports a tab.
    QTest::newRow("one column")
        << QByteArray("a\nb\n") << "1:a/2:b" << '\t';
    // Three rows split on semicolons against one on commas, so the semicolon wins and the comma
    // row stays a single cell.
    QTest::newRow("mixed separators: the other rows are kept whole")
        << QByteArray("a;b;c\nd;e;f\ng;h;i\nj,k,l\n")
        << "1:a|b|c/2:d|e|f/3:g|h|i/4:j,k,l" << ';';
    // Each row has two semicolons and one comma; the expected result keeps the comma inside the
    // amount as a decimal comma.
    QTest::newRow("a comma in every amount does not beat the semicolon")
        << QByteArray("1;2,5;EUR\n3;4,5;EUR\n") << "1:1|2,5|EUR/2:3|4,5|EUR" << ';';
    // The size of 10 must be given because the literal holds NUL bytes, where the plain
    // char-pointer constructor would stop reading.
    QTest::newRow("UTF-16LE with BOM")
        << QByteArray("\xFF\xFE" "a\0\t\0\xE4\0\n\0", 10) << "1:a|ä" << '\t';
    QTest::newRow("UTF-16BE with BOM")
        << QByteArray("\xFE\xFF\0a\0,\0b\0\n", 10) << "1:a|b" << ',';
    // These bytes are not valid UTF-8; the expected text shows them read as Windows-1252 and
    // turned into UTF-8.
    QTest::newRow("Windows-1252")
        << QByteArray("W\xE4hrung;\x80\n1;2\n") << "1:Währung|€/2:1|2" << ';';
}

void TestListReader::reads()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, rows);
    QFETCH(char, separator);
    const ListReading reading = read(bytes);
    QCOMPARE(reading.problem, ListProblem::None);
    QCOMPARE(dump(reading.table), rows);
    QCOMPARE(reading.table.separator(), separator);
}

void TestListReader::refuses_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<ListProblem>("problem");
    QTest::addColumn<int>("line");

    QTest::newRow("empty") << QByteArray() << ListProblem::Empty << 0;
    QTest::newRow("only a BOM and blanks")
        << QByteArray("\xEF\xBB\xBF \r\n;;\r\n") << ListProblem::Empty << 0;
    QTest::newRow("a picture")
        << QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16) << ListProblem::Binary << 0;
    QTest::newRow("control characters")
        << QByteArray("a\x01\x02\x03\x04,b\n") << ListProblem::Binary << 0;
    QTest::newRow("unclosed quote")
        << QByteArray("a,b\nc,\"d\ne,f\n") << ListProblem::UnclosedQuote << 2;
    QTest::newRow("unclosed quote in the only row")
        << QByteArray("a,\"b\nc,d\n") << ListProblem::UnclosedQuote << 1;
    // One byte over kMaxListBytes is already refused.
    QTest::newRow("too large")
        << QByteArray(static_cast<qsizetype>(kMaxListBytes) + 1, 'a') << ListProblem::TooLarge << 0;
}

void TestListReader::refuses()
{
    QFETCH(QByteArray, bytes);
    QFETCH(ListProblem, problem);
    QFETCH(int, line);
    const ListReading reading = read(bytes);
    QCOMPARE(reading.problem, problem);
    QCOMPARE(reading.line, static_cast<std::size_t>(line));
    // Every refusal leaves the table empty, so no partial rows reach the caller.
    QCOMPARE(reading.table.rowCount(), std::size_t(0));
}

void TestListReader::rowsUpToTheCap()
{
    // Exactly kMaxListRows rows of one line each, so the row at index cap minus one sits on line
    // cap.
    QByteArray bytes = QByteArray("1,2\n").repeated(static_cast<qsizetype>(kMaxListRows));
    ListReading reading = read(bytes);
    QCOMPARE(reading.problem, ListProblem::None);
    QCOMPARE(reading.table.rowCount(), kMaxListRows);
    QCOMPARE(reading.table.line(kMaxListRows - 1), kMaxListRows);

    // A row of headings does not count.
    reading = read("Date,Amount\n" + bytes);
    QCOMPARE(reading.problem, ListProblem::None);
    QCOMPARE(reading.table.rowCount(), kMaxListRows + 1);

    // One data row past the cap refuses the whole input, and no rows are kept.
    bytes += "3,4\n";
    reading = read(bytes);
    QCOMPARE(reading.problem, ListProblem::TooManyRows);
    QCOMPARE(reading.table.rowCount(), std::size_t(0));
    // With the headings row there are again cap plus one data rows, so headings do not raise the
    // limit.
    reading = read("Date,Amount\n" + bytes);
    QCOMPARE(reading.problem, ListProblem::TooManyRows);
}

void TestListReader::cancelStopsTheReading()
{
    // 200,000 lines of 21 bytes make 4,200,000 bytes, enough for progress to be reported more than
    // once.
    const QByteArray bytes = QByteArray("2021-03-05,12.50,USD\n").repeated(200'000);
    std::size_t calls = 0;
    std::size_t lastTotal = 0;
    const ListReading reading = readList(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
        [&](std::size_t done, std::size_t total) {
            lastTotal = total;
            // On the first call calls becomes 1 and the reading goes on while work remains; on the
            // second call the callback returns false, so the reading must end with Cancelled and
            // no third call.
            return ++calls < 2 && done < total;
        });
    QCOMPARE(reading.problem, ListProblem::Cancelled);
    QCOMPARE(calls, std::size_t(2));
    // total is the size of the whole input in bytes.
    QCOMPARE(lastTotal, static_cast<std::size_t>(bytes.size()));
}

void TestListReader::headings_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("headings");

    QTest::newRow("words") << QByteArray("Date,Amount,Currency\n2021-03-05,1,USD\n") << true;
    QTest::newRow("another language")
        << QByteArray("P\xC3\xA4iv\xC3\xA4m\xC3\xA4\xC3\xA4r\xC3\xA4;Summa\n5.3.2021;1\n") << true;
    QTest::newRow("data") << QByteArray("2021-03-05,1,USD\n2021-03-08,2,USD\n") << false;
    // A single digit in any cell of the first row makes it read as data.
    QTest::newRow("a heading with a digit reads as data")
        << QByteArray("Date,Amount 2021\n2021-03-05,1\n") << false;
}

void TestListReader::headings()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, headings);
    // firstRowIsHeadings works on the table that readList returns, not on the raw bytes.
    QCOMPARE(firstRowIsHeadings(read(bytes).table), headings);
}

// Runs the slots with no application object; each *_data slot feeds the slot of the same name.
QTEST_APPLESS_MAIN(TestListReader)
#include "tst_listreader.moc"
