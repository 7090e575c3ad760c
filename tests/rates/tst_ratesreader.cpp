// SPDX-License-Identifier: GPL-3.0-or-later
#include "rates/reader/ratesreader.h"

#include "ratefixtures.h"

#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace coinwise;
using ratefixtures::fixture;
using ratefixtures::zipOf;

namespace {

// A rate file of the bank around the given day Cubes.
QByteArray envelope(const QByteArray &cubes)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<gesmes:Envelope xmlns:gesmes=\"http://www.gesmes.org/xml/2002-08-01\" "
           "xmlns=\"http://www.ecb.int/vocabulary/2002-08-01/eurofxref\">\n"
           "<gesmes:subject>Reference rates</gesmes:subject>\n<Cube>\n" +
           cubes + "\n</Cube>\n</gesmes:Envelope>\n";
}

// One day, 2026-12-11, with USD alone at the given rate text, so the rate rows differ only in that
// text.
QByteArray oneRate(const QByteArray &rate)
{
    return envelope("<Cube time='2026-12-11'><Cube currency='USD' rate='" + rate + "'/></Cube>");
}

// Takes its argument by value and returns the changed copy. Every LF becomes CRLF, the XML
// declaration's line included.
QByteArray withCrLf(QByteArray text)
{
    return text.replace("\n", "\r\n");
}

// The UTF-8 byte order mark, put before whole files to show that the reader skips it.
const QByteArray bom = QByteArrayLiteral("\xEF\xBB\xBF");

// The tests' today: Sunday 13 December 2026, so the fixtures' last day, Monday
// the 14th, is tomorrow.
const ReadContext kContext{{2026, 12, 13}, nullptr};

// The i-th of the codes AAA, AAB, ...
QByteArray code(int i)
{
    // Three base-26 digits of i: i = 27 gives 0, 1, 1, so "ABB", and i = 17575 gives "ZZZ". The
    // codes are distinct for 0 <= i < 26*26*26.
    const char letters[] = {char('A' + i / 676), char('A' + i / 26 % 26), char('A' + i % 26)};
    return QByteArray(letters, 3);
}

// A day of count distinct currencies, AAA, AAB, ..., each at rate 1.5.
QByteArray wideDay(int count)
{
    // A single day holding count currency Cubes. With kMaxRatesPerDay it must be read, and with
    // one more it must be refused.
    QByteArray cubes = "<Cube time='2026-12-11'>";
    for (int i = 0; i < count; ++i)
        cubes += "<Cube currency='" + code(i) +
                 "' rate='1.5'/>";
    return envelope(cubes + "</Cube>");
}

// A CSV heading of count distinct currencies and one row of rates.
QByteArray wideCsv(int count)
{
    // Neither the heading nor the row ends in a separator, and each holds count + 1 fields, the
    // date column included.
    QByteArray heading = "Date";
    QByteArray row = "2026-12-11";
    for (int i = 0; i < count; ++i) {
        heading += ',' + code(i);
        row += ",1.5";
    }
    return heading + '\n' + row + '\n';
}

// Turns a day's date into ISO text, so it compares directly with the QString columns of the data
// rows.
QString isoOf(const DayRates &day)
{
    return QString::fromStdString(isoText(day.date));
}

} // namespace

// Qt data-driven tests: each _data slot adds named columns and rows, and the slot of the same name
// fetches them with QFETCH, running once for each row.
class TestRatesReader : public QObject
{
    Q_OBJECT

private slots:
    void readsTheBanksForms_data();
    void readsTheBanksForms();
    void refusesBadFiles_data();
    void refusesBadFiles();
    void refusesAnOversizedFileUnread();
    void readsAFileByPath();
    void refusesAZipThatUnpacksTooFar();
    void readsTheWidestDay();
    void quotesLittleOfTheFile_data();
    void quotesLittleOfTheFile();
    void cancelStopsTheReading_data();
    void cancelStopsTheReading();
    void refusesWhatIsNoOrdinaryFile_data();
    void refusesWhatIsNoOrdinaryFile();
};

