#include "core/sorting/SortKeys.h"

#include <gtest/gtest.h>

#include <string>

#include "RecordMaking.h"
#include "core/records/BirthRecord.h"
#include "core/text/Collation.h"

namespace birth {
namespace {

struct RecordTexts {
    std::string book{};
    std::string page{};
    std::string line{};
    std::string last{};
    std::string first{};
    std::string birthDate{};
    std::string father{};
    std::string mother{};
    std::string place{};
    std::string residence{};
};

BirthRecord MakeRecord(const RecordTexts& texts)
{
    static TextArena arena; // outlives every record made here
    return testrecords::makeRecord(arena, {{RecordField::Book, texts.book},
                                           {RecordField::Page, texts.page},
                                           {RecordField::Line, texts.line},
                                           {RecordField::LastName, texts.last},
                                           {RecordField::FirstName, texts.first},
                                           {RecordField::BirthDate, texts.birthDate},
                                           {RecordField::Father, texts.father},
                                           {RecordField::Mother, texts.mother},
                                           {RecordField::BirthPlace, texts.place},
                                           {RecordField::Residence, texts.residence}});
}

constexpr SortOrder kName = SortOrder::Name;
constexpr SortOrder kBirthDate = SortOrder::BirthDate;
constexpr SortOrder kBookPage = SortOrder::BookPage;

const RecordTexts kEveryField{.book = "2",
                              .page = "45",
                              .line = "7",
                              .last = "Hale",
                              .first = "Ruth",
                              .birthDate = "18960307*",
                              .father = "Hale, Amos",
                              .mother = "Kerr, Ida",
                              .place = "Velmora",
                              .residence = "Port Aster"};

TEST(SortKeysTest, BuildsTheKeyTextOfEachOrder)
{
    struct Case {
        const char* name;
        SortOrder order;
        RecordTexts texts;
        std::string key;
    };
    const Case cases[] = {
        {"name joins last and first with one blank", kName, kEveryField, "Hale Ruth"},
        {"leading bracket of the last name dropped",
         kName,
         {.last = "[Smith", .first = "John"},
         "Smith John"},
        {"closing bracket stays", kName, {.last = "[Smith]", .first = "John"}, "Smith] John"},
        {"only one bracket dropped", kName, {.last = "[[Smith", .first = "John"}, "[Smith John"},
        {"empty last name begins with a blank", kName, {.first = "[John"}, " [John"},
        {"birth date as stored", kBirthDate, kEveryField, "18960307*"},
        {"page right-aligned in five places", kBookPage, kEveryField, "2   45 7"},
        {"line number not aligned", kBookPage, {.book = "1", .page = "7", .line = "10"}, "1    7 10"},
        {"empty book begins with the page", kBookPage, {.page = "123", .line = "1"}, "  123 1"},
        {"father", SortOrder::Father, kEveryField, "Hale, Amos"},
        {"mother", SortOrder::Mother, kEveryField, "Kerr, Ida"},
        {"birth place", SortOrder::BirthPlace, kEveryField, "Velmora"},
        {"residence", SortOrder::Residence, kEveryField, "Port Aster"},
    };
    for (const Case& c : cases) {
        const BirthRecord record = MakeRecord(c.texts);
        EXPECT_EQ(sortKeyText(record, c.order), c.key) << c.name;
    }
}

TEST(SortKeysTest, APageOfUtf8IsPaddedByCharacters)
{
    TextArena arena;
    const BirthRecord record = testrecords::makeRecord(arena,
                                                       {{RecordField::Book, "2"},
                                                        {RecordField::Page, "\xC3\xA9"
                                                                            "12"},
                                                        {RecordField::Line, "7"}},
                                                       TextEncoding::Utf8);
    EXPECT_EQ(sortKeyText(record, kBookPage), "2  \xC3\xA9"
                                              "12 7")
        << "two blanks for three characters";
}

TEST(SortKeysTest, KeysCollateInRegisterOrder)
{
    enum class Order { Before, Equal };
    struct Case {
        const char* name;
        SortOrder sortOrder;
        RecordTexts a;
        RecordTexts b;
        Order order;
    };
    const Case cases[] = {
        {"bracketed last name equals the plain one",
         kName,
         {.last = "[Smith", .first = "John"},
         {.last = "Smith", .first = "John"},
         Order::Equal},
        {"name case ignored",
         kName,
         {.last = "smith", .first = "john"},
         {.last = "SMITH", .first = "John"},
         Order::Equal},
        {"bracketed name after the names before S",
         kName,
         {.last = "Sheffield", .first = "Anne"},
         {.last = "[Smith]", .first = "John"},
         Order::Before},
        {"bracketed name before the names after S",
         kName,
         {.last = "[Smith]", .first = "John"},
         {.last = "Snow", .first = "Adam"},
         Order::Before},
        {"empty last name before the names",
         kName,
         {.first = "Zoe"},
         {.last = "Abbott", .first = "Ann"},
         Order::Before},
        {"page 7 before page 12",
         kBookPage,
         {.book = "1", .page = "7", .line = "1"},
         {.book = "1", .page = "12", .line = "1"},
         Order::Before},
        {"line 10 before line 9",
         kBookPage,
         {.book = "1", .page = "7", .line = "10"},
         {.book = "1", .page = "7", .line = "9"},
         Order::Before},
        {"book 1 before book 2",
         kBookPage,
         {.book = "1", .page = "999", .line = "9"},
         {.book = "2", .page = "1", .line = "1"},
         Order::Before},
        {"date before the same date marked",
         kBirthDate,
         {.birthDate = "18960307"},
         {.birthDate = "18960307*"},
         Order::Before},
        {"unknown date after the dates",
         kBirthDate,
         {.birthDate = "19991231"},
         {.birthDate = "Unknown"},
         Order::Before},
        {"empty date before the dates",
         kBirthDate,
         {.birthDate = ""},
         {.birthDate = "00001896"},
         Order::Before},
    };
    const Collation collation("en_US");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string keyA = sortKeyText(MakeRecord(c.a), c.sortOrder);
        const std::string keyB = sortKeyText(MakeRecord(c.b), c.sortOrder);
        if (c.order == Order::Equal) {
            EXPECT_EQ(collation.compare(keyA, keyB), 0);
        } else {
            EXPECT_LT(collation.compare(keyA, keyB), 0);
            EXPECT_GT(collation.compare(keyB, keyA), 0);
        }
    }
}

} // namespace
} // namespace birth
