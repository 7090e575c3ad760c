// SPDX-License-Identifier: GPL-3.0-or-later
#include "locale/qtbridge.h"

#include <QStringList>

namespace coinwise {

namespace {

char32_t firstCodePoint(const QString &text)
{
    const QList<uint> codePoints = text.toUcs4();
    return codePoints.isEmpty() ? U'0' : static_cast<char32_t>(codePoints.front());
}

// The digit zero of scripts with one set of decimal digits, which users of a
// locale in that script may type though Qt writes Latin digits (hi_IN). The
// Arabic script is left out: which of its two digit sets users type depends
// on the language and the region.
char32_t scriptZeroDigit(QLocale::Script script)
{
    switch (script) {
    case QLocale::DevanagariScript: return U'\u0966';
    case QLocale::BanglaScript: return U'\u09E6';
    case QLocale::GurmukhiScript: return U'\u0A66';
    case QLocale::GujaratiScript: return U'\u0AE6';
    case QLocale::OdiaScript: return U'\u0B66';
    case QLocale::TamilScript: return U'\u0BE6';
    case QLocale::TeluguScript: return U'\u0C66';
    case QLocale::KannadaScript: return U'\u0CE6';
    case QLocale::MalayalamScript: return U'\u0D66';
    case QLocale::ThaiScript: return U'\u0E50';
    case QLocale::LaoScript: return U'\u0ED0';
    case QLocale::TibetanScript: return U'\u0F20';
    case QLocale::MyanmarScript: return U'\u1040';
    case QLocale::KhmerScript: return U'\u17E0';
    case QLocale::MongolianScript: return U'\u1810';
    default: return U'0';
    }
}

// Qt 6.4 keeps a locale's group sizes to itself; its own writing of a long
// number shows them. The first group may be longer than the others where the
// locale leaves short numbers ungrouped (es_ES writes "1234.567.890"), so
// only the last two are measured.
void setGroupSizes(const QLocale &locale, NumberLocale &number)
{
    const QString separator = locale.groupSeparator();
    if (separator.isEmpty())
        return;
    QLocale writer = locale;
    writer.setNumberOptions(QLocale::DefaultNumberOptions);
    const QStringList groups = writer.toString(1234567890.0, 'f', 0).split(separator);
    if (groups.size() < 3)
        return;
    number.primaryGroupSize = static_cast<int>(groups.at(groups.size() - 1).toUcs4().size());
    number.secondaryGroupSize = static_cast<int>(groups.at(groups.size() - 2).toUcs4().size());
}

} // namespace

NumberLocale numberLocaleFrom(const QLocale &locale)
{
    NumberLocale number;
    number.decimalSeparator = toCore(locale.decimalPoint());
    number.groupSeparator = toCore(locale.groupSeparator());
    number.zeroDigit = firstCodePoint(locale.zeroDigit());
    if (number.zeroDigit == U'0')
        number.scriptZeroDigit = scriptZeroDigit(locale.script());
    number.negativeSign = toCore(locale.negativeSign());
    number.positiveSign = toCore(locale.positiveSign());
    setGroupSizes(locale, number);
    return number;
}

} // namespace coinwise
