// SPDX-License-Identifier: GPL-3.0-or-later
#include "rates/historystore.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace coinwise;
using namespace Qt::StringLiterals;

namespace {

std::vector<DayRates> someDays()
{
    // The days are listed newest first. savesAndLoads later reads days().back() as 2026-12-11, so
    // the history keeps its days in date order whatever order they are merged in.
    return {{{2026, 12, 11}, {{"USD", "1.0705"}, {"GBP", "0.84650"}}},
            {{2000, 12, 29}, {{"USD", "0.9305"}, {"GRD", "340.75"}}}};
}

// The tests' today: Friday 11 December 2026.
const ReadContext kContext{{2026, 12, 11}, nullptr};

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A failing QVERIFY or QCOMPARE here marks the test failed but returns only from this helper,
    // so the caller carries on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A missing file reads as "(none)", so comparing it with expected bytes fails instead of
    // matching empty content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

// The working days from 1 January 2001 on, each with two rates.
std::vector<DayRates> workingDays(int count)
{
    std::vector<DayRates> days;
    // 1 January 2001 is a Monday, and dayOfWeek 1–5 is Monday to Friday, so a count of 6 gives 1–5
    // January and 8 January.
    for (QDate date(2001, 1, 1); int(days.size()) < count; date = date.addDays(1)) {
        if (date.dayOfWeek() <= 5)
            days.push_back({{date.year(), date.month(), date.day()}, {{"USD", "1.0705"}, {"JPY", "160.12"}}});
    }
    return days;
}

} // namespace

class TestHistoryStore : public QObject
{
    Q_OBJECT

private slots:
    void savesAndLoads();
    void noFileYetIsAnEmptyHistory();
    void unusableFileIsKeptAside_data();
    void unusableFileIsKeptAside();
    void halfACacheIsNeverOverwritten();
    void anOlderKeptFileIsNeverReplaced();
    void cancelledLoadLeavesTheFile();
    void reportsAFolderThatCannotBeMade();
};

// Saves, then loads into a fresh store on the same folder; the loaded history must print the same
// as the saved one.
void TestHistoryStore::savesAndLoads()
{
    QTemporaryDir root;
    const QString folder = root.filePath(u"cache/coinwise"_s); // made on saving
    HistoryStore store(folder);
    store.merge(someDays());
    QString error;
    QVERIFY2(store.save(&error), qPrintable(error));

    HistoryStore again(folder);
    QVERIFY2(again.load(&error, kContext), qPrintable(error));
    QCOMPARE(again.history().days().size(), std::size_t(2));
    QCOMPARE(historyText(again.history()), historyText(store.history()));
    // No rates are held for 13 December; the latest day on or before it is the 11th, hence sameDay
    // is false.
    const auto found = again.dayOnOrBefore({2026, 12, 13});
    QVERIFY(found && !found->sameDay);
    QCOMPARE(*found->day->rateOf("GBP"), std::string("0.84650"));

    // A newer reading of a held day replaces it, and saving replaces the file.
    again.merge({{{2026, 12, 11}, {{"USD", "1.0710"}}}});
    QVERIFY(again.save(&error));
    HistoryStore third(folder);
    QVERIFY(third.load(&error, kContext));
    QCOMPARE(*third.history().days().back().rateOf("USD"), std::string("1.0710"));
    // Merging a day replaces its whole set of rates: the GBP saved before is gone, leaving only
    // the new USD.
    QCOMPARE(third.history().days().back().rates.size(), std::size_t(1));
}

void TestHistoryStore::noFileYetIsAnEmptyHistory()
{
    QTemporaryDir root;
    HistoryStore store(root.path());
    QString error;
    // A missing file is not an error: load succeeds and leaves the error text empty.
    QVERIFY(store.load(&error, kContext));
    QVERIFY(error.isEmpty());
    QVERIFY(store.history().empty());
}

