#include "core/records/RecordWriter.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace birth {
namespace {

// Nothing is cut at a field's layout width; a length of a byte's range or more is
// written beside the text, so the lengths around that bound and the fields after a
// long one are where a fault would show.
TEST(RecordWriterTest, EveryFieldKeepsItsWholeText)
{
    struct Row {
        const char* name;
        std::string text;
        TextEncoding encoding;
    };
    const Row rows[] = {
        {"Windows-1252 past the width of its field", "\xF1\xF1\xF1\xF1", TextEncoding::Windows1252},
        {"UTF-8 of four-byte characters", "\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80x",
         TextEncoding::Utf8},
        {"254 bytes, the longest length a byte holds", std::string(254, 'a'), TextEncoding::Windows1252},
        {"255 bytes, the first with its length beside it", std::string(255, 'b'), TextEncoding::Windows1252},
        {"past 65,535 bytes", std::string(70'000, 'c'), TextEncoding::Utf8},
        {"empty", "", TextEncoding::Utf8},
    };
    TextArena arena;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RecordWriter writer(arena, row.encoding);
        writer.set(RecordField::Page, row.text);
        writer.set(RecordField::LastName, "Smith");
        writer.set(RecordField::Residence, row.text);
        writer.set(RecordField::Notes, "end");
        const BirthRecord record = writer.finish();
        EXPECT_EQ(record.page(), row.text);
        EXPECT_EQ(record.lastName(), "Smith");
        EXPECT_EQ(record.residence(), row.text);
        EXPECT_EQ(record.notes(), "end");
        const auto texts = record.texts();
        EXPECT_EQ(texts[static_cast<std::size_t>(RecordField::Residence)], row.text);
        EXPECT_EQ(texts[static_cast<std::size_t>(RecordField::Notes)], "end");
        EXPECT_TRUE(record.line().empty() && record.father().empty());
        EXPECT_EQ(record.encoding(), row.encoding);
    }
}

// Fields come side by side; those passed over or never set must read empty, and the
// texts must stay as they were when the source and the writer are gone.
TEST(RecordWriterTest, EachFieldReadsItsOwnTextLongAfterItsSourceIsGone)
{
    TextArena arena;
    std::vector<BirthRecord> records;
    for (int i = 0; i < 3000; ++i) { // past one chunk of the arena
        std::string name = "\xC3\xA9" + std::to_string(i) + std::string(100, 'x');
        RecordWriter writer(arena, TextEncoding::Utf8);
        writer.set(RecordField::Book, "1");
        writer.set(RecordField::LastName, name);
        writer.set(RecordField::Mother, "Ann");
        records.push_back(writer.finish());
        name.assign(name.size(), '?');
    }
    for (int i = 0; i < 3000; ++i) {
        const BirthRecord& record = records[static_cast<std::size_t>(i)];
        ASSERT_EQ(record.book(), "1");
        ASSERT_EQ(record.lastName(), "\xC3\xA9" + std::to_string(i) + std::string(100, 'x'));
        ASSERT_EQ(record.mother(), "Ann");
        for (const RecordField empty : {RecordField::Page, RecordField::Line, RecordField::FirstName,
                                        RecordField::Father, RecordField::Residence, RecordField::Notes})
            ASSERT_TRUE(record.text(empty).empty());
    }
    const BirthRecord blank = RecordWriter(arena, TextEncoding::Windows1252).finish();
    EXPECT_TRUE(blank.book().empty() && blank.notes().empty());
    EXPECT_TRUE(BirthRecord().lastName().empty());
}

} // namespace
} // namespace birth
