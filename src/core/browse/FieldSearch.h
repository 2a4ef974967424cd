#pragma once
// The searches of the Book/Page, Father, Mother, Birth place and Residence tabs:
// the first record, from index 0 in the current order, whose field holds exactly
// the chosen text. Equal means the same bytes, in the encoding of the record's
// book: letter case and blanks count.
//
//   findFirst(records, SearchField::Father, SearchText(u"Smith, John"))  -> first index with that father
//   pageKey("7") == "007"   pageKey("12a") == "012"   pageKey("1234") == "234"   pageKey("") == "000"
//   pageKeyInRange("000", "120") == false   pageKeyInRange("121", "120") == false
//   findBookPage(records, "2", "005")  -> first record of book 2 whose Page is "005"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/text/TextEncoding.h"

namespace birth {

class Records;

enum class SearchField { Father, Mother, BirthPlace, Residence };

// A text the user chose or typed, in each encoding a record may be stored in, so that
// the search compares bytes with bytes whichever book a record came from. In the
// Windows-1252 form a character beyond that code page is '?', as it always was.
class SearchText {
  public:
    explicit SearchText(std::u16string_view text)
        : m_windows1252(encode(text, TextEncoding::Windows1252)), m_utf8(encode(text, TextEncoding::Utf8))
    {
    }
    static SearchText fromWindows1252(std::string_view bytes)
    {
        return SearchText(decode(bytes, TextEncoding::Windows1252));
    }

    std::string_view in(TextEncoding encoding) const
    {
        return encoding == TextEncoding::Utf8 ? m_utf8 : m_windows1252;
    }

  private:
    std::string m_windows1252;
    std::string m_utf8;
};

std::optional<std::uint32_t> findFirst(const Records& records, SearchField field, const SearchText& text);

// The page as stored: zeroPad(valueOf(pageText), 3), exactly three characters.
std::string pageKey(std::string_view pageText);

// Within "001" .. lastPage (the last entry of the page list) in plain byte order,
// whichever book is chosen. An empty page list puts every key out of range.
bool pageKeyInRange(std::string_view key, std::string_view lastPage);

// `book` is taken as typed: " 1" or "3" finds nothing.
std::optional<std::uint32_t> findBookPage(const Records& records, std::string_view book,
                                          std::string_view pageKey);

} // namespace birth
