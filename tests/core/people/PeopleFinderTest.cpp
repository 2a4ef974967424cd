#include "core/people/PeopleFinder.h"

#include <gtest/gtest.h>

#include <string>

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
    const std::vector<const BirthRecord*> births = m_finder.birthsToParentsOf(shown);
    EXPECT_TRUE(m_finder.namesReady());
    EXPECT_TRUE(m_finder.parentsReady());

    EXPECT_FALSE(names.empty());
    EXPECT_EQ(names, onFirstUse.findName(u"name12", SurnameMatch::Beginning));
    EXPECT_EQ(births.size(), 14u) << "every 1,511th record";
    EXPECT_EQ(births, onFirstUse.birthsToParentsOf(shown));
}

TEST_F(PreparedFinderTest, IsReadyOnlyOnceItsIndexesAreBuilt)
{
    EXPECT_FALSE(m_finder.namesReady()) << "nothing built yet: a find would build it";
    m_finder.findName(u"name1", SurnameMatch::Beginning);
    EXPECT_TRUE(m_finder.namesReady());
    EXPECT_FALSE(m_finder.parentsReady());
    m_finder.setNameOrder(m_records);
    EXPECT_FALSE(m_finder.namesReady()) << "another name order needs another name index";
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

} // namespace
} // namespace birth
