// Times the rate-file reader on a file, and loading the history store that
// holds the same days; prints the medians for bench/rates/compare.py.
// Usage: rates_timing FILE ROUNDS
#include "rates/historystore.h"
#include "rates/reader/ratesreader.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

double medianMs(int rounds, const std::function<void()> &work)
{
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: rates_timing FILE ROUNDS\n");
        return 2;
    }
    const QString path = args[1];
    const int rounds = std::max(1, args[2].toInt());

    coinwise::RatesReadResult result = coinwise::readRatesFile(path);
    if (!result.ok()) {
        std::fprintf(stderr, "%s\n", qPrintable(result.error));
        return 1;
    }
    std::size_t rates = 0;
    for (const coinwise::DayRates &day : result.days)
        rates += day.rates.size();
    const double readMs = medianMs(rounds, [&] { result = coinwise::readRatesFile(path); });

    QTemporaryDir cache;
    coinwise::HistoryStore store(cache.path());
    store.merge(std::move(result.days));
    if (!store.save()) {
        std::fprintf(stderr, "cannot save the history store\n");
        return 1;
    }
    const double loadMs = medianMs(rounds, [&] {
        coinwise::HistoryStore loaded(cache.path());
        if (!loaded.load())
            std::abort();
    });

    std::printf("days %zu\nrates %zu\nread_ms %.2f\nstore_load_ms %.2f\n", store.history().days().size(), rates,
                readMs, loadMs);
    return 0;
}
