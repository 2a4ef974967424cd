#pragma once
// The rows of a shown record, top to bottom, and the rows that its copy on the
// clipboard holds. The window, the printed page and the clipboard all use this order.
//
//   clipboardText(u"Title", captions, values) ==
//     u"Title\r\n\r\nBook:  1\r\nPage:  001\r\n ... Notes:  \r\n"   (14 rows, no occupation)

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace birth {

enum class RecordRow {
    Book,
    Page,
    Line,
    LastName,
    FirstName,
    Sex,
    Color,
    Father,
    Mother,
    Residence,
    Occupation,
    BirthDate,
    BirthPlace,
    RecordDate,
    Notes,
};

inline constexpr std::size_t kRecordRowCount = 15;

// Every row, in the order shown and printed.
inline constexpr std::array<RecordRow, kRecordRowCount> kShownRows{
    RecordRow::Book,       RecordRow::Page,       RecordRow::Line,       RecordRow::LastName,
    RecordRow::FirstName,  RecordRow::Sex,        RecordRow::Color,      RecordRow::Father,
    RecordRow::Mother,     RecordRow::Residence,  RecordRow::Occupation, RecordRow::BirthDate,
    RecordRow::BirthPlace, RecordRow::RecordDate, RecordRow::Notes,
};

// The clipboard's rows: the birth date right after the names, and no occupation.
inline constexpr std::array<RecordRow, 14> kClipboardRows{
    RecordRow::Book,       RecordRow::Page,      RecordRow::Line,      RecordRow::LastName,
    RecordRow::FirstName,  RecordRow::BirthDate, RecordRow::Sex,       RecordRow::Color,
    RecordRow::Father,     RecordRow::Mother,    RecordRow::Residence, RecordRow::BirthPlace,
    RecordRow::RecordDate, RecordRow::Notes,
};

constexpr std::size_t rowIndex(RecordRow row)
{
    return static_cast<std::size_t>(row);
}

// A text for each row, indexed by rowIndex.
using RowTexts = std::array<std::u16string, kRecordRowCount>;

// The title, an empty line, then "<caption>  <value>" for each clipboard row; every
// line ends in CR LF.
std::u16string clipboardText(std::u16string_view title, const RowTexts& captions, const RowTexts& values);

} // namespace birth