// Each row gives a file in one of the bank's forms, how many days it must yield, the first and
// last of them, and one probe day. For that day the row checks the number of rates and one
// currency's rate text.
void TestRatesReader::readsTheBanksForms_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("dayCount");
    QTest::addColumn<QString>("firstDay");
    QTest::addColumn<QString>("lastDay");
    QTest::addColumn<QString>("probeDay");
    QTest::addColumn<int>("probeRateCount");
    QTest::addColumn<QString>("probeCurrency");
    QTest::addColumn<QString>("probeRate"); // empty: no rate that day

    const QByteArray dailyCsv = fixture(QStringLiteral("daily.csv"));
    const QByteArray histCsv = fixture(QStringLiteral("hist.csv"));
    const QByteArray histXml = fixture(QStringLiteral("hist.xml"));

    // The rate comes back as the text written, "0.84650", not as a number, so its trailing zero
    // survives.
    QTest::newRow("daily XML, trailing zero kept") << fixture(QStringLiteral("daily.xml")) << 1 << "2026-12-11"
        << "2026-12-11" << "2026-12-11" << 5 << "GBP" << "0.84650";
    QTest::newRow("90-day XML, double quotes") << fixture(QStringLiteral("hist-90d.xml")) << 3 << "2026-12-10"
        << "2026-12-14" << "2026-12-10" << 2 << "SEK" << "11.2";
    QTest::newRow("history XML, drachma in 2000") << histXml << 3 << "1999-01-04" << "2002-01-02"
        << "2000-12-29" << 4 << "GRD" << "340.75";
    QTest::newRow("history XML, a currency long gone") << histXml << 3 << "1999-01-04" << "2002-01-02"
        << "2002-01-02" << 3 << "CYP" << "0.57589";
    QTest::newRow("history XML with BOM and CRLF") << bom + withCrLf(histXml) << 3 << "1999-01-04"
        << "2002-01-02" << "1999-01-04" << 3 << "USD" << "1.1789";
    // An N/A field gives the currency no rate that day: rateOf returns null, which the test turns
    // into the empty expected rate.
    QTest::newRow("daily CSV, N/A") << dailyCsv << 1 << "2026-12-11" << "2026-12-11" << "2026-12-11" << 4
        << "ISK" << "";
    QTest::newRow("daily CSV zipped") << zipOf({{"eurofxref.csv", dailyCsv}}) << 1 << "2026-12-11"
        << "2026-12-11" << "2026-12-11" << 4 << "ZAR" << "19.8765";
    // The file lists its newest day first, yet the first day read is the oldest, 2000-12-29. The
    // days come out in date order whatever the file's order.
    QTest::newRow("history CSV, newest first") << histCsv << 4 << "2000-12-29" << "2026-12-11"
        << "2008-10-09" << 4 << "ISK" << "305.00";
    QTest::newRow("history CSV zipped") << zipOf({{"eurofxref-hist.csv", histCsv}}) << 4 << "2000-12-29"
        << "2026-12-11" << "2000-12-29" << 4 << "GRD" << "340.75";
    QTest::newRow("history CSV, N/A") << histCsv << 4 << "2000-12-29" << "2026-12-11" << "2026-12-11" << 2
        << "GRD" << "";
    QTest::newRow("history CSV, CRLF") << withCrLf(histCsv) << 4 << "2000-12-29" << "2026-12-11"
        << "2026-12-10" << 2 << "JPY" << "159.80";
    QTest::newRow("history CSV, BOM and CRLF, zipped") << zipOf({{"eurofxref-hist.csv", bom + withCrLf(histCsv)}})
        << 4 << "2000-12-29" << "2026-12-11" << "2026-12-10" << 2 << "USD" << "1.0689";
    // Spaces after the commas, a date spelled out in words and rows without a closing separator
    // are all accepted. The date still comes back as 2026-12-11.
    QTest::newRow("daily CSV, no trailing separators")
        << QByteArray("Date, USD, JPY\n11 December 2026, 1.0705, 160.12\n") << 1 << "2026-12-11" << "2026-12-11"
        << "2026-12-11" << 2 << "JPY" << "160.12";
    // A folder entry and a non-CSV file beside the single CSV do not count against it; only the
    // CSV is read.
    QTest::newRow("zip with a folder and a note beside the CSV")
        << zipOf({{"data/", {}}, {"data/readme.txt", "about"}, {"data/eurofxref.csv", dailyCsv}}) << 1
        << "2026-12-11" << "2026-12-11" << "2026-12-11" << 4 << "USD" << "1.0705";
}

