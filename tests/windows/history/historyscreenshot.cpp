// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a screenshot of Tools > Rate History over the made-up history, in
// the desktop's language and locale: tools/make-history-screenshots.sh runs
// it under Xvfb for docs/history-en.png and docs/history-de.png.
#include "core/rateseries.h"
#include "locale/translations.h"
#include "settings/settingsstore.h"
#include "support/madeuphistory.h"
#include "widgets/chart/ratechart.h"
#include "windows/history/ratehistorywindow.h"
#include "windows/main/frmcurr.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

using namespace coinwise;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Exactly two arguments: the picture to write, and "1" for the logarithmic scale. Any other
    // second value gives a linear picture.
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <picture.png> <logarithmic: 0 or 1>\n", argv[0]);
        return 2;
    }
    // Held for the whole run, so the window's texts are in the desktop's language.
    const Translations translations(desktopLanguage());
    const bool logarithmic = QByteArray(argv[2]) == "1";

    // The history goes into a temporary folder that the main window is given as its cache folder.
    // The folder is removed when main returns.
    QTemporaryDir cache;
    QFile file(QDir(cache.path()).filePath(QStringLiteral("rate-history.txt")));
    // write() returns -1 on error. The file is closed before the main window comes to read it.
    if (!file.open(QIODevice::WriteOnly)
        || file.write(QByteArray::fromStdString(historyText(test::madeUpHistory()))) < 0) {
        std::fprintf(stderr, "cannot write the history\n");
        return 1;
    }
    file.close();

    // The rates in use are the bank's of a past day, which the chart marks.
    MemorySettingsStore store;
    // The window reads these settings as the source and date of the rates in use, which the chart
    // marks as a day.
    store.write(QStringLiteral("Rates"), QStringLiteral("Source"), QStringLiteral("Bank"));
    store.write(QStringLiteral("Rates"), QStringLiteral("Date"), QStringLiteral("2022-09-30"));
    store.write(QStringLiteral("Rates"), QStringLiteral("File"), QStringLiteral("eurofxref-hist.zip"));
    frmCurr mainWindow(store, QLocale::system(), QString(), RatesPlaces{QString(), cache.path()});
    mainWindow.findChild<QAction *>(QStringLiteral("mnuratehistory"))->trigger();
    auto *window = mainWindow.findChild<RateHistoryWindow *>();
    QElapsedTimer waiting;
    waiting.start();
    // Polls every 10 ms, for at most 20 seconds, until the history has loaded.
    while (!mainWindow.ratesService()->historyLoaded() && waiting.elapsed() < 20000)
        QTest::qWait(10);
    if (!QTest::qWaitForWindowExposed(window) || !mainWindow.ratesService()->historyLoaded()) {
        std::fprintf(stderr, "the window did not show the history\n");
        return 1;
    }

    auto *currencies = window->findChild<QListWidget *>(QStringLiteral("lstCurrencies"));
    for (int row = 0; row < currencies->count(); ++row) {
        QListWidgetItem *item = currencies->item(row);
        const QString code = item->data(Qt::UserRole).toString();
        // Only the pound and the dollar are ticked; the yen is ticked as well only in the
        // logarithmic picture.
        const bool wanted = code == QLatin1String("GBP") || code == QLatin1String("USD")
                            || (logarithmic && code == QLatin1String("JPY"));
        item->setCheckState(wanted ? Qt::Checked : Qt::Unchecked);
    }
    window->findChild<QCheckBox *>(QStringLiteral("chkLogarithmic"))->setChecked(logarithmic);
    window->findChild<QComboBox *>(QStringLiteral("cboPeriod"))->setCurrentIndex(logarithmic ? 4 : 5);

    // A day chosen with a click, and the pointer resting on another.
    RateChart *chart = window->chart();
    // The chart is clicked and hovered at half its height, inside the plot.
    const int middle = chart->height() / 2;
    const int chosen = dayNumber({2019, 6, 14});
    QTest::mouseClick(chart, Qt::LeftButton, {}, QPoint(*chart->xOf(chosen), middle));
    const QPoint resting(*chart->xOf(dayNumber({2023, 3, 15})), middle);
    // A move event with no button pressed, sent straight to the chart, leaves the pointer resting
    // on a second day without choosing it.
    QMouseEvent move(QEvent::MouseMove, resting, chart->mapToGlobal(resting), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(chart, &move);
    // Gives the chart time to repaint before the grab.
    QTest::qWait(200);

    if (!window->grab().save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
