#include "core/export/GedcomLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace birth {
namespace {

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find("\r\n"); end != std::string::npos; end = text.find("\r\n", start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    EXPECT_EQ(start, text.size()) << "every line ends in CR LF";
    return lines;
}

std::vector<std::string> written(int level, std::string_view tag, std::string_view value)
{
    TextBuffer out;
    GedcomLines(out).line(level, tag, value);
    return linesOf(std::string(out.view()));
}

// The value back from its first line and the CONC lines after it.
std::string joined(const std::vector<std::string>& lines, std::string_view firstPrefix)
{
    std::string value = lines.front().substr(firstPrefix.size());
    for (std::size_t i = 1; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].substr(0, 7), "2 CONC ");
        value += lines[i].substr(7);
    }
    return value;
}

TEST(GedcomLines, ShortValuesAndMultiLineValues)
{
    EXPECT_EQ(written(1, "NAME", "Anna /de Witt/"), std::vector<std::string>{"1 NAME Anna /de Witt/"});
    EXPECT_EQ(written(1, "BIRT", ""), std::vector<std::string>{"1 BIRT"});
    EXPECT_EQ(written(4, "TEXT", "Book: 2\nPage: 001"),
              (std::vector<std::string>{"4 TEXT Book: 2", "5 CONT Page: 001"}));
    EXPECT_EQ(written(1, "NOTE", "mail@home"), std::vector<std::string>{"1 NOTE mail@@home"});
}

// A line begun by a LineStart is written as its start and the rest put together would be.
TEST(GedcomLines, ALineStartWritesAsTheWholeValue)
{
    const struct {
        const char* start;
        std::string rest;
    } cases[] = {
        {"Father: ", "de Witt, Jan"},
        {"Notes: ", "mail@home"},
        {"Mail@", "home"},
        {"Notes: ", "first\nsecond"},
        {"Notes: ", std::string(300, 'x')},
        {"Notes:", ""},
        {"", ""},
        {"", "Jan"},
        {"Two\nlines: ", "Jan"},
    };
    for (const auto& [start, rest] : cases) {
        TextBuffer out;
        GedcomLines(out).line(LineStart(5, "CONT", start), rest);
        EXPECT_EQ(linesOf(std::string(out.view())), written(5, "CONT", std::string(start) + rest))
            << start << rest;
    }
}

TEST(GedcomLines, LongValuesGoOnInConcLinesOfAtMost255Bytes)
{
    const auto repeated = [](std::string_view text, int count) {
        std::string value;
        for (int i = 0; i < count; ++i)
            value += text;
        return value;
    };
    // The first line, "1 NOTE ", leaves room for 248 bytes of the value.
    const std::size_t room = kGedcomLineLimit - 7;
    const std::string full(room, 'x');
    const std::string e = "\xC3\xA9";
    struct Row {
        const char* name;
        std::string value;
        std::size_t firstLineSize; // where the value is split, moved off a blank or a character
    };
    const Row rows[] = {
        {"letters without blanks", std::string(600, 'x'), 255},
        {"words: no part begins or ends with a blank", repeated("born at home ", 50) + "end", 255},
        {"a blank just past the room stays off the continuation's start", full + " " + full, 254},
        {"a blank ending the room stays off the first line's end", full.substr(1) + " " + full, 253},
        {"a run of blanks across the split goes whole to the continuation",
         full.substr(48) + std::string(60, ' ') + full, 206},
        {"two-byte characters stay whole", repeated(e, 300), 255},
        {"a two-byte character across the room's end goes on whole", full.substr(1) + e + full, 254},
        {"a two-byte character ending the room stays on the first line", full.substr(2) + e + full, 255},
        {"four-byte characters stay whole", std::string(150, 'a') + repeated("\xF0\x9F\x98\x80", 60), 253},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::vector<std::string> lines = written(1, "NOTE", row.value);
        ASSERT_GT(lines.size(), 1u);
        EXPECT_EQ(lines.front().size(), row.firstLineSize);
        for (const std::string& line : lines) {
            EXPECT_LE(line.size(), kGedcomLineLimit);
            EXPECT_NE(line.back(), ' ');
            EXPECT_NE(static_cast<unsigned char>(line.back()) & 0xC0, 0xC0) << "a character cut at its end";
            const auto first = static_cast<unsigned char>(line[line.find(' ', 2) + 1]);
            EXPECT_NE(first & 0xC0, 0x80) << "a character cut at its start";
            EXPECT_NE(first, ' ');
        }
        EXPECT_EQ(joined(lines, "1 NOTE "), row.value);
    }
}

} // namespace
} // namespace birth
