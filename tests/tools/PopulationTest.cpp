// The books of make-books --generations against their truth file, as the tests and
// benchmarks that measure families and parents' own births read it.
#include "GenerationsTruth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/records/FolderBooks.h"
#include "core/records/RecordParser.h"
#include "core/records/Records.h"
#include "core/text/Collation.h"

namespace birth::test {
namespace {

// Both the number of lines ordered from make-books and the number of records expected back; the
// least number of dated pairs is derived from it as well.
constexpr int kLines = 20'000;

// The birth date's day number where the record writes it whole.
std::optional<int> bornDay(const BirthRecord& record)
{
    const std::string_view date = record.birthDate();
    // Only the first eight characters must be digits; whatever follows them is ignored. A shorter
    // or partly unreadable date gives nullopt, and the callers leave that record out.
    if (date.size() < 8 ||
        !std::all_of(date.begin(), date.begin() + 8, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const auto digits = [&](std::size_t first, std::size_t count) {
        return std::stoi(std::string(date.substr(first, count)));
    };
    // "18960307" becomes March 7, 1896 and in the end -26962, the days counted from January 1,
    // 1970. Dates before that are negative, which does no harm, as the callers only sort and
    // subtract them.
    const std::chrono::year_month_day day{std::chrono::year(digits(0, 4)),
                                          std::chrono::month(static_cast<unsigned>(digits(4, 2))),
                                          std::chrono::day(static_cast<unsigned>(digits(6, 2)))};
    // ok() turns down days the calendar does not have, such as February 30.
    if (digits(0, 4) < 1700 || !day.ok())
        return std::nullopt;
    return std::chrono::sys_days(day).time_since_epoch().count();
}

// Generating and parsing the books is done once for the whole suite, and the results are kept in
// static members because GoogleTest makes a new fixture object for each test. The tests share this
// data and must not change it.
class GenerationsBooks : public testing::Test {
  protected:
    static void SetUpTestSuite()
    {
        const char* toolsDir = std::getenv("BIRTH_RECORDS_TOOLS_DIR");
        ASSERT_NE(toolsDir, nullptr) << "BIRTH_RECORDS_TOOLS_DIR names the folder of make-books";
        const std::string command = (std::filesystem::path(toolsDir) / "make-books").string() + " " +
                                    kFolder + " --generations --lines " + std::to_string(kLines);
        ASSERT_EQ(std::system(command.c_str()), 0) << command;

        s_folder = new FolderBooks(readFolderBooks(kFolder));
        const Collation collation("en_US");
        PickLists lists(collation);
        s_records = new Records;
        parseRecords(s_folder->books, *s_records, lists);
        s_truth = new GenerationsTruth(readGenerationsTruth(kFolder));
        s_byKey = new std::map<RecordKey, const BirthRecord*>;
        // emplace keeps the first record of a key, and records without a key all fall on
        // RecordKey{}. Either case leaves the map smaller than the register, which the first test
        // notices by comparing sizes.
        for (const BirthRecord* record : s_records->order())
            s_byKey->emplace(keyOf(*record).value_or(RecordKey{}), record);
    }
    static void TearDownTestSuite()
    {
        // The map goes first because it points into the records. Pointers still null after a setup
        // that stopped early are fine to delete.
        delete s_byKey;
        delete s_truth;
        delete s_records;
        delete s_folder;
    }

    static const BirthRecord& record(const RecordKey& key) { return *s_byKey->at(key); }

    static constexpr const char* kFolder = "generations";
    static inline FolderBooks* s_folder = nullptr;
    static inline Records* s_records = nullptr;
    static inline GenerationsTruth* s_truth = nullptr;
    static inline std::map<RecordKey, const BirthRecord*>* s_byKey = nullptr;
};

TEST_F(GenerationsBooks, TruthHasOneLineForEachRecordAndTheFolderReadsOnlyTheBooks)
{
    EXPECT_EQ(s_folder->books.size(), 2u);
    EXPECT_FALSE(isBookName("generations-truth.tsv"));
    ASSERT_EQ(s_records->count(), static_cast<std::uint32_t>(kLines));
    // Equal sizes, together with the loop that finds each key of the truth among the records, make
    // the two sets of keys the same.
    EXPECT_EQ(s_byKey->size(), s_truth->size()) << "keys of records are unique";
    for (const auto& [key, parentage] : *s_truth)
        ASSERT_TRUE(s_byKey->contains(key)) << key.book << '/' << key.page << '/' << key.line;
}

TEST_F(GenerationsBooks, ParentsAreRecordsOfTheirSexBornAPlausibleSpanBefore)
{
    // The pointer to member lets one loop check both parents, each with its own sex and range of
    // ages.
    struct Role {
        const char* name;
        std::optional<RecordKey> TrueParentage::*parent;
        char sex;
        int fewestYears;
        int mostYears;
    };
    const Role roles[] = {
        {"father", &TrueParentage::father, 'M', 14, 80},
        {"mother", &TrueParentage::mother, 'F', 14, 60},
    };
    for (const Role& role : roles) {
        SCOPED_TRACE(role.name);
        int dated = 0;
        for (const auto& [key, parentage] : *s_truth) {
            const auto& parentKey = parentage.*role.parent;
            if (!parentKey)
                continue;
            ASSERT_TRUE(s_byKey->contains(*parentKey));
            const BirthRecord& parent = record(*parentKey);
            // Compares only the first letter, so a sex written "Male" passes for 'M'.
            ASSERT_TRUE(parent.sex().starts_with(role.sex)) << parent.sex();
            const auto parentBorn = bornDay(parent);
            const auto childBorn = bornDay(record(key));
            if (!parentBorn || !childBorn)
                continue;
            ++dated;
            // Whole years of 365 days, rounded down, without regard to leap days. For a mother
            // 21899 days give 59 and pass, while 21900 give 60 and fail, some two weeks before her
            // sixtieth birthday.
            const int years = (*childBorn - *parentBorn) / 365;
            ASSERT_GE(years, role.fewestYears) << key.book << '/' << key.page << '/' << key.line;
            ASSERT_LT(years, role.mostYears) << key.book << '/' << key.page << '/' << key.line;
        }
        // Pairs with an undated birth are passed over, so this asks for more than 5000 compared
        // pairs for each role; otherwise the test could pass having compared hardly any.
        EXPECT_GT(dated, kLines / 4);
    }
}

TEST_F(GenerationsBooks, AFamilyIsOneCoupleWhoCouldHaveHadAllItsBirths)
{
    std::map<int, std::vector<RecordKey>> families;
    for (const auto& [key, parentage] : *s_truth) {
        if (parentage.family)
            families[*parentage.family].push_back(key);
    }
    for (const auto& [family, members] : families) {
        SCOPED_TRACE("family " + std::to_string(family));
        std::vector<int> days;
        for (const RecordKey& member : members) {
            // Comparing each member with the first is enough to show that all of them have the
            // same father.
            EXPECT_EQ(s_truth->at(member).father, s_truth->at(members.front()).father);
            EXPECT_EQ(s_truth->at(member).mother, s_truth->at(members.front()).mother);
            if (const auto day = bornDay(record(member)))
                days.push_back(*day);
        }
        // Sorting makes each birth's nearest neighbours adjacent, so checking the gaps between
        // neighbours covers all pairs.
        std::ranges::sort(days);
        for (std::size_t i = 1; i < days.size(); ++i) {
            const int apart = days[i] - days[i - 1];
            // Zero days apart is a multiple birth; any other gap must be at least 270 days. An
            // undated sibling left out can only widen a gap, never cause a failure.
            ASSERT_TRUE(apart == 0 || apart >= 270) << apart << " days apart";
        }
        // A family without a single dated birth has no first or last day, and front() and back()
        // must not be called on an empty vector.
        if (!days.empty()) {
            ASSERT_LE(days.back() - days.front(), 30 * 365);
        }
    }
}

// The generations of the pedigree above `key`: 1 for a record whose parents are not in the books.
int generationsAbove(const RecordKey& key, const GenerationsTruth& truth, std::map<RecordKey, int>& known)
{
    // Each record's depth is worked out once and kept in known, so ancestors shared by many
    // children are not climbed again. The recursion ends only because no record is its own
    // ancestor.
    if (const auto found = known.find(key); found != known.end())
        return found->second;
    int depth = 1;
    const TrueParentage& parentage = truth.at(key);
    // A record counts one more than its deeper parent: with a father at 1 and a mother at 2 the
    // result is 3.
    for (const auto& parent : {parentage.father, parentage.mother}) {
        if (parent)
            depth = std::max(depth, 1 + generationsAbove(*parent, truth, known));
    }
    return known[key] = depth;
}

TEST_F(GenerationsBooks, RegisterHoldsGenerationsNamesakesAndSameNamedCouples)
{
    // A set, so that a parent of many children counts once in the share of records that are
    // parents.
    std::set<RecordKey> parents;
    std::map<RecordKey, int> depths;
    int deepest = 0;
    int namedForFather = 0;
    int mothersOfCouples = 0;
    int withoutMaidenName = 0;
    std::map<std::pair<std::string_view, std::string_view>, std::set<int>> familiesByNames;
    for (const auto& [key, parentage] : *s_truth) {
        const BirthRecord& child = record(key);
        for (const auto& parent : {parentage.father, parentage.mother}) {
            if (parent)
                parents.insert(*parent);
        }
        deepest = std::max(deepest, generationsAbove(key, *s_truth, depths));
        // Without the check for an empty name, a child and a father both lacking a first name
        // would count as namesakes.
        if (parentage.father && !child.firstName().empty() &&
            record(*parentage.father).firstName() == child.firstName())
            ++namedForFather;
        if (parentage.family && child.father() != "" && child.mother() != "" && child.mother() != "Unknown") {
            // Goes up for each child's record, not for each couple, so a mother entered with five
            // children weighs five times in the share below.
            ++mothersOfCouples;
            // Adds 1 when the name has no parenthesis: "Rose de Witt" adds 1, "Mary (Jones) Smith"
            // adds 0.
            withoutMaidenName += child.mother().find('(') == std::string_view::npos;
            familiesByNames[{child.father(), child.mother()}].insert(*parentage.family);
        }
    }
    // A pair of names that leads to more than one family number belongs to different couples, and
    // counts once however many they are.
    const auto sameNamedCouples =
        std::ranges::count_if(familiesByNames, [](const auto& entry) { return entry.second.size() > 1; });
    struct Figure {
        const char* name;
        double value;
        double least;
        double most;
    };
    const double records = static_cast<double>(s_truth->size());
    // Both bounds are inclusive. With 20000 records, the first figure allows 8000 to 12000
    // different parents, and the last allows 5 to 200 shared pairs of names.
    const Figure figures[] = {
        {"share of the records that are a parent of another", static_cast<double>(parents.size()) / records,
         0.40, 0.60},
        {"generations of the deepest pedigree", static_cast<double>(deepest), 5, 12},
        {"share of the sons named for a father in the books", namedForFather / records, 0.005, 0.1},
        {"share of a couple's mothers written without a maiden name",
         static_cast<double>(withoutMaidenName) / mothersOfCouples, 0.25, 0.40},
        {"couples of the same names that are different couples", static_cast<double>(sameNamedCouples), 5,
         records / 100},
    };
    for (const Figure& figure : figures) {
        EXPECT_GE(figure.value, figure.least) << figure.name;
        EXPECT_LE(figure.value, figure.most) << figure.name;
    }
}

} // namespace
} // namespace birth::test
