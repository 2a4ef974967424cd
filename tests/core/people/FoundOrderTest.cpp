#include "core/people/FoundOrder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordMaking.h"
#include "core/records/Records.h"
#include "core/text/Collation.h"

namespace birth {
namespace {

struct Found {
    const char* last;
    const char* first;
    const char* born;
    const char* father;
    const char* mother;
    const char* book;
    const char* page;
    const char* line;
};

// In name order, as a name find lists them.
const std::vector<Found> kFound = {
    {"Abbott", "Anna", "18960307", "baker, John", "Zane, Ida", "1", "7", "10"},
    {"Abbott", "Ben", "18750000", "Abbott, Moses", "Carter, Mary", "2", "1", "1"},
    {"Baker", "Cora", "18751121", "", "carter, mary", "1", "7", "2"},
    {"Carter", "Dan", "18751121", "Abbott, Moses", "", "1", "12", "1"},
};

struct OrderCase {
    const char* name;
    FoundColumn givenOrder;
    FoundColumn column;
    SortDirection direction;
    std::string firstNames; // the list's first names, in order
};

class FoundOrderTest : public testing::TestWithParam<OrderCase> {
  protected:
    FoundOrderTest()
    {
        for (const Found& found : kFound) {
            m_given.push_back(&testrecords::addRecord(m_records, {{RecordField::LastName, found.last},
                                                                  {RecordField::FirstName, found.first},
                                                                  {RecordField::BirthDate, found.born},
                                                                  {RecordField::Father, found.father},
                                                                  {RecordField::Mother, found.mother},
                                                                  {RecordField::Book, found.book},
                                                                  {RecordField::Page, found.page},
                                                                  {RecordField::Line, found.line}}));
        }
    }

    static std::string firstNamesOf(const std::vector<const BirthRecord*>& records)
    {
        std::string names;
        for (const BirthRecord* record : records)
            names += (names.empty() ? "" : " ") + std::string(record->firstName());
        return names;
    }

    Records m_records;
    std::vector<const BirthRecord*> m_given;
    const Collation m_collation{"en_US"};
};

TEST_P(FoundOrderTest, SortsByTheColumnChosen)
{
    const OrderCase& row = GetParam();
    std::vector<const BirthRecord*> given = m_given;
    if (row.givenOrder == FoundColumn::BirthDate)
        given = {m_given[1], m_given[2], m_given[3], m_given[0]};
    EXPECT_EQ(firstNamesOf(sortFound(given, row.givenOrder, row.column, row.direction, m_collation)),
              row.firstNames);
}

constexpr auto kUp = SortDirection::Ascending;
constexpr auto kDown = SortDirection::Descending;

INSTANTIATE_TEST_SUITE_P(
    Columns, FoundOrderTest,
    testing::Values(OrderCase{"names_keep_the_name_order_given", FoundColumn::Name, FoundColumn::Name, kUp,
                              "Anna Ben Cora Dan"},
                    OrderCase{"a_second_click_reverses_the_names", FoundColumn::Name, FoundColumn::Name,
                              kDown, "Dan Cora Ben Anna"},
                    OrderCase{"fathers_ignore_case_and_put_unknown_first", FoundColumn::Name,
                              FoundColumn::Father, kUp, "Cora Ben Dan Anna"},
                    OrderCase{"fathers_reversed_keep_name_order_among_equals", FoundColumn::Name,
                              FoundColumn::Father, kDown, "Anna Ben Dan Cora"},
                    OrderCase{"mothers_equal_but_for_case_keep_name_order", FoundColumn::Name,
                              FoundColumn::Mother, kUp, "Dan Ben Cora Anna"},
                    OrderCase{"dates_without_month_come_first", FoundColumn::Name, FoundColumn::BirthDate,
                              kUp, "Ben Cora Dan Anna"},
                    OrderCase{"place_in_book_counts_pages_and_lines_as_numbers", FoundColumn::Name,
                              FoundColumn::PlaceInBook, kUp, "Cora Anna Dan Ben"},
                    OrderCase{"births_in_date_order_sort_by_name", FoundColumn::BirthDate, FoundColumn::Name,
                              kUp, "Anna Ben Cora Dan"},
                    OrderCase{"births_keep_their_date_order", FoundColumn::BirthDate, FoundColumn::BirthDate,
                              kUp, "Ben Cora Dan Anna"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace birth
