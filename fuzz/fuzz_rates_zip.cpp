// SPDX-License-Identifier: GPL-3.0-or-later
// The zip reader on any bytes: nothing crashes or unpacks beyond the cap, and
// a result holds what every read must hold.
#include "ratescheck.h"

using namespace ratescheck;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const RatesReadResult result = coinwise::readRatesZip(bytesOf(data, size), QStringLiteral("fuzz.zip"), kContext);
    checkResult(result);
    return 0;
}
