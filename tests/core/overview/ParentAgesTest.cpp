/*
 * Checks which births are listed because a parent was too young or a mother too old. The first
 * test hands findParentAges links made by hand, so the age limits are tried without finding
 * families. The second goes through findLinesToCheck and shows that the check runs only when the
 * settings point to generations.
 */
#include "core/overview/ParentAges.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "OverviewEntries.h"
#include "core/family/Generations.h"

namespace birth {
namespace {

using testrecords::EntryRegister;

TEST(ParentAgesTest, ListsBirthsToParentsTooYoungOrAMotherTooOld)
{
    struct Row {
        const char* name;
        bool mother;
        std::string_view parentBorn;
        std::string_view childBorn;
        // No value means that the birth must not be listed; years is then unused.
        std::optional<CheckKind> kind;
        std::uint32_t years = 0;
    };
    // With full dates the age is in completed years: 18700501 to 18840430 is 13, one day later 14.
    // With 18700000 only the year is known and the true age may be one less than the difference,
    // so doubt favours the entry. 1870 to 1884 may be 14 and is not listed; 1828 to 1884 may be 55
    // and is not listed, while 1827 gives at least 56.
    const Row rows[] = {
        {"a mother a day short of 14", true, "18700501", "18840430", CheckKind::YoungMother, 13},
        {"a mother of 14", true, "18700501", "18840501", std::nullopt},
        {"a mother of 55 and a half", true, "18300101", "18850701", std::nullopt},
        {"a mother of 56", true, "18300101", "18860101", CheckKind::OldMother, 56},
        {"a father of 13", false, "18700601", "18840501", CheckKind::YoungFather, 13},
        {"a father of 70", false, "18100101", "18800101", std::nullopt},
        {"a mother 13 years apart by the years alone", true, "18700000", "18830307", CheckKind::YoungMother,
         13},
        {"a mother 14 years apart by the years alone, maybe 13", true, "18700000", "18840307", std::nullopt},
        {"a mother 56 years apart by the years alone, maybe 55", true, "18280000", "18840307", std::nullopt},
        {"a mother 57 years apart by the years alone", true, "18270000", "18840307", CheckKind::OldMother,
         57},
        {"a parent without a birth year", true, "Unknown", "18840307", std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EntryRegister reg;
        const BirthRecord* parent = reg.add({.born = row.parentBorn});
        const BirthRecord* child = reg.add({.line = "2", .born = row.childBorn});
        const std::vector<ParentLink> links{{child, parent, row.mother}};
        std::vector<LineToCheck> lines;
        findParentAges(links, lines);
        // Fatal, so that lines[0] below exists.
        ASSERT_EQ(lines.size(), row.kind ? 1u : 0u);
        if (row.kind) {
            EXPECT_EQ(lines[0].kind, *row.kind);
            EXPECT_EQ(lines[0].record, child);
            EXPECT_EQ(lines[0].other, parent);
            EXPECT_EQ(lines[0].count, row.years);
        }
    }
}

TEST(ParentAgesTest, AreCheckedOnlyWhereTheFamiliesAreGiven)
{
    EntryRegister reg;
    reg.add({.lastName = "Ames",
             .firstName = "May",
             .father = "Ames, Tom",
             .mother = "Ames, Eve",
             .born = "18500101"});
    // The birth surname in brackets and the given name point to the entry above, a mother aged 30,
    // so neither age kind may appear.
    reg.add({.line = "2", .mother = "Hale, May (Ames)", .born = "18800307"});
    const Generations generations(reg.records(), "en_US");
    CheckSettings settings;
    EXPECT_FALSE(findLinesToCheck(reg.records(), settings).parentAgesChecked);
    // The settings keep a plain pointer, so the generations must live until the call below is
    // over.
    settings.generations = &generations;
    const LinesToCheck checked = findLinesToCheck(reg.records(), settings);
    EXPECT_TRUE(checked.parentAgesChecked);
    EXPECT_EQ(checked.count(CheckKind::YoungMother) + checked.count(CheckKind::OldMother), 0u);
}

} // namespace
} // namespace birth
