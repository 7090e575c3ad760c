// SPDX-License-Identifier: GPL-3.0-or-later
// A second process for the settings fault tests: writes COUNT keys
// "PREFIX<i>" = "value <i>" into SECTION of the settings file, one write at
// a time as the program does, so that it races the test's own writes.
// Usage: settingswriter FILE SECTION PREFIX COUNT
#include "settings/settingsstore.h"

#include <QCoreApplication>
#include <QStringList>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 5)
        return 2;
    coinwise::QSettingsStore store(args[1]);
    const int count = args[4].toInt();
    int failed = 0;
    for (int i = 0; i < count; ++i) {
        if (!store.write(args[2], args[3] + QString::number(i), QStringLiteral("value %1").arg(i)))
            ++failed;
    }
    return failed == 0 ? 0 : 1;
}
