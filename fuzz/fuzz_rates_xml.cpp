// SPDX-License-Identifier: GPL-3.0-or-later
// The XML reader on any bytes: a result holds what every read must hold, and
// the days written back as the bank's XML and as its CSV read back the same
// (a CSV heading of more than 200 currencies is refused).
#include "ratescheck.h"

using namespace ratescheck;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = bytesOf(data, size);
    const RatesReadResult result = coinwise::readRatesXml(bytes, QStringLiteral("fuzz.xml"), kContext);
    checkResult(result);
    if (!result.ok())
        return 0;
    const RatesReadResult again = coinwise::readRatesXml(asXml(result.days), QStringLiteral("again.xml"), kContext);
    check(again.ok() && sameDays(again, result), "days written as XML read back otherwise", text(again.error));
    const RatesReadResult asTable = coinwise::readRatesCsv(asCsv(result.days), QStringLiteral("again.csv"), kContext);
    if (currencyCount(result.days) > coinwise::kMaxRatesPerDay)
        check(asTable.error.contains(QStringLiteral("the heading has more than")), "a CSV heading too wide was read",
              text(asTable.error));
    else
        check(asTable.ok() && sameDays(asTable, result), "days written as CSV read back otherwise", text(asTable.error));
    return 0;
}
