/*
 * Checks how birth records are joined into families, how a parent's name is matched to that
 * parent's own birth, and how ancestors are followed from there. Each test writes a few entries
 * into a Register, which stores them as records and then builds Generations over the finished
 * list. Records are looked up by first name and birth date, and most answers are flattened by the
 * describe functions into one string to compare. The families and records reached this way are
 * pointers and references, so the Register must stay alive while they are used.
 */
#include "core/family/Generations.h"
#include "core/family/Ancestors.h"

#include <gtest/gtest.h>

#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "RecordMaking.h"
#include "core/records/Records.h"

namespace birth {
namespace {

// One line of a small register, the parents as a record stores them.
struct Entry {
    // The text is borrowed: whoever fills an entry keeps the strings alive while the entry is in
    // use, as the split test does with its words.
    const char* last;
    const char* first;
    const char* sex;
    const char* father;
    const char* mother;
    const char* born;
    const char* residence = "";
};

class Register {
  public:
    explicit Register(const std::vector<Entry>& entries)
    {
        for (const Entry& entry : entries) {
            testrecords::addRecord(m_records, {{RecordField::LastName, entry.last},
                                               {RecordField::FirstName, entry.first},
                                               {RecordField::Sex, entry.sex},
                                               {RecordField::Father, entry.father},
                                               {RecordField::Mother, entry.mother},
                                               {RecordField::BirthDate, entry.born},
                                               {RecordField::Residence, entry.residence}});
        }
        // Built last because it is given the order of the records as it stands now, with every
        // entry added. The pointer lets this wait until the loop above is done.
        m_generations = std::make_unique<Generations>(m_records.order(), "en_US");
    }

    const Generations& generations() const { return *m_generations; }

    // The record whose first name and birth date are `firstAndBorn`, "Nelson 18850301".
    const BirthRecord& record(const std::string& firstAndBorn) const
    {
        // The first match wins, so entries looked up in one test need different pairs of first
        // name and birth date. A pair that is not there throws, and a mistyped expectation fails
        // instead of checking another record.
        for (const BirthRecord* record : m_records.order()) {
            if (nameOf(record) == firstAndBorn)
                return *record;
        }
        throw std::invalid_argument(firstAndBorn);
    }

    // Gives the stored bytes with no change of encoding or case, which is why the accents case
    // expects the name in its single-byte form. The record must not be null.
    static std::string nameOf(const BirthRecord* record)
    {
        return std::string(record->firstName()) + " " + std::string(record->birthDate());
    }

