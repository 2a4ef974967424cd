// The find panel on the largest book pair: one keystroke of the name find (the match
// and the reset of the list's model, in a panel shown offscreen), the same with
// "Surname sounds like", and the births to the same parents for the largest family;
// what start-up does for the find; and the name index, which worker threads build
// once the window shows.

#include <QAction>
#include <QApplication>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "LargestPair.h"
#include "core/people/NameIndex.h"
#include "core/people/PeopleFinder.h"
#include "core/records/Conversions.h"
#include "core/sorting/RecordSort.h"
#include "core/text/Collation.h"
#include "ui/find/FindPanel.h"

namespace birth {
namespace {

constexpr const char* kLocale = "en_US";

// The records in name order with a finder whose indexes are built, and a panel shown.
class FindBench {
  public:
    static FindBench& Get()
    {
        if (!s_instance)
            s_instance.reset(new FindBench);
        return *s_instance;
    }
    // Before the application goes: the panel is a widget.
    static void Release() { s_instance.reset(); }

    PeopleFinder& finder() { return m_finder; }
    FindPanel& panel() { return m_panel; }
    const Records& records() const { return m_records; }
    const MonthNames& months() const { return m_months; }
    std::vector<const BirthRecord*> nameOrder() const
    {
        std::vector<const BirthRecord*> order;
        for (std::uint32_t i = 0; i < m_records.count(); ++i)
            order.push_back(m_records.ref(i));
        return order;
    }
    const Collation& collation() const { return m_collation; }
    // The record with the most births to its parents, both or one of them known.
    const BirthRecord& largestFamily() const { return *m_largestFamily; }

  private:
    FindBench()
        : m_collation(kLocale), m_finder(kLocale), m_panel(m_months, m_collation, &m_otherBirths, nullptr)
    {
        LoadLargestPair(m_records);
        sortRecords(m_records, SortOrder::Name, m_collation);
        m_finder.setNameOrder(m_records);
        m_finder.findName(u"a", SurnameMatch::Beginning);
        std::size_t largest = 0;
        for (std::uint32_t i = 0; i < m_records.count(); ++i) {
            const ParentsBirths births = m_finder.generations().birthsToParentsOf(m_records.at(i));
            const std::size_t count = births.family.size() + births.sameNames.size();
            if (count > largest) {
                largest = count;
                m_largestFamily = m_records.ref(i);
            }
        }
        m_panel.show();
        QApplication::processEvents();
    }

    Records m_records;
    Collation m_collation;
    PeopleFinder m_finder;
    MonthNames m_months{u"January", u"February", u"March",     u"April",   u"May",      u"June",
                        u"July",    u"August",   u"September", u"October", u"November", u"December"};
    QAction m_otherBirths{QStringLiteral("Other Births to These Parents")};
    FindPanel m_panel;
    const BirthRecord* m_largestFamily = nullptr;

    static inline std::unique_ptr<FindBench> s_instance;
};

void NameFind(benchmark::State& state, const char16_t* typed, SurnameMatch match)
{
    FindBench& bench = FindBench::Get();
    std::size_t found = 0;
    for (auto _ : state) {
        std::vector<const BirthRecord*> records = bench.finder().findName(typed, match);
        found = records.size();
        bench.panel().showNameMatches(std::move(records));
    }
    state.counters["found"] = static_cast<double>(found);
    if (found == 0)
        state.SkipWithError("the name find found nothing");
}
BENCHMARK_CAPTURE(NameFind, OneLetter, u"s", SurnameMatch::Beginning)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(NameFind, ThreeLetters, u"smi", SurnameMatch::Beginning)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(NameFind, SoundsLike, u"smyth", SurnameMatch::SoundsLike)->Unit(benchmark::kMillisecond);

void BirthsToTheSameParents(benchmark::State& state)
{
    FindBench& bench = FindBench::Get();
    const BirthRecord& shown = bench.largestFamily();
    std::size_t found = 0;
    for (auto _ : state) {
        ParentsBirths births = bench.finder().generations().birthsToParentsOf(shown);
        found = births.family.size() + births.sameNames.size();
        bench.panel().showBirths(std::move(births), shown);
    }
    state.counters["found"] = static_cast<double>(found);
}
BENCHMARK(BirthsToTheSameParents)->Unit(benchmark::kMillisecond);

// What start-up does for the find: the panel built (hidden) and the name order kept.
void FindAtStartup(benchmark::State& state)
{
    FindBench& bench = FindBench::Get();
    for (auto _ : state) {
        PeopleFinder finder(kLocale);
        finder.setNameOrder(bench.records());
        QAction otherBirths(QStringLiteral("Other Births to These Parents"));
        FindPanel panel(bench.months(), bench.collation(), &otherBirths, nullptr);
        benchmark::DoNotOptimize(&panel);
    }
}
BENCHMARK(FindAtStartup)->Unit(benchmark::kMillisecond);

void BuildNameIndex(benchmark::State& state)
{
    const std::vector<const BirthRecord*> order = FindBench::Get().nameOrder();
    for (auto _ : state)
        benchmark::DoNotOptimize(NameIndex(order, kLocale));
}
BENCHMARK(BuildNameIndex)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace birth

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    birth::FindBench::Release();
    benchmark::Shutdown();
    return 0;
}
