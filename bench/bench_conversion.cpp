#include "core/conversion.h"
#include "core/displayformat.h"

#include <benchmark/benchmark.h>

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
