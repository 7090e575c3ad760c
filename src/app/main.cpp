// SPDX-License-Identifier: GPL-3.0-or-later
#include "buildinfo.h"
#include "settings/settingsstore.h"
#include "windows/look.h"
#include "windows/main/frmcurr.h"
#include "windows/splash/frmsplash.h"
#include "locale/translations.h"

#include <QApplication>
#include <QDir>

#include <memory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(coinwise::settings::kApplication);
    // Lets the desktop match the windows to the installed entry and its icon.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(coinwise::kAppId));
    coinwise::look::setApplicationIcon();
    // The desktop's language, before any window takes its texts.
    const coinwise::Translations translations(coinwise::desktopLanguage());

    coinwise::QSettingsStore store;
    std::unique_ptr<coinwise::frmCurr> mainWindow;

    // The splash comes first; after three seconds it opens the main window,
    // which rolls open before the splash goes.
    coinwise::frmSplash splash([&] {
        const QString soundFile = QDir(QCoreApplication::applicationDirPath())
                                      .filePath(QStringLiteral("sound.wav"));
        mainWindow = std::make_unique<coinwise::frmCurr>(store, QLocale::system(), soundFile);
        mainWindow->setSplash(&splash);
        QObject::connect(mainWindow.get(), &coinwise::frmCurr::opened, &splash, &QWidget::close);
        mainWindow->open();
    });
    splash.show();
    return QApplication::exec();
}
