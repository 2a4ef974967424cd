#pragma once
// A record's rows as the window shows them, in UTF-8: the texts as written, the sex
// in the window's words and the birth date as the window formats it.
//   Sex "F" -> texts.female ("Female"), birth date "18980608" -> "June 08 1898",
//   "Nu\xF1""ez" in a Windows-1252 book -> "Nuñez"

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/export/ExportTexts.h"
#include "core/text/TextEncoding.h"

namespace birth {

using RowValues = std::array<std::string, kRecordFieldCount>;

// Fills `values` by rowIndex; the strings keep their room from one record to the next.
void shownValues(const BirthRecord& record, const ExportTexts& texts, RowValues& values);

// Appends `bytes` of `encoding` to `out` as UTF-8.
void appendUtf8(std::string_view bytes, TextEncoding encoding, std::string& out);

// `pattern` with "%1", "%2", … replaced by the values in their order.
//   fillIn("%1, Book %2", {"Title", "2"}) == "Title, Book 2"
std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> values);

} // namespace birth
