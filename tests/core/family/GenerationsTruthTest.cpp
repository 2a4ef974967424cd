// The families and the parents' own births of the generated county (make-books
// --generations) against its truth file: the links, the sibling groups, and what no
// family may hold on the generated and on the sample books.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "GenerationsTruth.h"
#include "core/export/ParentNames.h"
#include "core/family/BirthDay.h"
#include "core/family/Generations.h"
#include "core/people/NameFolding.h"
#include "core/records/BookFile.h"
#include "core/records/RecordParser.h"
#include "core/records/Records.h"
#include "core/text/Collation.h"
#include "core/text/TextEncoding.h"

namespace birth {
namespace {

constexpr const char* kLocale = "en_US";

// Returns void because ASSERT_TRUE needs a void function. A failed assertion leaves only this
// function, so callers wrap the call in ASSERT_NO_FATAL_FAILURE to stop as well. Both books are
// read before parsing, since parseRecords takes them together and fills one register.
void loadBooks(const std::filesystem::path& folder, Records& records)
{
    std::vector<BookText> books;
    for (const auto& [name, number] : {std::pair{"velmoras.vlm", '1'}, std::pair{"velmora2.vlm", '2'}}) {
        std::optional<BookText> book = loadBook((folder / name).string(), number);
        ASSERT_TRUE(book) << name;
        books.push_back(std::move(*book));
    }
    const Collation collation(kLocale);
    PickLists lists(collation);
    parseRecords(books, records, lists);
}

// Hits out of a total, counted up inside the loops. With nothing counted the value is 1.0, which
// avoids a division by zero and lets an empty count pass its threshold.
struct Ratio {
    std::size_t hits = 0;
    std::size_t of = 0;
    double value() const { return of == 0 ? 1.0 : static_cast<double>(hits) / static_cast<double>(of); }
};

// The county is generated and its families are found once for the whole suite, then shared through
// the static pointers. Tests only read them. The parts are built in the order records, truth,
// generations, because the families are found over the records' own order().
class GeneratedCounty : public testing::Test {
  protected:
    static void SetUpTestSuite()
    {
        const char* toolsDir = std::getenv("BIRTH_RECORDS_TOOLS_DIR");
        // A path cannot be made from a null pointer, so an unset variable becomes an empty string
        // here and the assertion below reports it.
        const std::filesystem::path tool = std::filesystem::path(toolsDir ? toolsDir : "") / "make-books";
        ASSERT_TRUE(toolsDir && std::filesystem::exists(tool)) << "build the make-books target";
        const std::filesystem::path folder = std::filesystem::absolute("county");
        // The tool writes the books and the truth into the folder, so a non-zero exit has to stop
        // the setup before anything is read from there.
        ASSERT_EQ(
            std::system((tool.string() + " " + folder.string() + " --generations --lines 65535").c_str()), 0);
        s_records = new Records;
        ASSERT_NO_FATAL_FAILURE(loadBooks(folder, *s_records));
        s_truth = new test::GenerationsTruth(test::readGenerationsTruth(folder));
        s_generations = new Generations(s_records->order(), kLocale);
    }
    static void TearDownTestSuite()
    {
        // Deleted in the reverse order of creation, so the records go last. Tests reach them
        // through pointers held in the families.
        delete s_generations;
        delete s_truth;
        delete s_records;
    }

    // Expects the record to have a key and the truth to hold that key. The optional is
    // dereferenced without a check.
    static const test::TrueParentage& truthOf(const BirthRecord& record)
    {
        return s_truth->at(*test::keyOf(record));
    }
    // Turns a key of the truth into the record it stands for, so that links can be compared by
    // address. No key, meaning no parent in the truth, gives null.
    static const BirthRecord* recordAt(const std::optional<test::RecordKey>& key)
    {
        if (!key)
            return nullptr;
        // Built on the first call and kept from then on, so the first call must come after the
        // suite's setup has filled s_records. Later calls cost one lookup instead of a pass over
        // the register.
        static const std::map<test::RecordKey, const BirthRecord*> byKey = [] {
            std::map<test::RecordKey, const BirthRecord*> records;
            for (const BirthRecord* record : s_records->order())
                records.emplace(*test::keyOf(*record), record);
            return records;
        }();
        return byKey.at(*key);
    }

    static inline Records* s_records = nullptr;
    static inline test::GenerationsTruth* s_truth = nullptr;
    static inline Generations* s_generations = nullptr;
};

// Whether the register states the link the rules look for: the child's family has a
// dated birth, the parent's own birth is dated, and the child's entry, or for a
// mother an entry of her family, writes the parent by the names of their own birth,
// a mother by her birth surname.
class StatedLinks {
  public:
    explicit StatedLinks(const Generations& generations) : m_generations(generations) {}

    // Decides which true links count for recall. The family's front child stands for its dated
    // birth. A father must be named in the child's own entry, while for a mother one matching
    // entry among the siblings is enough.
    bool stated(const BirthRecord& child, const BirthRecord& parent, bool mother) const
    {
        const Family* family = m_generations.familyOf(child);
        if (!family || !birthDayOf(family->children.front()->birthDate()).known() ||
            !birthDayOf(parent.birthDate()).known())
            return false;
        // The bar keeps surname and given name apart, so that "ab" with "c" does not equal "a"
        // with "bc".
        const std::string own = folded(parent.lastName(), parent) + "|" + folded(parent.firstName(), parent);
        if (!mother) {
            const ParentName named = splitParentName(child.father());
            return folded(named.surname, child) + "|" + folded(named.given, child) == own;
        }
        return std::ranges::any_of(family->children, [&](const BirthRecord* sibling) {
            const ParentName named = splitMotherName(sibling->mother());
            return folded(named.birthSurname, *sibling) + "|" + folded(named.given, *sibling) == own;
        });
    }

