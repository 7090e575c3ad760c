// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/conversion.h"
#include "core/displayformat.h"

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>

using namespace coinwise;

// One click's worth of work in the core: 24 results through the base currency.
static void BM_ConvertAllSlots(benchmark::State &state)
{
    const NumberLocale english{".", ","};
    ConversionInput input;
    input.amount = "100";
    input.mode = BaseMode::Euro;
    input.rates = designEuroRates();
    input.displayFormat = kTwoDecimalsPattern;
    for (auto _ : state) {
        ConversionOutcome outcome = convert(0, input, english);
        benchmark::DoNotOptimize(outcome);
    }
}
BENCHMARK(BM_ConvertAllSlots);

// The floor: the least the same 24 results need with no locale rules, no
// grouping and no 15-digit rounding: the standard library reads the amount
// and the rates, and writes each product with two decimals.
static void BM_FloorConversion(benchmark::State &state)
{
    const RateTable rates = designEuroRates();
    const std::string amount = "100";
    auto read = [](const std::string &text) {
        double value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        return value;
    };
    for (auto _ : state) {
        std::array<std::string, kSlotCount> results;
        const double base = read(amount) / read(rates[0]);
        for (int k = 0; k < kSlotCount; ++k) {
            std::array<char, 64> buffer{};
            const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                           base * read(rates[k]), std::chars_format::fixed, 2);
            results[k].assign(buffer.data(), end.ptr);
        }
        benchmark::DoNotOptimize(results);
    }
}
BENCHMARK(BM_FloorConversion);
