// Every section and key the program stores, in one place.
#pragma once

#include "core/slots.h"

#include <QString>

namespace coinwise::settings {

inline const QString kApplication = QStringLiteral("Coinwise");

struct Key {
    QString section;
    QString name;
};

// "Startup"/"USDollarBase": "True" in dollar base, "False" in Euro base.
Key baseModeKey();

// "DP"/"DP": the display format.
Key displayFormatKey();

// "Values"/"Text3(s)" for the Euro-base table, "Values"/"Text6(s)" for the
// dollar-base table. Only slots 0..22 are stored.
Key rateKey(BaseMode table, int slot);
inline constexpr int kStoredRateCount = 23;

// "Currency"/"Name<slot+1>".
Key nameKey(int slot);

// The name of a rate box: "Text3" for the Euro-base table, "Text6" for the
// dollar-base one.
QString rateBoxName(BaseMode table);

} // namespace coinwise::settings