void TestHistoryStore::unusableFileIsKeptAside_data()
{
    QTest::addColumn<QByteArray>("bytes"); // the file's content, or how to make it: "fifo", "zero", "huge"
    QTest::addColumn<QString>("reason");

    const QByteArray head = "coinwise rate history 1\n";
    QTest::newRow("empty") << QByteArray() << u"it is not a rate history written by Coinwise"_s;
    QTest::newRow("cut off") << head + "2000-12-29 USD 0.9305\n2026-12-11 USD 1.07" << u"it ends before its last line"_s;
    QTest::newRow("a bad rate") << head + "2000-12-29 USD 0\nend 1\n"
                                << u"line 2: the rate of USD on 2000-12-29 is \"0\", which is not a positive decimal number"_s;
    QTest::newRow("binary") << QByteArray("\x00\xFF\x10garbage", 10) << u"it is not a rate history written by Coinwise"_s;
    QTest::newRow("a day to come") << head + "2026-12-11 USD 1.07\n9999-12-31 USD 1.07\nend 2\n"
                                   << u"line 3: the day 9999-12-31 has not come yet"_s;
    QTest::newRow("before the euro") << head + "1998-12-31 USD 1.07\nend 1\n"
                                     << u"line 2: the day 1998-12-31 comes before 1999-01-04, the first day of the euro's reference rates"_s;
    // 17,576 is 26³, so these are the three-letter codes AAA to ZZZ, each with rate 1.5, all on
    // one day, far past the 200 that are accepted.
    QByteArray wide = head + "2026-12-11";
    for (int i = 0; i < 17576; ++i)
        wide += ' ' + QByteArray(1, char('A' + i / 676)) + char('A' + i / 26 % 26) + char('A' + i % 26) + " 1.5";
    QTest::newRow("a day of 17,576 rates") << wide + "\nend 1\n" << u"line 2: the day 2026-12-11 has more than 200 rates, far more than any rate file"_s;
    // The error quotes the rate cut to "1." plus 38 digits and an ellipsis, not the whole
    // megabyte.
    QTest::newRow("a megabyte rate") << head + "2026-12-11 USD 1." + QByteArray(1024 * 1024, '7') + "x\nend 1\n"
                                     << u"line 2: the rate of USD on 2026-12-11 is \"1.%1…\", which is not a positive decimal number"_s.arg(QString(38, u'7'));
    QTest::newRow("a FIFO") << QByteArray("fifo") << u"it is not an ordinary file"_s;
    QTest::newRow("a link to /dev/zero") << QByteArray("zero") << u"it is not an ordinary file"_s;
    QTest::newRow("beyond 64 MB") << QByteArray("huge") << u"it is larger than 64 MB, far larger than any rate history"_s;
}

void TestHistoryStore::unusableFileIsKeptAside()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);

    QTemporaryDir root;
    HistoryStore store(root.path());
    const QByteArray path = QFile::encodeName(store.filePath());
    if (bytes == "fifo") {
        QCOMPARE(::mkfifo(path.constData(), 0600), 0); // opening it would wait for a writer
    } else if (bytes == "zero") {
        QVERIFY(QFile::link(u"/dev/zero"_s, store.filePath()));
    } else if (bytes == "huge") {
        QFile huge(store.filePath());
        QVERIFY(huge.open(QIODevice::WriteOnly));
        // One byte above the limit is the smallest size that must be refused.
        QVERIFY(huge.resize(HistoryStore::kMaxFileBytes + 1)); // sparse: takes no disk space
    } else {
        writeFile(store.filePath(), bytes);
    }
    struct stat before {};
    // lstat does not follow links, so this is the inode of the link or FIFO itself, compared below
    // with the moved file.
    QCOMPARE(::lstat(path.constData(), &before), 0);

    store.merge(someDays()); // what the program held before stays
    QString error;
    QVERIFY(!store.load(&error, kContext));
    // The kept name is the file name, then today's date from kContext, then ".damaged".
    const QString keptAs = store.filePath() + u".2026-12-11.damaged"_s;
    QCOMPARE(error, u"The saved rate history %1 cannot be used (%2). It has been kept as %3, and a new history is started."_s
                        .arg(store.filePath(), reason, keptAs));
    QCOMPARE(store.history().days().size(), std::size_t(2));

    // The very file, moved: a link stays a link, a FIFO a FIFO.
    struct stat after {};
    QCOMPARE(::lstat(QFile::encodeName(keptAs).constData(), &after), 0);
    QCOMPARE(after.st_ino, before.st_ino);
    QVERIFY(!QFileInfo::exists(store.filePath()));

    // The next save starts a new file.
    QVERIFY2(store.save(&error), qPrintable(error));
    HistoryStore again(root.path());
    QVERIFY2(again.load(&error, kContext), qPrintable(error));
    QCOMPARE(again.history().days().size(), std::size_t(2));
}

