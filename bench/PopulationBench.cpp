// The simulated county of make-books --generations: the runs that find its settlers and
// the births taken from the closest, for the largest rural pair and a city's million
// lines, against the plain register of as many entries. A million lines should take
// seconds.

#include <benchmark/benchmark.h>

#include "Population.h"

namespace birth::sample {
namespace {

constexpr std::uint64_t kSeed = 0x5EED'1871'1899'0001ULL;

void BM_MakePopulation(benchmark::State& state)
{
    for (auto _ : state) {
        Random random(kSeed);
        benchmark::DoNotOptimize(makePopulation(random, static_cast<int>(state.range(0))));
    }
}
BENCHMARK(BM_MakePopulation)->Arg(65535)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

void BM_MakeRegister(benchmark::State& state)
{
    for (auto _ : state) {
        Random random(kSeed);
        benchmark::DoNotOptimize(makeRegister(random, static_cast<int>(state.range(0))));
    }
}
BENCHMARK(BM_MakeRegister)->Arg(65535)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace birth::sample