void TestRatesReader::readsTheBanksForms()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, dayCount);
    QFETCH(QString, firstDay);
    QFETCH(QString, lastDay);
    QFETCH(QString, probeDay);
    QFETCH(int, probeRateCount);
    QFETCH(QString, probeCurrency);
    QFETCH(QString, probeRate);

    // The name passed here, "rates", is the one that starts every error message, as
    // refusesBadFiles checks.
    const RatesReadResult result = readRates(bytes, QStringLiteral("rates"), kContext);
    QCOMPARE(result.error, QString());
    QCOMPARE(static_cast<int>(result.days.size()), dayCount);
    // front and back are compared with the first and last days, which relies on the days being
    // sorted by date.
    QCOMPARE(isoOf(result.days.front()), firstDay);
    QCOMPARE(isoOf(result.days.back()), lastDay);
    const auto probe = std::find_if(result.days.begin(), result.days.end(),
                                    [&](const DayRates &day) { return isoOf(day) == probeDay; });
    QVERIFY(probe != result.days.end());
    QCOMPARE(static_cast<int>(probe->rates.size()), probeRateCount);
    // rateOf hands back a pointer, which is null when the day has no rate for that currency.
    const std::string *rate = probe->rateOf(probeCurrency.toStdString());
    QCOMPARE(rate ? QString::fromStdString(*rate) : QString(), probeRate);
}

