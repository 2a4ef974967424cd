#pragma once
// A text with "%1", "%2", … standing for values given later: read once, filled in
// many times, as an export fills in the place of every record.
//   TextPattern("Book %1, page %2").appendTo(out, {"2", "001"})  appends "Book 2, page 001"
// A "%" followed by anything else, or by a number beyond the values, stays as written.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace birth {

class TextPattern {
  public:
    explicit TextPattern(std::string pattern);

    void appendTo(std::string& out, std::initializer_list<std::string_view> values) const;

  private:
    struct Piece {
        std::size_t start; // in the pattern
        std::size_t size;
        std::size_t value; // kNoValue for text as written
    };
    static constexpr std::size_t kNoValue = static_cast<std::size_t>(-1);

    std::string m_pattern;
    std::vector<Piece> m_pieces;
};

} // namespace birth