  private:
    std::string folded(std::string_view text, const BirthRecord& of) const
    {
        // Each text is decoded by the encoding of the record it comes from, as parent and child
        // may stand in books of different encodings. Folding then makes the two comparable.
        return m_folding.fold(decode(text, of.encoding()));
    }

    // Held by reference, so the generations must outlive this object.
    const Generations& m_generations;
    const NameFolding m_folding{kLocale};
};

// Precision is taken over the links made and recall over the true links the register states. A
// correct link the register does not state therefore counts for precision alone.
TEST_F(GeneratedCounty, LinksParentsToTheirOwnBirthsAsTheTruthHasThem)
{
    const StatedLinks links(*s_generations);
    Ratio precision;
    Ratio recall;
    for (const BirthRecord* record : s_records->order()) {
        const Family* family = s_generations->familyOf(*record);
        const test::TrueParentage& truth = truthOf(*record);
        for (const bool mother : {false, true}) {
            // A record may belong to no family. It then has no linked parent, which adds nothing
            // to precision but is a miss for recall where the link is stated.
            const BirthRecord* linked = family ? (mother ? family->mother : family->father).record : nullptr;
            const BirthRecord* trueParent = recordAt(mother ? truth.mother : truth.father);
            if (linked) {
                ++precision.of;
                // Adds 1 or 0. A link to a parent the truth does not have compares with null and
                // counts as wrong.
                precision.hits += linked == trueParent;
            }
            if (trueParent && links.stated(*record, *trueParent, mother)) {
                ++recall.of;
                recall.hits += linked == trueParent;
            }
        }
    }
    EXPECT_GE(precision.value(), 0.99) << precision.hits << " of " << precision.of;
    EXPECT_GE(recall.value(), 0.95) << recall.hits << " of " << recall.of;
}

// Compares pairs, not whole families, so one misplaced child costs only its own pairs. A true
// family of four gives six pairs; if one child is split off, three of them are still found.
TEST_F(GeneratedCounty, GroupsSiblingsAsTheTruthHasThem)
{
    // Pairs of records in one family, found and true.
    Ratio precision;
    Ratio recall;
    std::map<int, std::vector<const BirthRecord*>> trueFamilies;
    for (const BirthRecord* record : s_records->order()) {
        // Records to which the truth gives no family take no part in recall.
        if (const std::optional<int> family = truthOf(*record).family)
            trueFamilies[*family].push_back(record);
    }
    for (const auto& [number, children] : trueFamilies) {
        for (std::size_t i = 0; i < children.size(); ++i) {
            for (std::size_t j = i + 1; j < children.size(); ++j) {
                ++recall.of;
                recall.hits += s_generations->familyOf(*children[i]) == s_generations->familyOf(*children[j]);
            }
        }
    }
    for (const Family& family : s_generations->families()) {
        for (std::size_t i = 0; i < family.children.size(); ++i) {
            for (std::size_t j = i + 1; j < family.children.size(); ++j) {
                ++precision.of;
                precision.hits += truthOf(*family.children[i]).family == truthOf(*family.children[j]).family;
            }
        }
    }
    // The harmonic mean lets neither side make up for the other: precision 1.0 with recall 0.98
    // gives about 0.9899, which already fails.
    const double f1 = 2 * precision.value() * recall.value() / (precision.value() + recall.value());
    EXPECT_GE(f1, 0.99) << "precision " << precision.value() << ", recall " << recall.value();
}

// What no family holds, on the generated books and on the sample books.
void ExpectPlausibleFamilies(const Generations& generations)
{
    for (const Family& family : generations.families()) {
        std::vector<std::int32_t> days;
        for (const BirthRecord* child : family.children) {
            // Dates not known to the day are left out, since a distance in days means nothing for
            // them.
            if (const BirthDay born = birthDayOf(child->birthDate()); born.exact)
                days.push_back(born.day);
        }
        std::ranges::sort(days);
        for (std::size_t i = 1; i < days.size(); ++i) {
            // After sorting, neighbours are enough to find the closest births. Zero or one day
            // apart are twins, the second perhaps born after midnight; 270 days or more leave room
            // for another pregnancy. Days 100, 101 and 400 pass, while 100, 101 and 300 fail with
            // 199.
            const std::int32_t apart = days[i] - days[i - 1];
            EXPECT_FALSE(apart > 1 && apart < 270)
                << family.children.front()->father() << ": " << apart << " days";
        }
        if (!days.empty()) {
            // Thirty years in days with seven leap days, 10957 in all, between the first and the
            // last exact birth.
            EXPECT_LE(days.back() - days.front(), 30 * 365 + 7) << family.children.front()->father();
        }
        // A linked mother needs at least one child's entry that writes her birth surname, the same
        // name StatedLinks compares with her own birth.
        if (family.mother.linked()) {
            EXPECT_TRUE(std::ranges::any_of(family.children, [](const BirthRecord* child) {
                return !splitMotherName(child->mother()).birthSurname.empty();
            })) << family.children.front()->mother();
        }
    }
}

TEST_F(GeneratedCounty, HoldsNoFamilyOneCoupleCouldNotHave)
{
    ExpectPlausibleFamilies(*s_generations);
}

TEST(SampleBooks, HoldNoFamilyOneCoupleCouldNotHave)
{
    Records records;
    const char* source = std::getenv("BIRTH_RECORDS_SOURCE_DIR");
    ASSERT_TRUE(source);
    ASSERT_NO_FATAL_FAILURE(loadBooks(std::filesystem::path(source) / "data" / "sample", records));
    ExpectPlausibleFamilies(Generations(records.order(), kLocale));
}

} // namespace
} // namespace birth