// Each row pairs some bytes with a fragment the error must contain. Some inputs appear twice, so
// that both the general wording and the specific cause are checked.
void TestRatesReader::refusesBadFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");

    const QByteArray dailyXml = fixture(QStringLiteral("daily.xml"));
    const QByteArray dailyCsv = fixture(QStringLiteral("daily.csv"));

    // Zero bytes get their own message. Whitespace alone, in the next row, counts as "not a rate
    // file".
    QTest::newRow("empty") << QByteArray() << "the file is empty";
    QTest::newRow("blank") << QByteArray(" \n\t\n") << "not a rate file";
    QTest::newRow("plain text") << QByteArray("USD 1.07\n") << "not a rate file";
    QTest::newRow("an HTML page") << QByteArray("<html><body>Not found</body></html>") << "not a rate file";
    QTest::newRow("a CSV of something else") << QByteArray("Name,Price,\nTea,2.5,\n") << "not a rate file";
    // One byte over the cap is enough for refusal.
    QTest::newRow("beyond the size cap") << QByteArray(kMaxRatesFileBytes + 1, '<') << "larger than 32 MB";

    QTest::newRow("XML cut off") << dailyXml.left(dailyXml.size() / 2) << "not well-formed XML";
    QTest::newRow("XML cut off, said so") << dailyXml.left(dailyXml.size() / 2) << "it ends too early";
    QTest::newRow("XML, tags crossed") << envelope("<Cube time='2026-12-11'><Cube currency='USD' rate='1'></Cube>")
                                       << "not well-formed XML";
    QTest::newRow("XML, tags crossed, said so")
        << envelope("<Cube time='2026-12-11'><Cube currency='USD' rate='1'></Cube>")
        << "a closing tag does not match the open element";
    QTest::newRow("XML, nested too deep")
        << envelope("<Cube time='2026-12-11'><Cube currency='USD' rate='1'><a><b><c><d><e/></d></c></b></a></Cube></Cube>")
        << "line 5: the elements are nested more than 8 deep";
    QTest::newRow("XML, a million levels deep") << "<Envelope>\n" + QByteArray(1'000'000, 'x').replace("x", "<a>")
                                                << "line 2: the elements are nested more than 8 deep";
    QTest::newRow("XML, more rates a day than any file") << wideDay(int(kMaxRatesPerDay) + 1)
                                                         << "the day 2026-12-11 has more than 200 rates";
    QTest::newRow("XML, a day to come") << envelope("<Cube time='9999-12-31'><Cube currency='USD' rate='1'/></Cube>")
                                        << "the day 9999-12-31 has not come yet";
    // Today is 2026-12-13, so the 14th is still accepted (hist-90d.xml ends on it), while the 15th
    // is refused.
    QTest::newRow("XML, the day after tomorrow")
        << envelope("<Cube time='2026-12-15'><Cube currency='USD' rate='1'/></Cube>") << "the day 2026-12-15 has not come yet";
    // The earliest day accepted is 1999-01-04; any day before it is refused.
    QTest::newRow("XML, before the euro") << envelope("<Cube time='1998-12-31'><Cube currency='USD' rate='1'/></Cube>")
                                          << "the day 1998-12-31 comes before 1999-01-04";
    // The fixture's first line, the XML declaration, is dropped and replaced by one that adds a
    // DOCTYPE line.
    QTest::newRow("XML, DOCTYPE") << "<?xml version='1.0'?>\n<!DOCTYPE Envelope>\n" + dailyXml.mid(dailyXml.indexOf('\n') + 1)
                                  << "declares a document type";
    // Expanded, c would be 10 × 10 × 10 = 1000 letters. The file must be refused at its DOCTYPE,
    // before any entity is expanded.
    QTest::newRow("XML, entities that multiply")
        << QByteArray("<?xml version='1.0'?>\n<!DOCTYPE Envelope [<!ENTITY a 'aaaaaaaaaa'>"
                      "<!ENTITY b '&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;'><!ENTITY c '&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;'>]>\n"
                      "<Envelope><Cube><Cube time='2026-12-11'><Cube currency='USD' rate='&c;'/></Cube></Cube></Envelope>")
        << "declares a document type";
    // Without a DOCTYPE, a named entity other than the XML built-ins is a well-formedness error.
    QTest::newRow("XML, undeclared entity") << oneRate("&one;") << "not well-formed XML";
    QTest::newRow("XML, no days") << envelope({}) << "holds no rates";
    // The message quotes the rejected text in double quotes.
    QTest::newRow("XML, rate 0") << oneRate("0") << "\"0\", which is not a positive decimal number";
    QTest::newRow("XML, rate 0.0000") << oneRate("0.0000") << "not a positive decimal number";
    QTest::newRow("XML, negative rate") << oneRate("-1.0705") << "not a positive decimal number";
    QTest::newRow("XML, NaN") << oneRate("NaN") << "not a positive decimal number";
    QTest::newRow("XML, 1e999") << oneRate("1e999") << "not a positive decimal number";
    QTest::newRow("XML, huge without exponent") << oneRate("1" + QByteArray(400, '0')) << "not a positive decimal number";
    QTest::newRow("XML, letters") << oneRate("1.07a") << "not a positive decimal number";
    QTest::newRow("XML, comma decimal") << oneRate("1,0705") << "not a positive decimal number";
    QTest::newRow("XML, no rate") << envelope("<Cube time='2026-12-11'><Cube currency='USD'/></Cube>")
                                  << "not a positive decimal number";
    // 2026 is not a leap year, so 29 February does not exist, although the text has the right
    // shape.
    QTest::newRow("XML, no such day") << envelope("<Cube time='2026-02-29'><Cube currency='USD' rate='1'/></Cube>")
                                      << "\"2026-02-29\" is no date";
    QTest::newRow("XML, no date at all") << envelope("<Cube time='yesterday'><Cube currency='USD' rate='1'/></Cube>")
                                         << "is no date";
    QTest::newRow("XML, currency twice")
        << envelope("<Cube time='2026-12-11'><Cube currency='USD' rate='1.07'/><Cube currency='USD' rate='1.08'/></Cube>")
        << "USD has two rates on 2026-12-11";
    QTest::newRow("XML, day twice")
        << envelope("<Cube time='2026-12-11'><Cube currency='USD' rate='1.07'/></Cube>"
                    "<Cube time='2026-12-11'><Cube currency='JPY' rate='160'/></Cube>")
        << "the day 2026-12-11 appears twice";
    // The currency Cube sits directly under the outer Cube, with no day Cube around it.
    QTest::newRow("XML, a rate outside any day") << envelope("<Cube currency='USD' rate='1.07'/>")
                                                 << "a rate outside any day";
    // The code must be upper case; "usd" is not taken as USD.
    QTest::newRow("XML, a code that is none")
        << envelope("<Cube time='2026-12-11'><Cube currency='usd' rate='1.07'/></Cube>") << "no currency code";

    QTest::newRow("CSV, rate 0") << QByteArray("Date,USD,\n2026-12-11,0,\n") << "not a positive decimal number";
    QTest::newRow("CSV, letters") << QByteArray("Date,USD,\n2026-12-11,abc,\n") << "not a positive decimal number";
    // An empty field is refused, unlike N/A, which means no rate.
    QTest::newRow("CSV, empty field") << QByteArray("Date,USD,JPY,\n2026-12-11,,160,\n") << "not a positive decimal number";
    QTest::newRow("CSV, no such day") << QByteArray("Date, USD, \n32 December 2026, 1.07, \n")
                                      << "line 2: \"32 December 2026\" is no date";
    QTest::newRow("CSV, month unknown") << QByteArray("Date, USD, \n11 Dezember 2026, 1.07, \n") << "is no date";
    // A trailing separator is not counted as a field. The heading "Date,USD,JPY," gives 3 fields,
    // and the row "2026-12-11,1.07," gives 2.
    QTest::newRow("CSV, a column missing") << QByteArray("Date,USD,JPY,\n2026-12-11,1.07,\n")
                                           << "line 2: 2 fields where the heading has 3";
    QTest::newRow("CSV, a column too many") << QByteArray("Date,USD,\n2026-12-11,1.07,160,\n")
                                            << "3 fields where the heading has 2";
    QTest::newRow("CSV, currency twice") << QByteArray("Date,USD,USD,\n2026-12-11,1.07,1.08,\n")
                                         << "the currency USD has two columns";
    QTest::newRow("CSV, heading no code") << QByteArray("Date,US Dollar,\n2026-12-11,1.07,\n") << "no currency code";
    // Days are compared after their dates are read, so the ISO and the spelled-out forms of the
    // same day clash.
    QTest::newRow("CSV, day twice in two forms")
        << QByteArray("Date,USD,\n2026-12-11,1.07,\n11 December 2026,1.08,\n") << "the day 2026-12-11 appears twice";
    QTest::newRow("CSV, heading only") << QByteArray("Date,USD,\n") << "holds no rates";
    QTest::newRow("CSV, more currencies than any file") << wideCsv(int(kMaxRatesPerDay) + 1)
                                                        << "the heading has more than 200 currencies";
    // Every code from AAA to ZZZ: 17576 columns.
    QTest::newRow("CSV, 17,576 columns") << wideCsv(26 * 26 * 26) << "the heading has more than 200 currencies";
    // "2026-12-11," and then 20000 repetitions of "1," make 1 + 20000 = 20001 fields, the trailing
    // separator not counted.
    QTest::newRow("CSV, a row far too wide") << "Date,USD,JPY,\n2026-12-11," + QByteArray(20'000, '1').replace("1", "1,")
                                             << "line 2: 20001 fields where the heading has 3";
    // The spelled-out date is shown in ISO form in the message.
    QTest::newRow("CSV, a day to come") << QByteArray("Date,USD,\n31 December 9999,1.07,\n")
                                        << "the day 9999-12-31 has not come yet";
    QTest::newRow("CSV, before the euro") << QByteArray("Date,USD,\n1998-12-31,1.07,\n")
                                          << "the day 1998-12-31 comes before 1999-01-04";

    QTest::newRow("zip, no CSV") << zipOf({{"readme.txt", "hello"}}) << "holds no CSV file";
    QTest::newRow("zip, empty") << zipOf({}) << "holds no CSV file";
    // The extension is matched regardless of case, so "b.CSV" is a second CSV.
    QTest::newRow("zip, two CSV") << zipOf({{"a.csv", dailyCsv}, {"b.CSV", dailyCsv}}) << "more than one CSV file";
    QTest::newRow("zip, parent folder") << zipOf({{"../eurofxref.csv", dailyCsv}}) << "a path outside its folder";
    QTest::newRow("zip, parent folder deeper") << zipOf({{"data/../../eurofxref.csv", dailyCsv}})
                                               << "a path outside its folder";
    QTest::newRow("zip, absolute") << zipOf({{"/tmp/eurofxref.csv", dailyCsv}}) << "a path outside its folder";
    QTest::newRow("zip, drive letter") << zipOf({{"C:\\eurofxref.csv", dailyCsv}}) << "a path outside its folder";
    // A single entry that leaves its folder refuses the whole zip, even when a good CSV is beside
    // it.
    QTest::newRow("zip, leaving entry beside a good one")
        << zipOf({{"eurofxref.csv", dailyCsv}, {"../notes.txt", "x"}}) << "a path outside its folder";
    // An error inside an entry is reported as the file name, a slash and the entry's path.
    QTest::newRow("zip, bad CSV inside") << zipOf({{"eurofxref.csv", "Date,USD,\n2026-12-11,0,\n"}})
                                         << "rates/eurofxref.csv: the rate of USD";
    const QByteArray zip = zipOf({{"eurofxref.csv", dailyCsv}});
    // The first 60 bytes cut the entry off inside its data.
    QTest::newRow("zip, cut off in its data") << zip.left(60) << "zip file";
}

