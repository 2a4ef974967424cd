#pragma once
// Writes GEDCOM lines: "level [@xref@ ]TAG[ value]", each ending in CR LF and at most
// 255 bytes long. A longer value goes on in CONC lines, split between two
// characters (never inside a UTF-8 character, and off a blank where it can, since
// readers may drop a blank at either end of a line); a value of several lines goes
// on in CONT lines. An "@" in a value is written twice, as the grammar asks.
//   line(1, "NAME", "Anna /de Witt/")          -> "1 NAME Anna /de Witt/"
//   line(4, "TEXT", "Book: 2\nPage: 001")      -> "4 TEXT Book: 2", "5 CONT Page: 001"
//   line(1, "NOTE", <300 letters>)             -> "1 NOTE <248 letters>", "2 CONC <52 letters>"
//   line(LineStart(5, "CONT", "Page: "), "001") -> "5 CONT Page: 001"
//   pointer(1, "FAMC", "F3")                   -> "1 FAMC @F3@"

#include <cstddef>
#include <string>
#include <string_view>

#include "core/export/TextBuffer.h"
#include "core/text/ByteScan.h"

namespace birth {

inline constexpr std::size_t kGedcomLineLimit = 255;

// The beginning of a line written many times, "level TAG start", put together once:
//   LineStart(5, "CONT", "Father: ") with "Hale, John" -> "5 CONT Father: Hale, John"
class LineStart {
  public:
    LineStart(int level, std::string_view tag, std::string_view start);

  private:
    friend class GedcomLines;

    int m_level;
    std::string m_tag;
    std::string m_start;
    std::string m_text;
    // Whether it needs no escape and no split of its own.
    bool m_plain;
};

class GedcomLines {
  public:
    // Appends the lines to `output`.
    explicit GedcomLines(TextBuffer& output) : m_output(output) {}

    // Inline for the short lines of one level digit and no escape that most are, so
    // that a call's constant level and tag cost next to nothing.
    void line(int level, std::string_view tag, std::string_view value = {})
    {
        if (level < 0 || level > 9 || 3 + tag.size() + value.size() > kGedcomLineLimit ||
            containsAnyOf<'@', '\r', '\n'>(value)) {
            anyLine(level, tag, value);
            return;
        }
        LevelText text(level);
        if (value.empty())
            append(text, tag, "\r\n");
        else
            append(text, tag, " ", value, "\r\n");
    }
    // The same for a value that begins as `start` says, such as a caption: most are
    // written without being put together first.
    void line(const LineStart& start, std::string_view rest)
    {
        if (!start.m_plain || start.m_text.size() + rest.size() > kGedcomLineLimit ||
            containsAnyOf<'@', '\r', '\n'>(rest)) {
            joinedLine(start, rest);
            return;
        }
        append(start.m_text, rest, "\r\n");
    }
    // A record's first line: "0 @xref@ TAG".
    void record(std::string_view xref, std::string_view tag) { append("0 @", xref, "@ ", tag, "\r\n"); }
    // A line pointing at a record: "level TAG @xref@".
    void pointer(int level, std::string_view tag, std::string_view xref)
    {
        append(LevelText(level), tag, " @", xref, "@\r\n");
    }

  private:
    template <typename... Texts> void append(const Texts&... texts) { m_output.appendAll(texts...); }

    // A level and the blank after it: "1 ".
    class LevelText {
      public:
        explicit LevelText(int level)
        {
            if (level >= 0 && level <= 9) {
                m_text[0] = static_cast<char>('0' + level);
                m_text[1] = ' ';
                m_size = 2;
            } else {
                m_size = longLevel(level, m_text);
            }
        }
        operator std::string_view() const { return {m_text, m_size}; }

      private:
        static std::size_t longLevel(int level, char (&text)[16]);

        char m_text[16];
        std::size_t m_size;
    };

    // Any line: escaped, continued and split as it needs.
    void anyLine(int level, std::string_view tag, std::string_view value);
    // One physical line of the value, split by CONC where it is too long.
    void physicalLine(int level, std::string_view tag, std::string_view value);
    void joinedLine(const LineStart& start, std::string_view rest);

    TextBuffer& m_output;
    std::string m_escaped;
    std::string m_joined;
};

} // namespace birth
