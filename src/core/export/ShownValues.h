#pragma once
// A record's rows as the window shows them, in UTF-8: the texts as written, the sex
// in the window's words and the birth date as the window formats it.
//   Sex "F" -> texts.female ("Female"), birth date "18980608" -> "June 08 1898",
//   "Nu\xF1""ez" in a Windows-1252 book -> "Nuñez"
//
// Made for going through many records: an ASCII text is not copied, and a birth date
// of eight digits is formatted straight from them.

#include <array>
#include <string>
#include <string_view>

#include "core/export/ExportTexts.h"
#include "core/records/KeptBirthDate.h"
#include "core/text/TextEncoding.h"

namespace birth {

class ShownValues {
  public:
    // Refers to `texts`, which must outlive it.
    explicit ShownValues(const ExportTexts& texts);

    // The values of `record`, valid until the next read.
    void read(const BirthRecord& record);
    std::string_view operator[](RecordField row) const { return m_values[rowIndex(row)]; }

  private:
    std::string_view inUtf8(std::string_view bytes, TextEncoding encoding);
    std::string_view shownBirthDate(const KeptBirthDate& kept);
    bool appendPlainBirthDate(std::string_view stored);

    const ExportTexts& m_texts;
    std::array<std::string_view, kRecordFieldCount> m_values;
    // The converted texts of one record, side by side in room reserved for the
    // longest record, so that the views into it stay valid.
    std::string m_converted;
    std::array<std::string, 12> m_monthNames; // in UTF-8
};

// Appends `bytes` of `encoding` to `out` as UTF-8.
void appendUtf8(std::string_view bytes, TextEncoding encoding, std::string& out);
// The same without the blanks at either end of `bytes`.
void appendTrimmedUtf8(std::string_view bytes, TextEncoding encoding, std::string& out);

} // namespace birth
