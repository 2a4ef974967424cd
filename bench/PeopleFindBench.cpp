// The find panel's fields beyond the name: each change of a field answered (the
// match and the reset of the list's model, in a panel shown offscreen) on the
// 65,535-line pair and on the million-line pair; long texts in the fields, on the
// 65,535-line pair; and the command-line find on the 65,535-line pair beside the
// load it starts with, in the same run.

#include <QAction>
#include <QApplication>
#include <QString>
#include <benchmark/benchmark.h>
#include <fcntl.h>

#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "LargestPair.h"
#include "app/FindCommand.h"
#include "core/people/PeopleFinder.h"
#include "core/records/Conversions.h"
#include "core/records/RecordParser.h"
#include "core/sorting/RecordSort.h"
#include "core/text/Collation.h"
#include "shared/files/FileNames.h"
#include "ui/find/FindPanel.h"

namespace birth {
namespace {

constexpr const char* kLocale = "en_US";

// A pair's records in name order, a finder whose indexes are built, and a panel shown.
class PairFind {
  public:
    explicit PairFind(int lines)
        : m_folder(BookPairFolder::Encoding::Windows1252, lines), m_collation(kLocale), m_finder(kLocale),
          m_panel(m_months, m_collation, &m_otherBirths, nullptr)
    {
        {
            std::vector<BookText> books = m_folder.loadBooks();
            PickLists lists(m_collation);
            parseRecords(books, m_records, lists);
        }
        sortRecords(m_records, SortOrder::Name, m_collation);
        m_finder.setNameOrder(m_records);
        m_panel.show();
        QApplication::processEvents();
    }

    std::size_t answer(const PeopleQuery& query)
    {
        std::vector<const BirthRecord*> found = m_finder.find(query);
        const std::size_t count = found.size();
        m_panel.showNameMatches(std::move(found));
        return count;
    }

  private:
    BookPairFolder m_folder;
    Records m_records;
    Collation m_collation;
    PeopleFinder m_finder;
    MonthNames m_months{u"January", u"February", u"March",     u"April",   u"May",      u"June",
                        u"July",    u"August",   u"September", u"October", u"November", u"December"};
    QAction m_otherBirths{QStringLiteral("Other Births to These Parents")};
    FindPanel m_panel;
};

// Built once per pair, let go before the application goes: the panel is a widget.
std::unique_ptr<PairFind> g_pairs[2];

PairFind& pairOf(int lines)
{
    std::unique_ptr<PairFind>& pair = g_pairs[lines == kCityPairLines ? 1 : 0];
    if (!pair)
        pair = std::make_unique<PairFind>(lines);
    return *pair;
}

PeopleQuery fieldChange(int field)
{
    PeopleQuery query;
    switch (field) {
    case 0:
        query.born = {1880, 1885};
        break;
    case 1:
        query.place = u"s";
        break;
    case 2:
        query.parent = u"smith";
        break;
    case 3:
        query.name = u"smith william";
        query.firstNameMatch = FirstNameMatch::WithVariants;
        break;
    default:
        query.name = u"s";
        query.place = u"s";
        query.parent = u"s";
        query.born = {1880, 1885};
        query.firstNameMatch = FirstNameMatch::WithVariants;
        break;
    }
    return query;
}

// Arguments: the pair's lines, then the field: 0 born from/to, 1 place, 2 parent,
// 3 first-name variants, 4 every field at once.
void FieldChange(benchmark::State& state)
{
    PairFind& pair = pairOf(static_cast<int>(state.range(0)));
    const PeopleQuery query = fieldChange(static_cast<int>(state.range(1)));
    pair.answer(query); // the indexes the field needs
    std::size_t found = 0;
    for (auto _ : state)
        found = pair.answer(query);
    state.counters["found"] = static_cast<double>(found);
    if (found == 0)
        state.SkipWithError("the find found nothing");
}
BENCHMARK(FieldChange)
    ->ArgsProduct({{kLargestPairLines, kCityPairLines}, {0, 1, 2, 3, 4}})
    ->Unit(benchmark::kMillisecond);

// The most words the name field holds (32,767 characters): one letter and a blank each.
std::u16string mostWordsTyped()
{
    std::u16string text;
    for (int word = 0; word < 16383; ++word)
        text.append({static_cast<char16_t>(u'a' + word % 26), u' '});
    return text;
}

// 8,000 words of prose pasted into a field, as from a letter about a family.
std::u16string pastedText()
{
    const std::u16string_view words[] = {
        u"Smith", u"John", u"Henry",  u"born", u"at",       u"Glenora",  u"Township", u"to",     u"William",
        u"Smith", u"and",  u"Mary",   u"Ann",  u"Jones",    u"of",       u"the",      u"county", u"baptised",
        u"in",    u"the",  u"spring", u"by",   u"the",      u"Reverend", u"Thomas",   u"Brown",  u"of",
        u"Glen",  u"Cove", u"where",  u"his",  u"father's", u"family",   u"farmed",   u"since",  u"1850."};
    std::u16string text;
    for (std::size_t word = 0; word < 8000; ++word)
        text.append(words[word % std::size(words)]).push_back(u' ');
    return text;
}

PeopleQuery longText(int field)
{
    PeopleQuery query;
    switch (field) {
    case 0:
        query.name = mostWordsTyped();
        break;
    case 1:
        query.name = mostWordsTyped();
        query.surnameMatch = SurnameMatch::SoundsLike;
        break;
    case 2:
        query.name = pastedText();
        query.firstNameMatch = FirstNameMatch::WithVariants;
        break;
    case 3:
        query.place = pastedText();
        break;
    default:
        query.parent = pastedText();
        break;
    }
    return query;
}

// A long text answered on the 65,535-line pair: 0 the most words the name field
// holds, 1 the same with the surname sounding like, 2 a pasted text of 8,000 words
// as the name with first-name variants, 3 the same as the place, 4 as the parent.
void LongText(benchmark::State& state)
{
    PairFind& pair = pairOf(kLargestPairLines);
    const PeopleQuery query = longText(static_cast<int>(state.range(0)));
    pair.answer(query); // the indexes the field needs
    std::size_t found = 0;
    for (auto _ : state)
        found = pair.answer(query);
    state.counters["found"] = static_cast<double>(found);
}
BENCHMARK(LongText)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

const BookPairFolder& commandLineFolder()
{
    static const BookPairFolder folder;
    return folder;
}

// birth-records --find "" --born 1880-1885: the load, the find and the CSV written.
void CommandLineFind(benchmark::State& state)
{
    const QString folder = fromFileName(commandLineFolder().path().string());
    PeopleQuery query;
    query.born = {1880, 1885};
    const int nothing = ::open("/dev/null", O_WRONLY);
    for (auto _ : state)
        benchmark::DoNotOptimize(printMatches(query, folder, nothing, {}));
    ::close(nothing);
}
BENCHMARK(CommandLineFind)->Unit(benchmark::kMillisecond);

// What the command-line find is held against: read, split, records and lists.
void LoadOfThePair(benchmark::State& state)
{
    const Collation collation(kLocale);
    for (auto _ : state) {
        std::vector<BookText> books = commandLineFolder().loadBooks();
        Records records;
        PickLists lists(collation);
        parseRecords(books, records, lists);
        benchmark::DoNotOptimize(records.count());
    }
}
BENCHMARK(LoadOfThePair)->Unit(benchmark::kMillisecond);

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
    benchmark::Shutdown();
    for (auto& pair : birth::g_pairs)
        pair.reset();
    return 0;
}
