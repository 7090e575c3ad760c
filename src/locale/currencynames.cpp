// SPDX-License-Identifier: GPL-3.0-or-later
#include "locale/currencynames.h"

#include "core/dayrates.h"

#include <unicode/ucurr.h>

#include <array>

namespace coinwise {

namespace {

// Wraps ICU's currency functions. icuCode copies at most three characters into a zero-initialised
// four-element array, so the last element always ends the string. currencyDisplayName returns the
// code itself when it is not a currency code, when ICU reports failure, or when ICU gives no name
// or an empty one. Otherwise it returns ICU's long name in that locale with the first character
// uppercased. isKnownCurrency asks ucurr_isAvailable over a very wide time range, and counts the
// code only when the call succeeds.
std::array<UChar, 4> icuCode(std::string_view code)
{
    std::array<UChar, 4> text{};
    for (std::size_t i = 0; i < 3 && i < code.size(); ++i)
        text[i] = static_cast<UChar>(code[i]);
    return text;
}

} // namespace

QString currencyDisplayName(std::string_view code, const QString &language)
{
    const QString fallback = QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size()));
    if (!isCurrencyCode(code))
        return fallback;
    const std::array<UChar, 4> text = icuCode(code);
    const QByteArray locale = language.toLatin1();
    UBool isChoiceFormat = false;
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    const UChar *name = ucurr_getName(text.data(), locale.constData(), UCURR_LONG_NAME,
                                      &isChoiceFormat, &length, &status);
    if (U_FAILURE(status) || !name || length <= 0)
        return fallback;
    QString result = QString::fromUtf16(name, length);
    // A button caption begins with a capital, in French too.
    result[0] = result[0].toUpper();
    return result;
}

bool isKnownCurrency(std::string_view code)
{
    if (!isCurrencyCode(code))
        return false;
    const std::array<UChar, 4> text = icuCode(code);
    UErrorCode status = U_ZERO_ERROR;
    // Any time at all: former currencies count.
    const UBool available = ucurr_isAvailable(text.data(), -8.64e15, 8.64e15, &status);
    return U_SUCCESS(status) && available;
}

} // namespace coinwise
