#include "settings/settingsstore.h"
#include "windows/main/frmcurr.h"
#include "windows/main/numberlocale_qt.h"

#include <QApplication>
#include <QDir>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(coinwise::settings::kApplication);

    coinwise::QSettingsStore store;
    const QString soundFile = QDir(QCoreApplication::applicationDirPath())
                                  .filePath(QStringLiteral("sound.wav"));
    coinwise::frmCurr window(store, coinwise::numberLocaleFrom(QLocale::system()), soundFile);
    window.show();
    return QApplication::exec();
}
