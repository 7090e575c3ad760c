// SPDX-License-Identifier: GPL-3.0-or-later
// Tools > Rate History over a history of the bank's size (28 years, about
// 7,300 days), offscreen: redrawing the chart with three currencies, with
// its floor (the same three lines drawn point by point, without reduction),
// building the series, and opening the window, with the history held and
// with the history read from the cache folder first.
#include "core/rateseries.h"
#include "rates/ecbsource.h"
#include "settings/settingsstore.h"
#include "support/madeuphistory.h"
#include "widgets/chart/ratechart.h"
#include "windows/history/ratehistorywindow.h"
#include "windows/main/frmcurr.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

using namespace coinwise;

const QSize kChartSize(800, 450);
const std::vector<std::string> kThree{"USD", "GBP", "JPY"};

std::unique_ptr<QTemporaryDir> cache;
std::unique_ptr<MemorySettingsStore> store;
std::unique_ptr<frmCurr> mainWindow;

const RateHistory &history()
{
    static const RateHistory made = test::madeUpHistory();
    return made;
}

void waitUntilIdle(RatesService &service)
{
    while (!service.historyLoaded() || service.isBusy())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void BM_SeriesOfThree(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(rateSeries(history(), kThree, BaseMode::Euro));
    state.counters["days"] = static_cast<double>(history().days().size());
}
BENCHMARK(BM_SeriesOfThree)->Unit(benchmark::kMillisecond);

// What a repaint does: the layout, the reduction of each line to the
// plot's columns, and the drawing, into an 800 x 450 picture.
void BM_RedrawThreeCurrencies(benchmark::State &state)
{
    RateChart chart;
    chart.setSeries(rateSeries(history(), kThree, BaseMode::Euro),
                    {QStringLiteral("US Dollar"), QStringLiteral("British Pound"),
                     QStringLiteral("Japanese Yen")});
    chart.setSpan({0, chart.series().days.size()});
    chart.setLogarithmic(state.range(0) != 0);
    chart.setMarkedDay(dayNumber({2022, 9, 30}));
    chart.setChosenDay(dayNumber({2019, 6, 14}));
    chart.resize(kChartSize);
    QImage picture(kChartSize, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        chart.render(&picture);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RedrawThreeCurrencies)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The floor: the same three lines, each day a point, antialiased, without
// axes or reduction.
void BM_FloorThreeLinesPointByPoint(benchmark::State &state)
{
    const RateSeriesSet series = rateSeries(history(), kThree, BaseMode::Euro);
    std::vector<QPolygonF> lines;
    const double xScale = (kChartSize.width() - 1.0)
                          / (series.days.back() - series.days.front());
    for (const std::vector<double> &rates : series.rates) {
        const auto [low, high] = std::minmax_element(rates.begin(), rates.end());
        QPolygonF line;
        for (std::size_t d = 0; d < rates.size(); ++d) {
            line << QPointF((series.days[d] - series.days.front()) * xScale,
                            (*high - rates[d]) / (*high - *low) * (kChartSize.height() - 1));
        }
        lines.push_back(line);
    }
    QImage picture(kChartSize, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&picture);
        painter.fillRect(picture.rect(), Qt::white);
        painter.setRenderHint(QPainter::Antialiasing);
        for (const QPolygonF &line : lines) {
            painter.setPen(QPen(Qt::blue, 1));
            painter.drawPolyline(line);
        }
    }
}
BENCHMARK(BM_FloorThreeLinesPointByPoint)->Unit(benchmark::kMillisecond);

// From the menu command to the painted window, the history already held:
// the window is made, fills its lists, builds the series and paints.
void BM_OpenWindowHistoryHeld(benchmark::State &state)
{
    RatesService &service = *mainWindow->ratesService();
    for (auto _ : state) {
        RateHistoryWindow window(service, mainWindow->board(), QLocale(QLocale::English), nullptr);
        window.open();
        window.grab();
    }
}
BENCHMARK(BM_OpenWindowHistoryHeld)->Unit(benchmark::kMillisecond);

// The first opening of a run: the history is read from the cache folder
// (off the window's thread) before the chart can be drawn.
void BM_OpenWindowReadingTheHistory(benchmark::State &state)
{
    for (auto _ : state) {
        RatesService service(std::make_unique<EcbSource>(), cache->path());
        RateHistoryWindow window(service, mainWindow->board(), QLocale(QLocale::English), nullptr);
        window.open();
        waitUntilIdle(service);
        window.grab();
    }
}
BENCHMARK(BM_OpenWindowReadingTheHistory)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char *argv[])
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // The offscreen platform's complaints about raise() would bury the figures.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type != QtWarningMsg && type != QtDebugMsg && type != QtInfoMsg)
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    QApplication app(argc, argv);
    cache = std::make_unique<QTemporaryDir>();
    QFile file(QDir(cache->path()).filePath(QStringLiteral("rate-history.txt")));
    if (!file.open(QIODevice::WriteOnly)
        || file.write(QByteArray::fromStdString(historyText(history()))) < 0)
        return 1;
    file.close();
    store = std::make_unique<MemorySettingsStore>();
    mainWindow = std::make_unique<frmCurr>(*store, QLocale(QLocale::English, QLocale::UnitedStates),
                                           QString(), RatesPlaces{QString(), cache->path()});
    mainWindow->ratesService()->loadHistory();
    waitUntilIdle(*mainWindow->ratesService());

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    mainWindow.reset();
    return 0;
}
