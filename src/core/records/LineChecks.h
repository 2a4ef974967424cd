#pragma once
// The lines of one book that a transcriber will want to look at again, by kind: a
// line of fewer or more than 16 fields, a birth date that could not be read, a
// field longer than the record panel and the printed page are laid out for (kept
// whole), a quote never closed, NUL bytes. Of each kind the first
// kListedLines lines are kept, with their number in the file and their text, and
// all of them are counted.
//
//   "001,2,Smith"  (line 7)             -> FieldCount, detail 3
//   "...,Mrch,7,1896,..."               -> BirthDate
//   a last name of 45 characters        -> WideField, detail bit 3 (the last name is field 3)
//   "001,3,\"Smith,Anna"                -> UnclosedQuote, and FieldCount for its 3 fields
//   "001,4,Sm\0ith,..."                 -> NulBytes

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/TextEncoding.h"

namespace birth {

enum class LineIssue : std::uint8_t { FieldCount, BirthDate, WideField, UnclosedQuote, NulBytes };
inline constexpr std::size_t kLineIssueKinds = 5;
inline constexpr std::size_t kListedLines = 100;
// A longer line is listed with its first characters only.
inline constexpr std::size_t kListedLineCharacters = 300;

struct CheckedLine {
    std::uint32_t number = 0; // 1-based, in the file
    std::string text;         // in the book's encoding, cut to kListedLineCharacters characters
    bool textCut = false;
    // FieldCount: how many fields the line has; WideField: bit n for each such field n (1..16).
    std::uint32_t detail = 0;
};

struct IssueLines {
    std::uint32_t total = 0;
    std::vector<CheckedLine> listed;
};

class LineChecks {
  public:
    explicit LineChecks(TextEncoding encoding = TextEncoding::Windows1252) : m_encoding(encoding) {}

    void note(LineIssue issue, std::uint32_t lineNumber, std::string_view line, std::uint32_t detail = 0);
    const IssueLines& lines(LineIssue issue) const { return m_issues[static_cast<std::size_t>(issue)]; }
    TextEncoding encoding() const { return m_encoding; }

  private:
    TextEncoding m_encoding;
    std::array<IssueLines, kLineIssueKinds> m_issues;
};

} // namespace birth
