// SPDX-License-Identifier: GPL-3.0-or-later
#include "rates/historystore.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace coinwise;
using namespace Qt::StringLiterals;

namespace {

std::vector<DayRates> someDays()
{
    return {{{2026, 12, 11}, {{"USD", "1.0705"}, {"GBP", "0.84650"}}},
            {{2000, 12, 29}, {{"USD", "0.9305"}, {"GRD", "340.75"}}}};
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

class TestHistoryStore : public QObject
{
    Q_OBJECT

private slots:
    void savesAndLoads();
    void noFileYetIsAnEmptyHistory();
    void damagedFileIsNotUsed_data();
    void damagedFileIsNotUsed();
    void reportsAFolderThatCannotBeMade();
};

void TestHistoryStore::savesAndLoads()
{
    QTemporaryDir root;
    const QString folder = root.filePath(u"cache/coinwise"_s); // made on saving
    HistoryStore store(folder);
    store.merge(someDays());
    QString error;
    QVERIFY2(store.save(&error), qPrintable(error));

    HistoryStore again(folder);
    QVERIFY2(again.load(&error), qPrintable(error));
    QCOMPARE(again.history().days().size(), std::size_t(2));
    QCOMPARE(historyText(again.history()), historyText(store.history()));
    const auto found = again.dayOnOrBefore({2026, 12, 13});
    QVERIFY(found && !found->sameDay);
    QCOMPARE(*found->day->rateOf("GBP"), std::string("0.84650"));

    // A newer reading of a held day replaces it, and saving replaces the file.
    again.merge({{{2026, 12, 11}, {{"USD", "1.0710"}}}});
    QVERIFY(again.save(&error));
    HistoryStore third(folder);
    QVERIFY(third.load(&error));
    QCOMPARE(*third.history().days().back().rateOf("USD"), std::string("1.0710"));
    QCOMPARE(third.history().days().back().rates.size(), std::size_t(1));
}

void TestHistoryStore::noFileYetIsAnEmptyHistory()
{
    QTemporaryDir root;
    HistoryStore store(root.path());
    QString error;
    QVERIFY(store.load(&error));
    QVERIFY(error.isEmpty());
    QVERIFY(store.history().empty());
}

void TestHistoryStore::damagedFileIsNotUsed_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");

    QTest::newRow("empty") << QByteArray() << u"it is not a rate history written by Coinwise"_s;
    QTest::newRow("cut off") << QByteArray("coinwise rate history 1\n2000-12-29 USD 0.9305\n2026-12-11 USD 1.07")
                             << u"it ends before its last line"_s;
    QTest::newRow("a bad rate") << QByteArray("coinwise rate history 1\n2000-12-29 USD 0\nend 1\n")
                                << u"line 2: the rate of USD on 2000-12-29 is \"0\", which is not a positive decimal number"_s;
    QTest::newRow("binary") << QByteArray("\x00\xFF\x10garbage", 10) << u"it is not a rate history written by Coinwise"_s;
}

void TestHistoryStore::damagedFileIsNotUsed()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);

    QTemporaryDir root;
    HistoryStore store(root.path());
    writeFile(store.filePath(), bytes);
    store.merge(someDays()); // what the program held before stays
    QString error;
    QVERIFY(!store.load(&error));
    QCOMPARE(error, u"The saved rate history %1 is damaged and is not used (%2)."_s.arg(store.filePath(), reason));
    QCOMPARE(store.history().days().size(), std::size_t(2));
}

void TestHistoryStore::reportsAFolderThatCannotBeMade()
{
    QTemporaryDir root;
    const QString aFile = root.filePath(u"file"_s);
    writeFile(aFile, "x");
    HistoryStore store(aFile + u"/cache"_s);
    store.merge(someDays());
    QString error;
    QVERIFY(!store.save(&error));
    QVERIFY2(error.startsWith(u"The rate history cannot be saved"_s), qPrintable(error));
}

QTEST_GUILESS_MAIN(TestHistoryStore)
#include "tst_historystore.moc"
