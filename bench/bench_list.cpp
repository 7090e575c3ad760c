// SPDX-License-Identifier: GPL-3.0-or-later
// A list of 10,000 dated amounts, as a card statement's CSV holds them,
// converted at each row's day from a history of 28 years (7,304 days, 30
// currencies), with the readers the window and coinwise-cli use: numbers in
// the locale, dates in ISO form or the locale's, currencies by code or name.
#include "core/listconversion.h"
#include "locale/currencylookup.h"
#include "locale/listdates.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <random>

using namespace coinwise;

namespace {

constexpr std::array<const char *, 30> kCodes{
    "USD", "JPY", "BGN", "CZK", "DKK", "GBP", "HUF", "PLN", "RON", "SEK", "CHF", "ISK", "NOK", "TRY", "AUD",
    "BRL", "CAD", "CNY", "HKD", "IDR", "ILS", "INR", "KRW", "MXN", "MYR", "NZD", "PHP", "SGD", "THB", "ZAR"};

Date dateOf(std::chrono::sys_days days)
{
    const std::chrono::year_month_day ymd{days};
    return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

const RateHistory &history()
{
    static const RateHistory days = [] {
        std::mt19937 random(1999);
        std::uniform_real_distribution<double> level(0.5, 2000);
        std::vector<DayRates> held;
        using namespace std::chrono;
        for (sys_days day = sys_days{1999y / 1 / 4}; day <= sys_days{2026y / 12 / 31}; day += std::chrono::days{1}) {
            const weekday weekDay{day};
            if (weekDay == Saturday || weekDay == Sunday)
                continue;
            DayRates rates{dateOf(day), {}};
            for (const char *code : kCodes) {
                std::array<char, 32> text{};
                std::snprintf(text.data(), text.size(), "%.5g", level(random));
                rates.rates.push_back({code, text.data()});
            }
            held.push_back(std::move(rates));
        }
        RateHistory result;
        result.merge(std::move(held));
        return result;
    }();
    return days;
}

// Rows of every day of the week across the years, in ISO form, then in the
// locale's short form; some currencies by name.
std::string statement(std::size_t rows, bool localDates)
{
    std::mt19937 random(2026);
    std::uniform_int_distribution<int> day(0, 10'000);
    std::uniform_int_distribution<int> cents(100, 500'000);
    std::uniform_int_distribution<std::size_t> code(0, 9);
    std::string text = "Date,Amount,Currency,Note\n";
    for (std::size_t row = 0; row < rows; ++row) {
        const Date date = dateOf(std::chrono::sys_days{std::chrono::year{2000} / 1 / 1} + std::chrono::days{day(random)});
        std::array<char, 96> line{};
        const int amount = cents(random);
        const std::size_t currency = code(random);
        const char *name = currency == 9 ? "\"Japanese Yen\"" : kCodes[currency];
        if (localDates)
            std::snprintf(line.data(), line.size(), "%d/%d/%d,\"%d.%02d\",%s,card\n", date.month, date.day,
                          date.year, amount / 100, amount % 100, name);
        else
            std::snprintf(line.data(), line.size(), "%s,\"%d.%02d\",%s,card\n", isoText(date).c_str(),
                          amount / 100, amount % 100, name);
        text += line.data();
    }
    return text;
}

void convertStatement(benchmark::State &state, bool localDates)
{
    const QLocale locale(QLocale::English, QLocale::UnitedStates);
    const CurrencyLookup lookup(bankCurrencyCodes(history()));
    const std::string text = statement(10'000, localDates);
    for (auto _ : state) {
        const ListReading reading = readList(text);
        ListDates dates(locale);
        const ListColumns columns = {0, 1, 2, true};
        dates.learnOrder(reading.table, columns.date, columns.headings);
        ListReaders readers;
        readers.numbers.decimalSeparator = ".";
        readers.numbers.groupSeparator = ",";
        readers.date = [&dates](std::string_view cell) { return dates.read(cell); };
        readers.codeOfName = [&lookup](std::string_view name) { return lookup.codeOf(name); };
        const ListConversion conversion =
            convertList(reading.table, columns, {"EUR"}, history(), readers, "###,##0.00");
        if (conversion.convertedRows != 10'000)
            state.SkipWithError("rows were not converted");
        benchmark::DoNotOptimize(conversion);
    }
}

// The rows' reading alone, for comparison.
void readStatement(benchmark::State &state)
{
    const std::string text = statement(10'000, false);
    for (auto _ : state) {
        ListReading reading = readList(text);
        benchmark::DoNotOptimize(reading);
    }
}

// What the window does on its own thread before each conversion: copy the
// history held, which the service may replace meanwhile.
void copyHistory(benchmark::State &state)
{
    for (auto _ : state) {
        RateHistory copy = history();
        benchmark::DoNotOptimize(copy);
    }
}

} // namespace

BENCHMARK_CAPTURE(convertStatement, iso_dates, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(convertStatement, local_dates, true)->Unit(benchmark::kMillisecond);
BENCHMARK(readStatement)->Unit(benchmark::kMillisecond);
BENCHMARK(copyHistory)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // The names of currencies come through the translator, which needs the application.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    history();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
