#include "core/people/PeopleFinder.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "RecordMaking.h"
#include "core/records/Records.h"

namespace birth {
namespace {

// Names the Name tab ties may come in either order; the find lists them as the
// last name sort left them, also when the new order comes while an index is built.
TEST(PeopleFinderTest, ListsTiesAsTheLatestNameSortLeftThem)
{
    for (const bool prepared : {false, true}) {
        SCOPED_TRACE(prepared ? "indexes built ahead" : "indexes built on first use");
        Records records;
        testrecords::addRecord(records, {{RecordField::LastName, "Smith"}});
        testrecords::addRecord(records, {{RecordField::LastName, "SMITH"}});
        PeopleFinder finder("en_US");
        finder.setNameOrder(records);
        if (prepared)
            finder.prepareIndexes();
        EXPECT_EQ(finder.findName(u"smith", SurnameMatch::Beginning),
                  (std::vector<const BirthRecord*>{records.ref(0), records.ref(1)}));

        if (prepared)
            finder.prepareIndexes();
        records.swap(0, 1);
        finder.setNameOrder(records);
        if (prepared)
            finder.prepareIndexes();
        EXPECT_EQ(finder.findName(u"smith", SurnameMatch::Beginning),
                  (std::vector<const BirthRecord*>{records.ref(0), records.ref(1)}));
        EXPECT_EQ(records.at(0).lastName(), "SMITH");
    }
}

// A register large enough that its indexes are still being built when the finds come.
class PreparedFinderTest : public testing::Test {
  protected:
    PreparedFinderTest()
    {
        for (int i = 0; i < 20000; ++i) {
            const std::string last = "Name" + std::to_string(i % 997);
            const std::string father = "Father " + std::to_string(i % 1511);
            testrecords::addRecord(m_records, {{RecordField::LastName, last},
                                               {RecordField::Father, father},
                                               {RecordField::Mother, "Mother"},
                                               {RecordField::BirthDate, "18900101"}});
        }
        m_finder.setNameOrder(m_records);
    }

