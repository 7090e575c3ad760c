/*
 * Builds the core's number locale from a Qt locale's decimal point and group separator.
 */
#include "settings/numberlocale_qt.h"

namespace coinwise {

NumberLocale numberLocaleFrom(const QLocale &locale)
{
    return {toCore(locale.decimalPoint()), toCore(locale.groupSeparator())};
}

} // namespace coinwise
