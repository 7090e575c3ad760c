// SPDX-License-Identifier: GPL-3.0-or-later
// How long the main window stops answering while it imports a long rate
// history: a 2 ms timer ticks throughout, and the longest gap between two
// ticks, from the import's start until the chooser of days opens, is the
// longest the user would wait for the window to answer. BUSY_THREADS
// threads spin meanwhile, as a build or a browser keeps a desktop busy: the
// reading must not starve behind them.
// Usage: import_latency PLUGIN_FOLDER HISTORY_FILE [BUSY_THREADS]
#include "settings/settingsstore.h"
#include "windows/main/frmcurr.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <atomic>
#include <cstdlib>
#include <cstdio>
#include <thread>
#include <vector>

int main(int argc, char *argv[])
{
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: import_latency PLUGIN_FOLDER HISTORY_FILE [BUSY_THREADS]\n");
        return 2;
    }
    std::atomic<bool> stop = false;
    std::vector<std::jthread> busy;
    for (int i = argc == 4 ? std::atoi(argv[3]) : 0; i > 0; --i) {
        busy.emplace_back([&stop] {
            volatile unsigned long spins = 0;
            while (!stop.load(std::memory_order_relaxed))
                spins = spins + 1;
        });
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir cache;
    coinwise::MemorySettingsStore store;
    coinwise::frmCurr window(store, QLocale(QLocale::English, QLocale::UnitedStates), QString(),
                             {QString::fromLocal8Bit(argv[1]), cache.path()});
    window.show();
    QApplication::processEvents();

    QElapsedTimer clock;
    qint64 lastTick = 0;
    qint64 longestGap = 0;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(2);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longestGap = std::max(longestGap, now - lastTick);
        lastTick = now;
        if (auto *chooser = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            // Anything but the chooser is a failure to read the file.
            if (chooser->objectName() != QLatin1String("frmPastDay")) {
                const auto *box = qobject_cast<QMessageBox *>(chooser);
                std::fprintf(stderr, "import_latency: instead of the chooser: %s\n",
                             qPrintable(box ? box->text() : chooser->objectName()));
                QCoreApplication::exit(1);
                return;
            }
            std::printf("import_ms %.1f\nlongest_gap_ms %.1f\n", now / 1e6, longestGap / 1e6);
            chooser->reject();
            QTimer::singleShot(0, &app, &QCoreApplication::quit);
            ticker.stop();
        }
    });
    clock.start();
    ticker.start();
    QTimer::singleShot(0, &window, [&window, path = QString::fromLocal8Bit(argv[2])] {
        window.ratesService()->importFile(path);
    });
    const int result = QApplication::exec();
    stop = true;
    return result;
}
