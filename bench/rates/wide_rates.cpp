// SPDX-License-Identifier: GPL-3.0-or-later
// Files far wider than any of the bank's, as the hostile or broken ones that
// once took minutes: 1,000 rows of 20,000 columns as CSV, as the history
// cache's text, and a day of 20,000 rates as XML. Each is refused at its
// 201st currency, so the time does not grow with the width. The day check
// itself on the widest day allowed, and on a usual one, shows it is linear.
#include "core/ratehistory.h"
#include "rates/reader/ratesreader.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace coinwise;

constexpr int kRows = 1000;
constexpr int kColumns = 20000;
const ReadContext kContext{{2026, 12, 11}, nullptr};

// The i-th three-letter code, AAA, AAB, ..., round again after ZZZ.
std::string code(int i)
{
    i %= 26 * 26 * 26;
    return {char('A' + i / 676), char('A' + i / 26 % 26), char('A' + i % 26)};
}

const QByteArray &wideCsv()
{
    static const QByteArray csv = [] {
        QByteArray text = "Date";
        QByteArray row = ",1.5";
        for (int column = 0; column < kColumns; ++column)
            text += ',' + QByteArray::fromStdString(code(column));
        text += '\n';
        for (int row = 0; row < kRows; ++row)
            text += "2026-12-11" + QByteArray(",1.5").repeated(kColumns) + '\n';
        return text;
    }();
    return csv;
}

const std::string &wideHistoryText()
{
    static const std::string text = [] {
        std::string line;
        for (int column = 0; column < kColumns; ++column)
            line += ' ' + code(column) + " 1.5";
        std::string all = "coinwise rate history 1\n";
        for (int row = 0; row < kRows; ++row)
            all += "2026-12-11" + line + '\n';
        return all + "end 1000\n";
    }();
    return text;
}

const QByteArray &wideXml()
{
    static const QByteArray xml = [] {
        QByteArray text = "<?xml version='1.0'?><Envelope><Cube><Cube time='2026-12-11'>";
        for (int column = 0; column < kColumns; ++column)
            text += "<Cube currency='" + QByteArray::fromStdString(code(column)) + "' rate='1.5'/>";
        return text + "</Cube></Cube></Envelope>";
    }();
    return xml;
}

void refuseOrFail(const RatesReadResult &result)
{
    if (result.ok())
        std::abort();
}

void BM_WideCsv(benchmark::State &state)
{
    const QByteArray &csv = wideCsv();
    for (auto _ : state)
        refuseOrFail(readRatesCsv(csv, QStringLiteral("wide.csv"), kContext));
    state.SetLabel(std::to_string(csv.size() / (1024 * 1024)) + " MB");
}
BENCHMARK(BM_WideCsv)->Unit(benchmark::kMicrosecond);

void BM_WideHistoryText(benchmark::State &state)
{
    const std::string &text = wideHistoryText();
    for (auto _ : state) {
        if (!historyFromText(text, kContext).problem)
            std::abort();
    }
    state.SetLabel(std::to_string(text.size() / (1024 * 1024)) + " MB");
}
BENCHMARK(BM_WideHistoryText)->Unit(benchmark::kMicrosecond);

void BM_WideXmlDay(benchmark::State &state)
{
    const QByteArray &xml = wideXml();
    for (auto _ : state)
        refuseOrFail(readRatesXml(xml, QStringLiteral("wide.xml"), kContext));
    state.SetLabel(std::to_string(xml.size() / 1024) + " kB");
}
BENCHMARK(BM_WideXmlDay)->Unit(benchmark::kMicrosecond);

// The check of one day of n distinct currencies: 30 as the bank publishes,
// 200 the most allowed.
void BM_DayCheck(benchmark::State &state)
{
    DayRates day{{2026, 12, 11}, {}};
    for (int i = 0; i < state.range(0); ++i)
        day.rates.push_back({code(i * 7), "1.0705"});
    for (auto _ : state) {
        if (dayProblem(day, kContext.latest()))
            std::abort();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DayCheck)->Arg(30)->Arg(200)->Complexity();

} // namespace
