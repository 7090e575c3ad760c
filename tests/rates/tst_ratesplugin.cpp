// SPDX-License-Identifier: GPL-3.0-or-later
// The program reaches the readers only through the plugin: it is found in
// the program's folder, maps libarchive and expat only once loaded, and reads
// a file.
#include "rates/ratesreaderloader.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace coinwise;
using namespace Qt::StringLiterals;

namespace {

bool mapped(const char *library)
{
    // The Linux list of this process's memory mappings. A substring match on the library name
    // detects whether it is loaded.
    QFile maps(u"/proc/self/maps"_s);
    if (!maps.open(QIODevice::ReadOnly))
        qFatal("cannot read /proc/self/maps");
    return maps.readAll().contains(library);
}

} // namespace

class TestRatesPlugin : public QObject
{
    Q_OBJECT

private slots:
    void loadsOnFirstUseAndReads();
    void missingPluginIsAClearError();
};

void TestRatesPlugin::loadsOnFirstUseAndReads()
{
    // Checked before the loader exists, so it proves nothing links these libraries at start-up.
    QVERIFY(!mapped("libarchive"));
    QVERIFY(!mapped("libexpat"));
    RatesReaderLoader loader(QStringLiteral(COINWISE_PLUGIN_DIR));
    RatesReaderInterface *reader = loader.reader();
    QVERIFY2(reader, qPrintable(loader.errorString()));
    QVERIFY(mapped("libarchive"));
    QVERIFY(mapped("libexpat"));
    // A second reader() call returns the same object, so the plugin is loaded only once.
    QCOMPARE(loader.reader(), reader);

    const RatesReadResult zipped = reader->readFile(QStringLiteral(COINWISE_RATE_FIXTURES "/eurofxref.zip"));
    QCOMPARE(zipped.error, QString());
    QCOMPARE(zipped.days.size(), std::size_t(1));
    QCOMPARE(*zipped.days.front().rateOf("USD"), std::string("1.0705"));

    QFile xml(QStringLiteral(COINWISE_RATE_FIXTURES "/hist.xml"));
    QVERIFY(xml.open(QIODevice::ReadOnly));
    const RatesReadResult fromBytes = reader->read(xml.readAll(), u"hist.xml"_s);
    QCOMPARE(fromBytes.error, QString());
    QCOMPARE(fromBytes.days.size(), std::size_t(3));

    // Empty input fails with a message naming the file rather than attempting to read it.
    QCOMPARE(reader->read({}, u"eurofxref.zip"_s).error, u"eurofxref.zip: the file is empty"_s);
}

void TestRatesPlugin::missingPluginIsAClearError()
{
    QTemporaryDir empty;
    // An empty temporary folder holds no plugin, so reader() must return null and errorString must
    // name the folder searched.
    RatesReaderLoader loader(empty.path());
    QCOMPARE(loader.reader(), nullptr);
    QVERIFY2(loader.errorString().startsWith(u"The reader of rate files could not be loaded from %1: "_s.arg(empty.path())),
             qPrintable(loader.errorString()));
}

QTEST_GUILESS_MAIN(TestRatesPlugin)
#include "tst_ratesplugin.moc"
