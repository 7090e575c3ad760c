// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli.h"
#include "locale/translations.h"
#include "settings/settingskeys.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char *argv[])
{
    // Created first, because setApplicationName and arguments() below rely on it.
    QCoreApplication app(argc, argv);
    // The same settings and cache folder as the window's.
    QCoreApplication::setApplicationName(coinwise::settings::kApplication);
    const coinwise::Translations translations(coinwise::desktopLanguage());
    QTextStream out(stdout);
    QTextStream err(stderr);
    coinwise::QSettingsStore store;
    // With no folders given, the history comes from the user's cache folder and the reader plugin
    // from the program's own.
    coinwise::Cli cli(out, err, store, QLocale::system());
    return cli.run(QCoreApplication::arguments());
}
