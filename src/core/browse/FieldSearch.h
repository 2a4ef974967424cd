#pragma once
// The searches of the Book/Page, Father, Mother, Birth place and Residence tabs:
// the first record, from index 0 in the current order, whose field holds exactly
// the chosen text. Equal means the same bytes: letter case and blanks count.
//
//   FindFirst(records, SearchField::Father, "Smith, John")  -> first index with that father
//   PageKey("7") == "007"   PageKey("12a") == "012"   PageKey("1234") == "234"   PageKey("") == "000"
//   PageKeyInRange("000", "120") == false   PageKeyInRange("121", "120") == false
//   FindBookPage(records, "2", "005")  -> first record of book 2 whose Page is "005"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace birth {

class Records;

enum class SearchField { Father, Mother, BirthPlace, Residence };

std::optional<std::uint32_t> FindFirst(const Records& records, SearchField field, std::string_view text);

// The page as stored: ZeroPad(ValueOf(pageText), 3), exactly three characters.
std::string PageKey(std::string_view pageText);

// Within "001" .. lastPage (the last entry of the page list) in plain byte order,
// whichever book is chosen. An empty page list puts every key out of range.
bool PageKeyInRange(std::string_view key, std::string_view lastPage);

// `book` is taken as typed: " 1" or "3" finds nothing.
std::optional<std::uint32_t> FindBookPage(const Records& records, std::string_view book,
                                          std::string_view pageKey);

} // namespace birth