// A cache cut in half fails to load and is moved aside, and the save that follows starts a new
// file instead of writing over it. The half file survives byte for byte under its .damaged name,
// and the new file holds only the merged day.
void TestHistoryStore::halfACacheIsNeverOverwritten()
{
    QTemporaryDir root;
    HistoryStore full(root.path());
    full.merge(workingDays(1500));
    QVERIFY(full.save());
    QByteArray half = readFile(full.filePath());
    half.truncate(half.size() / 2);
    writeFile(full.filePath(), half);

    // As an update would: load, merge the new day, save.
    HistoryStore store(root.path());
    QString error;
    QVERIFY(!store.load(&error, kContext));
    store.merge({{{2026, 12, 11}, {{"USD", "1.0705"}}}});
    QVERIFY2(store.save(&error), qPrintable(error));

    QCOMPARE(readFile(store.filePath() + u".2026-12-11.damaged"_s), half);
    HistoryStore after(root.path());
    QVERIFY(after.load(&error, kContext));
    QCOMPARE(after.history().days().size(), std::size_t(1));
}

// Three damaged files on the same day: the second and third kept names get -2 and -3 after the
// date, and each kept file still holds the bytes of its own round.
void TestHistoryStore::anOlderKeptFileIsNeverReplaced()
{
    QTemporaryDir root;
    HistoryStore store(root.path());
    const QStringList kept{store.filePath() + u".2026-12-11.damaged"_s, store.filePath() + u".2026-12-11-2.damaged"_s,
                           store.filePath() + u".2026-12-11-3.damaged"_s};
    for (int round = 0; round < 3; ++round) {
        writeFile(store.filePath(), "damaged " + QByteArray::number(round));
        QString error;
        QVERIFY(!store.load(&error, kContext));
        QVERIFY2(error.contains(kept[round]), qPrintable(error));
    }
    for (int round = 0; round < 3; ++round)
        QCOMPARE(readFile(kept[round]), "damaged " + QByteArray::number(round));
}

// A load with the cancel flag already set fails with no error text and holds nothing. The save
// that follows is refused, so the unread days on disk survive: the file keeps its bytes, and no
// damaged copy or other file appears. Clearing the flag lets the next load read all 100 days.
void TestHistoryStore::cancelledLoadLeavesTheFile()
{
    QTemporaryDir root;
    HistoryStore full(root.path());
    full.merge(workingDays(100));
    QVERIFY(full.save());
    const QByteArray bytes = readFile(full.filePath());

    HistoryStore store(root.path());
    std::atomic<bool> cancel{true};
    // Preset so the test can see that load clears it.
    QString error = u"unset"_s;
    QVERIFY(!store.load(&error, {kContext.today, &cancel}));
    QCOMPARE(error, QString());
    QVERIFY(store.history().empty());

    // The days it did not read are not replaced by a history without them.
    store.merge(someDays());
    QVERIFY(!store.save(&error));
    QCOMPARE(error, u"The rate history is not saved, so as not to replace %1, which could not be read."_s.arg(store.filePath()));
    QCOMPARE(readFile(store.filePath()), bytes);
    QCOMPARE(QDir(root.path()).entryList(QDir::Files), QStringList{u"rate-history.txt"_s});

    cancel = false;
    QVERIFY(store.load(&error, {kContext.today, &cancel}));
    QCOMPARE(store.history().days().size(), std::size_t(100));
}

void TestHistoryStore::reportsAFolderThatCannotBeMade()
{
    QTemporaryDir root;
    const QString aFile = root.filePath(u"file"_s);
    writeFile(aFile, "x");
    // The folder's parent is an ordinary file, so the folder cannot be made and save fails with a
    // message.
    HistoryStore store(aFile + u"/cache"_s);
    store.merge(someDays());
    QString error;
    QVERIFY(!store.save(&error));
    QVERIFY2(error.startsWith(u"The rate history cannot be saved"_s), qPrintable(error));
}

// A QCoreApplication is created without a GUI.
QTEST_GUILESS_MAIN(TestHistoryStore)
#include "tst_historystore.moc"
