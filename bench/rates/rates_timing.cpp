// SPDX-License-Identifier: GPL-3.0-or-later
// Times the rate-file reader on a file, and loading the history store that
// holds the same days; prints the medians for bench/rates/compare.py, in
// processor time (what the machine's other users cannot inflate) and in wall
// time. The parsers' floors are xml_floor's.
// Usage: rates_timing FILE ROUNDS
#include "rates/historystore.h"
#include "rates/reader/ratesreader.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Both fields are in milliseconds, each the median over the rounds.
struct Medians {
    double cpuMs;
    double wallMs;
};

// The clock counts processor time of every thread of this process; 2 s and 500,000,000 ns give
// 2500 ms.
double cpuNowMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The vector is taken by value, so sorting leaves the caller's order alone; for an even count it
// picks the upper middle, e.g. index 2 of four values. It must not be empty, which main's at least
// one round ensures.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

Medians medianMs(int rounds, const std::function<void()> &work)
{
    std::vector<double> cpu;
    std::vector<double> wall;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        const double cpuStart = cpuNowMs();
        work();
        cpu.push_back(cpuNowMs() - cpuStart);
        wall.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    return {median(cpu), median(wall)};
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
    // toInt gives 0 for a non-number, so max keeps at least one round.
    const int rounds = std::max(1, args[2].toInt());

    // This untimed read checks the file and counts its rates; each timed round then overwrites
    // result.
    coinwise::RatesReadResult result = coinwise::readRatesFile(path);
    if (!result.ok()) {
        std::fprintf(stderr, "%s\n", qPrintable(result.error));
        return 1;
    }
    std::size_t rates = 0;
    for (const coinwise::DayRates &day : result.days)
        rates += day.rates.size();
    const Medians read = medianMs(rounds, [&] { result = coinwise::readRatesFile(path); });

    QTemporaryDir cache;
    coinwise::HistoryStore store(cache.path());
    // result.days holds the last round's days; after the move it is not read again.
    store.merge(std::move(result.days));
    if (!store.save()) {
        std::fprintf(stderr, "cannot save the history store\n");
        return 1;
    }
    // Each round builds a new store on the saved folder, so nothing loaded carries into the next
    // round; a failed load aborts rather than print a time for work not done.
    const Medians load = medianMs(rounds, [&] {
        coinwise::HistoryStore loaded(cache.path());
        if (!loaded.load())
            std::abort();
    });

    std::printf("days %zu\nrates %zu\nread_cpu_ms %.2f\nread_wall_ms %.2f\nload_cpu_ms %.2f\nload_wall_ms %.2f\n",
                store.history().days().size(), rates, read.cpuMs, read.wallMs, load.cpuMs, load.wallMs);
    return 0;
}