  private:
    // Members are destroyed in reverse order, so the generations go before the records they were
    // built from. Keep this order of declaration.
    Records m_records;
    std::unique_ptr<Generations> m_generations;
};

// "Laura 18620101" linked; "? Laura 18600101, Laura 18620101" possible; "" neither.
std::string describe(const OwnBirth& own)
{
    // A linked record settles the answer and the possible ones are not looked at; they are listed
    // only when no record is linked.
    if (own.record)
        return Register::nameOf(own.record);
    std::string possible;
    for (const BirthRecord* record : own.possible)
        possible.append(possible.empty() ? "? " : ", ").append(Register::nameOf(record));
    return possible;
}

// The children of every family by first name, families apart: "Ann Ben | Cy".
std::string describeFamilies(const Generations& generations)
{
    std::string families;
    // Nothing is sorted here, so an expected string also pins the order in which Generations gives
    // the families and the children in each.
    for (const Family& family : generations.families()) {
        families.append(families.empty() ? "" : " | ");
        for (std::size_t i = 0; i < family.children.size(); ++i)
            families.append(i == 0 ? "" : " ").append(family.children[i]->firstName());
    }
    return families;
}

struct LinkCase {
    // It also ends the name of the test, so it must be unique in its table and hold only ASCII
    // letters, digits and underscores.
    const char* rule;
    std::vector<Entry> entries;
    const char* child; // first name and birth date
    // Father and mother are in the form describe() gives, where an empty string means that no
    // birth is linked and none is possible.
    const char* father;
    const char* mother;
};

class ParentLinkTest : public testing::TestWithParam<LinkCase> {};

TEST_P(ParentLinkTest, LinksTheParentsOwnBirth)
{
    const Register books(GetParam().entries);
    const Family* family = books.generations().familyOf(books.record(GetParam().child));
    // Stops the test here when the child has no family, as the next lines dereference the pointer.
    ASSERT_NE(family, nullptr);
    EXPECT_EQ(describe(family->father), GetParam().father);
    EXPECT_EQ(describe(family->mother), GetParam().mother);
}

// Parents shared by several cases. When Nelson is born on 1 March 1885, Laura is 22 and Isaac 27,
// so age rules out neither. The name in brackets after a mother's first name is her surname at
// birth.
const Entry kLaura = {"Hicks", "Laura", "F", "Hicks, Amos", "Hicks, Ruth (Webb)", "18620410", "Oak Hill"};
const Entry kIsaac = {"Campbell", "Isaac", "M", "Campbell, Noah", "Campbell, Ada", "18580101", "Oak Hill"};

// Some cases turn on details of the entries. Laura born in 1874 would be 11 at Nelson's birth and
// Isaac born in 1802 would be 83, so neither is linked. An empty sex still fits a father, while M
// rules out a mother. "Wm Henry" finds William Henry, but "Will" stops at the Will who is there
// and does not weigh William. Mothers get no such second try: "Betsy" does not find Elizabeth. Of
// two Lauras, the one whose residence is the family's Oak Hill is linked.
const std::vector<LinkCase> kLinkCases = {
    LinkCase{"mother_by_her_birth_surname",
             {kLaura,
              kIsaac,
              {"Campbell", "Nelson", "M", "Campbell, Isaac", "Campbell, Laura (Hicks)", "18850301"}},
             "Nelson 18850301",
             "Isaac 18580101",
             "Laura 18620410"},
    LinkCase{"mother_never_by_her_married_surname",
             {kLaura,
              kIsaac,
              {"Campbell", "Laura", "F", "Campbell, Noah", "Campbell, Ada", "18600101"},
              {"Campbell", "Nelson", "M", "Campbell, Isaac", "Campbell, Laura", "18850301"}},
             "Nelson 18850301",
             "Isaac 18580101",
             ""},
    LinkCase{"accents_and_case_folded",
             {{"H\xC9NAUT", "Z\xD6\xC9", "F", "Henaut, Paul", "Henaut, Eva (Roy)", "18600101"},
              {"Lenoir", "Marc", "M", "Lenoir, Jean", "Lenoir, Zoe (Henaut)", "18850301"}},
             "Marc 18850301",
             "",
             "Z\xD6\xC9 18600101"},
    LinkCase{"sex_must_fit_the_role",
             {{"Hicks", "Laura", "M", "Hicks, Amos", "Hicks, Ruth", "18620410"},
              {"Campbell", "Isaac", "", "Campbell, Noah", "Campbell, Ada", "18580101"},
              {"Campbell", "Nelson", "M", "Campbell, Isaac", "Campbell, Laura (Hicks)", "18850301"}},
             "Nelson 18850301",
             "Isaac 18580101",
             ""},
    LinkCase{"too_young_or_too_old_to_be_a_parent",
             {{"Hicks", "Laura", "F", "Hicks, Amos", "Hicks, Ruth", "18740101"},
              {"Campbell", "Isaac", "M", "Campbell, Noah", "Campbell, Ada", "18020101"},
              {"Campbell", "Nelson", "M", "Campbell, Isaac", "Campbell, Laura (Hicks)", "18850301"}},
             "Nelson 18850301",
             "",
             ""},
    // The father's son of his name is born into the family and is no parent of it.
    LinkCase{"a_sibling_not_taken_as_a_parent",
             {{"Campbell", "Isaac", "M", "Campbell, Isaac", "Campbell, Laura (Hicks)", "18700101"},
              {"Campbell", "Nelson", "M", "Campbell, Isaac", "Campbell, Laura (Hicks)", "18720301"}},
             "Nelson 18720301",
             "",
             ""},
    LinkCase{"two_candidates_none_linked_both_possible",
             {kLaura,
              {"Hicks", "Laura", "F", "Hicks, Eli", "Hicks, Jane", "18640101", "Oak Hill"},
              {"Campbell", "Nelson", "M", "Campbell, Isaac", "Campbell, Laura (Hicks)", "18850301"}},
             "Nelson 18850301",
             "",
             "? Laura 18620410, Laura 18640101"},
    LinkCase{
        "the_one_at_the_family_residence_linked",
        {kLaura,
         {"Hicks", "Laura", "F", "Hicks, Eli", "Hicks, Jane", "18640101", "Big Run"},
         {"Campbell", "Nelson", "M", "Campbell, Isaac", "Campbell, Laura (Hicks)", "18850301", "Oak Hill"}},
        "Nelson 18850301",
        "",
        "Laura 18620410"},
    // The son's own birth is John Smith's; the father's too, born 30 years earlier.
    LinkCase{"namesakes_told_apart_by_age",
             {{"Smith", "John", "M", "Smith, John", "Smith, Ann (Reed)", "18600101"},
              {"Smith", "John", "M", "Smith, Tom", "Smith, Eve", "18300101"},
              {"Smith", "Ida", "F", "Smith, John", "Smith, Ann (Reed)", "18620101"}},
             "Ida 18620101",
             "John 18300101",
             ""},
    LinkCase{"a_father_by_another_form_of_his_first_name",
             {{"Smith", "William Henry", "M", "Smith, Tom", "Smith, Eve", "18500101"},
              {"Smith", "Ida", "F", "Smith, Wm Henry", "Smith, Ann", "18800101"}},
             "Ida 18800101",
             "William Henry 18500101",
             ""},
    LinkCase{"another_form_only_where_the_name_written_finds_none",
             {{"Smith", "William", "M", "Smith, Tom", "Smith, Eve", "18500101"},
              {"Smith", "Will", "M", "Smith, Abe", "Smith, Flo", "18520101"},
              {"Smith", "Ida", "F", "Smith, Will", "Smith, Ann", "18800101"}},
             "Ida 18800101",
             "Will 18520101",
             ""},
    LinkCase{"a_mother_by_the_form_written_alone",
             {{"Reed", "Elizabeth", "F", "Reed, Tom", "Reed, Eve", "18550101"},
              {"Smith", "Ida", "F", "Smith, John", "Smith, Betsy (Reed)", "18800101"}},
             "Ida 18800101",
             "",
             ""},
    LinkCase{"a_suffix_is_no_part_of_the_own_name",
             {{"Smith", "John", "M", "Smith, John", "Smith, Ann", "18600101"},
              {"Smith", "Ida", "F", "Smith, John, Jr.", "Smith, Ann", "18850101"}},
             "Ida 18850101",
             "John 18600101",
             ""},
};

INSTANTIATE_TEST_SUITE_P(Parents, ParentLinkTest, testing::ValuesIn(kLinkCases),
                         [](const testing::TestParamInfo<LinkCase>& info) {
                             // The rule becomes the last part of the full name, as in
                             // Parents/ParentLinkTest.LinksTheParentsOwnBirth/sex_must_fit_the_role,
                             // so one case can be run by a filter.
                             return std::string(info.param.rule);
                         });

struct SplitCase {
    const char* rule;
    std::vector<const char*> births; // first name, birth date and residence: "Ann 18700101 Elm"
    // The expected grouping as describeFamilies() writes it, with a bar between families.
    const char* families;
};

class CoupleSplitTest : public testing::TestWithParam<SplitCase> {};

// Gives every birth the same two parents' names, so that only dates and residences can separate
// the families.
TEST_P(CoupleSplitTest, SplitsWhatOneCoupleCouldNotHaveHad)
{
    // Owns the strings that the entries point into, so it is declared before them and filled
    // completely first.
    std::vector<std::vector<std::string>> words;
    for (const std::string birth : GetParam().births) {
        std::istringstream in(birth);
        words.emplace_back(std::istream_iterator<std::string>(in), std::istream_iterator<std::string>());
        // A birth without a residence has two words; the third is added empty so that birth[2]
        // exists. This comes before any c_str() is taken, because resizing may move the strings.
        words.back().resize(3);
    }
    std::vector<Entry> entries;
    for (const std::vector<std::string>& birth : words)
        entries.push_back({"Smith", birth[0].c_str(), "", "Smith, John", "Smith, Mary", birth[1].c_str(),
                           birth[2].c_str()});
    const Register books(entries);
    EXPECT_EQ(describeFamilies(books.generations()), GetParam().families);
}

// Days are counted by the calendar: 18700131 and 18700201 are one day apart and can be twins. With
// two couples at once, Cy in January 1872 could follow Ann or Ben by date, so the residence Oak
// puts him with Ann; Dan comes six months after Cy and goes with Ben. From 1850 to 1882 is 32
// years, too long for one couple, though gaps of 12 years are accepted. A gap of 18 years, 1852 to
// 1870, does split. Undated Dan joins the family of two, not the family of one.
const std::vector<SplitCase> kSplitCases = {
    SplitCase{"one_couple_two_years_apart", {"Ann 18700101", "Ben 18720301", "Cy 18740601"}, "Ann Ben Cy"},
    SplitCase{
        "twins_the_same_day_or_the_next", {"Ann 18700101", "Ben 18700101", "Cy 18700102"}, "Ann Ben Cy"},
    SplitCase{"twins_across_midnight_then_a_sibling",
              {"Ann 18700131", "Ben 18700201", "Cy 18710601"},
              "Ann Ben Cy"},
    SplitCase{"two_days_apart_are_two_mothers", {"Ann 18700101", "Ben 18700103"}, "Ann | Ben"},
    SplitCase{"births_months_apart_are_two_couples", {"Ann 18700101", "Ben 18700601"}, "Ann | Ben"},
    SplitCase{"two_couples_at_once_told_apart_by_residence",
              {"Ann 18700101 Oak", "Ben 18700601 Elm", "Cy 18720101 Oak", "Dan 18720701 Elm"},
              "Ann Cy | Ben Dan"},
    SplitCase{"a_span_over_thirty_years",
              {"Ann 18500101", "Ben 18620101", "Cy 18740101", "Dan 18820101"},
              "Ann Ben Cy | Dan"},
    SplitCase{"a_long_gap_a_second_couple",
              {"Ann 18500101", "Ben 18520101", "Cy 18700101", "Dan 18720101"},
              "Ann Ben | Cy Dan"},
    SplitCase{"an_undated_birth_joins_the_largest",
              {"Ann 18500101", "Ben 18800101", "Cy 18820101", "Dan Unknown"},
              "Ann | Ben Cy Dan"},
};

INSTANTIATE_TEST_SUITE_P(Couples, CoupleSplitTest, testing::ValuesIn(kSplitCases),
                         [](const testing::TestParamInfo<SplitCase>& info) {
                             return std::string(info.param.rule);
                         });

TEST(GenerationsTest, FamiliesOfTheSameNamesAndAsParent)
{
    // Ann and Ben are born five months apart, so the same two names give two families. Cy could
    // follow either by date, and the checks below do not depend on where he goes. Zed's empty
    // father and "---" mother name nobody, so he has no family at all.
    const Register books({
        {"Smith", "John", "M", "Smith, Tom", "Smith, Eve", "18300101"},
        {"Smith", "Ann", "F", "Smith, John", "Smith, Mary", "18700101"},
        {"Smith", "Ben", "M", "Smith, John", "Smith, Mary", "18700601"},
        {"Smith", "Cy", "M", "Smith, John", "Smith, Mary", "18720101"},
        {"Nobody", "Zed", "M", "", "---", "18700101"},
    });
    const Generations& generations = books.generations();
    const Family* ann = generations.familyOf(books.record("Ann 18700101"));
    const Family* ben = generations.familyOf(books.record("Ben 18700601"));
    ASSERT_TRUE(ann && ben);
    // Compares addresses, so the very same Family objects must come back, and a family is not
    // listed among its own namesakes.
    EXPECT_EQ(generations.sameNamesOtherFamilies(*ann), (std::vector<const Family*>{ben}));
    EXPECT_EQ(generations.sameNamesOtherFamilies(*ben), (std::vector<const Family*>{ann}));
    EXPECT_EQ(generations.familyOf(books.record("Zed 18700101")), nullptr);
    // John, born in 1830, fits as the father of both families, since nothing in the names tells
    // the two couples apart.
    EXPECT_EQ(generations.familiesAsParent(books.record("John 18300101")),
              (std::vector<const Family*>{ann, ben}));
    // Ann is a child in her family and nobody's parent, which gives an empty list rather than an
    // error.
    EXPECT_TRUE(generations.familiesAsParent(books.record("Ann 18700101")).empty());
}

// Each person of the tree with their generation and how they are known, parents after
// their child: "0 Nelson 18850301, 1 Isaac 18580101, ...".
std::string describe(const AncestorsTree& tree)
{
    std::string people;
    for (const Ancestor& person : tree.people) {
        people.append(people.empty() ? "" : ", ").append(std::to_string(person.generation)).append(" ");
        // An empty description means that no birth was found, and the person is then shown by the
        // name written in the child's record, such as "Hicks, Ada".
        const std::string birth = describe(person.birth);
        people.append(birth.empty() ? std::string(person.name) : birth)
            .append(person.shownBefore ? " again" : "");
    }
    return people;
}

// Cousins who married: Nelson's grandfathers are brothers, sons of Amos; which Una
// Ward is his grandmother the register does not tell.
TEST(AncestorsTest, FollowsLinkedParentsAndShowsARepeatOnce)
{
    // Eli and Tom both lead back to Amos and Ruth, so that couple is reached twice in generation
    // 3. Laura's mother matches two Unas, born in 1840 and 1841, and neither has a residence to
    // decide by.
    const Register books({
        {"Hicks", "Amos", "M", "Hicks, Abel", "", "18000101"},
        {"Hicks", "Ruth", "F", "Other, Ann", "Other, Bea", "18050101"},
        {"Hicks", "Eli", "M", "Hicks, Amos", "Hicks, Ruth (Hicks)", "18300101"},
        {"Hicks", "Tom", "M", "Hicks, Amos", "Hicks, Ruth (Hicks)", "18320101"},
        {"Hicks", "Isaac", "M", "Hicks, Eli", "Hicks, Ada", "18580101"},
        {"Hicks", "Laura", "F", "Hicks, Tom", "Hicks, Una (Ward)", "18620101"},
        {"Ward", "Una", "F", "Ward, Cy", "Ward, Di", "18400101"},
        {"Ward", "Una", "F", "Ward, Ed", "Ward, Flo", "18410101"},
        {"Hicks", "Nelson", "M", "Hicks, Isaac", "Hicks, Laura (Hicks)", "18850301"},
    });
    // People come generation by generation, each father before the mother. The second Amos and
    // Ruth are marked "again" and not followed, so Abel and the two Others appear once in
    // generation 4. The Unas are only possible, so no Ward parents follow them, and the empty name
    // of Amos's mother adds nobody.
    EXPECT_EQ(describe(ancestorsOf(books.generations(), books.record("Nelson 18850301"))),
              "0 Nelson 18850301, 1 Isaac 18580101, 1 Laura 18620101, 2 Eli 18300101, 2 Hicks, Ada, "
              "2 Tom 18320101, 2 ? Una 18400101, Una 18410101, 3 Amos 18000101, 3 Ruth 18050101, "
              "3 Amos 18000101 again, 3 Ruth 18050101 again, 4 Hicks, Abel, 4 Other, Ann, 4 Other, Bea");
}

} // namespace
} // namespace birth
