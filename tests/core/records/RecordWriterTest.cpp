#include "core/records/RecordWriter.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace birth {
namespace {

TEST(RecordWriterTest, CapacityCountsCharactersAndNeverCutsOneInTwo)
{
    struct Row {
        const char* name;
        std::string text;
        TextEncoding encoding;
        std::string kept;
    };
    // Page keeps three characters.
    const Row rows[] = {
        {"Windows-1252 at capacity", "\xF1\xF1\xF1\xF1", TextEncoding::Windows1252, "\xF1\xF1\xF1"},
        {"Windows-1252 byte for byte", "\x81\x8D\x8F", TextEncoding::Windows1252, "\x81\x8D\x8F"},
        {"UTF-8 that fits in characters though not in bytes",
         "N\xC3\xB1"
         "e",
         TextEncoding::Utf8,
         "N\xC3\xB1"
         "e"},
        {"UTF-8 with a two-byte character last at capacity", "N\xC3\xB1\xC3\xB1z", TextEncoding::Utf8,
         "N\xC3\xB1\xC3\xB1"},
        {"UTF-8 of four-byte characters", "\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80x",
         TextEncoding::Utf8, "\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80"},
        {"short text", "ab", TextEncoding::Utf8, "ab"},
    };
    TextArena arena;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RecordWriter writer(arena, row.encoding);
        EXPECT_EQ(writer.set(RecordField::Page, row.text), row.kept);
        const BirthRecord record = writer.finish();
        EXPECT_EQ(record.page(), row.kept);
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
        ASSERT_EQ(record.lastName(), ("\xC3\xA9" + std::to_string(i) + std::string(100, 'x')).substr(0, 41));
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
