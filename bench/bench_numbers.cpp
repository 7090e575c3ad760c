// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/numbers.h"

#include <benchmark/benchmark.h>

#include <string_view>

namespace {

// The French case pairs a comma with U+202F, the narrow no-break space, which french_grouped's
// text uses between its groups of three digits.
const coinwise::NumberLocale english{".", ","};
const coinwise::NumberLocale french{",", "\u202F"};

// BENCHMARK_CAPTURE passes each case's text and locale here, so every registration below is timed
// by this same loop; DoNotOptimize keeps each result, so the call is not dropped.
void BM_toNumber(benchmark::State &state, std::string_view text, const coinwise::NumberLocale &locale)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(coinwise::toNumber(text, locale));
}
BENCHMARK_CAPTURE(BM_toNumber, short, std::string_view("42.5"), english);
BENCHMARK_CAPTURE(BM_toNumber, grouped, std::string_view("12,345,678.9"), english);
BENCHMARK_CAPTURE(BM_toNumber, french_grouped, std::string_view("12\u202F345\u202F678,9"), french);
BENCHMARK_CAPTURE(BM_toNumber, exponent, std::string_view("7.26728341678597E-05"), english);
BENCHMARK_CAPTURE(BM_toNumber, rejected, std::string_view("1,00"), english);

void BM_toText(benchmark::State &state, double value)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(coinwise::toText(value, english));
}
BENCHMARK_CAPTURE(BM_toText, integer, 1000.0);
// Unlike 1000.0, this quotient's decimals do not end, so toText has a long run of significant
// digits to write.
BENCHMARK_CAPTURE(BM_toText, quotient, 100 / 13.7603);
// 1.5e16 has seventeen integer digits.
BENCHMARK_CAPTURE(BM_toText, exponent, 1.5e16);

void BM_formatNumber(benchmark::State &state, double value, std::string_view pattern)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(coinwise::formatNumber(value, pattern, english));
}
BENCHMARK_CAPTURE(BM_formatNumber, two_decimals, 1234567.891, std::string_view("###,##0.00"));
BENCHMARK_CAPTURE(BM_formatNumber, whole, 7.26728341678597, std::string_view("###,##0"));
// 1e308 lies near the largest finite double, the widest whole part the pattern's grouping can
// meet.
BENCHMARK_CAPTURE(BM_formatNumber, huge, 1e308, std::string_view("###,##0.00"));

void BM_applyDisplayFormat(benchmark::State &state)
{
    // This takes a text, not a double: an amount already grouped, with three decimals, rewritten
    // to the two-decimal pattern.
    for (auto _ : state)
        benchmark::DoNotOptimize(coinwise::applyDisplayFormat("1,234.567", "###,##0.00", english));
}
BENCHMARK(BM_applyDisplayFormat);

} // namespace