// Every refusal must also leave no days at all.
void TestRatesReader::refusesBadFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);

    const RatesReadResult result = readRates(bytes, QStringLiteral("rates"), kContext);
    // On failure, QVERIFY2 prints the actual error, which makes a wrong message easy to see.
    QVERIFY2(result.error.contains(message), qPrintable(result.error));
    QVERIFY2(result.error.startsWith(QStringLiteral("rates")), qPrintable(result.error));
    QVERIFY(result.days.empty());
}

// Makes a 2^30-byte file without writing its contents and expects the size refusal. The message
// names only the file, not its folder.
void TestRatesReader::refusesAnOversizedFileUnread()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFile huge(folder.filePath(QStringLiteral("eurofxref-hist.xml")));
    QVERIFY(huge.open(QIODevice::WriteOnly));
    QVERIFY(huge.resize(qint64(1) << 30)); // sparse: takes no disk space
    huge.close();

    const RatesReadResult result = readRatesFile(huge.fileName());
    QCOMPARE(result.error, QStringLiteral("eurofxref-hist.xml: the file is larger than 32 MB, far larger than any rate file"));
    QVERIFY(result.days.empty());
}

void TestRatesReader::readsAFileByPath()
{
    // COINWISE_RATE_FIXTURES is a macro giving the fixtures' folder.
    const RatesReadResult good = readRatesFile(QStringLiteral(COINWISE_RATE_FIXTURES "/hist-90d.xml"));
    QCOMPARE(good.error, QString());
    QCOMPARE(static_cast<int>(good.days.size()), 3);

    const RatesReadResult missing = readRatesFile(QStringLiteral(COINWISE_RATE_FIXTURES "/none.xml"));
    // Only the start is compared, since the reason that follows comes from the system.
    QVERIFY2(missing.error.startsWith(QStringLiteral("none.xml: the file cannot be read")), qPrintable(missing.error));
}