    Records m_records;
    PeopleFinder m_finder{"en_US"};
};

TEST_F(PreparedFinderTest, FindsThatComeDuringTheBuildWaitAndAnswerAsOnFirstUse)
{
    PeopleFinder onFirstUse("en_US");
    onFirstUse.setNameOrder(m_records);
    const BirthRecord& shown = m_records.at(12345);

    m_finder.prepareIndexes();
    const std::vector<const BirthRecord*> names = m_finder.findName(u"name12", SurnameMatch::Beginning);
    const std::vector<const BirthRecord*> births = m_finder.generations().birthsToParentsOf(shown).family;
    EXPECT_TRUE(m_finder.namesReady());
    EXPECT_TRUE(m_finder.generationsReady());

    EXPECT_FALSE(names.empty());
    EXPECT_EQ(names, onFirstUse.findName(u"name12", SurnameMatch::Beginning));
    EXPECT_EQ(births.size(), 14u) << "every 1,511th record, all born the same day";
    EXPECT_EQ(births, onFirstUse.generations().birthsToParentsOf(shown).family);
}

// The index of a field holds for the same records in any order: a new name order
// needs only the records' places in it, which are quick to find.
TEST_F(PreparedFinderTest, IsReadyOnlyOnceItsIndexesAreBuilt)
{
    PeopleQuery name;
    name.name = u"name1";
    EXPECT_FALSE(m_finder.namesReady()) << "nothing built yet: a find would build it";
    EXPECT_FALSE(m_finder.readyFor(name));
    m_finder.find(name);
    EXPECT_TRUE(m_finder.namesReady());
    EXPECT_TRUE(m_finder.readyFor(name));
    EXPECT_FALSE(m_finder.generationsReady());
    m_records.swap(0, 1);
    m_finder.setNameOrder(m_records);
    EXPECT_TRUE(m_finder.namesReady()) << "the same records";
    EXPECT_FALSE(m_finder.readyFor(name)) << "in another order";
    m_finder.find(name);
    EXPECT_TRUE(m_finder.readyFor(name));
}

// Each field's index is built on a worker thread once prepared; a find hurried waits
// for nothing once the listener has heard of its builds, and answers as on first use.
TEST_F(PreparedFinderTest, AHurriedFindIsReadyOnceTheListenerHearsOfItsBuilds)
{
    PeopleFinder onFirstUse("en_US");
    onFirstUse.setNameOrder(m_records);
    struct Case {
        const char* name;
        PeopleQuery query;
    };
    PeopleQuery name;
    name.name = u"name12";
    PeopleQuery parent;
    parent.parent = u"father 15";
    PeopleQuery born;
    born.born = {1889, 1890};
    PeopleQuery everything = name;
    everything.parent = parent.parent;
    everything.place = u"nowhere";
    everything.born = born.born;
    const Case cases[] = {{"name", name}, {"parent", parent}, {"born", born}, {"every field", everything}};
    EXPECT_TRUE(m_finder.readyFor(PeopleQuery{})) << "nothing given, nothing to wait for";
    EXPECT_FALSE(m_finder.readyFor(name));

    std::mutex mutex;
    std::condition_variable told;
    int built = 0;
    m_finder.setBuiltListener([&] {
        const std::lock_guard lock(mutex);
        ++built;
        told.notify_all();
    });
    m_finder.prepareIndexes();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_finder.hurry(c.query);
        std::unique_lock lock(mutex);
        EXPECT_TRUE(
            told.wait_for(lock, std::chrono::seconds(60), [&] { return m_finder.readyFor(c.query); }));
        lock.unlock();
        EXPECT_EQ(m_finder.find(c.query), onFirstUse.find(c.query));
    }
    m_finder.hurryGenerations();
    std::unique_lock lock(mutex);
    EXPECT_TRUE(told.wait_for(lock, std::chrono::seconds(60), [&] { return built == 7; }))
        << "one for each index, and one for the records' places in name order";
    EXPECT_TRUE(m_finder.generationsReady());
}

// The records go while the indexes are built: the build ends before they go, and the
// finder then knows no record (a sanitizer run sees any read of the records gone).
TEST_F(PreparedFinderTest, ForgettingTheRecordsDuringTheBuildLetsThemGoSafely)
{
    m_finder.prepareIndexes();
    m_finder.forgetRecords();
    m_records.clear();
    EXPECT_TRUE(m_finder.findName(u"name", SurnameMatch::Beginning).empty());
    m_finder.prepareIndexes();
    EXPECT_TRUE(m_finder.findName(u"name", SurnameMatch::SoundsLike).empty());
}

// Other records come while the indexes of the last were being built: the builds stop,
// and the finds answer from the new records alone.
TEST_F(PreparedFinderTest, BuildsStoppedByOtherRecordsLeaveNothingBehind)
{
    m_finder.prepareIndexes();
    m_finder.forgetRecords();
    m_records.clear();
    const std::vector<std::pair<const char*, const char*>> lastAndFather = {
        {"Name12", "Father 5"}, {"Name120", "Father 5"}, {"Other", "Father 6"}};
    for (const auto& [last, father] : lastAndFather)
        testrecords::addRecord(m_records, {{RecordField::LastName, last},
                                           {RecordField::Father, father},
                                           {RecordField::Mother, "Mother"},
                                           {RecordField::BirthDate, "18900101"}});
    m_finder.setNameOrder(m_records);
    m_finder.prepareIndexes();

    const std::vector<const BirthRecord*> family = {m_records.ref(0), m_records.ref(1)};
    EXPECT_EQ(m_finder.findName(u"name12", SurnameMatch::Beginning), family);
    EXPECT_EQ(m_finder.generations().birthsToParentsOf(m_records.at(0)).family, family);
}

struct QueryCase {
    const char* rule;
    PeopleQuery query;
    const char* found; // the records' Line numbers, in name order
};

class PeopleQueryTest : public testing::TestWithParam<QueryCase> {};

TEST_P(PeopleQueryTest, EveryFieldGivenMustHold)
{
    Records records;
    // In name order: line, last, first, father, mother, birth date (stored), birth place, residence.
    const std::vector<std::array<const char*, 8>> rows = {
        {"1", "Hale", "Anna", "Hale, John", "Hale, Mary", "18830307", "Glenora Twp.", ""},
        {"2", "Hale", "William", "Hale, Jno.", "Hale, Mary", "00180601 18--", "Port Henry", "Glenora Twp."},
        {"3", "Hale", "Wm.", "Hale, John", "Hale, Mary", "18900101", "Glenora Twp.", ""},
        {"4", "Smith", "Polly", "Smith, Thomas", "Jones, Sarah", "00000914", "Glenora Twp.", ""},
        {"5", "Smith", "Walter", "---", "Hale, Margt.", "18840202", "Mill Creek", ""},
    };
    for (const auto& [line, last, first, father, mother, born, place, residence] : rows)
        testrecords::addRecord(records, {{RecordField::Line, line},
                                         {RecordField::LastName, last},
                                         {RecordField::FirstName, first},
                                         {RecordField::Father, father},
                                         {RecordField::Mother, mother},
                                         {RecordField::BirthDate, born},
                                         {RecordField::BirthPlace, place},
                                         {RecordField::Residence, residence}});
    PeopleFinder finder("en_US");
    finder.setNameOrder(records);

    std::string lines;
    for (const BirthRecord* record : finder.find(GetParam().query))
        lines.append(lines.empty() ? "" : " ").append(record->line());
    EXPECT_EQ(lines, GetParam().found);
}

// A query told field by field.
struct Ask {
    PeopleQuery query;

