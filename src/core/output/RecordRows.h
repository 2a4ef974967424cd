#pragma once
// The rows of a shown record, top to bottom, and the rows that its copy on the
// clipboard holds. The window, the printed page and the clipboard all use this order;
// each row shows one field of the record.
//
//   clipboardText(u"Title", captions, values) ==
//     u"Title\r\n\r\nBook:  1\r\nPage:  001\r\n ... Notes:  \r\n"   (14 rows, no occupation)

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/records/BirthRecord.h"

namespace birth {

// Every row, in the order shown and printed.
inline constexpr std::array<RecordField, kRecordFieldCount> kShownRows{
    RecordField::Book,       RecordField::Page,       RecordField::Line,       RecordField::LastName,
    RecordField::FirstName,  RecordField::Sex,        RecordField::Color,      RecordField::Father,
    RecordField::Mother,     RecordField::Residence,  RecordField::Occupation, RecordField::BirthDate,
    RecordField::BirthPlace, RecordField::RecordDate, RecordField::Notes,
};

// The clipboard's rows: the birth date right after the names, and no occupation.
inline constexpr std::array<RecordField, 14> kClipboardRows{
    RecordField::Book,       RecordField::Page,      RecordField::Line,      RecordField::LastName,
    RecordField::FirstName,  RecordField::BirthDate, RecordField::Sex,       RecordField::Color,
    RecordField::Father,     RecordField::Mother,    RecordField::Residence, RecordField::BirthPlace,
    RecordField::RecordDate, RecordField::Notes,
};

constexpr std::size_t rowIndex(RecordField row)
{
    return static_cast<std::size_t>(row);
}

// A text for each row, indexed by rowIndex.
using RowTexts = std::array<std::u16string, kRecordFieldCount>;

// The title, an empty line, then "<caption>  <value>" for each clipboard row; every
// line ends in CR LF.
std::u16string clipboardText(std::u16string_view title, const RowTexts& captions, const RowTexts& values);

} // namespace birth