// No ReadContext is passed here, unlike most tests.
void TestRatesReader::refusesAZipThatUnpacksTooFar()
{
    // A few kB that unpack to just over the cap; the header states the true size.
    const QByteArray bomb = zipOf({{"eurofxref-hist.csv", QByteArray(kMaxRatesFileBytes + 1, '0')}});
    QVERIFY(bomb.size() < 1024 * 1024);
    // The message names both the zip and the entry that unpacks too far.
    const RatesReadResult result = readRates(bomb, QStringLiteral("eurofxref-hist.zip"));
    QCOMPARE(result.error, QStringLiteral("eurofxref-hist.zip: eurofxref-hist.csv in the zip file unpacks to more "
                                          "than 32 MB, far more than any rate file"));
}

// Exactly kMaxRatesPerDay rates is accepted in both forms. This is the other side of the refusal
// rows built with one more.
void TestRatesReader::readsTheWidestDay()
{
    const RatesReadResult xml = readRates(wideDay(int(kMaxRatesPerDay)), QStringLiteral("wide.xml"), kContext);
    QCOMPARE(xml.error, QString());
    QCOMPARE(xml.days.front().rates.size(), kMaxRatesPerDay);
    const RatesReadResult csv = readRates(wideCsv(int(kMaxRatesPerDay)), QStringLiteral("wide.csv"), kContext);
    QCOMPARE(csv.error, QString());
    QCOMPARE(csv.days.front().rates.size(), kMaxRatesPerDay);
}

