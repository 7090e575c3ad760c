// SPDX-License-Identifier: GPL-3.0-or-later
#include "rates/ratesaddress.h"

#include <QTest>

using namespace coinwise;

// Exercises the free functions addressRefusal, rateFileUrl and ratesFolderAddress, which need no
// network.
class TestRatesAddress : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void refusal_data();
    void refusal();
    void fileUrl_data();
    void fileUrl();
    void environment_data();
    void environment();
};

void TestRatesAddress::cleanup()
{
    // Runs after every test, so the variable set by environment never leaks into the next row or
    // test.
    qunsetenv("COINWISE_RATES_URL");
}

void TestRatesAddress::refusal_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("allowed");

    QTest::newRow("https") << "https://www.ecb.europa.eu/stats/eurofxref/" << true;
    QTest::newRow("https, upper case") << "HTTPS://WWW.ECB.EUROPA.EU/" << true;
    QTest::newRow("https to loopback") << "https://127.0.0.1:8443/" << true;
    QTest::newRow("http to 127.0.0.1") << "http://127.0.0.1:8080/rates/" << true;
    QTest::newRow("http to elsewhere in 127/8") << "http://127.45.6.7/" << true;
    QTest::newRow("http to ::1") << "http://[::1]:8080/" << true;
    QTest::newRow("http to localhost") << "http://localhost/" << true;
    QTest::newRow("http to LOCALHOST") << "http://LOCALHOST:1/" << true;

    QTest::newRow("http elsewhere") << "http://example.org/" << false;
    QTest::newRow("http to the bank") << "http://www.ecb.europa.eu/stats/eurofxref/" << false;
    // A host name that merely begins like a loopback address must be refused, so the whole host
    // has to be compared, not a prefix.
    QTest::newRow("http, loopback-looking name") << "http://127.0.0.1.example.org/" << false;
    QTest::newRow("http, localhost subdomain") << "http://localhost.example.org/" << false;
    QTest::newRow("http to a private address") << "http://10.0.0.1/" << false;
    QTest::newRow("http to any address") << "http://0.0.0.0/" << false;
    QTest::newRow("http to ::2") << "http://[::2]/" << false;
    QTest::newRow("ftp to loopback") << "ftp://127.0.0.1/" << false;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("websocket to localhost") << "ws://localhost/" << false;
    QTest::newRow("https without host") << "https:///stats/" << false;
    QTest::newRow("no scheme") << "//www.ecb.europa.eu/" << false;
    QTest::newRow("words") << "rates please" << false;
    QTest::newRow("empty") << "" << false;
}

void TestRatesAddress::refusal()
{
    QFETCH(QString, address);
    QFETCH(bool, allowed);

    // Passes the raw string to QUrl without strict parsing. The words and empty rows must still
    // come out refused.
    const QString refusal = addressRefusal(QUrl(address));
    QVERIFY2(refusal.isEmpty() == allowed, qPrintable(refusal));

    QString error;
    // rateFileUrl must agree with addressRefusal. An allowed folder gives a non-empty URL and no
    // error, and a refused one gives an empty URL and an error.
    const QUrl file = rateFileUrl(address, QStringLiteral("eurofxref-daily.xml"), &error);
    QCOMPARE(file.isEmpty(), !allowed);
    QCOMPARE(error.isEmpty(), allowed);
}

void TestRatesAddress::fileUrl_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("errorPart");

    QTest::newRow("folder with slash")
        << "https://www.ecb.europa.eu/stats/eurofxref/" << "eurofxref-hist.zip"
        << "https://www.ecb.europa.eu/stats/eurofxref/eurofxref-hist.zip" << "";
    // The missing slash is added, so the file joins the folder rather than replacing its last
    // segment.
    QTest::newRow("folder without slash")
        << "https://www.ecb.europa.eu/stats/eurofxref" << "eurofxref-daily.xml"
        << "https://www.ecb.europa.eu/stats/eurofxref/eurofxref-daily.xml" << "";
    QTest::newRow("host only") << "https://mirror.example" << "eurofxref-daily.xml"
                               << "https://mirror.example/eurofxref-daily.xml" << "";
    // Whitespace around the folder is trimmed before parsing.
    QTest::newRow("port and blanks around") << "  http://127.0.0.1:8080/r  " << "a.xml"
                                            << "http://127.0.0.1:8080/r/a.xml" << "";
    // Failing rows expect an empty string because the returned URL is empty.
    QTest::newRow("garbage folder") << "not a url" << "a.xml" << ""
                                    << "\"not a url\" is not a web address";
    QTest::newRow("insecure folder") << "http://example.org/r/" << "a.xml" << ""
                                     << "http://example.org/r/ is not secure";
    // The name must be one plain segment. Names that would leave the folder, carry a query, form a
    // whole URL or are empty all fail the same way.
    QTest::newRow("name leaves the folder") << "https://h.example/r/" << "../secret" << ""
                                            << "not a file name";
    QTest::newRow("name with a query") << "https://h.example/r/" << "a.xml?x=1" << ""
                                       << "not a file name";
    QTest::newRow("name that is a URL") << "https://h.example/r/" << "http://evil.example/a"
                                        << "" << "not a file name";
    QTest::newRow("empty name") << "https://h.example/r/" << "" << "" << "not a file name";
}

void TestRatesAddress::fileUrl()
{
    QFETCH(QString, folder);
    QFETCH(QString, fileName);
    QFETCH(QString, expected);
    QFETCH(QString, errorPart);

    QString error;
    const QUrl url = rateFileUrl(folder, fileName, &error);
    QCOMPARE(url.toString(), expected);
    if (errorPart.isEmpty())
        QVERIFY2(error.isEmpty(), qPrintable(error));
    else
        QVERIFY2(error.contains(errorPart), qPrintable(error));
}

void TestRatesAddress::environment_data()
{
    QTest::addColumn<bool>("set");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("folder");

    // The build-time default that the unset, empty and blank rows must all fall back to.
    const QString builtIn = QStringLiteral(COINWISE_RATES_URL_DEFAULT);
    QTest::newRow("unset") << false << QByteArray() << builtIn;
    QTest::newRow("empty") << true << QByteArray() << builtIn;
    QTest::newRow("blank") << true << QByteArray(" \t") << builtIn;
    QTest::newRow("set") << true << QByteArray("http://127.0.0.1:8080/rates")
                         << "http://127.0.0.1:8080/rates";
    QTest::newRow("set, blanks around") << true << QByteArray("  https://mirror.example/r/\n")
                                        << "https://mirror.example/r/";
    // Values are trimmed but not validated here. Refusal happens only when a download uses the
    // address.
    QTest::newRow("set to garbage, kept for the download to refuse")
        << true << QByteArray("::rates::") << "::rates::";
}

void TestRatesAddress::environment()
{
    QFETCH(bool, set);
    QFETCH(QByteArray, value);
    QFETCH(QString, folder);

    if (set)
        qputenv("COINWISE_RATES_URL", value);
    else
        qunsetenv("COINWISE_RATES_URL");
    QCOMPARE(ratesFolderAddress(), folder);
}

QTEST_GUILESS_MAIN(TestRatesAddress)
#include "tst_ratesaddress.moc"