    Ask& name(std::u16string text) { return query.name = std::move(text), *this; }
    Ask& place(std::u16string text) { return query.place = std::move(text), *this; }
    Ask& parent(std::u16string text) { return query.parent = std::move(text), *this; }
    Ask& born(std::optional<int> from, std::optional<int> to) { return query.born = {from, to}, *this; }
    Ask& variants() { return query.firstNameMatch = FirstNameMatch::WithVariants, *this; }
    Ask& soundsLike() { return query.surnameMatch = SurnameMatch::SoundsLike, *this; }
    operator PeopleQuery() const { return query; }
};

INSTANTIATE_TEST_SUITE_P(
    Fields, PeopleQueryTest,
    testing::Values(
        QueryCase{"name_alone", Ask().name(u"hale"), "1 2 3"},
        QueryCase{"nothing_given_finds_nothing", Ask(), ""},
        QueryCase{"blank_fields_are_not_given", Ask().name(u" ").place(u"--"), ""},
        QueryCase{"place_alone", Ask().place(u"glenora"), "1 2 3 4"},
        QueryCase{"place_and_years", Ask().place(u"glenora twp").born(1880, 1885), "1 2"},
        QueryCase{"years_alone_one_end_open", Ask().born(1884, std::nullopt), "2 3 5"},
        QueryCase{"parent_father_or_mother", Ask().parent(u"hale mary"), "1 2 3"},
        QueryCase{"parent_last_name_alone", Ask().parent(u"jones"), "4"},
        QueryCase{"parent_with_variants", Ask().parent(u"hale margaret").variants(), "5"},
        QueryCase{"unknown_father_with_a_known_mother", Ask().name(u"smith").parent(u"hale"), "5"},
        QueryCase{"name_variants_and_years", Ask().name(u"hale william").variants().born(1800, 1889), "2"},
        QueryCase{"every_field_at_once",
                  Ask().name(u"hale, wm").variants().born(1890, 1890).place(u"glen").parent(u"hale john"),
                  "2 3"},
        QueryCase{"sounds_like_reaches_the_parent", Ask().parent(u"smyth").soundsLike(), "4"}),
    [](const testing::TestParamInfo<QueryCase>& info) { return info.param.rule; });

} // namespace
} // namespace birth