// Each row puts a megabyte-long value where the error quotes it. The start column is how the quote
// must begin.
void TestRatesReader::quotesLittleOfTheFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("start"); // what the message shows of the megabyte

    const QByteArray megabyte(1024 * 1024, 'x');
    QTest::newRow("XML, a rate") << oneRate("1." + megabyte) << "\"1.xxxxx";
    QTest::newRow("XML, a date") << envelope("<Cube time='" + megabyte + "'><Cube currency='USD' rate='1'/></Cube>")
                                 << "\"xxxxx";
    QTest::newRow("XML, a currency code")
        << envelope("<Cube time='2026-12-11'><Cube currency='" + megabyte + "' rate='1'/></Cube>") << "\"xxxxx";
    // 300000 copies of one four-byte UTF-8 sequence. The quote must begin with one whole copy of
    // it.
    QTest::newRow("XML, a code of many-byte letters")
        << envelope("<Cube time='2026-12-11'><Cube currency='" + QByteArray(300'000, 'x').replace("x", "\xF0\x9F\x92\xB6") +
                    "' rate='1'/></Cube>")
        << QString::fromUtf8("\"\xF0\x9F\x92\xB6");
    QTest::newRow("CSV, a heading") << "Date," + megabyte + ",\n2026-12-11,1,\n" << "\"xxxxx";
    QTest::newRow("CSV, a date") << "Date,USD,\n" + megabyte + ",1,\n" << "\"xxxxx";
    QTest::newRow("CSV, a rate") << "Date,USD,\n2026-12-11," + megabyte + ",\n" << "\"xxxxx";
    // A path 60000 letters long is quoted in the same short way when it leaves its folder.
    QTest::newRow("zip, a path") << zipOf({{"../" + QByteArray(60'000, 'x') + ".csv", "Date,USD,\n"}}) << "\"../xxxxx";
}

// The message must hold the start of the value and an ellipsis, and stay under 200 characters. So
// only a little of the megabyte is quoted.
void TestRatesReader::quotesLittleOfTheFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, start);

    const RatesReadResult result = readRates(bytes, QStringLiteral("rates"), kContext);
    QVERIFY(!result.ok());
    QVERIFY2(result.error.contains(start), qPrintable(result.error));
    QVERIFY2(result.error.contains(u'…'), qPrintable(result.error));
    QVERIFY2(result.error.size() < 200, qPrintable(result.error));
}

void TestRatesReader::cancelStopsTheReading_data()
{
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("XML") << fixture(QStringLiteral("hist.xml"));
    QTest::newRow("CSV") << fixture(QStringLiteral("hist.csv"));
    QTest::newRow("zip") << zipOf({{"eurofxref-hist.csv", fixture(QStringLiteral("hist.csv"))}});
}

void TestRatesReader::cancelStopsTheReading()
{
    QFETCH(QByteArray, bytes);

    // The flag is already set before reading starts, so each form (XML, CSV and zip) must stop and
    // say it was cancelled.
    std::atomic<bool> cancel{true};
    const RatesReadResult result = readRates(bytes, QStringLiteral("rates"), {kContext.today, &cancel});
    QVERIFY(result.cancelled);
    QCOMPARE(result.error, QStringLiteral("rates: the reading was cancelled"));
    QVERIFY(result.days.empty());

    // The same bytes read without trouble once the flag is cleared. This shows the refusal came
    // from the flag alone.
    cancel = false;
    QVERIFY(readRates(bytes, QStringLiteral("rates"), {kContext.today, &cancel}).ok());
}

void TestRatesReader::refusesWhatIsNoOrdinaryFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a FIFO") << "fifo";
    QTest::newRow("a link to /dev/zero") << "zero";
    QTest::newRow("a folder") << "folder";
}

// In turn, a FIFO, a link to /dev/zero or a folder takes the file's name. Each must get the same
// refusal.
void TestRatesReader::refusesWhatIsNoOrdinaryFile()
{
    QFETCH(QString, kind);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("eurofxref-hist.xml"));
    if (kind == u"fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); // opening it would wait for a writer
    else if (kind == u"zero")
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    else
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("eurofxref-hist.xml")));

    // kContext is passed here, unlike in refusesAnOversizedFileUnread and readsAFileByPath.
    const RatesReadResult result = readRatesFile(path, kContext);
    QCOMPARE(result.error, QStringLiteral("eurofxref-hist.xml: it is not an ordinary file"));
}

QTEST_GUILESS_MAIN(TestRatesReader)
#include "tst_ratesreader.moc"
