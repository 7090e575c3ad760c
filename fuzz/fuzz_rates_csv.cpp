// SPDX-License-Identifier: GPL-3.0-or-later
// The CSV reader on any bytes: a result holds what every read must hold, the
// detecting entry point agrees with it on a text that starts with the
// heading, and the days written back as the bank's CSV read back the same.
#include "ratescheck.h"

using namespace ratescheck;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = bytesOf(data, size);
    const RatesReadResult result = coinwise::readRatesCsv(bytes, QStringLiteral("fuzz.csv"), kContext);
    checkResult(result);
    if (bytes.startsWith("Date")) {
        const RatesReadResult detected = coinwise::readRates(bytes, QStringLiteral("fuzz.csv"), kContext);
        check(detected.error == result.error && sameDays(detected, result), "detection read the CSV otherwise",
              text(detected.error), text(result.error));
    }
    if (!result.ok())
        return 0;
    const RatesReadResult again = coinwise::readRatesCsv(asCsv(result.days), QStringLiteral("again.csv"), kContext);
    check(again.ok() && sameDays(again, result), "days written as CSV read back otherwise", text(again.error));
    return 0;
}
